#pragma once

#include "core/base/FileIdentity.h"
#include "core/document/DocumentChange.h"
#include "core/document/DocumentProperties.h"
#include "core/document/DocumentSettings.h"
#include "core/document/DocumentTab.h"
#include "core/document/StagedFile.h"
#include "core/document/SummaryParts.h"
#include "core/document/UndoHistory.h"
#include "core/document/YearPopups.h"

#include <QDate>
#include <QObject>
#include <QPageLayout>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

struct LoadFindings;
struct GraphTabState;
class FileFailure;
class ProgressReport;

// One open budget document, without any window: its entry lists, scheduled
// items, working database, layout and view state (DocumentProperties), and the
// operations of the document store. The document window owns one and shows
// it; tests and benchmarks use it directly. Operations report their own
// failures through Failures::report and answer with their failure result.
//
// The document owns its state: a window reads it and calls operations, and
// learns of changes from the signals. unsavedChanged and fileChanged come
// when those values change; changed names what an operation changed.
class Document : public QObject, public DocumentProperties
{
    Q_OBJECT

public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    // The document file; empty while untitled.
    const QString &file() const { return m_file; }
    // Whether the document has changes its file does not hold.
    bool unsaved() const { return m_unsaved; }
    // Marks the document changed, or as holding nothing to save (a close
    // that discards its changes).
    void setUnsaved(bool unsaved);
    // Tells the windows what changed (the changed signal), for the commands
    // of the subsystems above that change the document through its public
    // members.
    void announceChange(const DocumentChange &change);
    // Marks the document changed and announces change: for the subsystems
    // that change its data through what it shares (the working database's
    // names, the kept lines).
    void markChanged(const DocumentChange &change);
    // The window's frame, kept for the file.
    void setWindowSize(const WindowBounds &bounds);
    // Whether the register shows the optional status and custom columns for
    // expenses or income (other lists have none); a view setting, so the
    // document stays as saved or unsaved as it was.
    void setOptionalItems(ListKind list, bool shown);
    // Where the window was left, kept for the file as the user scrolls,
    // selects and chooses (no change to save): a register list's view state
    // in a month slot (1 to TotalMonths; any other slot is passed over), the
    // yearly summary's for a Show mode (0 or 1), the scheduled entries', and
    // the register and yearly-summary position, and the graph tab.
    void setRegisterViewState(ListKind list, int slot, const QString &state);
    void setSummaryViewState(int mode, const QString &state);
    void setScheduledViewState(const QString &state);
    void setCurrentPosition(const CurrentPosition &position);
    void setGraphTabState(const GraphTabState &state);

    // The data half of the new-document set-up: no file, the preferred tax
    // rate, a fresh working database (group "Totals", its total labels, zero
    // rows for year 0), the four status choices, default column widths, the
    // registers sorted by their first column. Marks the document saved.
    void InitDocument(const DocumentSettings &settings);

    // Writes the whole document file. With an empty path, or one whose file
    // or folder cannot be written, the user is asked for a file first
    // (suggestedName proposed); false when they cancel. The file is replaced
    // only when everything was written; on any failure the old file stays.
    // When the document's own file is no longer the one it read or last
    // wrote (another program saved it), the user is asked first: replace it,
    // save under another name, or cancel. What the machine refuses (no
    // permission, a full disk, a file size limit, a folder in the way) is
    // told in an ordinary alert naming the file and the reason, which offers
    // to choose another place; any other failure is reported ("SaveDocument
    // method"). The answer is false unless the document was written; then it
    // has that file and is marked saved. The alerts and the save dialog go
    // on window when one is given.
    bool SaveDocument(const QString &path, const QString &suggestedName = QString(),
                      QObject *window = nullptr);

    // What an open runs from above on the document it has just taken over,
    // with the open's settings (see LoadFile).
    using AfterTakeOver = void (*)(Document &, const DocumentSettings &);

    // Reads a document file into a complete document: the file's contents in
    // a fresh set of properties (set up as InitDocument does), then what the
    // loaded file still needs (see readDocument). They are taken over only
    // when all of it succeeded: a damaged line the load cannot go on from is
    // reported ("LoadFile method", naming the file, the line and why), a file
    // the system will not let be read is reported as the machine's refusal
    // (FileFailure, naming the file and the reason), and either leaves this
    // document exactly as it was. A file the memory left cannot hold is the
    // machine's refusal too (notEnoughMemoryToOpen).
    // What is no document file at all (a folder or device, a file above
    // kMaxFileSize, a file none of whose lines a document holds) is refused
    // the same way but told in a plain alert naming it. Entry lines whose date
    // names no calendar date are kept unread (UnreadLines) and an alert says
    // how many. Graph report lines that cannot be read are left out and
    // reported once (an unreadable GRAPH_DEFAULTS line leaves the new document's
    // default look). Lines of no known kind, lines naming a group, category
    // or payment that holds "," or ";", and lines that are not UTF-8 in a
    // UTF-8 file are kept unread in the same way, and told in the same alert. A file that ends
    // inside a line (cut short), or whose entries use names it does not list, is told as damaged,
    // in words: the cut line is kept unread and written back as the file's end, the names are added
    // and named. What is left for the window: its popups and graph tab.
    //
    // A staged file (stageFile) is taken over instead of reading the file
    // again when it was staged from that path under the same settings today
    // and the file still has the size and modification time it had then.
    //
    // A progress report given (active for a file large enough to take more
    // than a moment) shows the reading of the file's lines.
    //
    // afterTakeOver, when given, runs once the file is taken over, before the
    // open tells what it found (ScheduledFillIn::atOpen: the fill-in of
    // scheduled items the settings ask for, whose undo group is then the
    // opened document's first).
    bool LoadFile(const QString &path, const DocumentSettings &settings,
                  std::unique_ptr<StagedFile> staged = nullptr, ProgressReport *progress = nullptr,
                  AfterTakeOver afterTakeOver = nullptr);
    // What an open tells when the machine has not the memory for the file.
    static FileFailure notEnoughMemoryToOpen(const QString &path);
    // LoadFile's read and completion of the file done ahead, reporting
    // nothing: nullptr on any failure, and for a file whose completion has
    // something to tell or show (a yearly summary to recalculate), which
    // LoadFile then reads as it always does.
    static std::unique_ptr<StagedFile> stageFile(const QString &path,
                                                 const DocumentSettings &settings);
    // The lists (ColumnWidths codes) whose widths the file LoadFile last read
    // did not hold: they keep the set-up's defaults, for the window to fit to
    // its fonts as it does a new document's.
    const QList<int> &widthsToFit() const { return m_widthsToFit; }
    // No document comes near this size; a larger file is not read.
    static constexpr qint64 kMaxFileSize = qint64(1) << 30;

    // LoadFile's work on the file's blocks (DocumentFileFormat::readBlocks), without reporting:
    // throws DocumentFileError (naming path) for a file the load cannot go on from, and then leaves
    // the document as it was. What LoadFile tells of (lines kept unread, names the file does not
    // list, graph report lines left out) is given back in findings, when asked for. Once taken
    // over, afterTakeOver runs as in LoadFile.
    void readDocument(QList<QByteArray> blocks, const QString &path,
                      const DocumentSettings &settings, LoadFindings *findings = nullptr,
                      ProgressReport *progress = nullptr, AfterTakeOver afterTakeOver = nullptr);

    // Total labels: shown label <-> stored name, letter case ignored; any
    // other text comes back unchanged.
    QString Translate_Cat(const QString &text) const;
    QString TranslateReverse_Cat(const QString &text) const;
    QString Translate_Total(const QString &text) const;
    QString TranslateReverse_Total(const QString &text) const;

    // Adds (or with add false subtracts) the amount text ("." decimal point)
    // to the one yearly-summary cell of that key, in fixed point. Nothing
    // happens when there is no such cell or the type is not a known one. The
    // caller groups a whole entry's cells.
    void CalcItemYrSummary_db(const QString &group, const QString &category, const QString &type,
                              const QString &amount, int year, int month, bool add);

    // The financial years and the yearly summary kept in step with the
    // entries, by the summary engine (FinYearMenu, YearSummary) with today's
    // date and this document's popups: the month tables for a financial year
    // starting in calendar month finYearStarts (1-12), and the years rebuilt
    // to cover the entries (zero cells for new years, the popups refilled).
    // The summary's commands are core/yearsummary's SummaryCommands; the
    // year-menu and date lookups are FinYearMenu's and DateLookups'.
    YearPopups popups;
    void GenerateFinYear(int finYearStarts);
    void BuildFinYearMenu();
    // The summary's part of storing or removing one entry (adding, deleting,
    // undoing, redoing): see YearSummary::entryAdded and entryRemoved.
    void addToYearSummary(const EntryRecord &entry, int list);
    void removeFromYearSummary(const EntryRecord &entry, int list);
    // Entries have left their lists: see YearSummary::entriesLeft.
    void yearSummaryEntriesLeft();

    // The elementary changes of the entry lists (list 0 expenses, 1 income,
    // other numbers bank accounts). Each keeps the yearly summary in step and
    // marks the document changed; an index that names no entry throws
    // std::out_of_range and changes nothing.
    const EntryList &entryList(int list) const;
    // The first index holding an entry equal to entry, -1 when there is none.
    qsizetype findEntry(int list, const EntryRecord &entry) const;
    // Before the entry at index (-1 or the list's size: at the end); the
    // financial years grow to cover it. Returns its index.
    qsizetype insertEntry(int list, qsizetype index, const EntryRecord &entry);
    // After every entry of the same or an earlier date; the financial years
    // grow to cover it. Returns its index.
    qsizetype insertEntryByDate(int list, const EntryRecord &entry);
    // In place: the old entry leaves the summary, the new one enters it.
    void replaceEntry(int list, qsizetype index, const EntryRecord &entry);
    // The entry at index replaced by one of another date, which then stands
    // after every entry of the same or an earlier date; the financial years
    // grow to cover it. Returns its index.
    qsizetype replaceEntryByDate(int list, qsizetype index, const EntryRecord &entry);
    void removeEntry(int list, qsizetype index);
    // The entry at from replaced by entry, which then stands at to (as the
    // list stands afterwards, whatever its date): the same as removeEntry at
    // from and insertEntry at to, the financial years following both, but
    // only the entries between the two places shift. A place outside the
    // list throws std::out_of_range and changes nothing.
    void moveEntryTo(int list, qsizetype from, qsizetype to, const EntryRecord &entry);
    // Many entries stored at once, an import's (DocumentEntryBatch.cpp): each
    // in the list its tag names ("EXP", "INC", "BANK"), where insertEntryByDate
    // would have put it had they come one after another in the order given;
    // the financial years grow once and the yearly summary moves once for
    // all of them. An entry of another tag throws std::invalid_argument
    // before anything changes. Returns the index each entry got in its list,
    // as the list stands at the end, in the order given.
    QList<qsizetype> insertEntriesByDate(const QList<EntryRecord> &entries);
    // The same for entries held compactly, one list each (expenses, income,
    // bank accounts), each of its list's tag and sharing that list's text
    // pool: stored as they are held, with the yearly summary moved a block of
    // records at a time, so no record of every entry is made at once. Returns
    // each list's places, in the order of its entries.
    std::array<QList<qsizetype>, 3> insertEntriesByDate(const std::array<EntryList, 3> &entries);
    // Entries replaced in place at once, each by one of the same date (index,
    // new entry), the yearly summary moving once for all of them: the same
    // result as replaceEntry one after another. An index that names no entry
    // or another date throws (std::out_of_range, std::invalid_argument)
    // before anything changes.
    void replaceEntries(int list, QList<std::pair<qsizetype, EntryRecord>> changes);
    // Entries put back at the places they left, all of one list, the yearly
    // summary moving once: placed holds (index, entry) by ascending index as
    // the list stands afterwards, the same as insertEntry one after another
    // in that order; the financial years grow to cover them. Places that are
    // not ascending or lie outside the list throw std::out_of_range before
    // anything changes.
    void insertEntriesAt(int list, const QList<std::pair<qsizetype, EntryRecord>> &placed);
    // The entries at those places (ascending, each once) taken out of one
    // list at once, each checked to be the entry given; the same as
    // removeEntry from the highest place down. A place that does not hold
    // its entry throws std::out_of_range before anything changes.
    void removeEntriesAt(int list, const QList<std::pair<qsizetype, EntryRecord>> &placed);

    // Entries replaced in place, each by one of the same date (index, new
    // entry), the yearly summary left as it is (the find engine's name
    // replacements: their caller moves the summary), announced once. An index
    // that names no entry or another date throws (std::out_of_range,
    // std::invalid_argument) before anything changes.
    void replaceEntriesKeepingSummary(int list, QList<std::pair<qsizetype, EntryRecord>> changes);
    // The item texts of entries set in place, each from before to after (or
    // back from after to before), the yearly summary left as it is (an item
    // has no summary cells), announced once: the find engine's item
    // replacements and their undo. Each entry is found where it stood or, when
    // other changes moved it, among the entries of its date by its content;
    // every entry is found before any changes, and one that is not there
    // (holding another item, gone) throws std::invalid_argument. Answers each
    // change's entry's index, in the changes' order.
    QList<qsizetype> setEntryItems(int list, const QList<EntryItemChange> &changes, bool back);

    // The scheduled items by position, marking the document changed; an index
    // outside the list throws std::out_of_range and changes nothing.
    void appendScheduledItem(const ScheduledRecord &record);
    void insertScheduledItem(qsizetype index, const ScheduledRecord &record);
    void replaceScheduledItem(qsizetype index, const ScheduledRecord &record);
    void removeScheduledItem(qsizetype index);

    // The number of financial years the summary holds rows for (at least 1).
    int summaryYears() const;

    // Remembers that a problem of this document, named by what (a scheduled
    // item's record text the fill-in could not fill in), was reported, until
    // another document is taken over: true the first time, so it is told once
    // while the document is open.
    bool markReported(const QString &what);

    // The undo and redo lists (UndoHistory, DocumentUndo.cpp): a command
    // opens its group, the operations it calls record into it. A fresh or
    // loaded document starts with both lists empty. Edit > Undo and Redo are
    // core/undo's UndoReplay, which moves a group with moveLastUndoGroup (see
    // UndoHistory::moveLast).
    const UndoHistory &undoHistory() const { return m_undoHistory; }
    void openUndoGroup(const QString &name);
    void recordUndo(std::unique_ptr<UndoableChange> item);
    bool moveLastUndoGroup(UndoHistory::List from, const std::function<void(UndoGroup &)> &replay);

    // The graph reports (DocumentGraphReports.cpp), changed
    // by the graph tab's commands and their undo: each marks the document
    // changed and announces the reports. An index outside the list throws
    // std::out_of_range and changes nothing; insert takes the list's size too.
    void insertGraphReport(qsizetype index, const GraphReports &report);
    void replaceGraphReport(qsizetype index, const GraphReports &report);
    void removeGraphReport(qsizetype index);
    // The default look, which every built-in report takes on.
    void setDefaultGraphReport(const GraphReports &look);

    // Page setups, one per tab, kept as the file holds them.
    const QByteArray &pageSetupFor(DocumentTab tab) const;
    // The page layout the tab prints with and its Page Setup dialog starts
    // from; nullopt (the printer's default) when none was chosen or the
    // stored bytes cannot be read (they stay stored until replaced).
    std::optional<QPageLayout> pageLayoutFor(DocumentTab tab) const;
    // A layout the user confirmed in the Page Setup dialog becomes the tab's
    // page setup, and the document counts as changed even when the layout is
    // the one it had.
    void setPageSetup(DocumentTab tab, const QPageLayout &layout);

signals:
    void unsavedChanged(bool unsaved);
    void fileChanged(const QString &file);
    void changed(const DocumentChange &change);

private:
    EntryList &entryListToChange(int list);
    // Marks the document changed and announces a change of list in months
    // (and of the financial years when they are no longer yearsBefore).
    void entriesChanged(int list, QList<DocumentChange::Month> months, const QString &yearsBefore);
    void scheduledItemsChanged();
    void graphReportsChanged();

    void takeOver(DocumentProperties &&properties, const QString &file, bool unsaved);
    void setFile(const QString &file);
    // What a file's contents still need to be a complete document, in order;
    // true when that changed them: the financial years of its entries, the
    // yearly summary recalculated where the file's cannot stand (files below
    // 1.2, lines kept unread, a summary of fewer years than the entries span), and
    // the Total Balance rows of files below 1.8. The fill-in of scheduled items
    // comes after the take-over (the open's afterTakeOver), as it records undo.
    // recalculate: what needsRecalculation says of the file.
    static bool completeLoaded(DocumentProperties &staged, const FileVersion &version,
                               const DocumentSettings &settings, bool recalculate);
    // Whether the yearly summary must be recalculated.
    // summaryYears: the years of summary the file's lines stored.
    static bool needsRecalculation(const DocumentProperties &staged, const FileVersion &version,
                                   const DocumentSettings &settings, int summaryYears);
    // The file's blocks read into a fresh set of properties and completed;
    // throws DocumentFileError naming path. With quietOnly, a file whose
    // completion shows its progress (the recalculation of a file before 1.2)
    // gives nullptr before it is done.
    static std::unique_ptr<StagedFile> stage(QList<QByteArray> blocks, const QString &path,
                                             const DocumentSettings &settings, bool quietOnly,
                                             ProgressReport *progress = nullptr);
    // Takes the staged document over, then runs afterTakeOver when given.
    void takeStaged(StagedFile &&staged, AfterTakeOver afterTakeOver);

    // The save dialog, near the file given, the name suggested and why it
    // is shown; the path chosen (with the document's extension), or empty.
    QString chooseSaveTarget(const QString &near, const QString &suggestedName,
                             const QString &explanation, QObject *window) const;

    QString m_file;
    // The file as this document last read or wrote it.
    FileIdentity m_fileIdentity;
    QList<int> m_widthsToFit;
    bool m_unsaved = false;
    UndoHistory m_undoHistory;
    // What markReported was given since the last take-over.
    QSet<QString> m_reported;
};
