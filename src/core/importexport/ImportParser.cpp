#include "core/importexport/ImportAmount.h"
#include "core/importexport/ImportDates.h"
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportKind.h"
#include "core/importexport/ImportText.h"

#include "core/document/BudgetDates.h"
#include "core/document/NumberText.h"
#include "core/document/YearSummary.h"
#include "core/platform/ReportFailures.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ImportExportData {

namespace {

// text is taken, so that making its line ends one changes it in place.
std::optional<ImportData> readKind(ImportKind kind, QString text, const ImportSettings &settings,
                                   ProgressReport *progress)
{
    const bool titleCase = settings.flag(ImportSettings::TitleCase);
    switch (kind) {
    case ImportKind::OwnDocument:
        return ImportParser_FLK(ImportText::lines(text), progress);
    case ImportKind::CSV:
        return ImportParser_Delimited(text, settings, QStringLiteral(","), titleCase, progress);
    case ImportKind::Tab:
        return ImportParser_Delimited(text, settings, QStringLiteral("\t"), titleCase, progress);
    case ImportKind::QIF:
        return ImportParser_QIF(ImportText::unifyLineEnds(std::move(text)), titleCase, progress);
    case ImportKind::OFX:
    case ImportKind::OFC:
    case ImportKind::QFX:
        return ImportParser_OFX(ImportText::unifyLineEnds(std::move(text)), titleCase, progress);
    case ImportKind::None:
        break;
    }
    return ImportData();
}

// Makes the import lines of the reader's rows.
class LineMaker
{
public:
    LineMaker(ImportData &result, const ImportSettings &settings, double taxRate, ImportKind kind,
              const DateOrderQuestion &askDateOrder)
        : m_result(result), m_destination(settings.destination()),
          m_calculateTax(settings.calculatesTax()), m_taxShare(taxRate),
          m_source(ImportKinds::sourceCode(kind)),
          m_delimited(kind == ImportKind::CSV || kind == ImportKind::Tab),
          m_ownExport(m_delimited && result.ownExport),
          m_taxColumn(m_delimited && settings.columnIndex(ImportSettings::TaxColumn) >= 0),
          m_style(m_delimited ? fileStyle(result.RawData) : ImportAmount::Style::Ofx),
          m_group(settings.text(ImportSettings::Group)),
          m_bankCategory(settings.text(ImportSettings::BankCategory)),
          m_expenseCategory(settings.text(ImportSettings::ExpenseCategory)),
          m_incomeCategory(settings.text(ImportSettings::IncomeCategory)),
          m_expensePayment(settings.text(ImportSettings::ExpensePayment)),
          m_incomePayment(settings.text(ImportSettings::IncomePayment)),
          // The rows' date texts as they stand, without a list of their own.
          m_dates(
              result.RawData, [](const RawRows::Row row) { return row.at(1); }, result.ownExport,
              askDateOrder)
    {
        if (m_delimited)
            findHeader();
    }

    void add(RawRows::Row row);
    void addOwnExportLine(RawRows::Row row, QStringView asWritten);
    // The tax of the row's tax column, read with the amounts' number rules
    // and carried unsigned, as the amount is; nullopt, the row refused, when
    // it is no number.
    std::optional<QString> taxOf(RawRows::Row row);
    std::optional<DateOrder> assumedDateOrder() const { return m_dates.assumedOrder(); }
    bool dateOrderAnswered() const { return m_dates.answered(); }
    bool cancelled() const { return m_dates.cancelled(); }
    // The line of a delimited file's header; 0 when it has none.
    qsizetype headerLine() const { return m_headerLine; }

private:
    static ImportAmount::Style fileStyle(const RawRows &rows)
    {
        QList<QStringView> amounts;
        amounts.reserve(rows.size());
        for (const RawRows::Row row : rows)
            amounts.append(row.at(3));
        return ImportAmount::fileStyle(amounts);
    }

    // The nine fields joined by commas, in one string made at its final size.
    QString line(QStringView tag, RawRows::Row row, QStringView category, QStringView amount,
                 QStringView tax, QStringView payment) const
    {
        const std::array<QStringView, 9> fields {tag, m_date,  category, row.at(2), amount,
                                                 tax, m_group, payment,  m_source};
        qsizetype size = fields.size() - 1;
        for (const QStringView field : fields)
            size += field.size();
        QString text(size, Qt::Uninitialized);
        QChar *out = text.data();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                *out++ = u',';
            out = std::copy(fields[i].begin(), fields[i].end(), out);
        }
        return text;
    }

    ImportData &m_result;
    ImportDestination m_destination;
    bool m_calculateTax;
    NumberText::TaxShare m_taxShare;
    QString m_source;
    bool m_delimited;
    bool m_ownExport; // the program's own delimited export, whose rows name their lists
    bool m_taxColumn; // the tax is read from a column of the file
    ImportAmount::Style m_style;
    QString m_group;
    QString m_bankCategory;
    QString m_expenseCategory;
    QString m_incomeCategory;
    QString m_expensePayment;
    QString m_incomePayment;
    ImportDates m_dates;
    QString m_date; // of the row being made, as yyyy-MM-dd
    ImportDates::IsoTexts m_dateTexts;
    qsizetype m_headerLine = 0;

    // A table's header names the date, item and amount columns and holds
    // neither a date nor an amount in theirs. It is the last such line before
    // the first transaction: a preamble (account, period) may stand above it,
    // whose lines may look alike.
    void findHeader()
    {
        for (const RawRows::Row row : std::as_const(m_result.RawData)) {
            if (row.at(1).isEmpty() || row.at(2).isEmpty() || row.at(3).isEmpty())
                continue;
            const bool dated = m_dates.read(row.at(1)).isValid();
            const bool amounted = ImportAmount::parse(row.at(3), m_style).has_value();
            if (dated && amounted)
                return;
            if (!dated && !amounted)
                m_headerLine = row.position();
        }
    }
};

void LineMaker::add(const RawRows::Row row)
{
    const QStringView dateText = row.at(1);
    const QStringView item = row.at(2);
    const QStringView amountText = row.at(3);
    if (dateText.isEmpty() && item.isEmpty() && amountText.isEmpty())
        return;
    if (row.position() <= m_headerLine) {
        if (row.position() < m_headerLine)
            m_result.refuse(row.position(), ImportRefusalReason::AboveHeader);
        return;
    }
    if (dateText.isEmpty() || item.isEmpty() || amountText.isEmpty()) {
        m_result.refuse(row.position(), ImportRefusalReason::MissingField);
        return;
    }
    const QDate date = m_dates.read(dateText);
    // A reader that read the amount itself gives it with its plain text.
    ImportRefusalReason amountFault = ImportRefusalReason::BadAmount;
    const std::optional<qint64> amount =
        row.amount() ? row.amount() : ImportAmount::parse(amountText, m_style, &amountFault);
    if (!date.isValid()) {
        m_result.refuse(row.position(), ImportRefusalReason::BadDate);
        return;
    }
    if (!BudgetDates::holds(date)) {
        m_result.refuse(row.position(), ImportRefusalReason::DateOutOfRange);
        return;
    }
    if (!amount) {
        m_result.refuse(row.position(), amountFault);
        return;
    }
    // The date goes on in a form every locale reads the same way.
    m_date = m_dateTexts.of(date);
    // A plain text that means what it reads as plainly is carried as written.
    const bool asWritten = row.amount()
        || (ImportAmount::isPlain(amountText)
            && NumberText::leadingTenThousandths(amountText) == *amount);
    const QString formatted = asWritten ? QString() : NumberText::formatTenThousandths(*amount);
    const QStringView signedAmount = asWritten ? amountText : QStringView(formatted);
    const bool goingOut = *amount < 0;
    // Expense lines carry the amount without its sign.
    const QString unsignedAmount =
        goingOut ? NumberText::formatTenThousandths(qAbs(*amount)) : QString();
    QString tax;
    const bool expenseLine = goingOut
        && (m_destination == ImportDestination::ExpensesIncome
            || m_destination == ImportDestination::All);
    if (expenseLine && m_taxColumn) {
        const std::optional<QString> taken = taxOf(row);
        if (!taken)
            return;
        tax = *taken;
    } else if (goingOut && m_calculateTax) {
        tax = m_taxShare.textOf(-*amount);
    }

    if (m_destination == ImportDestination::FileCategories) {
        // The file's lists name the entry's list: money coming in to an
        // expense category is a refund, a negative expense; income and bank
        // accounts keep the sign they have.
        const QStringView tag = row.at(5);
        const bool expense = tag.compare(u"EXP", Qt::CaseInsensitive) == 0;
        const bool bank = tag.compare(u"BANK", Qt::CaseInsensitive) == 0;
        const QString expenseAmount =
            expense ? NumberText::formatTenThousandths(-*amount) : QString();
        m_result.DataArray.append(
            line(tag, row, row.at(0), expense ? QStringView(expenseAmount) : signedAmount,
                 bank ? QString() : tax, bank ? QString() : m_expensePayment));
        return;
    }
    if (m_ownExport && m_destination == ImportDestination::All
        && YearSummary::listOfTag(row.at(5).toString()) >= 0) {
        addOwnExportLine(row, signedAmount);
        return;
    }
    if (m_destination != ImportDestination::ExpensesIncome)
        m_result.DataArray.append(line(u"BANK", row, m_bankCategory, signedAmount, {}, {}));
    if (m_destination == ImportDestination::ExpensesIncome
        || m_destination == ImportDestination::All) {
        if (goingOut)
            m_result.DataArray.append(
                line(u"EXP", row, m_expenseCategory, unsignedAmount, tax, m_expensePayment));
        else
            m_result.DataArray.append(
                line(u"INC", row, m_incomeCategory, signedAmount, {}, m_incomePayment));
    }
}

std::optional<QString> LineMaker::taxOf(const RawRows::Row row)
{
    const QStringView taxText = row.at(6);
    if (taxText.isEmpty())
        return QString();
    const std::optional<qint64> value = ImportAmount::parse(taxText, m_style);
    if (!value) {
        m_result.refuse(row.position(), ImportRefusalReason::BadTax);
        return std::nullopt;
    }
    return NumberText::formatTenThousandths(qAbs(*value));
}

// A row of the program's own delimited export, with every list chosen: its
// list column names the entry's list, and it goes back into that list with
// its amount as held (an expense's amount is money going out, a negative one
// a refund).
void LineMaker::addOwnExportLine(const RawRows::Row row, const QStringView asWritten)
{
    const int list = YearSummary::listOfTag(row.at(5).toString());
    if (list == 1) {
        m_result.DataArray.append(
            line(u"INC", row, m_incomeCategory, asWritten, {}, m_incomePayment));
        return;
    }
    if (list == 2) {
        m_result.DataArray.append(line(u"BANK", row, m_bankCategory, asWritten, {}, {}));
        return;
    }
    const std::optional<QString> tax = m_taxColumn ? taxOf(row) : QString();
    if (!tax)
        return;
    m_result.DataArray.append(
        line(u"EXP", row, m_expenseCategory, asWritten, *tax, m_expensePayment));
}

} // namespace

std::optional<ImportData> ImportParser(const QString &fileName, const QByteArray &bytes,
                                       const ImportSettings &settings, double taxRate,
                                       ProgressReport *progress,
                                       const DateOrderQuestion &askDateOrder)
{
    const ImportKind kind = ImportKinds::ofFile(fileName);
    if (kind == ImportKind::None)
        return ImportData();
    ImportText::DecodedText decoded = ImportText::decodeTelling(bytes);
    std::optional<ImportData> result = readKind(kind, std::move(decoded.text), settings, progress);
    if (!result) {
        Failures::report(QStringLiteral("ImportParser Method"),
                         std::runtime_error("the file's reader gave no result"), QString(), 1);
        return std::nullopt;
    }
    result->brokenLines = std::move(decoded.brokenLines);
    if (kind == ImportKind::QIF && settings.destination() == ImportDestination::FileCategories) {
        const QString group = settings.text(ImportSettings::Group);
        result->ExpenseCategory.first().Group = group;
        result->IncomeCategory.first().Group = group;
        for (CategoryGroup &accounts : result->BankCategory)
            accounts.Group = group;
    } else if (kind == ImportKind::QIF) {
        // The file's accounts are bank-account categories only where its
        // categories are taken.
        result->BankCategory.clear();
    }
    LineMaker lines(*result, settings, taxRate, kind, askDateOrder);
    if (lines.cancelled()) {
        result->RawData.clear();
        result->dateOrderCancelled = true;
        return result;
    }
    // Bank accounts together with expenses or income take two lines a row.
    const qsizetype linesPerRow = settings.destination() == ImportDestination::All ? 2 : 1;
    result->DataArray.reserve(result->DataArray.size() + linesPerRow * result->RawData.size());
    result->RawData.drain([&lines](const RawRows::Row row) { lines.add(row); });
    result->assumedDateOrder = lines.assumedDateOrder();
    result->dateOrderAnswered = lines.dateOrderAnswered();
    // What the reader refused above the header is no transaction either.
    for (ImportRefusal &refusal : result->refusals) {
        if (refusal.position < lines.headerLine())
            refusal.reason = ImportRefusalReason::AboveHeader;
    }
    // Reader and front end refuse in turn; the user reads them in file order.
    std::stable_sort(
        result->refusals.begin(), result->refusals.end(),
        [](const ImportRefusal &a, const ImportRefusal &b) { return a.position < b.position; });
    return result;
}

} // namespace ImportExportData
