#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// Where the transactions of a statement file go (settings index 0).
enum class ImportDestination {
    None, // no destination chosen (the program's own documents need none)
    BankAccounts, // "0"
    ExpensesIncome, // "1"
    All, // "2": bank accounts and expenses or income
    FileCategories, // "3": the categories a QIF file names
};

// The 22 texts the import options dialog answers with, read and written here
// only. An array without texts means the dialog was cancelled. Texts beyond
// the array read as empty, so a short array never fails.
class ImportSettings
{
public:
    enum Index {
        Destination,
        Group,
        ExpenseCategory,
        ExpensePayment,
        CalculateTax,
        IncomeCategory,
        IncomePayment,
        BankCategory,
        DateColumn,
        ItemColumn,
        AmountColumn,
        TaxColumn,
        NewExpenseCategory,
        NewIncomeCategory,
        NewBankCategory,
        NewExpensePayment,
        NewIncomePayment,
        NewGroup,
        NewExpenseCategoryGroup,
        NewIncomeCategoryGroup,
        NewBankCategoryGroup,
        TitleCase,
        Count
    };

    // Cancelled: no texts.
    ImportSettings() = default;
    explicit ImportSettings(QStringList texts) : m_texts(std::move(texts)) { }
    // The 22 empty texts an own-document import runs with.
    static ImportSettings blank();

    bool isCancelled() const { return m_texts.isEmpty(); }
    const QStringList &texts() const { return m_texts; }

    QString text(Index index) const { return m_texts.value(index); }
    // Grows a cancelled or short array to 22 texts first.
    void setText(Index index, const QString &text);
    // "true" in any letter case.
    bool flag(Index index) const;
    void setFlag(Index index, bool value);

    ImportDestination destination() const;
    // Whether the tax of money going out is calculated from the document's
    // rate: the flag of a statement file, or the "Calculate Tax" row of a
    // delimited file's tax popup.
    bool calculatesTax() const;

    // A column entry ("Column 3") as a field index counted from 0 (2); below 0
    // when the text names no column of 1 or more.
    int columnIndex(Index index) const;
    // The column entry of a column number counted from 1.
    static QString columnEntry(int number);
    // The most fields a delimited file's line may have: the options dialog
    // offers as many columns, and the reader refuses a longer line. A bank's
    // export has far fewer; a line of a million fields would only freeze the
    // dialog.
    static constexpr int kMaxColumns = 50;

private:
    QStringList m_texts;
};
