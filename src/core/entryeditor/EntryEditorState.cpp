/*
 * Builds the entry editor's state from a title, a record's fields and the document, runs it
 * through the prompter and hands back the resulting strings. The constructor lays down popup rows
 * and defaults, loads name lists, adjusts for the mode and only then fills in the record. Popup
 * rows are referred to by index, so the order in which they are appended matters. Later changes of
 * type go through TypeMenu_Change(), which updates what is shown before validating.
 */
#include "core/entryeditor/EntryEditorState.h"

#include "core/document/Document.h"
#include "core/document/WorkingQueries.h"
#include "core/entryeditor/EditorFrequency.h"
#include "core/entryeditor/EditorType.h"
#include "core/entryeditor/RecentNames.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QLocale>

// Drops the stop flag, so a caller cannot tell a stopped editor from a cancelled one.
QStringList EntryEditorState::Setup(const QString &label, const QStringList &fields,
                                    QObject *parentWindow, const Document &doc)
{
    return Confirm(label, fields, parentWindow, doc).fields;
}

EntryEditorState::Confirmation EntryEditorState::Confirm(const QString &label,
                                                         const QStringList &fields,
                                                         QObject *parentWindow, const Document &doc)
{
    // The editor lives only inside this lambda, so its result is copied into the Confirmation
    // before it is destroyed. If the work fails, the empty Confirmation is the fallback.
    return reportFailures(place("Setup"), 1, Confirmation(), [&] {
        EntryEditorState editor(label, fields, doc, ProgramPrefs::current(), parentWindow);
        Prompter::current().runEntryEditor(editor);
        // An edit that changes nothing stores nothing, as if cancelled.
        return Confirmation {editor.changedNothing() ? QStringList() : editor.ReturnArray(),
                             editor.isStopped()};
    });
}

EntryEditorState::EntryEditorState(const QString &label, const QStringList &fields,
                                   const Document &doc, PrefsSettings *prefs, QObject *parentWindow)
    : m_doc(doc), m_prefs(prefs), m_parentWindow(parentWindow), m_mode(label)
{
    // The designed state.
    m_c.okCaption = Locales::kButtonOKCaption();
    m_c.cancelCaption = Locales::kButtonCancelCaption();
    m_c.FrequencyMenu.rows = EditorFrequency::rows();
    // Row order gives the period: 0 is one month, 1 to 4 are 2, 3, 4 and 6 months, and 5 is a
    // year.
    m_c.PeriodPopupMenu.rows.append(App_Locales::kLabelMonth());
    for (int months : {2, 3, 4, 6})
        m_c.PeriodPopupMenu.rows.append(QString::number(months) + u' '
                                        + App_Locales::kLabelMonths());
    m_c.PeriodPopupMenu.rows.append(App_Locales::kLabelYear());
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
    // Without a working database the queries below are handed a default-constructed, invalid
    // connection.
    const QSqlDatabase db = doc.db ? doc.db->database() : QSqlDatabase();
    m_lists.categoryTotals = WorkingQueries::Generate_GroupCatPayArray(
        QStringLiteral("Categories"), db, QStringLiteral("Totals"), QStringLiteral("Totals"),
        QString());
    m_lists.groups =
        WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Group"), db, {}, {}, {});
    m_lists.allGroups =
        WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Group + Total"), db, {}, {}, {});
    m_lists.payments =
        WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Payments"), db, {}, {}, {});

    // Page 3 holds the date and the weeks row; hiding the weeks leaves the date alone, which is
    // all an entry needs.
    if (m_mode.entry()) {
        m_c.scheduleShown = false;
        m_c.page = 3;
        m_c.weeksShown = false;
    }

    m_dontUpdate = true;
    const QString first = fields.value(0);
    if (m_prefs) {
        // The list is recognised by the record's tag or, when there is none as with the add
        // commands, by the title. If neither matches, or there are no preferences, the optional
        // items stay closed.
        if (first == u"#EXP" || m_mode.has(App_Locales::kLabelExpenses()))
            m_c.optionalItemsOpen = m_prefs->OptionalItemsExp_Status;
        else if (first == u"#INC" || m_mode.has(App_Locales::kLabelIncome()))
            m_c.optionalItemsOpen = m_prefs->OptionalItemsInc_Status;
    }
    m_dontUpdate = false;

    PopulateData(label, fields);

    if (m_mode.confirm()) {
        m_c.okCaption = App_Locales::kButtonConfirm();
        m_c.cancelCaption = App_Locales::kButtonDecline();
        m_c.stopNote = App_Locales::kLabelConfirmStops();
    }
    m_c.title = label;
    // Taken after PopulateData(), so the snapshot holds the record as the editor presents it and
    // not the raw fields. Make Scheduled Entry gets no snapshot, since it derives a new item.
    if (m_mode.editsRecord())
        m_openedWith = resultArray();
}

EntryEditorState::~EntryEditorState() = default;

QString EntryEditorState::place(const char *what)
{
    return QStringLiteral("EditCreateAutoItem's ") + QLatin1String(what)
        + QStringLiteral(" Method");
}

bool EntryEditorState::sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// ---- The type and what it shows ----

void EntryEditorState::TypeMenu_Change()
{
    // Runs first so that m_entryType already names the new type when the categories are refilled.
    UpdateControlPositions();
    // An empty selection is passed because a category of the previous type need not exist under
    // the new one.
    if (chosen(m_c.TypeMenu) && !m_mode.entry())
        UpdateCategoryMenu(QString());
    Validate();
}

void EntryEditorState::UpdateControlPositions()
{
    reportFailures(place("UpdateControlPositions"), 1, [&] {
        const int row = m_c.TypeMenu.chosen;
        const bool carried = isCarriedForward();
        // A row outside the popup leaves everything as it was; -1, no choice, is let through.
        if (row < -1 || row > 2)
            return;
        // No choice counts as expenses throughout. Row 1 hides both tax controls but keeps the
        // payment, and row 2 hides the payment too.
        m_c.calcTaxShown = row <= 0;
        m_c.paymentShown = row != 2;
        m_c.taxShown = row <= 0 && !carried;
        // The test for row <= 0 is needed because entryWord(-1) would give "Accounts", not
        // "Expenses".
        m_entryType = row <= 0 ? QStringLiteral("Expenses") : EditorType::entryWord(row);
    });
}
