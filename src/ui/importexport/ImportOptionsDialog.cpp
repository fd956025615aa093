/*
 * Shows the import choices held by an ImportSetup and sends each choice back to it. The
 * constructor builds the widgets, mostly combos without rows, and its closing showState() fills
 * them; after a choice in a popup, chosen() or the destination's handler updates the state and
 * calls showState() again. That one pass refreshes rows, ticks, visibility, the OK button and its
 * reason, with signals blocked so that it does not count as input. Since a separator takes up a
 * combo index but no row of the state, showPopup() and rowOfIndex() convert between the two and
 * must agree.
 */
#include "ui/importexport/ImportOptionsDialog.h"

#include "core/app/App.h"
#include "core/groups/AddRows.h"
#include "core/importexport/ImportSetup.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "ui/controls/ChosenRows.h"
#include "ui/controls/ReasonLine.h"
#include "ui/controls/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QFrame *line(QWidget *parent, const char *name)
{
    auto *separator = new QFrame(parent);
    separator->setObjectName(QLatin1StringView(name));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    return separator;
}

// The popup's rows, a separator between its names and its add row.
void showPopup(QComboBox *combo, const ImportSetup::Popup &popup)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(popup.names);
    if (!popup.addRow.isEmpty()) {
        if (!popup.names.isEmpty())
            combo->insertSeparator(combo->count());
        combo->addItem(popup.addRow);
    }
    const bool separated = !popup.addRow.isEmpty() && !popup.names.isEmpty();
    int index = popup.chosen;
    // Steps over the separator. With 3 names it sits at index 3 and the add row at 4, so a chosen
    // row of 3 becomes index 4, while rows 0 to 2 and -1 (nothing chosen) stay as they are.
    if (separated && index >= popup.names.size())
        ++index;
    combo->setCurrentIndex(index);
    combo->setEnabled(popup.enabled);
}

// The popup row a combo index stands for.
int rowOfIndex(const QComboBox *combo, int index, const ImportSetup::Popup &popup)
{
    const bool separated = !popup.addRow.isEmpty() && !popup.names.isEmpty();
    // Undoes the shift made in showPopup(): with 3 names, index 4 is row 3 again. Index 3, the
    // separator, has no text and gives -1 below, as does an index of -1.
    if (separated && index > popup.names.size())
        return index - 1;
    return combo->itemText(index).isEmpty() && separated ? -1 : index;
}

} // namespace

ImportOptionsDialog::ImportOptionsDialog(ImportSetup &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setWindowTitle(state.heading());
    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(state.heading(), this);
    heading->setObjectName(QStringLiteral("StaticText1"));
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    // The heading repeats the window title and is shown on macOS only.
    heading->setVisible(App::IsMacOSX());
    layout->addWidget(heading);

    m_form = new QFormLayout;
    m_form->setLabelAlignment(Qt::AlignRight);
    layout->addLayout(m_form);
    using S = ImportSettings;

    m_destination = new QComboBox(this);
    m_destination->setObjectName(QStringLiteral("DestinationPopupMenu"));
    m_destination->addItems(state.destinationRows());
    // Rows here have no separator among them, so the combo's index goes to the state unchanged.
    connect(m_destination, &QComboBox::activated, this, [this](int row) {
        m_state.chooseDestination(row);
        showState();
    });
    m_form->addRow(ImportSetup::label(S::Destination), m_destination);
    if (!state.note().isEmpty()) {
        auto *note = new QLabel(state.note(), this);
        note->setObjectName(QStringLiteral("ImportNote"));
        note->setWordWrap(true);
        m_form->addRow(QString(), note);
    }

    // popup() returns a combo without rows; it stays empty until showState() at the end of the
    // constructor.
    m_group = popup("GroupPopupMenu", &ImportSetup::chooseGroup);
    m_form->addRow(ImportSetup::label(S::Group), m_group);
    m_form->addRow(line(this, "Separator1"));

    m_expenseCategory = popup("ExpenseCategoryPopupMenu", &ImportSetup::chooseExpenseCategory);
    m_form->addRow(ImportSetup::label(S::ExpenseCategory), m_expenseCategory);
    m_expensePayment = popup("ExpensePaymentPopupMenu", &ImportSetup::chooseExpensePayment);
    m_form->addRow(ImportSetup::label(S::ExpensePayment), m_expensePayment);

    m_taxBox = new QCheckBox(App_Locales::kLabelCalculateTax(), this);
    m_taxBox->setObjectName(QStringLiteral("TaxCalcCheckBox"));
    // The tick changes nothing else on show, so the state takes it without a showState().
    connect(m_taxBox, &QCheckBox::toggled, this, [this](bool on) { m_state.setCalculateTax(on); });
    m_form->addRow(QString(), m_taxBox);

    m_incomeCategory = popup("IncomeCategoryPopupMenu", &ImportSetup::chooseIncomeCategory);
    m_form->addRow(ImportSetup::label(S::IncomeCategory), m_incomeCategory);
    m_incomePayment = popup("IncomePaymentPopupMenu", &ImportSetup::chooseIncomePayment);
    m_form->addRow(ImportSetup::label(S::IncomePayment), m_incomePayment);
    m_bankCategory = popup("BankAccountCategoryPopupMenu", &ImportSetup::chooseBankCategory);
    m_form->addRow(ImportSetup::label(S::BankCategory), m_bankCategory);

    // Kept in a member, unlike the first separator, because showState() hides it together with the
    // column popups.
    m_columnsLine = line(this, "Separator1");
    m_form->addRow(m_columnsLine);
    m_titleCase = new QCheckBox(App_Locales::kLabelConvertTitlecase(), this);
    m_titleCase->setObjectName(QStringLiteral("TitlecaseCheckBox"));
    connect(m_titleCase, &QCheckBox::toggled, this, [this](bool on) { m_state.setTitleCase(on); });
    m_form->addRow(QString(), m_titleCase);

    m_date = popup("DatePopupMenu", &ImportSetup::chooseDateColumn);
    m_form->addRow(ImportSetup::label(S::DateColumn), m_date);
    m_item = popup("ItemPopupMenu", &ImportSetup::chooseItemColumn);
    m_form->addRow(ImportSetup::label(S::ItemColumn), m_item);
    m_amount = popup("AmountPopupMenu", &ImportSetup::chooseAmountColumn);
    m_form->addRow(ImportSetup::label(S::AmountColumn), m_amount);
    m_tax = popup("TaxPopupMenu", &ImportSetup::chooseTaxColumn);
    m_form->addRow(ImportSetup::label(S::TaxColumn), m_tax);

    m_preview = new QTableWidget(this);
    m_preview->setObjectName(QStringLiteral("ImportDataGrid"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setColumnCount(state.previewColumns());
    // The preview is filled once, here; showState() later only shows or hides it.
    m_preview->setRowCount(int(state.previewRows().size()));
    QStringList headers;
    // Columns are numbered from 1: three of them are headed 1, 2 and 3.
    for (int j = 1; j <= state.previewColumns(); ++j)
        headers.append(QString::number(j));
    m_preview->setHorizontalHeaderLabels(headers);
    m_preview->verticalHeader()->hide();
    for (int r = 0; r < state.previewRows().size(); ++r) {
        const QStringList &fields = state.previewRows().at(r);
        // A row with fewer fields than the table has columns leaves its last cells empty.
        for (int j = 0; j < fields.size(); ++j)
            m_preview->setItem(r, j, new QTableWidgetItem(fields.at(j)));
    }
    m_preview->resizeColumnsToContents();
    layout->addWidget(m_preview);

    // Why OK is disabled: the popups still to be set.
    m_reasonLine = new ReasonLine(this);
    layout->addWidget(m_reasonLine);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(Locales::kButtonOKCaption(), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OKbutton"));
    m_ok->setDefault(true);
    QPushButton *cancel =
        buttons->addButton(Locales::kButtonCancelCaption(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_ok, &QPushButton::clicked, this, &ImportOptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ImportOptionsDialog::reject);
    layout->addWidget(buttons);

    // Has to be last, since it touches widgets created all through the constructor.
    showState();
}

// Makes a combo whose choices reach the state through the given member function. A new popup also
// needs its line in the table in chosen(), or its choices are dropped, and one in showState(), or
// it stays empty.
QComboBox *ImportOptionsDialog::popup(const char *name, void (ImportSetup::*choose)(int))
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(QLatin1StringView(name));
    // Group, category and payment names are the user's, any length.
    ScreenFit::sizedByWindow(combo, 200);
    // Remembered by combo, so that one handler, chosen(), can serve all the popups made here.
    m_choosers.insert(combo, choose);
    // The state is read anew once the act is done. An "Add …" row opens its
    // dialog only when chosen, not when passed over.
    auto *rows =
        new ChosenRows(combo, [combo](int row) { return AddRows::isAddRow(combo->itemText(row)); });
    connect(rows, &ChosenRows::chosen, this, [this, combo](int index) { chosen(combo, index); });
    return combo;
}

void ImportOptionsDialog::chosen(QComboBox *combo, int index)
{
    // Pairs each combo with the state's popup it shows, which is needed to turn the combo's index
    // into a row.
    const std::pair<QComboBox *, const ImportSetup::Popup *> popups[] = {
        {m_group, &m_state.groupPopup()},
        {m_expenseCategory, &m_state.expenseCategoryPopup()},
        {m_expensePayment, &m_state.expensePaymentPopup()},
        {m_incomeCategory, &m_state.incomeCategoryPopup()},
        {m_incomePayment, &m_state.incomePaymentPopup()},
        {m_bankCategory, &m_state.bankCategoryPopup()},
        {m_date, &m_state.datePopup()},
        {m_item, &m_state.itemPopup()},
        {m_amount, &m_state.amountPopup()},
        {m_tax, &m_state.taxPopup()}};
    const auto choose = m_choosers.value(combo);
    for (const auto &[shown, popup] : popups) {
        // The row is worked out before the state acts on it, while the popup still has the rows
        // the user chose from.
        if (shown == combo && choose)
            (m_state.*choose)(rowOfIndex(combo, index, *popup));
    }
    // Runs whatever the state made of the choice: a combo whose choice was not taken goes back to
    // the row the state holds.
    showState();
}

void ImportOptionsDialog::showState()
{
    {
        const QSignalBlocker quiet(m_destination);
        m_destination->setCurrentIndex(m_state.destination());
    }
    showPopup(m_group, m_state.groupPopup());
    showPopup(m_expenseCategory, m_state.expenseCategoryPopup());
    showPopup(m_expensePayment, m_state.expensePaymentPopup());
    showPopup(m_incomeCategory, m_state.incomeCategoryPopup());
    showPopup(m_incomePayment, m_state.incomePaymentPopup());
    showPopup(m_bankCategory, m_state.bankCategoryPopup());
    showPopup(m_date, m_state.datePopup());
    showPopup(m_item, m_state.itemPopup());
    showPopup(m_amount, m_state.amountPopup());
    showPopup(m_tax, m_state.taxPopup());
    {
        // toggled is sent for setChecked() too, so without the blockers showing a tick would write
        // it back into the state.
        const QSignalBlocker quietTax(m_taxBox);
        const QSignalBlocker quietCase(m_titleCase);
        m_taxBox->setChecked(m_state.calculateTax());
        m_titleCase->setChecked(m_state.titleCase());
    }
    // Hiding a form row hides its label with it. Rows out of sight were filled above all the same,
    // so they are up to date when they appear.
    m_form->setRowVisible(m_expenseCategory, m_state.expenseCategoryShown());
    m_form->setRowVisible(m_expensePayment, m_state.expensePaymentShown());
    m_form->setRowVisible(m_taxBox, m_state.taxBoxShown());
    m_form->setRowVisible(m_incomeCategory, m_state.incomeRowShown());
    m_form->setRowVisible(m_incomePayment, m_state.incomeRowShown());
    m_form->setRowVisible(m_bankCategory, m_state.bankRowShown());
    m_form->setRowVisible(m_columnsLine, m_state.columnsShown());
    for (QComboBox *column : {m_date, m_item, m_amount})
        m_form->setRowVisible(column, m_state.columnsShown());
    // The tax column has a condition of its own and can be hidden while the other three are shown.
    m_form->setRowVisible(m_tax, m_state.taxColumnShown());
    m_preview->setVisible(m_state.previewShown());
    m_ok->setEnabled(m_state.okEnabled());
    m_reasonLine->setStateReason(m_state.okReason());
    // Must follow the changes of visibility, because the size hint it reads depends on the rows on
    // show.
    growToShowAll();
}

void ImportOptionsDialog::growToShowAll()
{
    // The first showState() runs in the constructor, before the dialog is on screen and has a
    // frame to measure.
    if (!isVisible())
        return;
    // Rows that appear take room of their own, not the preview's: the dialog
    // grows (as far as the screen allows), so the preview keeps its rows.
    int wanted = sizeHint().height();
    // The height set below excludes the window frame, so the frame is taken off the screen's room.
    // With 1000 available and a frame of 30, a wish for 1100 is cut to 970.
    if (const QScreen *shown = screen())
        wanted = qMin(wanted,
                      shown->availableGeometry().height()
                          - (frameGeometry().height() - geometry().height()));
    // The dialog only grows: when rows disappear it keeps its height, and its width is left alone.
    if (wanted > height())
        resize(width(), wanted);
}

void ImportOptionsDialog::accept()
{
    m_state.pressOk();
    // The state decides whether OK ends the dialog; as long as it is not closed, the dialog stays
    // open.
    if (m_state.isClosed())
        QDialog::accept();
}

void ImportOptionsDialog::reject()
{
    // The Cancel button, Escape and the close box all come through here, so the state hears of
    // each as a cancel.
    m_state.pressCancel();
    QDialog::reject();
}
