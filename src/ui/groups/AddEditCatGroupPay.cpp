/*
 * Builds the dialog's widgets from a NameDialogState once and from then on carries edits to it and
 * its verdict back. A change of row or name goes into the state first, then refreshOk() reads
 * whether OK is allowed and why not. OK closes the dialog only if the state accepts, while Cancel,
 * Escape and the close box meet in reject(), which tells the state which kind of ending it was.
 */
#include "ui/groups/AddEditCatGroupPay.h"

#include "core/groups/NameDialogState.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "ui/controls/ReasonLine.h"
#include "ui/controls/ScreenFit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddEditCatGroupPay::AddEditCatGroupPay(NameDialogState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setWindowTitle(state.title());

    auto *layout = new QVBoxLayout(this);

    m_heading = new QLabel(state.title(), this);
    m_heading->setObjectName(QStringLiteral("StaticText1"));
    m_heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(14);
    m_heading->setFont(headingFont);
    m_heading->setVisible(state.headingShown());
    layout->addWidget(m_heading);

    auto *form = new QFormLayout;
    layout->addLayout(form);

    m_popup = new QComboBox(this);
    m_popup->setObjectName(QStringLiteral("LocationPopupMenu"));
    ScreenFit::sizedByWindow(m_popup, 200);
    m_popup->addItems(state.popupRows());
    m_popup->setCurrentIndex(state.chosenRow());
    m_popup->setEnabled(state.popupEnabled());
    form->addRow(state.popupLabel(), m_popup);
    // The row is built even when it is not shown, so the connections and refreshes below can rely
    // on its widget.
    form->setRowVisible(m_popup, state.popupShown());

    m_field = new QLineEdit(state.name(), this);
    m_field->setObjectName(QStringLiteral("ItemField"));
    m_field->setMinimumWidth(330);
    form->addRow(state.nameLabel(), m_field);
    form->setRowVisible(m_field, state.nameShown());
    // Why a key was refused, or why the name given cannot be taken.
    m_reasonLine = new ReasonLine(this);
    form->addRow(QString(), m_reasonLine);
    m_reasonLine->guard(m_field, &NameDialogState::refusalOf);

    m_allGroups = new QCheckBox(App_Locales::kLabelAddToAllGroups(), this);
    m_allGroups->setObjectName(QStringLiteral("AllGroups_CB"));
    m_allGroups->setChecked(state.allGroupsTicked());
    m_allGroups->setEnabled(state.allGroupsEnabled());
    form->addRow(QString(), m_allGroups);
    form->setRowVisible(m_allGroups, state.allGroupsShown());

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(Locales::kButtonOKCaption(), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OKbutton"));
    m_ok->setDefault(true);
    QPushButton *cancel =
        buttons->addButton(Locales::kButtonCancelCaption(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);

    // Connected after the widgets have their first values, so that filling them does not write
    // back into the state.
    connect(m_popup, &QComboBox::currentIndexChanged, this, [this](int row) {
        m_state.chooseRow(row);
        refreshOk();
    });
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_state.setName(text);
        refreshOk();
    });
    connect(m_allGroups, &QCheckBox::toggled, this,
            [this](bool ticked) { m_state.setAllGroupsTicked(ticked); });
    connect(m_ok, &QPushButton::clicked, this, &AddEditCatGroupPay::pressOk);
    connect(cancel, &QPushButton::clicked, this, &AddEditCatGroupPay::reject);

    // No signal has come yet, so the first state of OK and its reason must be fetched here.
    refreshOk();
    // The dialog follows its layout's size and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A name typed at once goes into the name, whatever row comes first.
    if (state.nameShown())
        m_field->setFocus();
}

void AddEditCatGroupPay::reject()
{
    // m_closeBox is true only inside closeEvent(); the Cancel button and Escape arrive with it
    // false. The state is told before the dialog ends.
    if (m_closeBox)
        m_state.closeBox();
    else
        m_state.pressCancel();
    QDialog::reject();
}

void AddEditCatGroupPay::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent() calls reject() on a visible dialog before it returns, so the flag has
    // to surround the call.
    m_closeBox = true;
    QDialog::closeEvent(event);
    m_closeBox = false;
}

void AddEditCatGroupPay::pressOk()
{
    // The state judges the name anew here; an enabled button alone does not close the dialog.
    if (m_state.pressOk()) {
        accept();
        return;
    }
    // Refused: the name selected, so that typing replaces it.
    refreshOk();
    m_field->selectAll();
    m_field->setFocus();
}

void AddEditCatGroupPay::refreshOk()
{
    m_ok->setEnabled(m_state.okEnabled());
    m_reasonLine->setStateReason(m_state.okReason());
}
