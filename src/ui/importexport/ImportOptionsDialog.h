#pragma once

#include <QDialog>
#include <QHash>

class ImportSetup;
class ReasonLine;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// The import options dialog on screen: the heading, the destination, group,
// category and payment popups (a separator above each add row), the tax and
// title case check boxes, the column popups and the preview grid of a
// delimited file, each row shown as its ImportSetup says. It only shows that
// state and passes the user's acts to it, showing the state anew after each
// act (an add row opens the group, category and payment dialog from there).
// OK is enabled as the state says, a line under the rows saying why not; Escape and the close box
// close without an answer.
class ImportOptionsDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ImportOptionsDialog(ImportSetup &state, QWidget *parent = nullptr);

    void accept() override;
    void reject() override;

private:
    QComboBox *popup(const char *name, void (ImportSetup::*choose)(int));
    void chosen(QComboBox *combo, int index);
    void showState();
    void growToShowAll();

    ImportSetup &m_state;
    QFormLayout *m_form = nullptr;
    QComboBox *m_destination = nullptr;
    QComboBox *m_group = nullptr;
    QComboBox *m_expenseCategory = nullptr;
    QComboBox *m_expensePayment = nullptr;
    QComboBox *m_incomeCategory = nullptr;
    QComboBox *m_incomePayment = nullptr;
    QComboBox *m_bankCategory = nullptr;
    QComboBox *m_date = nullptr;
    QComboBox *m_item = nullptr;
    QComboBox *m_amount = nullptr;
    QComboBox *m_tax = nullptr;
    QCheckBox *m_taxBox = nullptr;
    QCheckBox *m_titleCase = nullptr;
    QFrame *m_columnsLine = nullptr;
    QTableWidget *m_preview = nullptr;
    ReasonLine *m_reasonLine = nullptr;
    QPushButton *m_ok = nullptr;
    QHash<QComboBox *, void (ImportSetup::*)(int)> m_choosers;
};
