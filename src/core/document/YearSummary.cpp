/*
 * Moves single entries' amounts in and out of the YrSum cells, recalculates the whole summary from
 * the document's three lists, and decides which of the two a change of entries needs. Cells are
 * addressed by year index, counted from the first year of FinYearList: spanOf turns that list into
 * a span, and moveCells places a date with it. yearsRebuilt may replace the list, so a span made
 * before it must not be used after it. An entry is stored before entryAdded runs, and entryRemoved
 * runs before entriesLeft trims the years.
 */
#include "core/document/YearSummary.h"

#include "core/base/FinancialYears.h"
#include "core/document/DocumentProperties.h"
#include "core/document/FinYearMenu.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/SummaryCell.h"
#include "core/document/SummaryGrid.h"
#include "core/document/WorkingQueries.h"
#include "core/document/YearPopups.h"
#include "core/platform/ProgressReport.h"
#include "core/platform/ReportFailures.h"

#include <optional>

namespace YearSummary {

namespace {

QString recalculating()
{
    return QStringLiteral("Recalculating the Yearly Summary...");
}

// The moves of one entry straight into the working database; the caller holds
// the transaction.
void moveCells(DocumentProperties &doc, const FinancialYears::Span &span, const EntryRecord &entry,
               int list, bool add, SummaryParts parts)
{
    const int year = span.yearIndex(entry.date);
    if (year < 0)
        return;
    const int month = span.monthPosition(entry.date);
    // The add flag goes into SummaryMoves, so a delta already carries its sign and is simply added
    // below, also when an entry is taken away.
    for (const SummaryMove &move : SummaryMoves(entry, list, parts, add)) {
        const SummaryCell cell = SummaryCell::of(entry, list, move);
        WorkingQueries::addToYrSumRow(*doc.db, cell.group, cell.category, cell.type, year, month,
                                      move.delta);
    }
}

// What a rebuild of the financial years changes besides the cells, kept to
// be put back when its recalculation fails.
struct YearsState
{
    // Must be made before BuildFinYearMenu replaces the year list. Without popups, shown stays
    // empty and restore leaves the popups alone.
    explicit YearsState(const DocumentProperties &doc, const YearPopups *popups)
        : finYearList(doc.FinYearList),
          totalMonths(doc.TotalMonths), states {doc.Selection_Expenses, doc.Selection_Income,
                                                doc.Selection_BankAccount}
    {
        if (popups)
            shown = *popups;
    }

    void restore(DocumentProperties &doc, YearPopups *popups) const
    {
        doc.FinYearList = finYearList;
        doc.TotalMonths = totalMonths;
        doc.Selection_Expenses = states[0];
        doc.Selection_Income = states[1];
        doc.Selection_BankAccount = states[2];
        if (popups && shown)
            *popups = *shown;
    }

    QString finYearList;
    int totalMonths;
    QStringList states[3];
    std::optional<YearPopups> shown;
};

} // namespace

FinancialYears::Span spanOf(const DocumentProperties &doc)
{
    // The second argument falls back to 1 when MonthNumLookup holds nothing under 1.
    return FinancialYears::Span(doc.FinYearList, doc.MonthNumLookup.value(1, 1));
}

int listOfTag(const QString &tag)
{
    // The order is the list numbering, which CalcSummary repeats in its lists and details. Whole
    // tags are compared: "inc" gives 1, "INCOME" gives -1.
    static const QStringView tags[] = {u"EXP", u"INC", u"BANK"};
    for (int i = 0; i < 3; ++i) {
        if (tag.compare(tags[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString CalcItemYrSummary(DocumentProperties &doc, const EntryRecord &entry, int list, bool add,
                          SummaryParts parts)
{
    return reportFailures(QStringLiteral("CalcItemYrSummary Method"), 1, QString(), [&] {
        if (!entry.date.isValid())
            return QStringLiteral("0,");
        if (doc.db) {
            SqlSavepoint savepoint(doc.db->database());
            moveCells(doc, spanOf(doc), entry, list, add, parts);
        }
        // An entry dated 14 March gives "3,", also when there is no database and nothing moved.
        return QString::number(entry.date.month()) + u',';
    });
}

bool CalcSummary(DocumentProperties &doc, bool showProgress)
{
    return reportFailures(QStringLiteral("CalcSummary Method"), 1, false, [&] {
        ProgressReport progress(showProgress);
        const FinancialYears::Span span = spanOf(doc);
        if (!doc.db)
            return false;
        SummaryGrid grid(doc.db->database(), span.years());
        const EntryList *lists[] = {&doc.ArrExpenses, &doc.ArrIncome, &doc.ArrBank};
        const QString details[] = {QStringLiteral("Updating with Expenses..."),
                                   QStringLiteral("Updating with Income..."),
                                   QStringLiteral("Updating with Bank Accounts...")};
        // An empty list contributes -1: sizes 10, 0 and 5 give 9 - 1 + 4 = 12. Three empty lists
        // give -3, which is why Start is given at least 0.
        qsizetype lastIndexes = 0;
        for (const EntryList *list : lists)
            lastIndexes += list->size() - 1;
        progress.Start(recalculating(), QStringLiteral("Removing old summary data..."),
                       int(std::max<qsizetype>(0, lastIndexes)));
        for (int l = 0; l < 3; ++l) {
            progress.setDetail(details[l]);
            const EntryList &entries = *lists[l];
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const EntryView entry = entries.view(i);
                // The place goes to the grid as it comes; the test for a negative year that
                // moveCells makes is not made here.
                const auto [year, month] = span.place(entry.date());
                grid.add(entry, l, year, month);
                progress.Tick(int(i), 10);
            }
        }
        // The cells are written once, after all three lists have been summed in the grid.
        grid.write(doc.db->database());
        progress.finish();
        return true;
    });
}

// Amounts are added to what the cells already hold, so an entry whose chosen parts are still
// counted there would count twice. Without a database nothing moves, yet the result is true,
// unlike that of CalcSummary.
bool CalcSummary_Select(DocumentProperties &doc, bool showProgress,
                        const QList<EntryRecord> &entries, SummaryParts parts)
{
    return reportFailures(QStringLiteral("CalcSummary_Select Method"), 1, false, [&] {
        ProgressReport progress(showProgress);
        QString detail;
        if (parts.categoryRow)
            detail = QStringLiteral("Updating Categories...");
        else if (parts.paymentRow)
            detail = QStringLiteral("Updating Payments...");
        progress.Start(recalculating(), detail, int(std::max<qsizetype>(0, entries.size() - 1)));
        if (doc.db) {
            const FinancialYears::Span span = spanOf(doc);
            SqlSavepoint savepoint(doc.db->database());
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const EntryRecord &entry = entries.at(i);
                const int list = listOfTag(entry.tag);
                if (list >= 0)
                    moveCells(doc, span, entry, list, true, parts);
                progress.Tick(int(i), 10);
            }
        }
        progress.finish();
        return true;
    });
}

bool yearsRebuilt(DocumentProperties &doc, YearPopups *popups, const QDate &today,
                  const FinYearMenu::NewYearCells &newYearCells)
{
    if (FinYearMenu::coversEntries(doc, today))
        return false;
    // The cells of the years dropped at the end go before the recalculation
    // renumbers the years kept: both or neither, so no total is lost.
    std::optional<SqlSavepoint> savepoint;
    if (doc.db)
        savepoint.emplace(doc.db->database());
    const YearsState before(doc, popups);
    FinYearMenu::BuildFinYearMenu(doc, popups, today, FinYearMenu::ViewStates::FollowYears,
                                  newYearCells);
    // Takes the text before the first comma: "2019,2020" gives "2019". A list of one year is
    // returned whole, and an empty list stays empty.
    const auto firstYear = [](QStringView list) {
        const qsizetype comma = list.indexOf(u',');
        return comma < 0 ? list : list.first(comma);
    };
    // With the same first year the kept years keep their indexes: "2020,2021" growing to
    // "2020,2021,2022" needs no recalculation. Growing to "2019,2020,2021" moves 2020 from index 0
    // to 1, so the old cells would stand for the wrong years. A later first year shifts the
    // indexes too and also recalculates.
    if (firstYear(before.finYearList).isEmpty()
        || firstYear(doc.FinYearList) == firstYear(before.finYearList))
        return false;
    // The rollback and the restore belong together: old cells are only right with the old year
    // list. CalcSummary also returns false without a database; there is no savepoint then, so the
    // new years are kept and the result is true.
    if (!CalcSummary(doc, false) && savepoint) {
        savepoint->rollback();
        before.restore(doc, popups);
        return false;
    }
    return true;
}

void entryAdded(DocumentProperties &doc, YearPopups *popups, const EntryRecord &entry, int list,
                const QDate &today)
{
    // A recalculation reads the lists, which already hold the entry, so moving its cells as well
    // would count it twice.
    if (!yearsRebuilt(doc, popups, today))
        CalcItemYrSummary(doc, entry, list, true);
}

void entryRemoved(DocumentProperties &doc, const EntryRecord &entry, int list)
{
    CalcItemYrSummary(doc, entry, list, false);
}

void entriesLeft(DocumentProperties &doc, YearPopups *popups, const QDate &today)
{
    // The result is not needed: the cells of the entries that left were taken away earlier, so
    // nothing is left to move in either case.
    yearsRebuilt(doc, popups, today);
}

} // namespace YearSummary
