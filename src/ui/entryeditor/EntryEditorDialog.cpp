/*
 * Builds the entry editor's widgets once and keeps them in step with an EntryEditorState that the
 * caller owns. The data runs in a circle: a widget signal calls a method of the state, the state
 * changes its controls, and refresh copies those controls back into the widgets. The flag
 * m_refreshing breaks the circle while refresh is writing, so a value set by code is not taken for
 * an act of the user. The constructor lays out the rows in one of two orders, connects the signals
 * and then calls refresh for the first time. Closing runs through pressOk, the Cancel handler or
 * reject, and each tells the state before the dialog ends.
 */
#include "ui/entryeditor/EntryEditorDialog.h"

#include "core/app/App.h"
#include "core/base/CommonHelpers.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/entryeditor/ScheduleDay.h"
#include "core/groups/AddRows.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "ui/controls/ChosenRows.h"
#include "ui/controls/DateControl.h"
#include "ui/controls/DateControlUtils.h"
#include "ui/controls/MathField.h"
#include "ui/controls/PopupMenu_Populate.h"
#include "ui/controls/ReasonLine.h"
#include "ui/controls/ScreenFit.h"
#include "ui/controls/calWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

QString withColon(const QString &label)
{
    return label + u':';
}

// A heading with a rule after it, as the frequency and details blocks have.
QWidget *headingRow(const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(text, row));
    auto *rule = new QFrame(row);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule, 1);
    return row;
}

// Makes a popup that can be found by its object name but has no rows yet; the rows come from the
// state with the first refresh.
PopupMenu_Populate *popup(const char *name, QWidget *parent)
{
    auto *box = new PopupMenu_Populate(parent);
    box->setObjectName(QLatin1String(name));
    ScreenFit::sizedByWindow(box, 200);
    return box;
}

// Brings a popup into line with as little change as possible: other rows refill it, the same rows
// with another choice just move the index. With equal rows, a popup on row 0 and a wanted choice
// of 2, setCurrentIndex(2) is the one change made.
void showIn(PopupMenu_Populate *box, const PopupRows &rows, bool enabled = true)
{
    const PopupRows shown = box->rows();
    // Blocked until the function returns, so that neither the refill nor the new index is reported
    // as a change to whoever listens to the popup.
    const QSignalBlocker blocker(box);
    if (shown.rows != rows.rows)
        box->showRows(rows);
    else if (shown.chosen != rows.chosen)
        box->setCurrentIndex(rows.chosen);
    box->setEnabled(enabled);
}

// Leaves a field alone when it already holds the text. The user's own typing comes back here after
// each key, and setText would throw the cursor to the end and clear the undo history.
void showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text) {
        // The amount and tax fields report textChanged for text set by code too; blocking it keeps
        // a shown value from coming back as a typed one.
        const QSignalBlocker blocker(field);
        field->setText(text);
    }
}

// Formats a sample amount and looks at which side the symbol lands on: "$1.00" starts with "$" and
// gives true, "1,00 €" starts with a digit and gives false.
bool currencySymbolLeads(const QLocale &locale)
{
    return locale.toCurrencyString(1.0).startsWith(locale.currencySymbol());
}

} // namespace

// The dialog keeps a reference to the state, so the state must live longer than the dialog. The
// act connections are made after the widgets are built, so the first values set here, such as the
// name, do not reach the state as edits.
EntryEditorDialog::EntryEditorDialog(EntryEditorState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    // The title, the stop note, the name rows and the button captions are read here once; refresh
    // does not look at them again, so a later change of them in the state would not show.
    const EntryEditorControls &c = state.controls();
    const QLocale locale;
    setObjectName(QStringLiteral("EditCreateAutoItem"));
    setWindowTitle(c.title);
    auto *layout = new QVBoxLayout(this);

    m_heading = new QLabel(c.title, this);
    m_heading->setObjectName(QStringLiteral("StaticText1"));
    m_heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(14);
    m_heading->setFont(headingFont);
    layout->addWidget(m_heading);
    if (!c.stopNote.isEmpty()) {
        auto *stopNote = new QLabel(c.stopNote, this);
        stopNote->setObjectName(QStringLiteral("StopNote"));
        stopNote->setWordWrap(true);
        stopNote->setAlignment(Qt::AlignCenter);
        layout->addWidget(stopNote);
    }

    // The name row.
    auto *nameRow = new QWidget(this);
    auto *nameForm = new QFormLayout(nameRow);
    nameForm->setContentsMargins(0, 0, 0, 0);
    m_nameBox = new QComboBox(nameRow);
    m_nameBox->setObjectName(QStringLiteral("Name_ComboBox"));
    m_nameBox->setEditable(true);
    // Without this, Return in the editable box would add the typed name to its list of rows.
    m_nameBox->setInsertPolicy(QComboBox::NoInsert);
    ScreenFit::sizedByWindow(m_nameBox, 200);
    m_nameBox->addItems(c.nameRows);
    // Adding rows to an empty box selects the first one. Clearing the choice lets the box show the
    // state's name without a row being chosen.
    m_nameBox->setCurrentIndex(-1);
    m_nameBox->setEditText(c.name);
    // The completer exists because setEditable(true) installed one above, so that call has to come
    // first. Setting a null completer turns completion off.
    if (c.autocomplete)
        m_nameBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    else
        m_nameBox->setCompleter(nullptr);
    nameForm->addRow(withColon(Locales::kLabelName()), m_nameBox);

    // The frequency block: the kind, the day, and the kind's page.
    m_scheduleBlock = new QWidget(this);
    auto *schedule = new QVBoxLayout(m_scheduleBlock);
    schedule->setContentsMargins(0, 0, 0, 0);
    schedule->addWidget(headingRow(App_Locales::kLabelFreqAutoItem(), m_scheduleBlock));
    auto *frequencyRow = new QHBoxLayout;
    m_frequency = popup("FrequencyMenu", m_scheduleBlock);
    frequencyRow->addWidget(m_frequency, 1);
    m_dayBlock = new QWidget(m_scheduleBlock);
    auto *dayLayout = new QHBoxLayout(m_dayBlock);
    dayLayout->setContentsMargins(0, 0, 0, 0);
    dayLayout->setSpacing(1);
    m_day = new QLineEdit(m_dayBlock);
    m_day->setObjectName(QStringLiteral("DayField"));
    m_day->setFixedWidth(40);
    // The filter sees the keys before the field does, which lets eventFilter take Up and Down for
    // stepping the day and refuse characters that a day cannot contain.
    m_day->installEventFilter(this);
    dayLayout->addWidget(m_day);
    auto *arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    auto *up = new QToolButton(m_dayBlock);
    up->setObjectName(QStringLiteral("DayUp"));
    up->setArrowType(Qt::UpArrow);
    up->setFocusPolicy(Qt::NoFocus);
    auto *down = new QToolButton(m_dayBlock);
    down->setObjectName(QStringLiteral("DayDown"));
    down->setArrowType(Qt::DownArrow);
    down->setFocusPolicy(Qt::NoFocus);
    for (QToolButton *arrow : {up, down})
        arrow->setFixedSize(13, 11);
    arrows->addWidget(up);
    arrows->addWidget(down);
    dayLayout->addLayout(arrows);
    frequencyRow->addWidget(m_dayBlock);
    schedule->addLayout(frequencyRow);
    layout->addWidget(m_scheduleBlock);

    // The order in which the pages are added is their index, and refresh passes the state's page
    // number straight to it: 0 is the weekdays, 1 the period and starting month, 2 the group and
    // category of a total, 3 the date with its weeks. A page put in between would shift the ones
    // after it.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    {
        auto *page = new QWidget(m_pages);
        auto *days = new QHBoxLayout(page);
        // Box i stands for Qt's day i + 1, so box 0 is Monday and box 6 is Sunday. The same i is
        // passed to setWeekday and reads the weekdays in refresh, so all three places must count
        // alike.
        for (int i = 0; i < 7; ++i) {
            // Qt counts the weekdays from Monday (1) to Sunday (7).
            m_weekdays[i] = new QCheckBox(locale.dayName(i + 1, QLocale::ShortFormat), page);
            m_weekdays[i]->setObjectName(QStringLiteral("CheckBox1_%1").arg(i));
            days->addWidget(m_weekdays[i]);
        }
        m_pages->addWidget(page);
    }
    {
        auto *page = new QWidget(m_pages);
        auto *form = new QFormLayout(page);
        m_period = popup("PeriodPopupMenu", page);
        m_startMonth = popup("StartingMonthPopupMenu", page);
        form->addRow(withColon(App_Locales::kLabelPeriod()), m_period);
        form->addRow(withColon(App_Locales::kLabelStartIn()), m_startMonth);
        m_pages->addWidget(page);
    }
    {
        auto *page = new QWidget(m_pages);
        auto *form = new QFormLayout(page);
        m_totalGroup = popup("TotalFwdGroupPopupMenu", page);
        m_totalCategory = popup("TotalFwdCategoryPopupMenu", page);
        form->addRow(withColon(App_Locales::kLabelGroup()), m_totalGroup);
        form->addRow(withColon(App_Locales::kLabelCategory()), m_totalCategory);
        m_pages->addWidget(page);
    }
    {
        auto *page = new QWidget(m_pages);
        auto *form = new QFormLayout(page);
        auto *dateRow = new QHBoxLayout;
        m_date = new DateControl(page);
        m_date->setObjectName(QStringLiteral("DateControl1"));
        dateRow->addWidget(m_date);
        m_showCal = new QToolButton(page);
        m_showCal->setObjectName(QStringLiteral("DateControl1_ShowCal"));
        m_showCal->setText(QStringLiteral("..."));
        // A click on the button leaves the focus where it was, so a date being typed is not
        // finished by the click; showCalendar commits it itself.
        m_showCal->setFocusPolicy(Qt::NoFocus);
        m_showCal->setToolTip(App_Locales::kHelpTagShowCalendar());
        dateRow->addWidget(m_showCal);
        dateRow->addStretch();
        form->addRow(withColon(App_Locales::kLabelDate()), dateRow);
        m_weeks = popup("PeriodWeekPopupMenu", page);
        m_weeksLabel = new QLabel(withColon(App_Locales::kLabelPeriod()), page);
        form->addRow(m_weeksLabel, m_weeks);
        m_pages->addWidget(page);
    }

    // The details block: the schedule in words and the type.
    m_detailsBlock = new QWidget(this);
    auto *details = new QVBoxLayout(m_detailsBlock);
    details->setContentsMargins(0, 0, 0, 0);
    auto *box = new QGroupBox(m_detailsBlock);
    auto *boxLayout = new QVBoxLayout(box);
    m_description = new QLabel(box);
    m_description->setObjectName(QStringLiteral("StaticText1_14"));
    m_description->setWordWrap(true);
    QFont small = m_description->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_description->setFont(small);
    boxLayout->addWidget(m_description);
    details->addWidget(box);
    details->addWidget(headingRow(App_Locales::kLabelAutoItemEntryDetails(), m_detailsBlock));
    auto *typeForm = new QFormLayout;
    m_type = popup("TypeMenu", m_detailsBlock);
    typeForm->addRow(withColon(App_Locales::kLabelType()), m_type);
    details->addLayout(typeForm);

    // Entry mode: the date first, then the name; scheduled mode: the name,
    // the frequency and its page, the details.
    if (state.AddEdit_Entry()) {
        layout->addWidget(m_pages);
        layout->addWidget(nameRow);
    } else {
        // Inserting at the index of the frequency block puts the name row directly above it. This
        // needs the block to be in the layout already, which it is in both modes; whether it is
        // seen is decided by scheduleShown in refresh.
        layout->insertWidget(layout->indexOf(m_scheduleBlock), nameRow);
        layout->addWidget(m_pages);
    }
    layout->addWidget(m_detailsBlock);

    // Group, category, payment, amount and tax.
    auto *info = new QFormLayout;
    m_group = popup("GroupPopupMenu", this);
    m_category = popup("CategoryPopupMenu", this);
    m_payment = popup("PaymentPopupMenu", this);
    info->addRow(withColon(App_Locales::kLabelGroup()), m_group);
    info->addRow(withColon(App_Locales::kLabelCategory()), m_category);
    m_paymentLabel = new QLabel(withColon(App_Locales::kLabelPayment()), this);
    info->addRow(m_paymentLabel, m_payment);

    // The symbol goes on the side the locale puts it: into the label in front of the field, or
    // into a label of its own behind the field.
    const bool leads = currencySymbolLeads(locale);
    const QString symbol = locale.currencySymbol();
    // With a leading "$" the text "Amount" becomes "Amount: $"; with a trailing symbol it becomes
    // "Amount: " and the symbol is added behind the field.
    const auto amountLabel = [&](const QString &text) {
        return withColon(text) + u' ' + (leads ? symbol : QString());
    };
    m_amountRow = new QWidget(this);
    auto *amountLayout = new QHBoxLayout(m_amountRow);
    amountLayout->setContentsMargins(0, 0, 0, 0);
    m_amount = new MathField(m_amountRow);
    m_amount->setObjectName(QStringLiteral("AmountField"));
    amountLayout->addWidget(m_amount);
    if (!leads)
        amountLayout->addWidget(new QLabel(symbol, m_amountRow));
    m_calcTax = new QCheckBox(App_Locales::kLabelCalculateTax(), m_amountRow);
    m_calcTax->setObjectName(QStringLiteral("CheckBox1_7"));
    amountLayout->addWidget(m_calcTax);
    amountLayout->addStretch();
    m_amountLabel = new QLabel(amountLabel(App_Locales::kLabelAmount()), this);
    info->addRow(m_amountLabel, m_amountRow);

    m_taxRow = new QWidget(this);
    auto *taxLayout = new QHBoxLayout(m_taxRow);
    taxLayout->setContentsMargins(0, 0, 0, 0);
    m_taxLabel = new QLabel(amountLabel(App_Locales::kLabelTax()), this);
    m_tax = new MathField(m_taxRow);
    m_tax->setObjectName(QStringLiteral("TaxField"));
    taxLayout->addWidget(m_tax);
    if (!leads)
        taxLayout->addWidget(new QLabel(symbol, m_taxRow));
    taxLayout->addStretch();
    info->addRow(m_taxLabel, m_taxRow);
    layout->addLayout(info);

    // The optional items under their disclosure triangle.
    m_disclosureRow = new QWidget(this);
    auto *disclosureLayout = new QHBoxLayout(m_disclosureRow);
    disclosureLayout->setContentsMargins(0, 0, 0, 0);
    m_disclosure = new QToolButton(m_disclosureRow);
    m_disclosure->setObjectName(QStringLiteral("DisclosureTriangle1"));
    m_disclosure->setCheckable(true);
    m_disclosure->setAutoRaise(true);
    disclosureLayout->addWidget(m_disclosure);
    disclosureLayout->addWidget(new QLabel(App_Locales::kLabelOptionalItems(), m_disclosureRow));
    disclosureLayout->addStretch();
    layout->addWidget(m_disclosureRow);
    m_optionalItems = new QWidget(this);
    m_optionalItems->setObjectName(QStringLiteral("Canvas_OptionalItems"));
    auto *optional = new QFormLayout(m_optionalItems);
    m_status = popup("StatusPopupMenu", m_optionalItems);
    m_custom1 = new QLineEdit(m_optionalItems);
    m_custom1->setObjectName(QStringLiteral("CustomField1"));
    m_custom2 = new QLineEdit(m_optionalItems);
    m_custom2->setObjectName(QStringLiteral("CustomField2"));
    optional->addRow(withColon(App_Locales::kLabelStatus()), m_status);
    optional->addRow(withColon(App_Locales::kLabelCustom1()), m_custom1);
    optional->addRow(withColon(App_Locales::kLabelCustom2()), m_custom2);
    layout->addWidget(m_optionalItems);

    // Why a key was refused, or why OK is disabled.
    m_reasonLine = new ReasonLine(this);
    layout->addWidget(m_reasonLine);
    // Each field refuses what the record it goes into cannot carry.
    using Text = EntryEditorState::TextField;
    const std::pair<QLineEdit *, Text> guarded[] = {{m_nameBox->lineEdit(), Text::Name},
                                                    {m_custom1, Text::Custom1},
                                                    {m_custom2, Text::Custom2}};
    // The rule outlives the dialog's own members (a field leaving the focus
    // as the dialog closes is checked once more): it holds the editor state,
    // which the caller keeps beyond the dialog.
    const EntryEditorState *const rules = &m_state;
    // The init capture gives each rule its own copy of which, as the rule is still called long
    // after this loop has ended.
    for (const auto &[field, which] : guarded) {
        m_reasonLine->guard(field, [rules, which = which](const QString &text) {
            return rules->refusalOf(which, text);
        });
    }
    // The day field has no guard in the list above; its refusals come from eventFilter through
    // keyRefused, so it has to be named to the reason line separately.
    m_reasonLine->forgetRefusalsOf(m_day);

    // The accepted and rejected signals of the button box are not connected. The handlers on the
    // two buttons do the closing, so that the state can refuse OK and can tell Cancel from Escape.
    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(c.okCaption, QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OKbutton"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(c.cancelCaption, QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);
    // The dialog follows its size hint whenever the layout changes, so rows that refresh hides
    // give up their room at once; the user cannot resize the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The user's acts; the state is shown afresh after each.
    const auto act = [this](auto &&body) {
        // Wraps a change of the state so that it is dropped during refresh and otherwise followed
        // by one. The wrapper passes on all arguments of the signal, so a body has to accept
        // exactly those; this is why the arrow handlers take a bool they do not use.
        return [this, body](auto &&...args) {
            if (m_refreshing)
                return;
            body(args...);
            refresh();
        };
    };
    // A reference to the caller's object, so the handlers that capture s by reference reach that
    // object and stay valid after the constructor returns.
    EntryEditorState &s = m_state;
    // The signal activated reports a choice by the user, even of the row already chosen, and not
    // an index set by code.
    connect(m_frequency, &QComboBox::activated, this,
            act([&s](int row) { s.chooseFrequency(row); }));
    connect(m_period, &QComboBox::activated, this, act([&s](int row) { s.choosePeriod(row); }));
    connect(m_startMonth, &QComboBox::activated, this,
            act([&s](int row) { s.chooseStartMonth(row); }));
    connect(m_totalGroup, &QComboBox::activated, this,
            act([&s](int row) { s.chooseTotalFwdGroup(row); }));
    connect(m_totalCategory, &QComboBox::activated, this,
            act([&s](int row) { s.chooseTotalFwdCategory(row); }));
    connect(m_weeks, &QComboBox::activated, this, act([&s](int row) { s.choosePeriodWeek(row); }));
    connect(m_type, &QComboBox::activated, this, act([&s](int row) { s.chooseType(row); }));
    // Their "Add …" rows open a dialog: only when chosen, not when passed over.
    const auto chosenRows = [](QComboBox *popup) {
        return new ChosenRows(popup,
                              [popup](int row) { return AddRows::isAddRow(popup->itemText(row)); });
    };
    connect(chosenRows(m_group), &ChosenRows::chosen, this,
            act([&s](int row) { s.chooseGroup(row); }));
    connect(chosenRows(m_category), &ChosenRows::chosen, this,
            act([&s](int row) { s.chooseCategory(row); }));
    connect(chosenRows(m_payment), &ChosenRows::chosen, this,
            act([&s](int row) { s.choosePayment(row); }));
    connect(m_status, &QComboBox::activated, this, act([&s](int row) { s.chooseStatus(row); }));
    // The signal clicked, unlike toggled, is not sent by setChecked, so refresh can tick the boxes
    // without setting off an act.
    for (int i = 0; i < 7; ++i)
        connect(m_weekdays[i], &QCheckBox::clicked, this,
                act([&s, i](bool ticked) { s.setWeekday(i, ticked); }));
    connect(m_calcTax, &QCheckBox::clicked, this, act([&s](bool ticked) { s.setCalcTax(ticked); }));
    connect(m_disclosure, &QToolButton::clicked, this,
            act([&s](bool open) { s.setOptionalItemsOpen(open); }));
    connect(m_day, &QLineEdit::textEdited, this, act([&s](const QString &t) { s.setDay(t); }));
    // The day field takes the focus before the day changes, so an amount field that is left by
    // this reports its LostFocus first and the step then works on the updated state.
    connect(up, &QToolButton::clicked, this, act([this, &s](bool) {
                m_day->setFocus();
                s.IncreaseDay();
            }));
    connect(down, &QToolButton::clicked, this, act([this, &s](bool) {
                m_day->setFocus();
                s.DecreaseDay();
            }));
    connect(m_date, &DateControl::dateChanged, this, act([&s](QDate d) { s.setDate(d); }));
    connect(m_showCal, &QToolButton::clicked, this, &EntryEditorDialog::showCalendar);
    // This signal also comes when refresh calls setEditText, which is not blocked there;
    // m_refreshing is what stops it from returning to the state.
    connect(m_nameBox, &QComboBox::editTextChanged, this,
            act([&s](const QString &t) { s.setName(t); }));
    // Unlike textEdited, textChanged also reports text that code puts into the field, so a value
    // the field writes itself reaches the state as well as a typed one.
    connect(m_amount, &QLineEdit::textChanged, this,
            act([&s](const QString &t) { s.setAmount(t); }));
    // Shared by two signals, so the state may be told more than once about the same amount, for
    // instance on evaluating it and again on leaving the field.
    const auto amountDone = act([&s] { s.amountEvaluated(); });
    connect(m_amount, &MathField::Evaluated, this, amountDone);
    connect(m_amount, &MathField::LostFocus, this, amountDone);
    connect(m_tax, &QLineEdit::textChanged, this, act([&s](const QString &t) { s.setTax(t); }));
    const auto taxDone = act([&s] { s.taxEvaluated(); });
    connect(m_tax, &MathField::Evaluated, this, taxDone);
    connect(m_tax, &MathField::LostFocus, this, taxDone);
    // Return in an amount field finishes the entry, as it does in the others,
    // once the value it evaluated lets OK through.
    for (MathField *field : {m_amount, m_tax}) {
        // The test reads the button as the last refresh left it, so the evaluated value must have
        // gone through the state before this signal arrives. The click then takes the same way
        // through pressOk as one with the mouse.
        connect(field, &MathField::EvaluatedOnReturn, this, [this] {
            if (m_ok->isEnabled() && m_ok->isVisible())
                m_ok->click();
        });
    }
    connect(m_amount, &MathField::EvaluationError, this, &EntryEditorDialog::evaluationError);
    connect(m_tax, &MathField::EvaluationError, this, &EntryEditorDialog::evaluationError);
    connect(m_custom1, &QLineEdit::textEdited, this,
            act([&s](const QString &t) { s.setCustom1(t); }));
    connect(m_custom2, &QLineEdit::textEdited, this,
            act([&s](const QString &t) { s.setCustom2(t); }));
    connect(m_ok, &QPushButton::clicked, this, &EntryEditorDialog::pressOk);
    // Cancel, or Decline in confirm mode; Escape and the close box go
    // through reject, which stops a fill-in.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!m_state.isClosed())
            m_state.pressCancel();
        // The base class is named on purpose. A plain reject() would run the override, which calls
        // pressStop if the state is still open, and turn a declined entry into a stop.
        QDialog::reject();
    });

    // Tab follows the fields as laid out, top to bottom; creation order
    // differs, as entry mode moves the date above the name.
    std::vector<QWidget *> order;
    if (state.AddEdit_Entry()) {
        order = {m_date, m_nameBox};
    } else {
        // The fields of all four pages are in the chain though one page shows at a time; Qt passes
        // over hidden and disabled widgets when Tab is pressed.
        order = {m_nameBox, m_frequency, m_day};
        order.insert(order.end(), m_weekdays.begin(), m_weekdays.end());
        order.insert(
            order.end(),
            {m_period, m_startMonth, m_totalGroup, m_totalCategory, m_date, m_weeks, m_type});
    }
    order.insert(order.end(),
                 {m_group, m_category, m_payment, m_amount, m_calcTax, m_tax, m_disclosure,
                  m_status, m_custom1, m_custom2});
    // Links each widget to the one before it, hence the start at 1. In entry mode the first two
    // steps link the date to the name and the name to the group.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The focus is set after this, when the fields are already shown and enabled as the state
    // wants them.
    refresh();
    if (state.AddEdit_Entry())
        m_date->setFocus();
    else
        m_nameBox->setFocus();
}

// The child widgets are deleted by the base classes, after this class's own part is gone. Cutting
// the connections whose receiver is the dialog, the lambdas with this as their context included,
// must therefore happen here.
EntryEditorDialog::~EntryEditorDialog()
{
    // A field that loses the focus as it is deleted (the amount's LostFocus)
    // must not reach a dialog that is already gone.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

// Copies the whole of the state's controls into the widgets, whatever the last act was, so an act
// need not know what it affects. The flag has to be cleared on every way out: an early return
// added here would leave it set, and all later acts would be dropped.
void EntryEditorDialog::refresh()
{
    m_refreshing = true;
    const EntryEditorControls &c = m_state.controls();

    m_scheduleBlock->setVisible(c.scheduleShown);
    m_detailsBlock->setVisible(c.scheduleShown);
    showIn(m_frequency, c.FrequencyMenu);
    m_dayBlock->setVisible(c.dayShown);
    showText(m_day, c.day);
    // A stacked widget asks for the room of its largest page, not of the current one, but counts a
    // page whose size policy is Ignored as empty. With page 3 shown, pages 0 to 2 are ignored and
    // the dialog fits the date page.
    m_pages->setCurrentIndex(c.page);
    // Only the page shown takes room.
    for (int page = 0; page < m_pages->count(); ++page)
        m_pages->widget(page)->setSizePolicy(
            QSizePolicy::Preferred, page == c.page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    for (int i = 0; i < 7; ++i)
        m_weekdays[i]->setChecked(c.weekdays.at(i));
    showIn(m_period, c.PeriodPopupMenu);
    showIn(m_startMonth, c.StartingMonthPopupMenu, c.startingMonthEnabled);
    showIn(m_totalGroup, c.TotalFwdGroupPopupMenu);
    showIn(m_totalCategory, c.TotalFwdCategoryPopupMenu, c.totalFwdCategoryEnabled);
    // An invalid date in the state is not forced on the control, which then keeps what it shows. A
    // date that is set may send dateChanged, which m_refreshing discards.
    if (m_date->date() != c.date && c.date.isValid())
        m_date->setDate(c.date);
    m_weeksLabel->setVisible(c.weeksShown);
    m_weeks->setVisible(c.weeksShown);
    showIn(m_weeks, c.PeriodWeekPopupMenu);
    m_description->setText(c.description);
    showIn(m_type, c.TypeMenu, c.typeEnabled);

    // Compared first for the same reason as in showText: setting the text after each key would
    // move the cursor to the end of the name.
    if (m_nameBox->currentText() != c.name)
        m_nameBox->setEditText(c.name);
    showIn(m_group, c.GroupPopupMenu);
    showIn(m_category, c.CategoryPopupMenu, c.categoryEnabled);
    m_paymentLabel->setVisible(c.paymentShown);
    showIn(m_payment, c.PaymentPopupMenu, c.paymentEnabled);
    m_payment->setVisible(c.paymentShown);
    m_amountLabel->setVisible(c.amountShown);
    m_amount->setVisible(c.amountShown);
    showText(m_amount, c.amount);
    m_calcTax->setVisible(c.calcTaxShown);
    m_calcTax->setChecked(c.calcTax);
    m_taxLabel->setVisible(c.taxShown);
    m_taxRow->setVisible(c.taxShown);
    // A disabled tax field shows the state's preview instead of the entered tax. As showText
    // blocks the signals, the preview does not overwrite the entered tax through setTax.
    showText(m_tax, c.taxEnabled ? c.tax : c.taxPreview);
    m_tax->setEnabled(c.taxEnabled);

    m_disclosureRow->setVisible(c.optionalItemsShown);
    m_disclosure->setChecked(c.optionalItemsOpen);
    m_disclosure->setArrowType(c.optionalItemsOpen ? Qt::DownArrow : Qt::RightArrow);
    // Both conditions are needed: the fields must not stay on screen by the open flag alone when
    // the row with their triangle is hidden.
    m_optionalItems->setVisible(c.optionalItemsShown && c.optionalItemsOpen);
    showIn(m_status, c.StatusPopupMenu);
    showText(m_custom1, c.custom1);
    showText(m_custom2, c.custom2);

    m_ok->setEnabled(c.okEnabled);
    m_reasonLine->setStateReason(c.okEnabled ? QString() : c.okRefusal);
    m_refreshing = false;
}

// Reached by Escape and the close box, not by the Cancel button. The test keeps a state that has
// already closed from being told to stop as well.
void EntryEditorDialog::reject()
{
    if (!m_state.isClosed())
        m_state.pressStop();
    QDialog::reject();
}

// Returning true swallows the key, so the field neither changes nor sends textEdited for it; all
// other events go on to the base class.
bool EntryEditorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_day) {
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                if (key->key() == Qt::Key_Up)
                    m_state.IncreaseDay();
                else
                    m_state.DecreaseDay();
                // The step was made directly on the state and not through an act, so the new day
                // has to be shown by hand.
                refresh();
                return true;
            }
            // Keys that type nothing visible must pass or the field could not be edited: Shift
            // gives an empty text and Backspace a control character, and neither is tested.
            const QString text = key->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !ScheduleDay::acceptsCharacter(text)) {
                m_reasonLine->keyRefused(
                    Locales::TextReplace(App_Locales::kLabelCannotHold(), text));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The state decides: the dialog closes as accepted when its pressOk returns true and stays open
// when it returns false.
void EntryEditorDialog::pressOk()
{
    if (m_state.pressOk())
        accept();
}

void EntryEditorDialog::showCalendar()
{
    m_showCal->setToolTip(App_Locales::kHelpTagHideCalendar());
    // The typed text must become the control's date before that date is read below, or the
    // calendar would open on the earlier one. If the text cannot be committed, no calendar opens.
    if (!m_date->commitText())
        return;
    // Lives on the stack with the dialog as its parent; it is destroyed at the end of this
    // function and leaves the parent's list of children then, so it is not deleted a second time.
    calWindow calendar(this);
    DateControlUtils::UpdateCalWindowLocation(&calendar, m_date, this, nullptr);
    const QDate date = m_date->date();
    const QDate picked = calendar.SetupCalendar(date.day(), date.month(), date.year(),
                                                CommonHelpers::GetSystemFontSize());
    m_showCal->setToolTip(App_Locales::kHelpTagShowCalendar());
    // The date goes to the state and not to the control; refresh then carries it over, and passes
    // over a date that is not valid.
    m_state.setDate(picked);
    refresh();
}

// Serves the amount and the tax field alike. It only reports the message and changes neither the
// state nor the text of the field.
void EntryEditorDialog::evaluationError(const QString &message)
{
    App::StandardAlert(0, App_Locales::kErrorInEvaluation(), message, Locales::kButtonOKCaption(),
                       QString(), QString(), 1, 2, nullptr);
}
