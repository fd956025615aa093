#pragma once

#include "../groups/GroupsTestSupport.h"
#include "../register/RegisterTestSupport.h"
#include "WalkPrompter.h"

#include "ReportLog.h"
#include "TestFiles.h"

#include "core/document/DocumentSettings.h"
#include "core/register/MoveUpDownMenu.h"
#include "core/register/RegisterCommands.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

// A seeded random walk over a document's own operations. Each step picks an
// operation and random but valid arguments from what the document holds,
// runs it as a window would, then checks what must hold after any operation:
// the yearly summary equals a fresh recalculation from the entries, nothing
// reported a failure, every name an entry or scheduled item uses is in the
// name tables, and the saved document loads back to the same bytes. At the
// end everything is undone (giving the first document's bytes) and redone
// (giving the last one's). A failure is told with the seed, the settings and
// the numbered steps, so the walk can be replayed.
class DocumentWalk
{
public:
    // The dates a walk's operations choose. Wide: each seed its own first
    // year (1990-2180) and span (a month to 30 years), some seeds reaching
    // the first or last day a budget holds (1 January 1900, 31 December
    // 2199), fill-ins often across a year's end, any financial-year start.
    // From2024: 2024 and 2025, financial years from January, April or July,
    // the dates the walk first had, so the seeds it found then replay the
    // same steps.
    enum class Dates { Wide, From2024 };

    // checkEvery: the steps between full checks (1: after every step); the
    // other steps check what costs little, and the last step and every
    // reload get the full check.
    DocumentWalk(unsigned seed, int checkEvery, Dates dates = Dates::Wide);
    // Whether a seed of Wide dates starts from a file written out of date
    // order: every fourth.
    static bool startsOutOfDateOrder(unsigned seed) { return seed % 4 == 3; }
    // Whether a seed of Wide dates starts from a file holding GROUP, CAT1 and
    // PAYMENT lines the reader keeps unread: every fifth.
    static bool startsWithKeptNameLines(unsigned seed) { return seed % 5 == 1; }
    static QByteArray withKeptNameLines(const QByteArray &file);
    ~DocumentWalk();

    // Runs steps steps and the final undo and redo; false (and a test
    // failure telling the seed and the steps) on the first broken rule.
    bool run(int steps);

    // The operations, each giving what it did in words, or an empty text when
    // the document holds nothing it can act on.
    QString addEntry();
    QString editEntry();
    QString deleteEntries();
    QString addScheduledItem();
    QString editScheduledItem();
    QString deleteScheduledItem();
    QString fillIn();
    QString importStatement();
    QString importDocument();
    // A month of a list with entries shown in the register; none while
    // the lists are empty.
    struct Shown
    {
        int list;
        QDate date;
    };
    std::optional<Shown> showSomeMonth();
    QString replace();
    QString replaceSelected();
    QString renameCategory();
    QString mergeCategory();
    QString addCategory();
    QString deleteCategory();
    QString renameGroup();
    QString mergeGroup();
    QString addGroup();
    QString renamePayment();
    QString mergePayment();
    QString addPayment();
    QString deleteGroup();
    QString deletePayment();
    QString resizeColumn();
    QString sortColumn();
    QString fitRows();
    QString moveEntry();
    QString modifyEntries();
    QString changeGraphReport();
    QString changeYearStart();
    // Through the entry editor as its user goes (DocumentWalkEditor.cpp):
    // Add and Edit Entry, Add and Edit Scheduled Entry (every few weeks
    // from a date), and Fill In's Confirm, each checking that the date set
    // in the editor is the date stored and that an unchanged edit changes
    // nothing.
    QString throughEditor();
    // Fill In with Confirm Each Item stopped at a random window, then the rest
    // of its range (DocumentWalkStops.cpp).
    QString stoppedFillIn();
    QString replay(bool undo);
    QString undo();
    QString redo();
    QString saveAndReload();

private:
    struct Names;
    // A month of a list shown with 1-3 of its rows chosen (none when it
    // holds no entry).
    struct Rows
    {
        int list = 0;
        int month = 0;
        int year = 0;
        QList<int> rows;
    };
    Rows someRows();
    // A scheduled item's row of the scheduled-items grid chosen; its index,
    // -1 when there is none.
    qsizetype selectScheduledRow();
    Names names() const;
    int pick(int count);
    // One element of a list that is not empty.
    template<typename List> auto pickOne(const List &list)
    {
        return list.at(pick(int(list.size())));
    }
    // Two different names of at least two.
    std::pair<QString, QString> pickTwo(const QStringList &names);
    bool chance(int percent);
    // The seed's span of dates, chosen once (Wide).
    void chooseDates();
    QDate randomDate();
    // A date in the last days of a year of the span, so a fill-in from it
    // runs into the next year.
    QDate yearEndDate();
    // date, or fallback when a budget cannot hold date.
    static QDate heldDate(const QDate &date, const QDate &fallback);
    QString qifDate(const QDate &date) const;
    QString randomAmount();
    // An amount as a person types it into the editor, plain or as arithmetic
    // in the locale's notation, with the cents it must store (worked out
    // here in whole cents, not by the program).
    struct TypedAmount
    {
        QString text;
        qint64 cents;
    };
    TypedAmount typedAmount();
    QString randomItem();
    QString newName(const QString &stem);
    // A category of that group and list; empty when the group has none.
    QString categoryOf(const Names &names, const QString &group, int list);
    QStringList scheduledFields(const Names &names, int list);

    // Whether the register row above the selected one shows an entry of its date.
    bool sameDayAbove() const;
    void showDocument(Document &doc) const;
    static void showDocument(Document &doc, int finYearStarts);
    QByteArray save(Document &doc, const QString &name);
    // The broken rules after a step, each in words: failures reported, names
    // missing from the tables; with full also the summary against a
    // recalculation and the saved document against itself loaded and saved.
    QStringList check(bool full);
    QStringList checkNames() const;
    // The summary against that of copy, recalculated.
    QStringList checkSummary(const Document &copy) const;
    // Every yearly-summary cell against the sums of the entries' fixed-point
    // amounts, made here by the summary's rules.
    QStringList checkTotals() const;
    // The document saved last (step.fdl) loaded and shown; nullptr, and why
    // in broken, when it cannot be.
    std::unique_ptr<Document> loadCopy(QStringList &broken);
    // The cells a recalculation stores: every January and every month not zero.
    static int cellCount(const Document &doc);
    // Every stored cell, zero ones included, whose key (group, category, type,
    // year, month) another stored cell has too.
    static QStringList duplicateCells(const Document &doc);
    bool fail(const QString &what);
    // The editor's roads (DocumentWalkEditor.cpp).
    QString editorAddEntry();
    QString editorEditEntry();
    QString editorAddScheduled();
    QString editorEditScheduled();
    QString editorConfirm();

    unsigned m_seed;
    std::mt19937 m_random;
    Dates m_dates;
    QDate m_firstDay; // of the span (Wide)
    int m_spanDays = 1;
    // Whether randomDate now and then gives the first or the last day a
    // budget holds, which the span then reaches.
    bool m_firstEdge = false;
    bool m_lastEdge = false;
    DocumentSettings m_settings;
    QLocale m_locale;
    QLocale m_previousLocale;
    TempFolder m_folder;
    ReportLog m_reports;
    WalkPrompter m_prompter;
    std::unique_ptr<Document> m_doc;
    std::unique_ptr<TestRegisterView> m_view;
    std::unique_ptr<RegisterCommands> m_commands;
    QByteArray m_firstBytes;
    QStringList m_steps;
    int m_nameCount = 0;
    // What the last step broke of its own rules, for the next check.
    QStringList m_stepBroken;
    // Steps between the full checks (FUNDLARK_WALK_CHECK_EVERY; 1: every step).
    int m_checkEvery = 1;
};
