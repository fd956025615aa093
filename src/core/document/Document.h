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

struct EditorNewNames;
struct LoadFindings;
struct FindCall;
struct GraphTabState;
class FileFailure;
class ProgressReport;
class RegisterView;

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
    bool LoadFile(const QString &path, const DocumentSettings &settings,
                  std::unique_ptr<StagedFile> staged = nullptr, ProgressReport *progress = nullptr);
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
    // over, the document fills in its scheduled items due from the day after its last entry to
    // today when settings ask for it.
    void readDocument(QList<QByteArray> blocks, const QString &path,
                      const DocumentSettings &settings, LoadFindings *findings = nullptr,
                      ProgressReport *progress = nullptr);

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

    // Financial years, date lookups and the yearly summary: the document's
    // face of core/yearsummary (FinYearMenu, DateLookups, YearSummary), with
    // today's date and this document's popups.
    YearPopups popups;
    void GenerateFinYear(int finYearStarts);
    void BuildFinYearMenu();
    // The financial years start in calendar month finYearStarts (1-12) from
    // now on: the month tables, the years and the year popups rebuilt, the
    // yearly summary recalculated for the moved months when there are
    // entries (which marks the document changed), announced as a change of
    // the financial years. False, and nothing happens, when they start in
    // that month already.
    bool changeFinYearStart(int finYearStarts);
    void PopYearMenu(PopupRows &popup) const;
    void AddMonths();
    int YearSearch(int month, const PopupRows &popup) const;
    int FindYrSumIndex(int month, int year, const PopupRows &popup) const;
    qsizetype LocateDate(const QDate &date, const EntryList &list) const;
    qsizetype FindMonthStart(const QString &type, int month, int year) const;
    QDate GetFirstDate() const;
    QDate GetLastDate() const;
    QString CalcItemYrSummary(const EntryRecord &entry, int list, bool add,
                              SummaryParts parts = SummaryParts());
    void CalcSummary(bool showProgress);
    void CalcSummary_Select(bool showProgress, const QList<EntryRecord> &entries,
                            SummaryParts parts);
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

    // The register's entry lines (core/register/DocumentEntryLines.cpp).
    // The fields of a record text ("#" in front), split where its quoting
    // allows and padded with empty texts to at least n + 1.
    static QStringList SplitIntoArray(const QString &line, int n);
    // The first index of list whose field (counted from 1, the tag being 1)
    // equals value, or with field below 0 whose whole record text does;
    // letter case ignored; -1 when none. Field 0 and fields beyond the
    // record's read as empty.
    static qsizetype FindInArray(const EntryList &list, int field, const QString &value);
    // Stores entry in the list its tag names, before position (-1: at the
    // end), keeping financial years and summary in step, and with record
    // true adds its Undo_Entry (task undoTitle) to the last undo group,
    // opening one of that name when there is none. Returns the index; a
    // failure (an unknown tag, a position outside the list) changes nothing,
    // is reported ("InsertEntry Method", severity 1) and gives -1.
    qsizetype InsertEntry(const EntryRecord &entry, qsizetype position, const QString &undoTitle,
                          bool record);

    // Storing what the entry editor gave back (core/register/DocumentEntryStore.cpp).
    // The names made in the editor, each through AddEditDeleteGroupCatPayment
    // with its undo: the group, then the category (in categoryList:
    // "Expenses", "Income" or "Accounts"), then the payment. A name that
    // cannot be added throws.
    void addEditorNames(const EditorNewNames &names, const QString &categoryList);
    // Where storeEditorEntry put the entry.
    struct StoredEntry
    {
        int list;
        qsizetype index;
        QDate date;
    };
    // The entry fields of the editor (12 or 15; any other count stores
    // nothing and gives nullopt) stored into the open undo group, task title:
    // the names made in the editor first, then the entry, added by date
    // (isAdd), filled in with source code "1" (isFill) or in place of the
    // entry at index of list, moved when its date or list changed. A date
    // that cannot be read throws before anything changes.
    std::optional<StoredEntry> storeEditorEntry(const QString &title, const QStringList &fields,
                                                qsizetype index, int list, bool isAdd, bool isFill);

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

    // The field search behind every search and replacement of a list
    // (core/find/FindEngine); view: the window whose grids show a selected
    // hit, or nullptr.
    QString Find(const FindCall &call, RegisterView *view = nullptr);
    // Counting and renaming a name in the entry lists and scheduled items
    // (core/find/NameSearch).
    QString FindInAllArrays(int kind, const QString &value, int field, const QString &replacement,
                            bool replaceAll, bool recordUndo, const QString &group);
    static QString FindReturnMessage(const QString &result);

    // Fills in the scheduled items due on every day from `from` to `to`, both
    // included, days in ascending order and within a day the items in list
    // order (core/autoitems): each becomes an entry of the list its type
    // ("Expenses", "Income", "Bank Account", or their labels in the user's
    // language) names, dated that day, with source code "1". All entries of a
    // run are one undo group ("Fill In Scheduled Entry"), opened at the first
    // entry: a run that fills in nothing records nothing and leaves the
    // unsaved mark alone. An item whose schedule cannot be read
    // ("InsertItems_Decipher Method") or whose type names no list
    // ("InsertAutoItems Method") is skipped, reported only the first time a
    // run meets it while the document is open. With confirm
    // each entry is first shown in the entry editor (over window), which may
    // change or decline it; a confirmed entry is stored like an added one
    // (task "Add Entry (Expenses)", no source code) in the run's group.
    // Only the days a budget holds (BudgetDates) are filled in; when the
    // range reaches past them an alert says the other days were left out.
    // Stop in a confirm window ends the run: the day and the item on screen
    // become a stop (FillInStopped, saved with the document), and every later
    // run whose end reaches that day offers that item and those after it
    // there, first when the day lies before its range; a run that stores an
    // entry records what it changed of the stops in its group. A range that
    // ends before it starts offers only those. Returns the number of entries
    // filled in.
    int InsertAutoItems(const QDate &from, const QDate &to, bool confirm = false,
                        QObject *window = nullptr);
    // Stores the scheduled-mode answer of the entry editor (21 texts; any
    // other count does nothing) as one undo group named title, which is the
    // add, edit or make title of scheduled entries (UndoNames): the names made
    // in the editor first, then the item appended (add, make) or put in place
    // of the item at index (edit). Failures are reported
    // ("EntryAddEditMakeAutoItem Method", severity 1); what was stored stays.
    void EntryAddEditMakeAutoItem(const QString &title, const QStringList &fields, qsizetype index);
    // Tools > Fill In Scheduled Entry...: the date-range dialog, proposing the
    // day after the last entry to the last day of the last financial year,
    // then the fill-in of the chosen range. False when the user cancels. When
    // the last entry is on the last day a budget holds, there is no range to
    // propose: an alert says nothing is left (false), unless a stop left
    // items to offer, which are offered with confirmation.
    bool _ToolsFillInAutomaticItemsMenu_Action(QObject *window = nullptr);
    // Whether a stopped fill-in left items to offer on a day up to `day`.
    bool hasStopsUpTo(const QDate &day) const;

    // The undo and redo lists (UndoHistory, DocumentUndo.cpp): a command
    // opens its group, the operations it calls record into it. A fresh or
    // loaded document starts with both lists empty. Edit > Undo and Redo are
    // core/undo's UndoReplay, which moves a group with moveLastUndoGroup (see
    // UndoHistory::moveLast).
    const UndoHistory &undoHistory() const { return m_undoHistory; }
    void openUndoGroup(const QString &name);
    void recordUndo(std::unique_ptr<PlimbUndoType_Class> item);
    bool moveLastUndoGroup(UndoHistory::List from,
                           const std::function<void(PlimbUndo_Items &)> &replay);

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
    // comes after the take-over (readDocument), as it records undo.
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
    // Takes the staged document over, then fills in its scheduled items when
    // its settings ask for it.
    void takeStaged(StagedFile &&staged);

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
    // The scheduled items (record texts) a fill-in reported as not to be
    // filled in, told once while this document is open.
    QSet<QString> m_reportedScheduledItems;
};
