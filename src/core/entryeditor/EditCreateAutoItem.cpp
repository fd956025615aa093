/*
 * Runs the editor for one entry or one scheduled item and turns its answers into a string array.
 * The label decides the mode: in entry mode the record is m_entryInfo, otherwise m_schedItem. The
 * constructor fills the menus and lists and then loads the record. After that a setter changes the
 * shared control state m_c and usually runs a handler, which may refresh dependent menus or the
 * description before Validate judges okEnabled. Popups changed by code go through select or fill,
 * so the same handlers run. pressOk validates once more and builds the result.
 */
#include "core/entryeditor/EditCreateAutoItem.h"

#include "core/base/Shared_Methods.h"
#include "core/controls/RecordPopup.h"
#include "core/document/BudgetDates.h"
#include "core/document/Document.h"
#include "core/document/FLK_Query.h"
#include "core/entryeditor/EditorAmounts.h"
#include "core/entryeditor/EditorType.h"
#include "core/entryeditor/RecentNames.h"
#include "core/entryeditor/ScheduleDay.h"
#include "core/groups/AddEditCGP_Window.h"
#include "core/groups/AddRows.h"
#include "core/groups/CGPAnswer.h"
#include "core/platform/Alerts.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsClass.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QLocale>

namespace {

// FrequencyMenu rows and the frequency code each stands for.
enum FrequencyRow {
    WeeklyRow = 0,
    WeeksRow = 1,
    MonthlyRow = 2,
    CarriedDayRow = 3,
    CarriedEndRow = 4
};
// The two tables are inverses and must change together. The week frequency comes second in the
// menu but carries the last code: row 1 gives code 4, and kRowOfCode[4] gives row 1 again.
constexpr int kCodeOfRow[] = {0, 4, 1, 2, 3};
constexpr int kRowOfCode[] = {WeeklyRow, MonthlyRow, CarriedDayRow, CarriedEndRow, WeeksRow};

// Builds the place text handed to reportFailures: Setup becomes EditCreateAutoItem's Setup Method.
QString place(const char *what)
{
    return QStringLiteral("EditCreateAutoItem's ") + QLatin1String(what)
        + QStringLiteral(" Method");
}

// -1 means no selection; row 0 is a real choice.
bool chosen(const PopupRows &popup)
{
    return popup.chosen != -1;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Takes its list by value, so a caller's list stays unsorted unless the result is assigned back.
QStringList sorted(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

// The editor lives on the stack while runEntryEditor works with it, and the answer is read once
// that returns. After a cancel m_returnArray has not been filled, because pressOk is the method
// that does so.
QStringList EditCreateAutoItem::Setup(const QString &label, const QStringList &fields,
                                      QObject *parentWindow, const Document &doc)
{
    return reportFailures(place("Setup"), 1, QStringList(), [&] {
        EditCreateAutoItem editor(label, fields, doc, ProgramPrefs::current(), parentWindow);
        Prompter::current().runEntryEditor(editor);
        return editor.ReturnArray();
    });
}

// prefs may be null, which skips the stored names, the autocomplete setting and the optional-items
// state. The menu rows and m_lists must be ready before PopulateData, which selects among them.
EditCreateAutoItem::EditCreateAutoItem(const QString &label, const QStringList &fields,
                                       const Document &doc, PrefsClass *prefs,
                                       QObject *parentWindow)
    : m_doc(doc), m_prefs(prefs), m_parentWindow(parentWindow), m_label(label)
{
    // The designed state.
    m_c.okCaption = Locales::kButtonOKCaption();
    m_c.cancelCaption = Locales::kButtonCancelCaption();
    m_c.FrequencyMenu.rows = {
        App_Locales::kPopupMenuFrequency1(), App_Locales::kPopupMenuFrequency5(),
        App_Locales::kPopupMenuFrequency2(), App_Locales::kPopupMenuFrequency3(),
        App_Locales::kPopupMenuFrequency4()};
    // The row, not the month count, is kept as the period: row 0 is one month, rows 1 to 4 are 2,
    // 3, 4 and 6 months, and row 5 is a year.
    m_c.PeriodPopupMenu.rows.append(App_Locales::kLabelMonth());
    for (int months : {2, 3, 4, 6})
        m_c.PeriodPopupMenu.rows.append(QString::number(months) + u' '
                                        + App_Locales::kLabelMonths());
    m_c.PeriodPopupMenu.rows.append(App_Locales::kLabelYear());
    // Here the row plus 2 is the number of weeks, so row 0 is 2 weeks and row 2 is 4. Changing
    // these rows would break that sum in UpdateDetails and resultArray.
    for (int weeks : {2, 3, 4})
        m_c.PeriodWeekPopupMenu.rows.append(QString::number(weeks) + u' '
                                            + App_Locales::kLabelWeeks());
    m_c.TypeMenu.rows = EditorType::rows();
    const QLocale locale;
    for (int month = 1; month <= 12; ++month)
        m_c.StartingMonthPopupMenu.rows.append(locale.monthName(month, QLocale::LongFormat));

    // Set-up.
    if (m_prefs) {
        m_c.nameRows = m_prefs->ReadPref_StringArray(RecentNames::key());
        m_c.nameRows.sort();
        m_c.autocomplete = !m_prefs->DisableAutocomplete;
    }
    m_c.date = QDate::currentDate();
    // Without a database object the queries get a default-constructed, invalid connection.
    const QSqlDatabase db = doc.db ? doc.db->database() : QSqlDatabase();
    m_lists.categoryTotals = FLK_Query::Generate_GroupCatPayArray(
        QStringLiteral("Categories"), db, QStringLiteral("Totals"), QStringLiteral("Totals"),
        QString());
    m_lists.groups = FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Group"), db, {}, {}, {});
    m_lists.allGroups =
        FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Group + Total"), db, {}, {}, {});
    m_lists.payments =
        FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Payments"), db, {}, {}, {});

    // The label is matched against menu texts stripped of their special characters. The
    // scheduled-item test overrules the others, so a label that holds both kinds of text opens a
    // schedule.
    m_entryMode = (labelHas(Locales::RemoveSpecialChars(App_Locales::kMenuEditAddEntryText()))
                   || labelHas(Locales::RemoveSpecialChars(App_Locales::kMenuEditEditEntryText()))
                   || labelHas(App_Locales::kLabelConfirmAutoItem()))
        && !labelHas(Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText()));
    m_confirm = labelHas(App_Locales::kLabelConfirmAutoItem());
    if (m_entryMode) {
        // An entry has no frequency to pick a page by, so page 3 is set by hand. WeeksRow uses the
        // same page and is the one frequency that needs the date.
        m_c.scheduleShown = false;
        m_c.page = 3;
        m_c.weeksShown = false;
    }

    m_dontUpdate = true;
    const QString first = fields.value(0);
    if (m_prefs) {
        // Either the record's first field or the label can tell the type; with neither, the
        // designed state stays.
        if (first == u"#EXP" || labelHas(App_Locales::kLabelExpenses()))
            m_c.optionalItemsOpen = m_prefs->OptionalItemsExp_Status;
        else if (first == u"#INC" || labelHas(App_Locales::kLabelIncome()))
            m_c.optionalItemsOpen = m_prefs->OptionalItemsInc_Status;
    }
    m_dontUpdate = false;

    // Needs the mode and lists set above. It also ends up in Validate, so okEnabled is settled
    // before the editor is run.
    PopulateData(label, fields);

    if (m_confirm) {
        m_c.okCaption = App_Locales::kButtonConfirm();
        m_c.cancelCaption = App_Locales::kButtonDecline();
    }
    m_c.title = label;
}

EditCreateAutoItem::~EditCreateAutoItem() = default;

// contains() is true for an empty text, so without the first test an empty menu text would match
// any label.
bool EditCreateAutoItem::labelHas(const QString &text) const
{
    return !text.isEmpty() && m_label.contains(text, Qt::CaseInsensitive);
}

// ---- Filling from a record ----

void EditCreateAutoItem::PopulateData(const QString &label, const QStringList &fields)
{
    // Loads in dependency order: type, remembered category, then group. Filling the group popup
    // with a match runs its handler, which queries the categories by group and type and selects
    // m_cat, so there is no separate category fill here.
    reportFailures(place("PopulateData"), 1, [&] {
        QString group;
        QString payment;
        if (m_entryMode) {
            // One of the two records is created, not both; the code below dereferences the one
            // that m_entryMode points to.
            m_entryInfo = std::make_unique<FLK_Entry>(fields);
        } else {
            m_schedItem = std::make_unique<FLK_ScheduledEntry>(fields);
            // Keeps UpdateDetails off the record while the controls are loaded. Without it,
            // selecting the weekly frequency would copy the still unticked weekday boxes into
            // m_schedItem before its days had been read.
            m_dontUpdate = true;
        }

        const QString addSched =
            Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText());
        const QString editSched =
            Locales::RemoveSpecialChars(App_Locales::kMenuEditEditAutoItemText());
        const QString makeSched =
            Locales::RemoveSpecialChars(App_Locales::kMenuToolsMakeEntryAutoItemText());
        // Bank entries and scheduled items show no optional items, so their status popup is left
        // unfilled.
        if (fields.value(0) == u"#BANK" || labelHas(App_Locales::kLabelBank()) || labelHas(addSched)
            || labelHas(editSched) || labelHas(makeSched)) {
            m_c.optionalItemsShown = false;
        } else {
            const QString status = m_entryInfo ? m_entryInfo->Status : QString();
            fill(m_c.StatusPopupMenu, m_doc.ArrStatus, {}, status, &EditCreateAutoItem::noHandler);
        }

        if (m_entryMode) {
            // An invalid stored date leaves today's date in place.
            if (m_entryInfo->EntryDate.isValid())
                m_c.date = m_entryInfo->EntryDate;
            int row = EditorType::rowOf(m_entryInfo->Type);
            // When the record's type is not recognised, the first type name found in the label
            // decides.
            if (row < 0) {
                const QStringList labels = EditorType::rows();
                for (int i = 0; i < 3 && row < 0; ++i) {
                    if (labelHas(labels.at(i)))
                        row = i;
                }
            }
            // Must come before the group fill: the handler sets m_entryType, by which the
            // categories are then queried.
            if (row >= 0)
                select(m_c.TypeMenu, row, &EditCreateAutoItem::TypeMenu_Change);
        }

        // Remembered because the category popup is still empty; GroupPopupMenu_Change passes it on
        // once the group is known.
        m_cat = m_entryMode ? m_entryInfo->Category : m_schedItem->Category;

        const QString addEntry = Locales::RemoveSpecialChars(App_Locales::kMenuEditAddEntryText());
        const QString editEntry =
            Locales::RemoveSpecialChars(App_Locales::kMenuEditEditEntryText());
        if (labelHas(addEntry) && !labelHas(addSched)) {
            // With exactly one group or payment there is nothing to choose between, so it is
            // preselected.
            if (m_lists.groups.size() == 1)
                group = m_lists.groups.first();
            if (m_lists.payments.size() == 1)
                payment = m_lists.payments.first();
        } else if (labelHas(addSched)) {
            // A new scheduled item starts as weekly, with day 1 ready should the user switch to a
            // frequency that has a day.
            select(m_c.FrequencyMenu, WeeklyRow, &EditCreateAutoItem::FrequencyMenu_Change);
            m_c.day = QStringLiteral("1");
            fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {}, {},
                 &EditCreateAutoItem::TotalFwdGroupPopupMenu_Change);
        } else if (m_entryMode) {
            fillEntryValues(fields, group, payment);
        } else {
            fillScheduledValues(fields, group, payment);
        }

        fill(m_c.GroupPopupMenu, m_lists.groups, {AddRows::group()}, group,
             &EditCreateAutoItem::GroupPopupMenu_Change);
        fill(m_c.PaymentPopupMenu, m_lists.payments, {AddRows::payment()}, payment,
             &EditCreateAutoItem::PaymentPopupMenu_Change);

        // The hold ends first, so this one UpdateDetails copies the loaded controls into the
        // record and builds its description.
        m_dontUpdate = false;
        UpdateDetails();

        // An edited or converted record can name a group, category or payment that the lists do
        // not hold. The check reads the popups' selections, so it comes after the fills.
        if (labelHas(editEntry) || labelHas(editSched) || labelHas(makeSched))
            Error_NotFoundInArray(label, group, payment);
    });
    // Repeated here because a failure inside the lambda would skip the reset above and leave the
    // description frozen.
    m_dontUpdate = false;
}

// Hands group and payment back instead of selecting them, because PopulateData fills both popups
// after this returns.
void EditCreateAutoItem::fillEntryValues(const QStringList &fields, QString &group,
                                         QString &payment)
{
    const FLK_Entry &entry = *m_entryInfo;
    setName(entry.Name);
    setAmount(EditorAmounts::shown(entry.Amount, EditorAmounts::Pattern::SignedGrouped));
    // Whether the tax was calculated is inferred: the tax is computed from the amount, and if its
    // text equals the stored one the box is ticked.
    TaxCalc();
    const QString storedTax =
        EditorAmounts::shown(entry.Tax, EditorAmounts::Pattern::SignedGrouped);
    setCalcTax(m_c.tax == storedTax);
    // Written last, since setCalcTax may have replaced the tax with a computed or remembered
    // value, and an untouched box leaves the trial result of TaxCalc in the field.
    m_c.tax = storedTax;
    group = entry.Group;
    payment = entry.Payment;
    fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {}, {},
         &EditCreateAutoItem::TotalFwdGroupPopupMenu_Change);
    // The custom fields are copied for a record of exactly 12 fields; any other length leaves them
    // as they were.
    if (fields.size() == 12) {
        m_c.custom1 = entry.Custom1;
        m_c.custom2 = entry.Custom2;
    }
}

// Reads m_schedItem while the handlers it sets off call UpdateDetails, so it depends on the caller
// having set m_dontUpdate.
void EditCreateAutoItem::fillScheduledValues(const QStringList &fields, QString &group,
                                             QString &payment)
{
    const FLK_ScheduledEntry &item = *m_schedItem;
    const int typeRow = EditorType::rowOf(item.Type);
    if (typeRow >= 0)
        select(m_c.TypeMenu, typeRow, &EditCreateAutoItem::TypeMenu_Change);
    setName(item.Name);
    setAmount(EditorAmounts::shown(item.Amount, EditorAmounts::Pattern::SignedGrouped));
    // Makes chooseType refuse, so the user cannot change the type of a stored scheduled item;
    // select does not look at this flag.
    m_c.typeEnabled = false;
    group = item.Group;
    payment = item.Payment;
    TaxCalc();
    const QString storedTax = EditorAmounts::shown(item.Tax, EditorAmounts::Pattern::SignedGrouped);
    setCalcTax(m_c.tax == storedTax);
    m_c.tax = storedTax;

    // A code outside 0 to 4 leaves the frequency unselected, and the test keeps it from indexing
    // beyond kRowOfCode.
    const int code = item.FrequencyIndex;
    if (code >= 0 && code <= 4)
        select(m_c.FrequencyMenu, kRowOfCode[code], &EditCreateAutoItem::FrequencyMenu_Change);
    if (code == 4) {
        setDate(item.StartDate);
        // A stored period of 3 weeks gives row 1. A period of 5 gives row 3, which does not exist,
        // so nothing is selected and Validate holds OK back until the user picks one.
        const int weekRow = item.Period - 2;
        select(m_c.PeriodWeekPopupMenu, weekRow >= 0 && weekRow < 3 ? weekRow : -1,
               &EditCreateAutoItem::UpdateDetails);
    }
    if (m_c.FrequencyMenu.chosen == CarriedDayRow)
        setDay(QString::number(item.DayField));
    fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {}, {},
         &EditCreateAutoItem::TotalFwdGroupPopupMenu_Change);

    switch (code) {
    case 0: {
        // Monday is index 0, the same order in which UpdateDetails writes the days back.
        const bool days[] = {item.Monday, item.Tuesday,  item.Wednesday, item.Thursday,
                             item.Friday, item.Saturday, item.Sunday};
        for (int i = 0; i < 7; ++i)
            setWeekday(i, days[i]);
        break;
    }
    case 1:
        setDay(QString::number(item.DayField));
        // For monthly items Period is a menu row, so 4 selects 6 months. Row 0 recurs in each
        // month and needs no starting month, which is why that part is skipped for it.
        select(m_c.PeriodPopupMenu, item.Period >= 0 && item.Period < 6 ? item.Period : -1,
               &EditCreateAutoItem::PeriodPopupMenu_Change);
        if (item.Period > 0) {
            const int month = item.StartMonthIndex;
            select(m_c.StartingMonthPopupMenu, month >= 0 && month < 12 ? month : -1,
                   &EditCreateAutoItem::UpdateDetails);
        }
        break;
    case 2:
    case 3: {
        // The stored name is translated to the displayed one before it is matched. The group goes
        // first because its handler fills the category popup that the loop below searches.
        fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {},
             m_doc.TranslateReverse_Total(item.TotalFwdGroup),
             &EditCreateAutoItem::TotalFwdGroupPopupMenu_Change);
        const QString category = m_doc.TranslateReverse_Cat(item.TotalFwdCategory);
        const PopupRows &rows = m_c.TotalFwdCategoryPopupMenu;
        // Passes over separators and ignores case. UpdateDetails leaves the popup's rows alone, so
        // the loop can go on after a selection; with two equal rows the later one ends up chosen.
        for (int row = 0; row < rows.count(); ++row) {
            if (rows.rows.at(row) != PopupRows::separator()
                && sameText(rows.rows.at(row), category))
                select(m_c.TotalFwdCategoryPopupMenu, row, &EditCreateAutoItem::UpdateDetails);
        }
        // The flag stored in field 12 overrides the guess made above by comparing the taxes.
        setCalcTax(Shared_Methods::StrBool(fields.value(12)));
        break;
    }
    default:
        break;
    }
}

// Gathers whatever found no match into one alert. The popups decide what is missing; the names
// passed in, and m_cat, just fill the message.
void EditCreateAutoItem::Error_NotFoundInArray(const QString &title, const QString &group,
                                               const QString &payment)
{
    reportFailures(place("Error_NotFoundInArray"), 1, [&] {
        const auto quoted = [](const QString &text) {
            return u'"' + text + u'"';
        };
        QString missing;
        // Joins the parts: with the labels Group and Payment, a lost group Food and payment Cash
        // read as Group "Food" & Payment "Cash".
        const auto add = [&missing](const QString &part) {
            if (!missing.isEmpty())
                missing += QStringLiteral(" & ");
            missing += part;
        };
        if (!chosen(m_c.GroupPopupMenu))
            add(App_Locales::kLabelGroup() + u' ' + quoted(group));
        if (!chosen(m_c.CategoryPopupMenu))
            add(App_Locales::kLabelCategory() + u' ' + quoted(m_cat));
        // Type row 2 needs no payment, so its absence is not reported.
        if (!chosen(m_c.PaymentPopupMenu) && m_c.TypeMenu.chosen != 2)
            add(App_Locales::kLabelPayment() + u' ' + quoted(payment));
        if (missing.isEmpty())
            return;
        Alerts::StandardAlert(
            0, Locales::TextReplace(App_Locales::kAlertNotFoundInArrayTitle(), title),
            Locales::TextReplace(App_Locales::kAlertNotFoundInArrayInfo(), missing),
            Locales::kButtonOKCaption(), QString(), QString(), 1, 2, nullptr);
    });
}

// ---- Popups acted on by code ----

void EditCreateAutoItem::select(PopupRows &popup, int row, Handler handler)
{
    // Besides saving work, this ends recursion: a handler that sets its own popup to -1 is entered
    // once more, finds no add row chosen and stops.
    if (popup.chosen == row)
        return;
    popup.chosen = row;
    (this->*handler)();
}

// Runs the handler even if the same row is selected again, unlike select, because the rows behind
// it may have changed. A choice survives a refill by its text, passed as selected, not by its row.
void EditCreateAutoItem::fill(PopupRows &popup, const QStringList &items, const QStringList &bottom,
                              const QString &selected, Handler handler, const QStringList &top)
{
    const int before = popup.chosen;
    RecordPopup::populate(
        popup, {.items = items, .topItems = top, .bottomItems = bottom, .selected = selected});
    // Clearing a selection and selecting a row are changes; a fill that
    // neither had nor has one is not.
    if (before != -1 || popup.chosen != -1)
        (this->*handler)();
}

// ---- The user's acts ----

void EditCreateAutoItem::userChoice(PopupRows &popup, int row, Handler handler)
{
    // After OK or Cancel the controls are frozen, so late events are dropped. Unlike select, this
    // runs the handler for an unchanged row too.
    if (m_closed)
        return;
    popup.chosen = row;
    (this->*handler)();
}

void EditCreateAutoItem::chooseType(int row)
{
    if (m_closed || !m_c.typeEnabled)
        return;
    m_c.TypeMenu.chosen = row;
    TypeMenu_Change();
}

void EditCreateAutoItem::chooseFrequency(int row)
{
    userChoice(m_c.FrequencyMenu, row, &EditCreateAutoItem::FrequencyMenu_Change);
}

void EditCreateAutoItem::setWeekday(int index, bool ticked)
{
    // An index outside 0 to 6 is ignored, and an unchanged box does not rebuild the description.
    if (m_closed || index < 0 || index > 6 || m_c.weekdays.at(index) == ticked)
        return;
    m_c.weekdays[index] = ticked;
    UpdateDetails();
}

void EditCreateAutoItem::choosePeriod(int row)
{
    userChoice(m_c.PeriodPopupMenu, row, &EditCreateAutoItem::PeriodPopupMenu_Change);
}

void EditCreateAutoItem::chooseStartMonth(int row)
{
    userChoice(m_c.StartingMonthPopupMenu, row, &EditCreateAutoItem::UpdateDetails);
}

void EditCreateAutoItem::chooseTotalFwdGroup(int row)
{
    userChoice(m_c.TotalFwdGroupPopupMenu, row, &EditCreateAutoItem::TotalFwdGroupPopupMenu_Change);
}

void EditCreateAutoItem::chooseTotalFwdCategory(int row)
{
    userChoice(m_c.TotalFwdCategoryPopupMenu, row, &EditCreateAutoItem::UpdateDetails);
}

void EditCreateAutoItem::choosePeriodWeek(int row)
{
    userChoice(m_c.PeriodWeekPopupMenu, row, &EditCreateAutoItem::UpdateDetails);
}

void EditCreateAutoItem::setDate(const QDate &date)
{
    // A date the budget cannot hold is still accepted here; Validate refuses it when the date is
    // used.
    if (m_closed || m_c.date == date)
        return;
    m_c.date = date;
    UpdateDetails();
    Validate();
}

void EditCreateAutoItem::setDay(const QString &text)
{
    if (m_closed)
        return;
    // Clamped before it is stored, so the description and the result see the corrected day and not
    // the typed text.
    m_c.day = ScheduleDay::clamped(text);
    UpdateDetails();
}

void EditCreateAutoItem::IncreaseDay()
{
    setDay(ScheduleDay::increased(m_c.day));
}

void EditCreateAutoItem::DecreaseDay()
{
    setDay(ScheduleDay::decreased(m_c.day));
}

void EditCreateAutoItem::setName(const QString &name)
{
    if (m_closed)
        return;
    m_c.name = name;
    Validate();
}

void EditCreateAutoItem::chooseGroup(int row)
{
    userChoice(m_c.GroupPopupMenu, row, &EditCreateAutoItem::GroupPopupMenu_Change);
}

void EditCreateAutoItem::chooseCategory(int row)
{
    // Refused while the popup is disabled. GroupPopupMenu_Change enables it, since the categories
    // on offer depend on the group.
    if (m_closed || !m_c.categoryEnabled)
        return;
    m_c.CategoryPopupMenu.chosen = row;
    CategoryPopupMenu_Change();
}

void EditCreateAutoItem::choosePayment(int row)
{
    if (m_closed || !m_c.paymentEnabled)
        return;
    m_c.PaymentPopupMenu.chosen = row;
    PaymentPopupMenu_Change();
}

void EditCreateAutoItem::setAmount(const QString &text)
{
    if (m_closed)
        return;
    // Kept as typed; amountEvaluated tidies the text later.
    m_c.amount = text;
    AmountField_TextChange();
}

void EditCreateAutoItem::amountEvaluated()
{
    // A text that reads as no number stays as typed, for the user to mend:
    // rewriting it would store a value the user never gave.
    const std::optional<qint64> value = EditorAmounts::read(m_c.amount).value;
    if (value)
        setAmount(EditorAmounts::format(*value, EditorAmounts::Pattern::SignedGrouped));
}

// Does not validate, so okEnabled can lag behind while a tax is being typed, until taxEvaluated
// runs.
void EditCreateAutoItem::setTax(const QString &text)
{
    if (m_closed)
        return;
    m_c.tax = text;
}

void EditCreateAutoItem::taxEvaluated()
{
    // Uses the plain pattern where the amount uses the grouped one. A tax that cannot be read
    // stays as typed, for Validate to judge.
    if (const std::optional<qint64> value = EditorAmounts::read(m_c.tax).value)
        setTax(EditorAmounts::format(*value, EditorAmounts::Pattern::SignedPlain));
    Validate();
}

void EditCreateAutoItem::setCalcTax(bool ticked)
{
    // Without this test, ticking an already ticked box would save the computed tax as the one to
    // restore.
    if (m_closed || m_c.calcTax == ticked)
        return;
    m_c.calcTax = ticked;
    CalcTax_Action();
}

void EditCreateAutoItem::chooseStatus(int row)
{
    // Validate does not look at the status, so no handler follows.
    if (!m_closed)
        m_c.StatusPopupMenu.chosen = row;
}

void EditCreateAutoItem::setCustom1(const QString &text)
{
    if (m_closed)
        return;
    m_c.custom1 = text;
    Validate();
}

void EditCreateAutoItem::setCustom2(const QString &text)
{
    if (m_closed)
        return;
    m_c.custom2 = text;
    Validate();
}

void EditCreateAutoItem::setOptionalItemsOpen(bool open)
{
    if (m_closed)
        return;
    m_c.optionalItemsOpen = open;
    // Under the hold the state changes but the preference does not, so loading a record cannot
    // overwrite what the user last chose.
    if (m_dontUpdate)
        return;
    UpdateControlPositions();
    if (!m_prefs)
        return;
    // Expenses and income keep separate preferences; with type row 2 or no type, nothing is saved.
    if (m_c.TypeMenu.chosen == 0)
        m_prefs->OptionalItemsExp_Status = open;
    else if (m_c.TypeMenu.chosen == 1)
        m_prefs->OptionalItemsInc_Status = open;
}

// Returns a message for the first semicolon or double quote it meets, or an empty string when
// there is none. The name Rent; May is refused for its semicolon.
QString EditCreateAutoItem::refusalOf(const QString &text)
{
    for (const QChar c : text) {
        if (c == u';' || c == u'"')
            return Locales::TextReplace(App_Locales::kLabelCannotHold(), QString(c));
    }
    return QString();
}

bool EditCreateAutoItem::pressOk()
{
    if (m_closed)
        return false;
    // Checked afresh instead of trusting okEnabled, which setTax may have left out of date.
    Validate();
    if (!m_c.okEnabled)
        return false;
    m_returnArray = resultArray();
    if (m_prefs) {
        // Read again because m_c.nameRows is a sorted copy, while used() is given the names in
        // their stored order.
        const QStringList names = m_prefs->ReadPref_StringArray(RecentNames::key());
        m_prefs->WritePref_Array(RecentNames::key(), RecentNames::rowType(), RecentNames::kVersion,
                                 RecentNames::used(names, m_c.name));
    }
    // Set once the result is complete. From here the setters do nothing and a second press returns
    // false.
    m_closed = true;
    return true;
}

void EditCreateAutoItem::pressCancel()
{
    // Makes a later pressOk return false, so a cancelled editor cannot produce a result.
    m_closed = true;
}

// Relies on Validate having passed. A carried-forward item is special: its amount was not checked,
// so one that cannot be read goes out as an empty string.
QStringList EditCreateAutoItem::resultArray() const
{
    using EditorAmounts::Pattern;
    const QString amount =
        EditorAmounts::storedText(m_c.amount, Pattern::SignedPlain).value_or(QString());
    const QString tax = isExpenseType()
        ? EditorAmounts::storedText(m_c.tax, Pattern::SignedPlain).value_or(QString())
        : QString();
    if (m_entryMode) {
        EntryResult result;
        result.typeWord = EditorType::entryWord(m_c.TypeMenu.chosen);
        // An entry's date follows the default locale's short format, unlike the fixed order used
        // for schedules below.
        result.date = QLocale().toString(m_c.date, QLocale::ShortFormat);
        result.category = m_c.CategoryPopupMenu.text();
        result.item = m_c.name;
        result.amount = amount;
        result.tax = tax;
        result.group = m_c.GroupPopupMenu.text();
        result.payment = m_c.PaymentPopupMenu.text();
        result.newNames = m_new;
        // Type row 2 sends no status or custom texts.
        if (m_c.TypeMenu.chosen != 2)
            result.optionalItems = {m_c.StatusPopupMenu.text(), m_c.custom1, m_c.custom2};
        return result.toArray();
    }
    ScheduledResult result;
    result.type = EditorType::storedWord(m_c.TypeMenu.chosen);
    result.description = m_c.description;
    result.category = m_c.CategoryPopupMenu.text();
    result.item = m_c.name;
    result.amount = amount;
    result.tax = tax;
    result.group = m_c.GroupPopupMenu.text();
    result.payment = m_c.PaymentPopupMenu.text();
    // A code and not a row: choosing the second menu row sends 4. The month and period below go
    // out as bare rows.
    result.frequencyCode = frequencyCode();
    result.weekdays = m_c.weekdays;
    result.startMonthRow = m_c.StartingMonthPopupMenu.chosen;
    result.periodRow = m_c.PeriodPopupMenu.chosen;
    result.day = m_c.day;
    // Undoes the TranslateReverse calls made in fillScheduledValues, so the displayed text does
    // not go into the result.
    result.totalFwdGroup = m_doc.Translate_Total(m_c.TotalFwdGroupPopupMenu.text());
    result.totalFwdCategory = m_doc.Translate_Cat(m_c.TotalFwdCategoryPopupMenu.text());
    if (isExpenseType())
        result.calcTax = Shared_Methods::BoolStr(m_c.calcTax);
    // Day, month and year without padding: 5 March 2024 becomes 5,3,2024.
    result.startDate =
        QStringLiteral("%1,%2,%3").arg(m_c.date.day()).arg(m_c.date.month()).arg(m_c.date.year());
    // With nothing chosen this is -1 + 2 = 1. Validate rules that out for the week frequency, the
    // one that uses the value.
    result.weeks = m_c.PeriodWeekPopupMenu.chosen + 2;
    result.newNames = m_new;
    return result.toArray();
}

// ---- Handlers ----

int EditCreateAutoItem::frequencyCode() const
{
    const int row = m_c.FrequencyMenu.chosen;
    // No selection gives -1; the range test protects the table lookup.
    return row >= 0 && row < 5 ? kCodeOfRow[row] : -1;
}

bool EditCreateAutoItem::isCarriedForward() const
{
    const int row = m_c.FrequencyMenu.chosen;
    return row == CarriedDayRow || row == CarriedEndRow;
}

void EditCreateAutoItem::TypeMenu_Change()
{
    // Runs first because it sets m_entryType, by which the category query below filters.
    UpdateControlPositions();
    // The old category belongs to the old type, so none is asked for; UpdateCategoryMenu still
    // selects a category that is the sole one.
    if (chosen(m_c.TypeMenu) && !m_entryMode)
        UpdateCategoryMenu(QString());
    Validate();
}

void EditCreateAutoItem::UpdateControlPositions()
{
    reportFailures(place("UpdateControlPositions"), 1, [&] {
        const int row = m_c.TypeMenu.chosen;
        const bool carried = isCarriedForward();
        if (row < -1 || row > 2)
            return;
        // No type yet, row -1, is treated like expenses, so the tax controls are on show from the
        // start. A carried amount hides the tax field but not the calculation box.
        m_c.calcTaxShown = row <= 0;
        m_c.paymentShown = row != 2;
        m_c.taxShown = row <= 0 && !carried;
        m_entryType = row <= 0 ? QStringLiteral("Expenses") : EditorType::entryWord(row);
    });
}

void EditCreateAutoItem::FrequencyMenu_Change()
{
    const int row = m_c.FrequencyMenu.chosen;
    if (row >= 0 && row < 5) {
        // Indexed by menu row: weeks, row 1, use page 3, and the two carried rows share page 2.
        static constexpr int kPageOfRow[] = {0, 3, 1, 2, 2};
        m_c.page = kPageOfRow[row];
        m_c.dayShown = row == MonthlyRow || row == CarriedDayRow;
    }
    m_c.amountShown = !isCarriedForward();
    UpdateControlPositions();
    // Cleared because UpdateDetails builds no new text during the hold or in entry mode, and the
    // previous frequency's description would remain.
    m_c.description.clear();
    UpdateDetails();
}

void EditCreateAutoItem::PeriodPopupMenu_Change()
{
    // Row 0 recurs in each month, so a starting month would have no effect.
    m_c.startingMonthEnabled = m_c.PeriodPopupMenu.chosen != 0;
    UpdateDetails();
}

void EditCreateAutoItem::UpdateDetails()
{
    reportFailures(place("UpdateDetails"), 1, [&] {
        // In entry mode there is no scheduled record, and during loading it must not be
        // overwritten; in both cases just Validate runs.
        if (m_schedItem && !m_dontUpdate) {
            FLK_ScheduledEntry &item = *m_schedItem;
            switch (m_c.FrequencyMenu.chosen) {
            // A case writes the fields of its own frequency and leaves the rest, so values from a
            // frequency chosen earlier stay in the record.
            case WeeklyRow: {
                item.FrequencyIndex = 0;
                bool *const days[] = {&item.Monday, &item.Tuesday,  &item.Wednesday, &item.Thursday,
                                      &item.Friday, &item.Saturday, &item.Sunday};
                for (int i = 0; i < 7; ++i)
                    *days[i] = m_c.weekdays.at(i);
                break;
            }
            case MonthlyRow:
                item.FrequencyIndex = 1;
                item.StartMonthIndex = m_c.StartingMonthPopupMenu.chosen;
                item.Period = m_c.PeriodPopupMenu.chosen;
                item.DayField = ScheduleDay::valueOf(m_c.day);
                break;
            case CarriedDayRow:
            case CarriedEndRow:
                // The displayed texts go in here, to serve the description; resultArray reads the
                // popups itself and translates them.
                item.TotalFwdGroup = m_c.TotalFwdGroupPopupMenu.text();
                item.TotalFwdCategory = m_c.TotalFwdCategoryPopupMenu.text();
                item.FrequencyIndex = m_c.FrequencyMenu.chosen == CarriedDayRow ? 2 : 3;
                if (item.FrequencyIndex == 2)
                    item.DayField = ScheduleDay::valueOf(m_c.day);
                break;
            case WeeksRow:
                item.FrequencyIndex = 4;
                item.StartDate = m_c.date;
                // Row 1 becomes a period of 3 weeks, the inverse of the subtraction in
                // fillScheduledValues.
                item.Period = m_c.PeriodWeekPopupMenu.chosen + 2;
                break;
            default:
                break;
            }
            // Must follow the copying, since the text is made from the record and not from the
            // controls.
            m_c.description = item.CreateDetails();
        }
        Validate();
    });
}

// Works out okEnabled and okRefusal from the control state as a whole, so it can run after any
// change. A value that cannot be stored gives a refusal text; a choice not yet made disables OK
// without one.
void EditCreateAutoItem::Validate()
{
    reportFailures(place("Validate"), 1, [&] {
        const bool bank = m_c.TypeMenu.chosen == 2;
        const bool names = !m_c.name.isEmpty() && chosen(m_c.CategoryPopupMenu)
            && chosen(m_c.GroupPopupMenu) && (chosen(m_c.PaymentPopupMenu) || bank);
        const int row = m_c.FrequencyMenu.chosen;
        // A value the chosen frequency does not use is not tested, or a leftover in a hidden field
        // could block OK with nothing on screen to mend.
        const bool amountUsed = m_entryMode || !isCarriedForward();
        const bool dateUsed = m_entryMode || row == WeeksRow;

        // The one reading of each field decides, and says why it refuses.
        const EditorAmounts::Reading amount = EditorAmounts::read(m_c.amount);
        // A typed tax must read too; a computed one always does.
        const bool taxTyped = m_c.taxShown && m_c.taxEnabled;
        // A hidden or computed tax gets a ready reading of 0, which passes the test below.
        const EditorAmounts::Reading tax =
            taxTyped ? EditorAmounts::read(m_c.tax) : EditorAmounts::Reading {0, {}};
        QString refusal;
        // The first problem found is the one reported: the date, then the amount, then the tax,
        // then the texts.
        if (dateUsed && !BudgetDates::holds(m_c.date))
            refusal = App_Locales::kImportRefusalDateOutOfRange();
        else if (amountUsed && !amount.value)
            refusal = amount.message;
        else if (amountUsed && !tax.value)
            refusal = tax.message;
        for (const QString *text : {&m_c.name, &m_c.custom1, &m_c.custom2}) {
            if (refusal.isEmpty())
                refusal = refusalOf(*text);
        }
        m_c.okRefusal = refusal;
        const bool stored = refusal.isEmpty();
        // Emptiness is tested apart from the reading, so an empty amount blocks OK whatever read()
        // says of it.
        const bool filledAmount = !m_c.amount.isEmpty() && stored;

        if (m_entryMode) {
            m_c.okEnabled = names && filledAmount;
            return;
        }
        // A schedule also needs a description, so OK stays off while CreateDetails has returned
        // nothing.
        if (!names || m_c.description.isEmpty() || !chosen(m_c.TypeMenu)) {
            m_c.okEnabled = false;
            return;
        }
        switch (row) {
        case WeeklyRow:
            m_c.okEnabled = filledAmount;
            break;
        case MonthlyRow:
            // Row 0 is complete by itself; the longer periods also need the month they start in.
            // No period at all fails both tests.
            m_c.okEnabled = filledAmount
                && (m_c.PeriodPopupMenu.chosen == 0
                    || (chosen(m_c.PeriodPopupMenu) && chosen(m_c.StartingMonthPopupMenu)));
            break;
        case CarriedDayRow:
        case CarriedEndRow:
            // Uses stored and not filledAmount, because the amount field is hidden here and may be
            // empty.
            m_c.okEnabled = stored && chosen(m_c.TotalFwdGroupPopupMenu)
                && chosen(m_c.TotalFwdCategoryPopupMenu);
            break;
        case WeeksRow:
            m_c.okEnabled = filledAmount && chosen(m_c.PeriodWeekPopupMenu);
            break;
        default:
            break;
        }
    });
}

// Returns the add window's raw answer text; the callers let CGPAnswer tell an accepted name from
// anything else.
QString EditCreateAutoItem::askName(int mode, int typeIndex, const QStringList &list,
                                    const QString &group)
{
    return AddEditCGP_Window::Setup(AddEditCGP_Window::Design::Plain, mode, typeIndex, QString(),
                                    list, m_doc, group);
}

// Can run inside itself: accepting a new group fills the popup with that group selected, and the
// nested call takes the else branch and loads its categories.
void EditCreateAutoItem::GroupPopupMenu_Change()
{
    if (sameText(m_c.GroupPopupMenu.text(), AddRows::group())) {
        const CGPAnswer answer =
            CGPAnswer::fromText(askName(AddEditCGP_Window::AddGroup, 0, m_lists.groups, QString()));
        if (answer.code() == CGPAnswer::Code::Accepted) {
            const QString name = answer.name();
            m_lists.groups = sorted(m_lists.groups << name);
            m_lists.allGroups = QStringList {QStringLiteral("Totals")} + m_lists.groups;
            // The add row is left out from now on, as m_new.group has room for one name.
            fill(m_c.GroupPopupMenu, m_lists.groups, {}, name,
                 &EditCreateAutoItem::GroupPopupMenu_Change);
            // Reselected by text because rows shift: with Totals, Food and Rent, adding Gifts
            // moves Rent from row 2 to row 3.
            fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {},
                 m_c.TotalFwdGroupPopupMenu.text(),
                 &EditCreateAutoItem::TotalFwdGroupPopupMenu_Change);
            // A group just made has no categories, so the add row alone is offered. This must
            // follow the group fill, whose nested handler fills this popup too.
            fill(m_c.CategoryPopupMenu, {}, {AddRows::category()}, QString(),
                 &EditCreateAutoItem::CategoryPopupMenu_Change);
            m_new.group = name;
        } else {
            // Closed without an answer is a Cancel too: the add row is no name.
            select(m_c.GroupPopupMenu, -1, &EditCreateAutoItem::GroupPopupMenu_Change);
        }
    } else {
        // Keeps the remembered category if the chosen group has one of that name.
        UpdateCategoryMenu(m_cat);
    }
    m_c.categoryEnabled = true;
    m_c.paymentEnabled = true;
    Validate();
}

void EditCreateAutoItem::CategoryPopupMenu_Change()
{
    if (sameText(m_c.CategoryPopupMenu.text(), AddRows::category())) {
        // The type's number for the window; any word other than Income and Accounts counts as 0.
        const int typeIndex = m_entryType == u"Income" ? 1 : m_entryType == u"Accounts" ? 2 : 0;
        const CGPAnswer answer = CGPAnswer::fromText(
            askName(AddEditCGP_Window::AddCategory, typeIndex, {}, m_c.GroupPopupMenu.text()));
        if (answer.code() == CGPAnswer::Code::Accepted) {
            // Taken before the refill, which drops the selection when the totals list does not
            // hold this text.
            const QString previous = m_c.TotalFwdCategoryPopupMenu.text();
            fill(m_c.TotalFwdCategoryPopupMenu, m_lists.categoryTotals, {}, previous,
                 &EditCreateAutoItem::UpdateDetails);
            // Set before UpdateCategoryMenu, which merges m_new.category into the queried names;
            // otherwise the new category could not be selected.
            m_new.category = answer.name();
            m_new.categoryGroup = answer.group();
            m_cat = answer.name();
            UpdateCategoryMenu(answer.name());
            // Row 0 keeps the category totals just filled in; a real group shows its own
            // categories, which may now include the new one.
            if (m_c.TotalFwdGroupPopupMenu.chosen > 0)
                PopulateAllCategoriesPopup(previous);
        } else {
            select(m_c.CategoryPopupMenu, -1, &EditCreateAutoItem::CategoryPopupMenu_Change);
        }
    }
    Validate();
}

void EditCreateAutoItem::PaymentPopupMenu_Change()
{
    if (sameText(m_c.PaymentPopupMenu.text(), AddRows::payment())) {
        const CGPAnswer answer = CGPAnswer::fromText(
            askName(AddEditCGP_Window::AddPayment, 0, m_lists.payments, m_c.GroupPopupMenu.text()));
        if (answer.code() == CGPAnswer::Code::Accepted) {
            // The fill below enters this handler again with a real payment name, which goes
            // straight to Validate.
            m_new.payment = answer.name();
            m_lists.payments = sorted(m_lists.payments << answer.name());
            fill(m_c.PaymentPopupMenu, m_lists.payments, {}, answer.name(),
                 &EditCreateAutoItem::PaymentPopupMenu_Change);
        } else {
            select(m_c.PaymentPopupMenu, -1, &EditCreateAutoItem::PaymentPopupMenu_Change);
        }
    }
    Validate();
}

void EditCreateAutoItem::TotalFwdGroupPopupMenu_Change()
{
    // Held in a variable because the first fill can lose the selection before the second looks for
    // it. A category thus survives a change of group when the new list has it too.
    const QString remembered = m_c.TotalFwdCategoryPopupMenu.text();
    fill(m_c.TotalFwdCategoryPopupMenu, m_lists.categoryTotals, {}, remembered,
         &EditCreateAutoItem::UpdateDetails);
    if (m_c.TotalFwdGroupPopupMenu.chosen > 0)
        PopulateAllCategoriesPopup(remembered);
    m_c.totalFwdCategoryEnabled = true;
    UpdateDetails();
}

void EditCreateAutoItem::UpdateCategoryMenu(const QString &selected)
{
    reportFailures(place("UpdateCategory"), 1, [&] {
        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        const QString group = m_c.GroupPopupMenu.text();
        QStringList names = FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Categories"), db,
                                                                 group, m_entryType, QString());
        QStringList bottom {AddRows::category()};
        // A category added in this editor is merged in by hand, next to what the query returns,
        // for its own group or, if it has none, for whichever is chosen. The add row then goes, as
        // m_new holds a single category.
        if (!m_new.category.isEmpty()
            && (m_new.categoryGroup.isEmpty() || m_new.categoryGroup == group)) {
            names = sorted(names << m_new.category);
            bottom.clear();
        }
        QString toSelect = selected;
        // A sole category is selected for the user when no other was asked for.
        if (toSelect.isEmpty() && names.size() == 1)
            toSelect = names.first();
        fill(m_c.CategoryPopupMenu, names, bottom, toSelect,
             &EditCreateAutoItem::CategoryPopupMenu_Change);
    });
}

// Puts the chosen group's categories into one popup in three blocks: expenses on top, income in
// the middle and accounts at the bottom.
void EditCreateAutoItem::PopulateAllCategoriesPopup(const QString &selected)
{
    reportFailures(place("PopulateAllCategories"), 1, [&] {
        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        const QString group = m_c.TotalFwdGroupPopupMenu.text();
        QStringList lists[3];
        const QString types[] = {QStringLiteral("Expenses"), QStringLiteral("Income"),
                                 QStringLiteral("Accounts")};
        for (int i = 0; i < 3; ++i) {
            lists[i] = FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Categories"), db, group,
                                                            types[i], QString());
            // The newly added category joins just the block of the editor's current type, under
            // the same group rule as in UpdateCategoryMenu.
            if (!m_new.category.isEmpty() && m_entryType == types[i]
                && (m_new.categoryGroup.isEmpty() || m_new.categoryGroup == group))
                lists[i] = sorted(lists[i] << m_new.category);
        }
        fill(m_c.TotalFwdCategoryPopupMenu, lists[1], lists[2], selected,
             &EditCreateAutoItem::UpdateDetails, lists[0]);
    });
}

void EditCreateAutoItem::AmountField_TextChange()
{
    // With the box unticked, a tax typed by hand survives a change of amount.
    if (m_c.calcTax)
        TaxCalc();
    Validate();
}

void EditCreateAutoItem::CalcTax_Action()
{
    if (m_c.calcTax) {
        // Saved so that unticking can bring it back: with 5.00 typed, ticking may show a computed
        // 7.00, and unticking returns to 5.00.
        m_originalTaxVal = m_c.tax;
        m_c.taxEnabled = false;
        TaxCalc();
    } else {
        m_c.taxEnabled = true;
        m_c.tax = m_originalTaxVal;
    }
}

// Writes the field directly, past setTax, and does not validate; AmountField_TextChange does that
// after calling it.
void EditCreateAutoItem::TaxCalc()
{
    m_c.tax = EditorAmounts::TaxCalc(m_c.amount, m_doc.TaxRate);
}
