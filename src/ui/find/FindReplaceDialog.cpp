/*
 * Builds the dialog's widgets once from a FindReplaceWindow, then turns edits, ticks and button
 * presses into calls on that object, so the answer is read from it and not from the widgets. Only
 * a reference to it is stored, so it must outlive the dialog. Find and Replace both end in
 * accept(); which of them was pressed is known only to the state object.
 */
#include "ui/find/FindReplaceDialog.h"

#include "core/find/FindReplaceWindow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FindReplaceDialog::FindReplaceDialog(FindReplaceWindow &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setWindowTitle(FindReplaceWindow::title());
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    layout->addLayout(form);

    auto *find = new QLineEdit(state.findText(), this);
    find->setObjectName(QStringLiteral("FindEditField"));
    find->setMinimumWidth(290);
    // With the last search text selected, typing replaces it at once.
    find->selectAll();
    form->addRow(FindReplaceWindow::findLabel(), find);
    auto *replace = new QLineEdit(state.replaceText(), this);
    replace->setObjectName(QStringLiteral("ReplaceEditField"));
    form->addRow(FindReplaceWindow::replaceLabel(), replace);
    auto *exact = new QCheckBox(FindReplaceWindow::exactCaption(), this);
    exact->setObjectName(QStringLiteral("ExactMatch_CheckBox"));
    exact->setChecked(state.exact());
    form->addRow(QString(), exact);

    auto *buttons = new QHBoxLayout;
    m_replace = new QPushButton(state.replaceCaption(), this);
    m_replace->setObjectName(QStringLiteral("ReplacePB"));
    // In a QDialog push buttons are auto-default unless told otherwise, and Return would then
    // press the one with the focus. With this off for Replace and Cancel, Return stays with Find.
    m_replace->setAutoDefault(false);
    auto *cancel = new QPushButton(FindReplaceWindow::cancelCaption(), this);
    cancel->setObjectName(QStringLiteral("CancelPB"));
    cancel->setAutoDefault(false);
    auto *findButton = new QPushButton(FindReplaceWindow::findCaption(), this);
    findButton->setObjectName(QStringLiteral("FindPB"));
    findButton->setDefault(true);
    // Wide enough for either caption of Replace, which switches in place.
    m_replace->setMinimumWidth(
        qMax(m_replace->sizeHint().width(),
             m_replace->fontMetrics().horizontalAdvance(QStringLiteral("Replace All")) + 24));
    buttons->addWidget(m_replace);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(findButton);
    layout->addLayout(buttons);

    m_switchCheck = new QTimer(this);
    m_switchCheck->setObjectName(QStringLiteral("OptionPressCheckTimer"));
    m_switchCheck->setInterval(FindReplaceWindow::kSwitchCheckMs);
    // queryKeyboardModifiers() asks the window system for the keys held now; keyboardModifiers()
    // would only repeat what the last event reported.
    connect(m_switchCheck, &QTimer::timeout, this,
            [this] { checkSwitchKey(QGuiApplication::queryKeyboardModifiers()); });
    m_switchCheck->start();

    // Connected after the widgets have their first values, so filling them writes nothing back to
    // the state.
    connect(find, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_state.setFindText(text); });
    connect(replace, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_state.setReplaceText(text); });
    connect(exact, &QCheckBox::toggled, this, [this](bool on) { m_state.setExact(on); });
    // The state hears of the press before accept() closes the dialog, so it is up to date when the
    // caller goes on.
    connect(findButton, &QPushButton::clicked, this, [this] {
        m_state.pressFind();
        accept();
    });
    connect(m_replace, &QPushButton::clicked, this, [this] {
        m_state.pressReplace();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &FindReplaceDialog::reject);

    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FindReplaceDialog::checkSwitchKey(Qt::KeyboardModifiers held)
{
    // Other modifiers are masked out. A tick with neither key held is passed on too, so that the
    // caption can change back after a release.
    m_state.switchKeyTick(held & (Qt::AltModifier | Qt::ShiftModifier));
    m_replace->setText(m_state.replaceCaption());
}

void FindReplaceDialog::reject()
{
    // Escape and the close box reach QDialog through reject() as well, so telling the state here
    // covers every way of cancelling, not just the button.
    m_state.pressCancel();
    QDialog::reject();
}
