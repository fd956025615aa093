#include "core/autoitems/ScheduledFillIn.h"

#include "core/autoitems/AutoItemSchedule.h"
#include "core/autoitems/DateRangeDialogState.h"
#include "core/base/CommonHelpers.h"
#include "core/base/FinancialYears.h"
#include "core/document/BudgetDates.h"
#include "core/document/DateLookups.h"
#include "core/document/Document.h"
#include "core/document/DocumentSettings.h"
#include "core/document/NumberText.h"
#include "core/document/YearSummary.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/platform/Alerts.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/register/EditorStore.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_Entry.h"
#include "core/undo/Undo_FillInStops.h"

#include <QLocale>
#include <QScopeGuard>

#include <algorithm>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const QString kTags[] = {QStringLiteral("EXP"), QStringLiteral("INC"), QStringLiteral("BANK")};

// The item's fields (after its tag) as it falls due: the schedule's words stay
// in place of the date (the confirm mode shows the day's short date there). A
// total carried forward (codes "2" and "3") takes no stored tax: an expense
// whose tax is to be calculated gets the tax of its amount at the document's
// rate.
QStringList dueFields(const ScheduledRecord &item, int list, const NumberText::TaxShare &tax)
{
    QStringList fields = ScheduledRecord::fromFields(item.fields).fields;
    const QString &code = fields.at(8);
    if (code == u"2" || code == u"3") {
        const bool calculate = CommonHelpers::StrBool(fields.at(11)) && list == 0;
        fields[5] = calculate ? tax.textOf(Money::fromText(fields.at(4)).value()) : QString();
    }
    return fields;
}

// The entry filled in without confirming: the list's tag, the day, the due
// fields' category, item, amount, tax, group and payment, source code "1".
EntryRecord filledInEntry(const QStringList &due, int list, const QDate &day)
{
    const QStringList fields {kTags[list],         QString(), due.at(2), due.at(3),
                              due.at(4),           due.at(5), due.at(6), due.at(7),
                              QStringLiteral("1"), QString(), QString(), QString()};
    return EntryRecord::fromFields(fields, day);
}

// One item over a run: its schedule and list, read when first needed; an
// item that cannot be filled in is reported once and then left alone.
struct RunItem
{
    bool read = false;
    std::optional<AutoItemSchedule> schedule;
    int list = -1;
    bool typeChecked = false;
};

// The last day of the document's last financial year; today when it has none.
// The year is that of the last month within that financial year: a year
// starting in January ends in the first year of its label.
QDate endOfFinancialYears(const DocumentProperties &doc)
{
    const qsizetype years = FinancialYears::labels(doc.FinYearList).size();
    if (years == 0 || doc.MonthNumLookup.size() <= 12)
        return QDate::currentDate();
    const int month = doc.MonthNumLookup.at(12);
    const int year = FinancialYears::yearSearch(doc.FinYearList, doc.MonthNumLookup.at(1), month,
                                                int(years - 1));
    const QDate end =
        CommonHelpers::ConvertToDate(CommonHelpers::FindLastDay(31, month, year), month, year);
    return end.isValid() ? end : QDate::currentDate();
}

// "Confirm Scheduled Entry (Income)".
QString confirmTitle(int list)
{
    return Locales::RemoveSpecialChars(App_Locales::kLabelConfirmAutoItem() + QStringLiteral(" (")
                                       + UndoNames::listLabel(list) + u')');
}

// Told when the range reached past the dates a budget holds, whose days
// were left out.
void tellDaysLeftOut(QObject *window)
{
    const QLocale locale;
    AlertRequest alert;
    alert.message = App_Locales::kAlertFillInBudgetDates();
    alert.explanation = App_Locales::kAlertFillInBudgetDatesInfo().arg(
        locale.toString(QDate(BudgetDates::kFirstYear, 1, 1), QLocale::LongFormat),
        locale.toString(QDate(BudgetDates::kLastYear, 12, 31), QLocale::LongFormat));
    alert.actionCaption = Locales::kButtonOKCaption();
    alert.parentWindow = window;
    Alerts::StandardAlert(alert);
}

// Told when the last entry is on the last day a budget holds.
void tellNothingLeft(QObject *window)
{
    AlertRequest alert;
    alert.message = App_Locales::kAlertFillInNothingLeft();
    alert.explanation = App_Locales::kAlertFillInNothingLeftInfo().arg(
        QLocale().toString(QDate(BudgetDates::kLastYear, 12, 31), QLocale::LongFormat));
    alert.actionCaption = Locales::kButtonOKCaption();
    alert.parentWindow = window;
    Alerts::StandardAlert(alert);
}

// The days a run visits: the stopped days before its range that it reaches
// (their items are still due), then every day of the range.
QList<QDate> daysOfRun(const FillInStops &stops, const QDate &first, const QDate &last)
{
    QList<QDate> days;
    for (const FillInStop &stop : stops) {
        if (stop.day < first && stop.day <= last)
            days.append(stop.day);
    }
    return days;
}

} // namespace

namespace ScheduledFillIn {

bool chooseRangeAndFillIn(Document &doc, QObject *window)
{
    const QDate start = DateLookups::GetLastDate(doc, QDate::currentDate()).addDays(1);
    const QDate lastDay(BudgetDates::kLastYear, 12, 31);
    if (start > lastDay) {
        // Every day a budget holds is filled in: a range would repeat the
        // last one. Only the items a stop left on a day are still offered.
        if (!hasStopsUpTo(doc, lastDay)) {
            tellNothingLeft(window);
            return false;
        }
        fillIn(doc, start, lastDay, true, window);
        return true;
    }
    const auto answer = DateRangeDialogState::Ask(App_Locales::kLabelChooseStartEndDates(), start,
                                                  endOfFinancialYears(doc), window);
    if (!answer)
        return false;
    fillIn(doc, answer->start, answer->end,
           answer->texts.value(DateRangeDialogState::ChoiceOrAccount) == u"true", window);
    return true;
}

bool hasStopsUpTo(const Document &doc, const QDate &day)
{
    return std::any_of(doc.FillInStopped.cbegin(), doc.FillInStopped.cend(),
                       [&day](const FillInStop &stop) { return stop.day <= day; });
}

int fillIn(Document &doc, const QDate &from, const QDate &to, bool confirm, QObject *window)
{
    int count = 0;
    if (!from.isValid() || !to.isValid())
        return count;
    // A budget holds no day outside its dates: the run keeps to them. A range
    // that ends before it starts fills in no day of its own, but still offers
    // what stopped days up to its end hold.
    const QDate last = std::min(to, QDate(BudgetDates::kLastYear, 12, 31));
    const QDate first =
        from > to ? last.addDays(1) : std::max(from, QDate(BudgetDates::kFirstYear, 1, 1));
    const bool shortened = from <= to && (first != from || last != to);
    FillInStops stops = doc.FillInStopped;
    reportFailures(QStringLiteral("InsertAutoItems Method"), 1, [&] {
        const QList<QDate> stoppedBefore = daysOfRun(stops, first, last);
        if (first > last && stoppedBefore.isEmpty())
            return;
        // Entries filled in silently are stored together at the end, as an
        // import is: one pass over each list and one move of the summary.
        // Each keeps its own undo item. What was filled in before a failure
        // is stored too.
        QList<EntryRecord> filled;
        const auto storeFilled = qScopeGuard([&] {
            if (filled.isEmpty())
                return;
            const QString task = UndoNames::fillInTask();
            doc.openUndoGroup(task);
            reportFailures(QStringLiteral("InsertAutoItems Method"), 1, [&] {
                const QList<qsizetype> positions = doc.insertEntriesByDate(filled);
                // By list and place, as if stored one after another there:
                // undone from the last, each place is true when it is used.
                std::vector<std::tuple<int, qsizetype, qsizetype>> order;
                order.reserve(std::size_t(filled.size()));
                for (qsizetype k = 0; k < filled.size(); ++k)
                    order.emplace_back(YearSummary::listOfTag(filled.at(k).tag), positions.at(k),
                                       k);
                std::sort(order.begin(), order.end());
                for (const auto &[list, position, k] : order)
                    doc.recordUndo(std::make_unique<Undo_Entry>(Undo_Entry::Change::Add,
                                                                filled.at(k), EntryRecord(), task,
                                                                Undo_Entry::Places {position}));
            });
        });
        // Told once while the document is open, not at every fill-in.
        const auto isFirstReport = [&doc](const ScheduledRecord &record) {
            return doc.markReported(record.toRecordText());
        };
        std::vector<RunItem> items(doc.ArrAutoItems.size());
        const NumberText::TaxShare taxShare(doc.TaxRate);
        // The items of one day from `next` on; false when the user stopped.
        const auto fillDay = [&](const QDate &day) {
            const auto stop = std::find_if(stops.begin(), stops.end(),
                                           [&day](const FillInStop &s) { return s.day == day; });
            const qsizetype next = stop == stops.end() ? 0 : stop->next;
            for (qsizetype i = next; i < qsizetype(items.size()) && i < doc.ArrAutoItems.size();
                 ++i) {
                RunItem &item = items[i];
                const ScheduledRecord &record = doc.ArrAutoItems.at(i);
                if (!item.read) {
                    item.read = true;
                    QString error;
                    item.schedule = AutoItemSchedule::read(record, &error);
                    if (!item.schedule && isFirstReport(record))
                        Failures::report(QStringLiteral("InsertItems_Decipher Method"), error,
                                         QString(), 1);
                }
                if (!item.schedule || !item.schedule->fallsDue(day))
                    continue;
                if (!item.typeChecked) {
                    item.typeChecked = true;
                    item.list = record.list();
                    if (item.list < 0 && isFirstReport(record))
                        Failures::report(
                            QStringLiteral("InsertAutoItems Method"),
                            QStringLiteral("The scheduled item \"%1\" was not filled in: its "
                                           "type \"%2\" names no list.")
                                .arg(record.field(4), record.field(1)),
                            QString(), 1);
                }
                if (item.list < 0)
                    continue;
                QStringList due = dueFields(record, item.list, taxShare);
                if (!confirm) {
                    filled.append(filledInEntry(due, item.list, day));
                    ++count;
                    continue;
                }
                // Declined: only this item on this day is skipped. Stopped:
                // the run ends here; what was confirmed stays, in its group,
                // and the next fill-in offers this item and those after it.
                const EntryEditorState::Confirmation confirmation = EntryEditorState::Confirm(
                    confirmTitle(item.list), EditorFields::forConfirm(std::move(due), day), window,
                    doc);
                if (confirmation.stop) {
                    placeStop(stops, FillInStop {day, int(i)});
                    return false;
                }
                const QStringList &answer = confirmation.fields;
                const std::optional<EntryResult> result = EntryResult::fromArray(answer);
                if (!result)
                    continue;
                if (count == 0)
                    doc.openUndoGroup(UndoNames::fillInTask());
                ++count;
                // Stored like an added entry; a failure skips only this one.
                reportFailures(QStringLiteral("EntryAddEdit Method"), 1, [&] {
                    EditorStore::storeEntry(
                        doc, UndoNames::entryTask(UndoNames::EntryChange::Add, result->list()),
                        answer, -1, result->list(), true, false);
                });
            }
            // Every item of the day was offered.
            if (stop != stops.end())
                stops.erase(stop);
            return true;
        };
        bool going = true;
        for (qsizetype k = 0; going && k < stoppedBefore.size(); ++k)
            going = fillDay(stoppedBefore.at(k));
        for (QDate day = first; going && day <= last; day = day.addDays(1))
            going = fillDay(day);
    });
    // A run that stored nothing changes nothing, its stop included: the next
    // one starts where it did.
    if (count > 0 && stops != doc.FillInStopped) {
        doc.recordUndo(
            std::make_unique<Undo_FillInStops>(UndoNames::fillInTask(), doc.FillInStopped, stops));
        doc.FillInStopped = std::move(stops);
    }
    if (shortened)
        tellDaysLeftOut(window);
    return count;
}

void atOpen(Document &doc, const DocumentSettings &settings)
{
    if (!settings.FillInAutoItems)
        return;
    // The fill-in moves the summary by financial year: the years the window
    // sets up once the open is done come first.
    doc.GenerateFinYear(settings.FinYearStarts);
    doc.BuildFinYearMenu();
    fillIn(doc, DateLookups::GetLastDate(doc, QDate::currentDate()).addDays(1),
           QDate::currentDate(), settings.FillInAutoItemsConfirm);
}

} // namespace ScheduledFillIn
