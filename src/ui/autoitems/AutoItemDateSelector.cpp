/*
 * Builds the date-range dialog from a DateRangeDialogState and keeps the two in step. Each control
 * is filled from the state first and connected afterwards; from then on its change signal writes
 * into the state, and the date changes also call refresh, which brings the dates, the OK button
 * and the reason line back in line with it. The state is held by reference and must outlive the
 * dialog. Closing goes through it as well: accept and reject tell it before QDialog acts.
 */
#include "ui/autoitems/AutoItemDateSelector.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/base/ShortDate.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "ui/controls/DateControl.h"
#include "ui/controls/DateControlUtils.h"
#include "ui/controls/ReasonLine.h"
#include "ui/controls/calWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

DateControl *dateField(const QDate &date, const char *name, QWidget *parent)
{
    auto *field = new DateControl(parent);
    field->setDate(date);
    field->setObjectName(QLatin1StringView(name));
    // The locale's short form, but with the whole year, which a range's ends
    // are easier to check by.
    field->setDisplayFormat(ShortDate::fourDigitFormat(QLocale().dateFormat(QLocale::ShortFormat)));
    return field;
}

} // namespace

AutoItemDateSelector::AutoItemDateSelector(DateRangeDialogState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setWindowTitle(state.title());
    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(state.title(), this);
    heading->setObjectName(QStringLiteral("StaticText1"));
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setVisible(state.headingShown());
    layout->addWidget(heading);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    layout->addLayout(form);

    // Every row is built whatever the mode and then shown or hidden. setRowVisible finds a row by
    // its field, so it has to follow addRow.
    auto *kind = new QComboBox(this);
    kind->setObjectName(QStringLiteral("QIFTypePopupMenu"));
    kind->addItems(DateRangeDialogState::qifKindRows());
    // The rows must be in the popup before the index is set, since an empty popup has no row to
    // select.
    kind->setCurrentIndex(state.qifKind());
    form->addRow(DateRangeDialogState::kindLabel(), kind);
    form->setRowVisible(kind, state.qifRowsShown());

    auto *source = new QComboBox(this);
    source->setObjectName(QStringLiteral("SourcePopupMenu"));
    source->addItems(DateRangeDialogState::sourceRows());
    source->setCurrentIndex(state.source());
    form->addRow(DateRangeDialogState::sourceLabel(), source);
    form->setRowVisible(source, state.qifRowsShown());

    m_start = dateField(state.start(), "Start_DateControl", this);
    auto *startRow = new QHBoxLayout;
    startRow->addWidget(m_start, 1);
    // The button's handler keeps the field's pointer, so the field has to be made first.
    startRow->addWidget(calendarButton(m_start, "StartDateControl_ShowCal"));
    form->addRow(DateRangeDialogState::startLabel(), startRow);

    m_end = dateField(state.end(), "End_DateControl", this);
    auto *endRow = new QHBoxLayout;
    endRow->addWidget(m_end, 1);
    endRow->addWidget(calendarButton(m_end, "EndDateControl_ShowCal"));
    form->addRow(DateRangeDialogState::endLabel(), endRow);

    auto *check = new QCheckBox(state.checkBoxCaption(), this);
    check->setObjectName(QStringLiteral("ConfirmCB"));
    check->setChecked(state.ticked());
    // The empty label keeps the check box in the column of the fields.
    form->addRow(QString(), check);
    form->setRowVisible(check, state.checkBoxShown());

    auto *account = new QLineEdit(state.account(), this);
    account->setObjectName(QStringLiteral("AccountField"));
    form->addRow(DateRangeDialogState::accountLabel(), account);
    form->setRowVisible(account, state.accountShown());

    m_reason = new ReasonLine(this);
    layout->addWidget(m_reason);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(Locales::kButtonOKCaption(), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKbutton"));
    ok->setDefault(true);
    m_ok = ok;
    QPushButton *cancel =
        buttons->addButton(Locales::kButtonCancelCaption(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);

    // Connected only now, so filling the controls above did not write back into the state.
    connect(kind, &QComboBox::currentIndexChanged, this,
            [this](int row) { m_state.chooseQifKind(row); });
    connect(source, &QComboBox::currentIndexChanged, this,
            [this](int row) { m_state.chooseSource(row); });
    connect(m_start, &DateControl::dateChanged, this, [this](const QDate &date) {
        m_state.setStart(date);
        refresh();
    });
    connect(m_end, &DateControl::dateChanged, this, [this](const QDate &date) {
        m_state.setEnd(date);
        refresh();
    });
    connect(check, &QCheckBox::toggled, this, [this](bool ticked) { m_state.setTicked(ticked); });
    connect(account, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_state.setAccount(text); });
    // Both buttons are connected directly to the overrides, so a click on OK passes through the
    // state's own check in accept.
    connect(ok, &QPushButton::clicked, this, &AutoItemDateSelector::accept);
    connect(cancel, &QPushButton::clicked, this, &AutoItemDateSelector::reject);

    // The dialog is held at its layout's size hint: it fits the rows that are shown, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Sets the OK button and the reason line for the starting dates, before any change signal has
    // come.
    refresh();
}

void AutoItemDateSelector::refresh()
{
    // A field is written only when it differs from the state. A change that came from the field
    // and was kept as it is therefore does not set the field again and start another round.
    if (m_start->date() != m_state.start())
        m_start->setDate(m_state.start());
    if (m_end->date() != m_state.end())
        m_end->setDate(m_state.end());
    m_ok->setEnabled(m_state.okEnabled());
    m_reason->setStateReason(m_state.okRefusal());
}

void AutoItemDateSelector::accept()
{
    // The state decides whether the press closes the dialog; while it is not closed, the dialog
    // stays open with its entries.
    m_state.pressOk();
    if (m_state.isClosed())
        QDialog::accept();
}

// QDialog calls this for Escape and the close box too, so the state hears of each of these ways
// out as a cancel.
void AutoItemDateSelector::reject()
{
    m_state.pressCancel();
    QDialog::reject();
}

// Makes a checkable button whose pressed state stands for an open calendar. Checking it runs
// showCalendar, which unchecks it again on every path, and that second toggle restores the tool
// tip.
QToolButton *AutoItemDateSelector::calendarButton(DateControl *field, const char *name)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1StringView(name));
    button->setText(QStringLiteral("..."));
    button->setCheckable(true);
    // Tab goes from Start to End; the calendar is a click away.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(App_Locales::kHelpTagShowCalendar());
    connect(button, &QToolButton::toggled, this, [this, button, field](bool pressed) {
        if (pressed)
            showCalendar(button, field);
        else
            button->setToolTip(App_Locales::kHelpTagShowCalendar());
    });
    return button;
}

void AutoItemDateSelector::showCalendar(QToolButton *button, DateControl *field)
{
    // Brings the field's typed text into its date before the calendar reads it. When the field
    // refuses, the button is released and no calendar opens.
    if (!field->commitText()) {
        button->setChecked(false);
        return;
    }
    button->setToolTip(App_Locales::kHelpTagHideCalendar());
    calWindow calendar(this);
    // The calendar is positioned against the field before SetupCalendar runs it.
    DateControlUtils::UpdateCalWindowLocation(&calendar, field, nullptr, this);
    const QDate shown = field->date();
    // The picked date comes back as the return value, so the calendar window can live on the stack
    // for this one call. An invalid date leaves the field unchanged.
    const QDate picked =
        calendar.SetupCalendar(shown.day(), shown.month(), shown.year(), font().pointSize());
    if (picked.isValid())
        field->setDate(picked);
    button->setChecked(false);
}
