#pragma once

#include "core/base/PopupRows.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/EditorEntry.h"
#include "core/document/ScheduledEntry.h"
#include "core/entryeditor/EditorMode.h"
#include "core/entryeditor/EntryEditorResult.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class Document;
class MissingChoices;
class PrefsSettings;
class QObject;

// What the entry editor shows, as data. The ui dialog draws it; tests read it.
struct EntryEditorControls
{
    QString title; // also the heading
    QString okCaption;
    QString cancelCaption;

    PopupRows TypeMenu;
    bool typeEnabled = true;
    PopupRows
        FrequencyMenu; // rows: weekly, every 2/3/4 weeks, monthly, carried on a day, at month end
    int page =
        0; // schedule page: 0 weekdays, 1 period and start month, 2 carried total, 3 date and weeks
    std::array<bool, 7> weekdays {}; // Monday to Sunday
    PopupRows PeriodPopupMenu;
    PopupRows StartingMonthPopupMenu;
    bool startingMonthEnabled = false;
    PopupRows TotalFwdGroupPopupMenu;
    PopupRows TotalFwdCategoryPopupMenu;
    bool totalFwdCategoryEnabled = false;
    PopupRows PeriodWeekPopupMenu;
    QDate date;
    QString day; // DayField
    QString description; // the schedule in words

    QStringList nameRows; // recent item names, sorted
    bool autocomplete = false;
    QString name;
    PopupRows GroupPopupMenu;
    PopupRows CategoryPopupMenu;
    bool categoryEnabled = false;
    PopupRows PaymentPopupMenu;
    bool paymentEnabled = false;
    QString amount;
    QString tax;
    // The computed tax as the register writes its figures (leading zero
    // included), shown while the tax field is disabled.
    QString taxPreview;
    bool taxEnabled = false;
    bool calcTax = true;
    PopupRows StatusPopupMenu;
    QString custom1;
    QString custom2;

    // What is shown. The schedule blocks (frequency, pages, type) only in
    // scheduled mode; the date page alone in entry mode.
    bool scheduleShown = true;
    bool weeksShown = true; // the weeks row of the date page
    bool dayShown = false;
    bool paymentShown = true;
    bool amountShown = true;
    bool calcTaxShown = true;
    bool taxShown = true;
    bool optionalItemsShown = true; // the disclosure row
    bool optionalItemsOpen = false;

    bool okEnabled = false;
    // Why OK is disabled: a field holds what cannot be stored (an amount
    // without a value, a date no budget holds, a character a record cannot
    // carry), else what is still to be set is named (MissingChoices); empty
    // when nothing is wanting.
    QString okRefusal;
    // Confirm mode: how the whole fill-in is stopped; empty otherwise.
    QString stopNote;
};

// The entry editor without a window: it adds, edits or confirms a register
// entry, or adds, edits or derives a scheduled item, and hands the fields
// back as one string array (EntryResult / ScheduledResult). It never writes
// to the document: names created in its popups come back in the result. It
// writes to the preferences only the recent item names (at OK) and the open
// state of the optional items per type (when the user toggles them).
//
// The label decides the mode: entry mode when it holds the Add Entry, Edit
// Entry or Confirm Scheduled Entry text and not the Add Scheduled Entry text
// (letter case ignored), scheduled mode otherwise; confirm mode when it holds
// the confirm text. The fields are an entry record split into its fields, or
// a scheduled-item record split at ";" (with or without its tag), or the
// empty arrays of the add commands.
//
// Every act runs the handlers a widget's change would run. Acts on a closed
// editor change nothing.
class EntryEditorState
{
public:
    // Sets a fresh editor up, shows it through the installed prompter and
    // returns its result once it has closed: empty when cancelled, declined
    // or after a failure, which is reported, and when OK left the entry or
    // scheduled item edited as it was opened (changedNothing()), so an
    // unchanged edit changes nothing. parentWindow: the document window the
    // ui places it over.
    static QStringList Setup(const QString &label, const QStringList &fields, QObject *parentWindow,
                             const Document &doc);
    // Setup for a fill-in's confirm window: the fields when confirmed, empty
    // when declined; stop when the user stopped the whole fill-in.
    struct Confirmation
    {
        QStringList fields;
        bool stop = false;
    };
    static Confirmation Confirm(const QString &label, const QStringList &fields,
                                QObject *parentWindow, const Document &doc);

    // The set-up of Setup without showing anything. prefs may be null: no
    // recent names then, and nothing is stored.
    EntryEditorState(const QString &label, const QStringList &fields, const Document &doc,
                     PrefsSettings *prefs, QObject *parentWindow = nullptr);
    ~EntryEditorState();
    EntryEditorState(const EntryEditorState &) = delete;
    EntryEditorState &operator=(const EntryEditorState &) = delete;

    const EntryEditorControls &controls() const { return m_c; }
    QObject *parentWindow() const { return m_parentWindow; }
    bool AddEdit_Entry() const { return m_mode.entry(); }
    bool isConfirm() const { return m_mode.confirm(); }
    QString EntryType() const { return m_entryType; }
    const EditorNewNames &newNames() const { return m_new; }
    bool isClosed() const { return m_closed; }
    // Empty unless OK closed the editor.
    const QStringList &ReturnArray() const { return m_returnArray; }
    // OK closed an Edit Entry or Edit Scheduled Entry editor with the result
    // it opened with: the record would be stored as it is.
    bool changedNothing() const;

    // The user's acts (EntryEditorStateSetters.cpp; amount and tax in
    // EntryEditorStateTax.cpp, OK and Cancel in EntryEditorStateResult.cpp).
    void chooseType(int row);
    void chooseFrequency(int row);
    void setWeekday(int index, bool ticked); // 0 Monday … 6 Sunday
    void choosePeriod(int row);
    void chooseStartMonth(int row);
    void chooseTotalFwdGroup(int row);
    void chooseTotalFwdCategory(int row);
    void choosePeriodWeek(int row);
    void setDate(const QDate &date);
    // The day field after a change: kept from 1 to 31 at once.
    void setDay(const QString &text);
    void IncreaseDay();
    void DecreaseDay();
    void setName(const QString &name);
    void chooseGroup(int row);
    void chooseCategory(int row);
    void choosePayment(int row);
    // The amount's text changed (typing, or an evaluation's result).
    void setAmount(const QString &text);
    // The amount was evaluated or left: written as "-,###.00", so what the
    // user typed, sign included, is what is shown and stored.
    void amountEvaluated();
    void setTax(const QString &text);
    // The tax was evaluated or left: written as "#.00".
    void taxEvaluated();
    void setCalcTax(bool ticked);
    void chooseStatus(int row);
    void setCustom1(const QString &text);
    void setCustom2(const QString &text);
    void setOptionalItemsOpen(bool open);
    // OK while enabled: fills ReturnArray, records the name as used and
    // closes; false when OK is disabled, and nothing changes then.
    bool pressOk();
    void pressCancel();
    // Confirm mode: Escape or the close box. Closes without an answer and
    // stops the fill-in; elsewhere it is Cancel.
    void pressStop();
    bool isStopped() const { return m_stopped; }

    // The texts of the editor a record carries as typed.
    enum class TextField { Name, Custom1, Custom2 };
    // Why a field cannot take a text, naming the field; empty when it can.
    // Only what the record the editor writes cannot carry is refused: an
    // entry's record quotes its fields and carries every text, so a name or
    // custom field read from a document or an import ("12"" tyre", "12' tyre;
    // front") is kept and can be edited; a scheduled item's record is cut at
    // ";", so its name cannot hold one. The fields refuse such a text as it
    // is typed or pasted.
    QString refusalOf(TextField field, const QString &text) const;

    // The result OK would give now.
    QStringList resultArray() const;

private:
    struct Lists
    {
        QStringList categoryTotals;
        QStringList groups;
        QStringList allGroups;
        QStringList payments;
    };
    using Handler = void (EntryEditorState::*)();

    // Where a failure inside a member is reported from.
    static QString place(const char *what);
    static bool chosen(const PopupRows &popup) { return popup.chosen != -1; }
    static bool sameText(const QString &a, const QString &b);

    // Filling from a record (EntryEditorStateFill.cpp).
    void PopulateData(const QString &label, const QStringList &fields);
    void fillEntryValues(const QStringList &fields, QString &group, QString &payment);
    void fillScheduledValues(const QStringList &fields, QString &group, QString &payment);
    void Error_NotFoundInArray(const QString &title, const QString &group, const QString &payment);

    // Popups as widgets change them (EntryEditorStateSetters.cpp).
    // The user chose a row (or none): the popup's change handler runs.
    void userChoice(PopupRows &popup, int row, Handler handler);
    // Code acting on a popup runs its change handler as a widget would.
    void select(PopupRows &popup, int row, Handler handler);
    void fill(PopupRows &popup, const QStringList &items, const QStringList &bottom,
              const QString &selected, Handler handler, const QStringList &top = {});

    // The type and what it shows (EntryEditorState.cpp).
    void TypeMenu_Change();
    void UpdateControlPositions();
    bool isExpenseType() const { return m_c.TypeMenu.chosen == 0; }

    // The schedule pages (EntryEditorStateSchedule.cpp).
    void FrequencyMenu_Change();
    void PeriodPopupMenu_Change();
    void TotalFwdGroupPopupMenu_Change();
    void UpdateDetails();
    int frequencyCode() const;
    bool isCarriedForward() const;
    void noHandler() { }

    // The name popups (EntryEditorStateNamePopups.cpp).
    void GroupPopupMenu_Change();
    void CategoryPopupMenu_Change();
    void PaymentPopupMenu_Change();
    void UpdateCategoryMenu(const QString &selected);
    void PopulateAllCategoriesPopup(const QString &selected);
    // The dialog for a new name; its answer line, "" when it gave none.
    QString askName(int mode, int typeIndex, const QStringList &list, const QString &group);

    // Amount and tax (EntryEditorStateTax.cpp).
    void AmountField_TextChange();
    void CalcTax_Action();
    void TaxCalc();

    // Whether OK may close the editor, and why not
    // (EntryEditorStateValidation.cpp).
    void Validate();
    // What OK still waits for, in the order the editor shows it; OK is
    // enabled exactly when nothing is missing and no field is refused.
    MissingChoices missingChoices() const;

    const Document &m_doc;
    PrefsSettings *m_prefs;
    QObject *m_parentWindow;
    EditorMode m_mode;
    EntryEditorControls m_c;
    Lists m_lists;
    EditorNewNames m_new;
    QString m_entryType;
    QString m_cat;
    QString m_originalTaxVal;
    const CurrencyFormatter m_currency;
    bool m_dontUpdate = false;
    bool m_closed = false;
    bool m_stopped = false;
    // The name's and the custom fields' refusals, each with the text it is of.
    struct TextRefusal
    {
        QString text;
        QString refusal;
    };
    std::array<TextRefusal, 3> m_textRefusals;
    std::unique_ptr<EditorEntry> m_entryInfo;
    std::unique_ptr<ScheduledEntry> m_schedItem;
    QStringList m_returnArray;
    QStringList m_openedWith; // the result of an edit as it opened
};
