#pragma once

#include "core/importexport/ImportSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Document;
class QObject;

// What the import options dialog knows and decides, without a window: the
// kind of file its heading names, the rows each destination shows, the
// preview of a delimited file, the group, category and payment popups with
// their add rows (a new name is asked for through the group, category and
// payment dialog), the column popups, the rule that enables OK and the 22
// settings OK answers with (ImportSettings). Callers use Setup; the ui dialog
// (reached through Prompter::runImportOptions) shows this state and passes
// the user's acts back; tests drive the same acts directly. One object serves
// one showing: it starts from the set-up and ends closed. The dialog changes
// nothing in the document: new names live in it and in its answer only.
class ImportSetup
{
public:
    enum class Family { Statement, Delimited, Other };
    enum Destination { BankAccounts, ExpensesIncome, All, FileCategories };

    // One popup: its name rows, then (below a separator when there are names)
    // its add row while it offers one; chosen indexes rows() (the add row is
    // the last), -1 for none.
    struct Popup
    {
        QStringList names;
        QString addRow; // empty: no add row
        int chosen = -1;
        bool enabled = true;

        QStringList rows() const;
        // The chosen row's text, "" for none.
        QString text() const;
        bool addRowChosen() const;
    };

    // A pending new category: its name and its group ("" every group).
    struct NewCategory
    {
        QString name;
        QString group;
    };

    // Sets a fresh dialog up for the heading ("CSV Import Options": its first
    // three letters name the kind) with the preview lines (delimited kinds
    // only) and the document's names, shows it through the installed
    // prompter (window-modal on parent when given) and returns its answer once
    // it has closed: the 22 settings after OK, none otherwise. A failure on
    // the way is reported ("Setup Method in ImportSetup") and answers as
    // Cancel does.
    static ImportSettings Setup(const QString &heading, const QStringList &previewLines,
                                QObject *parent, const Document &doc);

    // The set-up of Setup without showing anything.
    ImportSetup(const QString &heading, const QStringList &previewLines, const Document &doc);

    static Family familyOf(const QString &heading);

    QString heading() const { return m_heading; }
    Family family() const { return m_family; }
    QObject *parentWindow() const { return m_parent; }
    void setParentWindow(QObject *parent) { m_parent = parent; }

    // The labels, each with its ":".
    static QString label(ImportSettings::Index index);
    QStringList destinationRows() const { return m_destinationRows; }
    int destination() const { return m_destination; }
    const Popup &groupPopup() const { return m_group; }
    const Popup &expenseCategoryPopup() const { return m_categories[0]; }
    const Popup &incomeCategoryPopup() const { return m_categories[1]; }
    const Popup &bankCategoryPopup() const { return m_categories[2]; }
    const Popup &expensePaymentPopup() const { return m_payments[0]; }
    const Popup &incomePaymentPopup() const { return m_payments[1]; }
    const Popup &datePopup() const { return m_columns[0]; }
    const Popup &itemPopup() const { return m_columns[1]; }
    const Popup &amountPopup() const { return m_columns[2]; }
    const Popup &taxPopup() const { return m_columns[3]; }
    bool calculateTax() const { return m_calculateTax; }
    bool titleCase() const { return m_titleCase; }
    // The preview of a delimited file: one row of fields per line, at most
    // ImportSettings::kMaxColumns fields a row, each cut to kPreviewCellLength
    // characters.
    static constexpr qsizetype kPreviewCellLength = 100;
    const QList<QStringList> &previewRows() const { return m_preview; }
    int previewColumns() const { return m_previewColumns; }
    // What the dialog says of the file beside its destination: for the
    // program's own delimited export (its header row first), which
    // destination brings each entry back into its own list; "" otherwise.
    QString note() const { return m_note; }

    // Which rows the chosen destination and the kind show.
    bool expenseCategoryShown() const;
    bool expensePaymentShown() const;
    bool incomeRowShown() const;
    bool bankRowShown() const;
    bool taxBoxShown() const;
    bool columnsShown() const { return m_family != Family::Statement; }
    bool taxColumnShown() const { return columnsShown() && m_destination != BankAccounts; }
    bool previewShown() const { return columnsShown(); }
    bool okEnabled() const { return m_okEnabled; }
    // Why OK is disabled: the popups still to be set, named by their labels;
    // "" while it is enabled.
    QString okReason() const { return m_okReason; }
    bool isClosed() const { return m_closed; }

    // The user's acts; a row outside a popup's rows chooses none. Choosing a
    // popup's add row asks for the new name at once.
    void chooseDestination(int row);
    void chooseGroup(int row);
    void chooseExpenseCategory(int row) { chooseCategory(0, row); }
    void chooseIncomeCategory(int row) { chooseCategory(1, row); }
    void chooseBankCategory(int row) { chooseCategory(2, row); }
    void chooseExpensePayment(int row) { choosePayment(0, row); }
    void chooseIncomePayment(int row) { choosePayment(1, row); }
    void chooseDateColumn(int row) { chooseColumn(0, row); }
    void chooseItemColumn(int row) { chooseColumn(1, row); }
    void chooseAmountColumn(int row) { chooseColumn(2, row); }
    void chooseTaxColumn(int row) { chooseColumn(3, row); }
    // A name's row by its text (letter case ignored), -1 when none.
    static int rowOf(const Popup &popup, const QString &text);
    void setCalculateTax(bool on);
    void setTitleCase(bool on);
    // OK while enabled fills the answer and closes; Cancel and the close box
    // close without one.
    void pressOk();
    void pressCancel();
    void closeBox() { pressCancel(); }

    const ImportSettings &ReturnArray() const { return m_returnArray; }

    QString NewGroup() const { return m_newGroup; }
    QString NewExpensePayment() const { return m_newPayments[0]; }
    QString NewIncomePayment() const { return m_newPayments[1]; }
    NewCategory NewExpCategory() const { return m_newCategories[0]; }
    NewCategory NewIncCategory() const { return m_newCategories[1]; }
    NewCategory NewBankCategory() const { return m_newCategories[2]; }

private:
    void chooseCategory(int kind, int row);
    void choosePayment(int kind, int row);
    void chooseColumn(int column, int row);
    void groupChanged();
    void UpdateCategoryMenu(const QString &choose, int kind);
    void Validate();
    void makePreview(const QStringList &lines);
    // Fills a popup from names (sorted ignoring letter case when asked),
    // choosing the text given.
    static void fill(Popup &popup, QStringList names, const QString &addRow, const QString &choose);

    const Document &m_doc;
    QString m_heading;
    Family m_family;
    QObject *m_parent = nullptr;
    QStringList m_destinationRows;
    int m_destination = -1;
    Popup m_group;
    std::array<Popup, 3> m_categories; // expenses, income, bank accounts
    std::array<Popup, 2> m_payments; // expenses, income
    std::array<Popup, 4> m_columns; // date, item, amount, tax
    bool m_calculateTax = true;
    bool m_titleCase = false;
    QList<QStringList> m_preview;
    int m_previewColumns = 0;
    QString m_note;

    QStringList TempGroup;
    QStringList TempPayment;
    QString m_newGroup;
    std::array<QString, 2> m_newPayments;
    std::array<NewCategory, 3> m_newCategories;

    bool m_okEnabled = false;
    QString m_okReason;
    bool m_closed = false;
    ImportSettings m_returnArray;
};
