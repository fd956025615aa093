/*
 * Loads a record, given as a list of text fields, into the editor's controls. PopulateData parses
 * the fields into an entry or a scheduled item, then sets type, status, amounts and popups through
 * select and fill, whose change handlers run as they would for a user's choice. Two helpers load
 * the stored values and hand the group and payment names back, because those popups are filled
 * last. While a scheduled item loads, m_dontUpdate keeps the handlers from writing half-filled
 * controls back into it. A final check reports stored names that no popup row matched.
 */
#include "core/entryeditor/EntryEditorState.h"

#include "core/base/CommonHelpers.h"
#include "core/document/Document.h"
#include "core/document/ScheduledRecord.h"
#include "core/entryeditor/EditorAmounts.h"
#include "core/entryeditor/EditorFrequency.h"
#include "core/entryeditor/EditorType.h"
#include "core/groups/AddRows.h"
#include "core/platform/Alerts.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

// The order matters: parse the record, set the type, remember the category, load the values, fill
// the group and payment popups, then build the details once.
void EntryEditorState::PopulateData(const QString &label, const QStringList &fields)
{
    reportFailures(place("PopulateData"), 1, [&] {
        QString group;
        QString payment;
        if (m_mode.entry()) {
            m_entryInfo = std::make_unique<EditorEntry>(fields);
        } else {
            m_schedItem = std::make_unique<ScheduledEntry>(fields);
            // UpdateDetails copies the controls into m_schedItem. Without this flag, the first
            // handler to run would overwrite parsed values that have not reached their controls
            // yet.
            m_dontUpdate = true;
        }

        if (fields.value(0) == u"#BANK" || m_mode.has(App_Locales::kLabelBank())
            || m_mode.namesScheduledCommand()) {
            m_c.optionalItemsShown = false;
        } else {
            // A scheduled item leaves m_entryInfo null, so it starts with an empty status.
            const QString status = m_entryInfo ? m_entryInfo->Status : QString();
            fill(m_c.StatusPopupMenu, m_doc.ArrStatus, {}, status, &EntryEditorState::noHandler);
        }

        if (m_mode.entry()) {
            if (m_entryInfo->EntryDate.isValid())
                m_c.date = m_entryInfo->EntryDate;
            // A negative row means the stored type matched no list. The type is then taken from
            // the first of the three type labels that the mode carries, and if there is none the
            // menu is left alone.
            int row = ScheduledRecord::listOfType(m_entryInfo->Type);
            if (row < 0) {
                const QStringList labels = EditorType::rows();
                for (int i = 0; i < 3 && row < 0; ++i) {
                    if (m_mode.has(labels.at(i)))
                        row = i;
                }
            }
            if (row >= 0)
                select(m_c.TypeMenu, row, &EntryEditorState::TypeMenu_Change);
        }

        // Must be set before the group popup is filled: GroupPopupMenu_Change passes m_cat to
        // UpdateCategoryMenu as the category to select.
        m_cat = m_mode.entry() ? m_entryInfo->Category : m_schedItem->Category;

        // A new entry has no stored names, so a group or payment is preselected only when it is
        // the sole one in its list.
        if (m_mode.addsEntry()) {
            if (m_lists.groups.size() == 1)
                group = m_lists.groups.first();
            if (m_lists.payments.size() == 1)
                payment = m_lists.payments.first();
        } else if (m_mode.addsScheduled()) {
            select(m_c.FrequencyMenu, EditorFrequency::WeeklyRow,
                   &EntryEditorState::FrequencyMenu_Change);
            m_c.day = QStringLiteral("1");
            fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {}, {},
                 &EntryEditorState::TotalFwdGroupPopupMenu_Change);
        } else if (m_mode.entry()) {
            fillEntryValues(fields, group, payment);
        } else {
            fillScheduledValues(fields, group, payment);
        }

        // Filling the group runs its handler if a row was or becomes chosen, and that handler
        // builds the category list and enables the category and payment popups.
        fill(m_c.GroupPopupMenu, m_lists.groups, {AddRows::group()}, group,
             &EntryEditorState::GroupPopupMenu_Change);
        fill(m_c.PaymentPopupMenu, m_lists.payments, {AddRows::payment()}, payment,
             &EntryEditorState::PaymentPopupMenu_Change);

        // Cleared before the call, or UpdateDetails would skip the scheduled item and leave its
        // description empty.
        m_dontUpdate = false;
        UpdateDetails();

        // Runs after all the fills, since it judges a name missing by its popup having no chosen
        // row.
        if (m_mode.opensRecord())
            Error_NotFoundInArray(label, group, payment);
    });
    // Repeated outside the block so that the flag does not stay set if the block ends early.
    m_dontUpdate = false;
}

void EntryEditorState::fillEntryValues(const QStringList &fields, QString &group, QString &payment)
{
    const EditorEntry &entry = *m_entryInfo;
    setName(entry.Name);
    setAmount(EditorAmounts::shown(entry.Amount, EditorAmounts::Pattern::SignedGrouped));
    // The record's tax tick is inferred here: the tax is calculated from the amount and compared,
    // as text, with the stored tax. Equal texts tick the box. The stored text goes in last because
    // setCalcTax can itself rewrite m_c.tax.
    TaxCalc();
    const QString storedTax =
        EditorAmounts::shown(entry.Tax, EditorAmounts::Pattern::SignedGrouped);
    setCalcTax(m_c.tax == storedTax);
    m_c.tax = storedTax;
    group = entry.Group;
    payment = entry.Payment;
    fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {}, {},
         &EntryEditorState::TotalFwdGroupPopupMenu_Change);
    // The custom texts are taken only from a list of exactly 12 fields.
    if (fields.size() == 12) {
        m_c.custom1 = entry.Custom1;
        m_c.custom2 = entry.Custom2;
    }
}

// Runs with m_dontUpdate set, so item keeps its parsed values while the handlers fire. The
// frequency row is selected before the controls that belong to it are loaded.
void EntryEditorState::fillScheduledValues(const QStringList &fields, QString &group,
                                           QString &payment)
{
    const ScheduledEntry &item = *m_schedItem;
    const int typeRow = ScheduledRecord::listOfType(item.Type);
    if (typeRow >= 0)
        select(m_c.TypeMenu, typeRow, &EntryEditorState::TypeMenu_Change);
    setName(item.Name);
    setAmount(EditorAmounts::shown(item.Amount, EditorAmounts::Pattern::SignedGrouped));
    // From here chooseType ignores the user, while select can still set the row.
    m_c.typeEnabled = false;
    group = item.Group;
    payment = item.Payment;
    TaxCalc();
    const QString storedTax = EditorAmounts::shown(item.Tax, EditorAmounts::Pattern::SignedGrouped);
    setCalcTax(m_c.tax == storedTax);
    m_c.tax = storedTax;

    const int code = item.FrequencyIndex;
    if (const int row = EditorFrequency::rowOfCode(code); row >= 0)
        select(m_c.FrequencyMenu, row, &EntryEditorState::FrequencyMenu_Change);
    if (code == 4) {
        setDate(item.StartDate);
        // Rows 0 to 2 stand for periods 2 to 4, the reverse of the + 2 in UpdateDetails: period 3
        // gives row 1, and period 7 gives 5, which is out of range and becomes -1, no selection.
        const int weekRow = item.Period - 2;
        select(m_c.PeriodWeekPopupMenu, weekRow >= 0 && weekRow < 3 ? weekRow : -1,
               &EntryEditorState::UpdateDetails);
    }
    if (m_c.FrequencyMenu.chosen == EditorFrequency::CarriedDayRow)
        setDay(QString::number(item.DayField));
    fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {}, {},
         &EntryEditorState::TotalFwdGroupPopupMenu_Change);

    switch (code) {
    case 0: {
        // Monday to Sunday, the same order as the weekday indexes 0 to 6 in UpdateDetails.
        const bool days[] = {item.Monday, item.Tuesday,  item.Wednesday, item.Thursday,
                             item.Friday, item.Saturday, item.Sunday};
        for (int i = 0; i < 7; ++i)
            setWeekday(i, days[i]);
        break;
    }
    case 1:
        setDay(QString::number(item.DayField));
        select(m_c.PeriodPopupMenu, item.Period >= 0 && item.Period < 6 ? item.Period : -1,
               &EntryEditorState::PeriodPopupMenu_Change);
        // Period row 0 has no starting month; PeriodPopupMenu_Change disables that popup for it.
        if (item.Period > 0) {
            const int month = item.StartMonthIndex;
            select(m_c.StartingMonthPopupMenu, month >= 0 && month < 12 ? month : -1,
                   &EntryEditorState::UpdateDetails);
        }
        break;
    case 2:
    case 3: {
        // Selecting the group refills the category popup through the handler, so the category can
        // be looked up only afterwards.
        fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {},
             m_doc.TranslateReverse_Total(item.TotalFwdGroup),
             &EntryEditorState::TotalFwdGroupPopupMenu_Change);
        const QString category = m_doc.TranslateReverse_Cat(item.TotalFwdCategory);
        const PopupRows &rows = m_c.TotalFwdCategoryPopupMenu;
        for (int row = 0; row < rows.count(); ++row) {
            if (rows.rows.at(row) != PopupRows::separator()
                && sameText(rows.rows.at(row), category))
                select(m_c.TotalFwdCategoryPopupMenu, row, &EntryEditorState::UpdateDetails);
        }
        // For carried items the tick comes from field 12 and replaces the one inferred from the
        // tax above.
        setCalcTax(CommonHelpers::StrBool(fields.value(12)));
        break;
    }
    default:
        break;
    }
}

// Gathers each name whose popup has no chosen row into one alert, joined by " & ". With nothing
// missing, no alert appears.
void EntryEditorState::Error_NotFoundInArray(const QString &title, const QString &group,
                                             const QString &payment)
{
    reportFailures(place("Error_NotFoundInArray"), 1, [&] {
        const auto quoted = [](const QString &text) {
            return u'"' + text + u'"';
        };
        QString missing;
        const auto add = [&missing](const QString &part) {
            if (!missing.isEmpty())
                missing += QStringLiteral(" & ");
            missing += part;
        };
        if (!chosen(m_c.GroupPopupMenu))
            add(App_Locales::kLabelGroup() + u' ' + quoted(group));
        if (!chosen(m_c.CategoryPopupMenu))
            add(App_Locales::kLabelCategory() + u' ' + quoted(m_cat));
        // Type row 2 is exempt from the payment check.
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
