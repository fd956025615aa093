/*
 * Keeps the state of the import options dialog, apart from any window, and turns it into an
 * ImportSettings answer. Setup builds the dialog, lets the prompter run it and returns what
 * pressOk stored. Each choose method checks the row, updates its popup and has Validate decide
 * again whether OK may be pressed; a change of group also refills the three category popups. Names
 * the user adds are held in the dialog and handed over with the answer, not written to the
 * document here. Once the dialog is closed, further choices are ignored.
 */
#include "core/importexport/ImportSetup.h"

#include "core/importexport/DelimitedFields.h"
#include "core/importexport/ExportWriters.h"

#include "core/document/Document.h"
#include "core/document/ListKind.h"
#include "core/document/WorkingQueries.h"
#include "core/groups/AddRows.h"
#include "core/groups/NameDialogAnswer.h"
#include "core/groups/NameDialogState.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/MissingChoices.h"

#include <algorithm>

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The sort is stable, so names that differ only in letter case keep the order they came in.
void sortNames(QStringList &names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

QStringList namesOf(const Document &doc, const char *kind, const QString &group = QString(),
                    const QString &type = QString())
{
    // Without an open database the popups simply start with no names, leaving their add row.
    if (!doc.db)
        return {};
    return WorkingQueries::Generate_GroupCatPayArray(QLatin1String(kind), doc.db->database(), group,
                                                     type, QString());
}

// The working database's spelling of each category kind.
QString typeOf(int kind)
{
    return ListKinds::categoryType(kind);
}

} // namespace

// The add row always comes last, so row numbers below names.size() are real names. Every chosen
// index counts in this list.
QStringList ImportSetup::Popup::rows() const
{
    QStringList all = names;
    if (!addRow.isEmpty())
        all.append(addRow);
    return all;
}

QString ImportSetup::Popup::text() const
{
    // value() gives an empty text for -1, so a popup without a choice needs no check by its
    // callers.
    return rows().value(chosen);
}

// An empty addRow means that a new name was already made or that the popup never had such a row;
// then no choice counts as asking for a new name.
bool ImportSetup::Popup::addRowChosen() const
{
    // A name spelt like the add row asks for a new name too.
    return chosen >= 0 && sameText(text(), addRow) && !addRow.isEmpty();
}

// The dialog lives on the stack of this call, so the prompter must be finished with it when
// runImportOptions returns. The empty ImportSettings handed to reportFailures reads as cancelled.
ImportSettings ImportSetup::Setup(const QString &heading, const QStringList &previewLines,
                                  QObject *parent, const Document &doc)
{
    return reportFailures(QStringLiteral("Setup Method in ImportSetup"), 1, ImportSettings(), [&] {
        ImportSetup dialog(heading, previewLines, doc);
        dialog.setParentWindow(parent);
        Prompter::current().runImportOptions(dialog);
        // Whatever ended the showing without OK is Cancel.
        if (!dialog.isClosed())
            dialog.closeBox();
        return dialog.ReturnArray();
    });
}

ImportSetup::ImportSetup(const QString &heading, const QStringList &previewLines,
                         const Document &doc)
    : m_doc(doc), m_heading(heading), m_family(familyOf(heading))
{
    // The row number itself becomes the Destination text, which ImportSettings::destination reads
    // as "0", "1" and "2". The rows must therefore keep this order.
    m_destinationRows = {App_Locales::kLabelBank(), App_Locales::kLabelExpInc(),
                         App_Locales::kLabelExpIncBank()};
    // Categories belong to a group, so these popups and the payments stay locked until
    // groupChanged unlocks them.
    for (Popup &popup : m_categories)
        popup.enabled = false;
    for (Popup &popup : m_payments)
        popup.enabled = false;
    // Needs m_destinationRows to be filled already, since a row outside the list would be turned
    // into -1.
    chooseDestination(BankAccounts);
    // Only a QIF heading gets the fourth row, code "3". For other kinds, choosing row 3 falls
    // outside the list and leaves no destination.
    if (heading.left(3).compare(u"QIF", Qt::CaseInsensitive) == 0)
        m_destinationRows.append(App_Locales::kLabelImportCategoriesFromFile());
    if (m_family == Family::Delimited)
        makePreview(previewLines);

    TempGroup = namesOf(doc, "Group");
    TempPayment = namesOf(doc, "Payments");
    // A document with a single group gets it chosen at once; with several, the user has to pick.
    fill(m_group, TempGroup, AddRows::group(),
         TempGroup.size() == 1 ? TempGroup.first() : QString());
    // fill sets the choice without any follow-up, so the categories are loaded and the popups
    // unlocked here, as if the user had picked the group.
    if (m_group.chosen >= 0)
        groupChanged();
    for (Popup &popup : m_payments)
        fill(popup, TempPayment, AddRows::payment(),
             TempPayment.size() == 1 ? TempPayment.first() : QString());
    // Has to come last: the payments were filled after groupChanged, and a payment chosen by
    // default must count towards OK.
    Validate();
}

// Only the first three characters decide, in any letter case, so "csv" and "CSV" at the start of a
// heading are the same family.
ImportSetup::Family ImportSetup::familyOf(const QString &heading)
{
    const QString kind = heading.left(3);
    for (const char *statement : {"QIF", "OFX", "OFC", "QFX"}) {
        if (sameText(kind, QLatin1String(statement)))
            return Family::Statement;
    }
    if (sameText(kind, QStringLiteral("CSV")) || sameText(kind, QStringLiteral("Tab")))
        return Family::Delimited;
    return Family::Other;
}

QString ImportSetup::label(ImportSettings::Index index)
{
    QString text;
    switch (index) {
    case ImportSettings::Destination:
        text = App_Locales::kLabelDestinatation();
        break;
    case ImportSettings::Group:
        text = App_Locales::kLabelGroup();
        break;
    case ImportSettings::ExpenseCategory:
        text = App_Locales::kLabelExpenseCat();
        break;
    // Both payment rows show the same label. Validate names them by separate texts instead, so
    // that its reason tells which one is missing.
    case ImportSettings::ExpensePayment:
    case ImportSettings::IncomePayment:
        text = App_Locales::kLabelPayment();
        break;
    case ImportSettings::IncomeCategory:
        text = App_Locales::kLabelIncomeCat();
        break;
    case ImportSettings::BankCategory:
        text = App_Locales::kLabelBankCat();
        break;
    case ImportSettings::DateColumn:
        text = App_Locales::kLabelDate();
        break;
    case ImportSettings::ItemColumn:
        text = Locales::kLabelName();
        break;
    case ImportSettings::AmountColumn:
        text = App_Locales::kLabelAmount();
        break;
    case ImportSettings::TaxColumn:
        text = App_Locales::kLabelTax();
        break;
    default:
        // An index without a row of its own gets an empty text, without the colon.
        return {};
    }
    return text + u':';
}

bool ImportSetup::expenseCategoryShown() const
{
    return m_destination == ExpensesIncome || m_destination == All;
}

// Wider than the expense category: categories named by the file replace that popup, but a payment
// still has to be chosen. Validate asks for it under the same condition.
bool ImportSetup::expensePaymentShown() const
{
    return expenseCategoryShown() || m_destination == FileCategories;
}

bool ImportSetup::incomeRowShown() const
{
    return expenseCategoryShown();
}

bool ImportSetup::bankRowShown() const
{
    return m_destination == BankAccounts || m_destination == All;
}

bool ImportSetup::taxBoxShown() const
{
    return m_family == Family::Statement && m_destination != BankAccounts;
}

void ImportSetup::makePreview(const QStringList &lines)
{
    const QString separator = sameText(m_heading.left(3), QStringLiteral("Tab"))
        ? QStringLiteral("\t")
        : QStringLiteral(",");
    // The preview costs what it shows: at most as many columns as a line may
    // have, each cell cut to what a column shows, whatever the line holds.
    for (const QString &line : lines) {
        QStringList fields;
        DelimitedFields walker(line, separator);
        // The size is tested before next() is called, so a line of 60 fields is read only as far
        // as its 50th.
        for (DelimitedFields::Field field;
             fields.size() < ImportSettings::kMaxColumns && walker.next(field);)
            fields.append(field.text(kPreviewCellLength));
        // The widest line decides how many columns are offered: lines of 3 and 5 fields give
        // Column 1 to Column 5. The shorter line keeps its 3 cells, so a row of m_preview may have
        // fewer cells than m_previewColumns.
        m_previewColumns = std::max(m_previewColumns, int(fields.size()));
        m_preview.append(fields);
    }
    QStringList columns;
    for (int j = 1; j <= m_previewColumns; ++j)
        columns.append(ImportSettings::columnEntry(j));
    // Date, item and amount share the same list, while tax gets one more row.
    for (int c = 0; c < 3; ++c)
        m_columns[std::size_t(c)].names = columns;
    // The calculate row shifts the tax popup by one: Column 1 is row 1 here but row 0 in the
    // others. The answer carries the text of the row, not its number, so the shift does not reach
    // ImportSettings::columnIndex.
    m_columns[3].names = QStringList {App_Locales::kLabelCalculateTax()} + columns;
    if (!lines.isEmpty()
        && ImportExportData::OwnExport::isDelimitedHeader(lines.first(), separator))
        m_note = Locales::TextReplace(App_Locales::kImportOwnExportNote(),
                                      App_Locales::kLabelExpIncBank());
}

// The choice is handed over as text and looked up again, because row numbers move when a name is
// added and the list sorted. A text that is not among the rows leaves nothing chosen. Whether the
// popup is enabled is not touched.
void ImportSetup::fill(Popup &popup, QStringList names, const QString &addRow,
                       const QString &choose)
{
    popup.names = std::move(names);
    popup.addRow = addRow;
    popup.chosen = choose.isEmpty() ? -1 : rowOf(popup, choose);
}

// The add row is searched as well, and the first match wins.
int ImportSetup::rowOf(const Popup &popup, const QString &text)
{
    const QStringList rows = popup.rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (sameText(rows.at(i), text))
            return i;
    }
    return -1;
}

void ImportSetup::chooseDestination(int row)
{
    if (m_closed)
        return;
    // A row outside the list becomes -1, which Validate reports as a missing destination.
    m_destination = row >= 0 && row < m_destinationRows.size() ? row : -1;
    Validate();
}

void ImportSetup::chooseGroup(int row)
{
    if (m_closed)
        return;
    m_group.chosen = row >= 0 && row < m_group.rows().size() ? row : -1;
    if (m_group.addRowChosen()) {
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            NameDialogState::Setup(NameDialogState::Design::Plain, NameDialogState::AddGroup, 0,
                                   QString(), TempGroup, m_doc, QString()));
        if (answer.code() == NameDialogAnswer::Code::Accepted) {
            TempGroup.append(answer.name());
            sortNames(TempGroup);
            // At most one new group: the add row goes.
            fill(m_group, TempGroup, QString(), answer.name());
            // Remembered because UpdateCategoryMenu must not look up the categories of a group the
            // database does not know yet.
            m_newGroup = answer.name();
        } else {
            // Closed without an answer is a Cancel too: the add row is no name.
            m_group.chosen = -1;
        }
    }
    // Runs after a cancelled name dialog as well, so that the categories of the group chosen
    // before do not stay in the popups.
    groupChanged();
}

// Passes no name to choose, so earlier category choices are dropped: a category of the old group
// need not exist in the new one. Only a popup left with a single name gets it chosen again.
void ImportSetup::groupChanged()
{
    for (int kind = 0; kind < 3; ++kind)
        UpdateCategoryMenu(QString(), kind);
    for (Popup &popup : m_categories)
        popup.enabled = true;
    for (Popup &popup : m_payments)
        popup.enabled = true;
    Validate();
}

// Rebuilds one category popup from the database and the category added in this dialog, if there is
// one. It reads m_group and m_newCategories, so both must be up to date before the call.
void ImportSetup::UpdateCategoryMenu(const QString &choose, int kind)
{
    const NewCategory &pending = m_newCategories[std::size_t(kind)];
    const QString group = m_group.text();
    QStringList names;
    // A new group is not in the working database yet.
    if (m_newGroup != group)
        names = namesOf(m_doc, "Categories", group, typeOf(kind));
    QString addRow = AddRows::category();
    // An added category shows only under its own group, or under every group if it has none. With
    // "Fuel" added to "Car", the group "Car" lists Fuel and loses the add row; "Home" does not
    // list it and keeps the add row.
    if (!pending.name.isEmpty() && (pending.group.isEmpty() || sameText(pending.group, group))) {
        names.append(pending.name);
        sortNames(names);
        addRow.clear();
    }
    // A name asked for goes before the single one. The add row is not in names, so it is never
    // chosen by default.
    const QString chosen = !choose.isEmpty() ? choose
        : names.size() == 1                  ? names.first()
                                             : QString();
    fill(m_categories[std::size_t(kind)], names, addRow, chosen);
}

// kind is 0 for expense, 1 for income and 2 for bank, the same numbers typeOf takes and pressOk
// reads the answers by.
void ImportSetup::chooseCategory(int kind, int row)
{
    Popup &popup = m_categories[std::size_t(kind)];
    if (m_closed || !popup.enabled)
        return;
    popup.chosen = row >= 0 && row < popup.rows().size() ? row : -1;
    if (popup.addRowChosen()) {
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            NameDialogState::Setup(NameDialogState::Design::Plain, NameDialogState::AddCategory,
                                   kind, QString(), QStringList(), m_doc, m_group.text()));
        if (answer.code() == NameDialogAnswer::Code::Accepted) {
            // Stored before the popup is rebuilt, since UpdateCategoryMenu takes the new name from
            // here. Another category added later for the same kind replaces it.
            m_newCategories[std::size_t(kind)] = {answer.name(), answer.group()};
            UpdateCategoryMenu(answer.name(), kind);
        } else {
            popup.chosen = -1;
        }
    }
    Validate();
}

// kind is 0 for the expense payment and 1 for the income payment. Both popups list the same
// TempPayment, but each has its own choice and its own add row.
void ImportSetup::choosePayment(int kind, int row)
{
    Popup &popup = m_payments[std::size_t(kind)];
    if (m_closed || !popup.enabled)
        return;
    popup.chosen = row >= 0 && row < popup.rows().size() ? row : -1;
    if (popup.addRowChosen()) {
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            NameDialogState::Setup(NameDialogState::Design::Plain, NameDialogState::AddPayment, 0,
                                   QString(), TempPayment, m_doc, m_group.text()));
        if (answer.code() == NameDialogAnswer::Code::Accepted) {
            TempPayment.append(answer.name());
            sortNames(TempPayment);
            // This popup loses its add row, so each of the two can add one payment at most.
            fill(popup, TempPayment, QString(), answer.name());
            // The other popup lists it too, keeping its choice and its add row.
            Popup &other = m_payments[std::size_t(1 - kind)];
            // text() is read before fill replaces the names, so the other choice is found again by
            // name even if sorting has moved its row.
            fill(other, TempPayment, other.addRow, other.text());
            m_newPayments[std::size_t(kind)] = answer.name();
        } else {
            popup.chosen = -1;
        }
    }
    Validate();
}

// column is 0 for date, 1 for item, 2 for amount and 3 for tax. These popups do not depend on the
// group, so no lock is checked.
void ImportSetup::chooseColumn(int column, int row)
{
    if (m_closed)
        return;
    Popup &popup = m_columns[std::size_t(column)];
    popup.chosen = row >= 0 && row < popup.rows().size() ? row : -1;
    Validate();
}

// No validation follows, here or in setTitleCase: a flag is valid either way and cannot hold back
// OK.
void ImportSetup::setCalculateTax(bool on)
{
    if (!m_closed)
        m_calculateTax = on;
}

void ImportSetup::setTitleCase(bool on)
{
    if (!m_closed)
        m_titleCase = on;
}

// Works out m_okEnabled and m_okReason afresh from the whole state, so it can run after any change
// and in any order. A popup that the current destination does not need may stay empty.
void ImportSetup::Validate()
{
    using S = ImportSettings;
    // Each popup the destination and the kind need, in the order shown.
    MissingChoices missing;
    const auto need = [&missing](const Popup &popup, const QString &label) {
        missing.need(popup.chosen >= 0, label);
    };
    const bool expenses = m_destination == ExpensesIncome || m_destination == All;
    const bool bank = m_destination == BankAccounts || m_destination == All;
    if (m_destination < BankAccounts || m_destination > FileCategories)
        missing.need(false, label(S::Destination));
    need(m_group, label(S::Group));
    if (expenses)
        need(m_categories[0], label(S::ExpenseCategory));
    // Categories from the file still need a payment for the expenses, though no category popup.
    if (expenses || m_destination == FileCategories)
        need(m_payments[0], App_Locales::kLabelExpensePayment());
    if (expenses) {
        need(m_categories[1], label(S::IncomeCategory));
        need(m_payments[1], App_Locales::kLabelIncomePayment());
    }
    if (bank)
        need(m_categories[2], label(S::BankCategory));
    if (m_family != Family::Statement) {
        need(m_columns[0], label(S::DateColumn));
        need(m_columns[1], label(S::ItemColumn));
        need(m_columns[2], label(S::AmountColumn));
        // An import into bank accounts alone asks for no tax column.
        if (m_destination != BankAccounts)
            need(m_columns[3], label(S::TaxColumn));
    }
    m_okEnabled = missing.isEmpty();
    m_okReason = missing.reason();
}

// Does nothing while a needed choice is missing, so an answer stored here has passed Validate. It
// starts from blank() so that it holds all 22 texts, with those that do not apply left empty.
void ImportSetup::pressOk()
{
    if (m_closed || !m_okEnabled)
        return;
    using S = ImportSettings;
    ImportSettings answer = ImportSettings::blank();
    answer.setText(S::Destination, QString::number(m_destination));
    answer.setText(S::Group, m_group.text());
    answer.setText(S::ExpenseCategory, m_categories[0].text());
    answer.setText(S::ExpensePayment, m_payments[0].text());
    // Only statement files use this flag. For a delimited file the same wish is the calculate row
    // of the tax popup, and ImportSettings::calculatesTax accepts either.
    if (m_family == Family::Statement)
        answer.setFlag(S::CalculateTax, m_calculateTax);
    answer.setText(S::IncomeCategory, m_categories[1].text());
    answer.setText(S::IncomePayment, m_payments[1].text());
    answer.setText(S::BankCategory, m_categories[2].text());
    if (m_family == Family::Delimited) {
        answer.setText(S::DateColumn, m_columns[0].text());
        answer.setText(S::ItemColumn, m_columns[1].text());
        answer.setText(S::AmountColumn, m_columns[2].text());
        answer.setText(S::TaxColumn, m_columns[3].text());
    }
    // These carry the names added in the dialog, even one the user has since chosen away from, so
    // the texts above remain the actual choice.
    answer.setText(S::NewExpenseCategory, m_newCategories[0].name);
    answer.setText(S::NewIncomeCategory, m_newCategories[1].name);
    answer.setText(S::NewBankCategory, m_newCategories[2].name);
    answer.setText(S::NewExpensePayment, m_newPayments[0]);
    answer.setText(S::NewIncomePayment, m_newPayments[1]);
    answer.setText(S::NewGroup, m_newGroup);
    answer.setText(S::NewExpenseCategoryGroup, m_newCategories[0].group);
    answer.setText(S::NewIncomeCategoryGroup, m_newCategories[1].group);
    answer.setText(S::NewBankCategoryGroup, m_newCategories[2].group);
    answer.setFlag(S::TitleCase, m_titleCase);
    m_returnArray = answer;
    // From here on the choose methods and a second OK return at once, and the stored answer stays
    // as it is.
    m_closed = true;
}

// Stores no answer, unlike pressOk; it only closes the dialog to further input.
void ImportSetup::pressCancel()
{
    m_closed = true;
}
