/*
 * Turns an import batch into plain text that can be compared exactly, and turns text into the
 * settings an import takes. dump() walks the lists of an ImportData in a fixed order and calls
 * reasonName() for each refusal, so both shape the format expected files are written in.
 * settingsFrom() goes the other way: it looks each name up in one table and uses the position
 * found there as the settings index. Nothing is kept between calls.
 */
#include "ImportDump.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ImportDump {

namespace {

// Writes one line per group, such as EXPENSE [Home] [Food | Rent]. A group without categories
// still gets its line, ending in [].
void dumpGroups(QStringList &out, const char *label, const QList<CategoryGroup> &groups)
{
    for (const CategoryGroup &group : groups) {
        out << QString::fromLatin1(label) + u" ["_s + group.Group + u"] "_s
                + group.Categories.join(QStringLiteral(" | "));
    }
}

// A name's position is its ImportSettings::Index, because settingsFrom() casts the offset found
// here: Group, at offset 1, sets index 1.
const char *const kIndexNames[] = {"Destination",
                                   "Group",
                                   "ExpenseCategory",
                                   "ExpensePayment",
                                   "CalculateTax",
                                   "IncomeCategory",
                                   "IncomePayment",
                                   "BankCategory",
                                   "DateColumn",
                                   "ItemColumn",
                                   "AmountColumn",
                                   "TaxColumn",
                                   "NewExpenseCategory",
                                   "NewIncomeCategory",
                                   "NewBankCategory",
                                   "NewExpensePayment",
                                   "NewIncomePayment",
                                   "NewGroup",
                                   "NewExpenseCategoryGroup",
                                   "NewIncomeCategoryGroup",
                                   "NewBankCategoryGroup",
                                   "TitleCase"};
// Catches a missing or extra name, but not two names that have changed places; their order has to
// be kept by hand.
static_assert(std::size(kIndexNames) == ImportSettings::Count);

} // namespace

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// newly added reason; a value without a case shows as "?".
QString reasonName(ImportRefusalReason reason)
{
    switch (reason) {
    case ImportRefusalReason::MissingField:
        return QStringLiteral("MissingField");
    case ImportRefusalReason::BadDate:
        return QStringLiteral("BadDate");
    case ImportRefusalReason::DateOutOfRange:
        return QStringLiteral("DateOutOfRange");
    case ImportRefusalReason::BadAmount:
        return QStringLiteral("BadAmount");
    case ImportRefusalReason::BadTax:
        return QStringLiteral("BadTax");
    case ImportRefusalReason::BadName:
        return QStringLiteral("BadName");
    case ImportRefusalReason::ReservedName:
        return QStringLiteral("ReservedName");
    case ImportRefusalReason::BadScheduledItem:
        return QStringLiteral("BadScheduledItem");
    case ImportRefusalReason::DuplicateScheduledItem:
        return QStringLiteral("DuplicateScheduledItem");
    case ImportRefusalReason::Investment:
        return QStringLiteral("Investment");
    case ImportRefusalReason::UnendedRecord:
        return QStringLiteral("UnendedRecord");
    case ImportRefusalReason::TooManyFields:
        return QStringLiteral("TooManyFields");
    case ImportRefusalReason::LongField:
        return QStringLiteral("LongField");
    case ImportRefusalReason::UnclosedQuote:
        return QStringLiteral("UnclosedQuote");
    case ImportRefusalReason::BadGrouping:
        return QStringLiteral("BadGrouping");
    case ImportRefusalReason::AboveHeader:
        return QStringLiteral("AboveHeader");
    }
    return QStringLiteral("?");
}

// The order of the blocks is part of the compared text. Empty lists print nothing, while the
// CLEANED count is printed even when it is 0.
QString dump(const ImportData &data)
{
    QStringList out;
    for (const QString &line : data.DataArray)
        out << u"LINE "_s + line;
    dumpGroups(out, "EXPENSE", data.ExpenseCategory);
    dumpGroups(out, "INCOME", data.IncomeCategory);
    dumpGroups(out, "BANKCAT", data.BankCategory);
    for (const QString &group : data.Group)
        out << u"GROUP "_s + group;
    for (const QString &payment : data.Payment)
        out << u"PAYMENT "_s + payment;
    for (const QString &item : data.ScheduledItem)
        out << u"AUTO "_s + item;
    for (const QString &line : data.UnallocatedData)
        out << u"UNALLOCATED "_s + line;
    for (const ImportRefusal &refusal : data.refusals)
        out << u"REFUSED "_s + QString::number(refusal.position) + u' '
                + reasonName(refusal.reason);
    out << u"CLEANED "_s + QString::number(data.cleanedTexts);
    if (data.assumedDateOrder)
        out << (*data.assumedDateOrder == DateOrder::DayFirst ? u"ASSUMED DayFirst"_s
                                                              : u"ASSUMED MonthFirst"_s);
    return out.join(u'\n') + u'\n';
}

// *taxRate is written only when a TaxRate line is present, so the caller's starting value serves
// as the default and must be set beforehand.
ImportSettings settingsFrom(const QString &text, double *taxRate)
{
    ImportSettings settings = ImportSettings::blank();
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // The first '=' splits the line, so a value may hold more of them: "Destination=1" gives
        // equals 11, name "Destination" and value "1". Without '=' the -1 is raised to 0 for the
        // name, which comes out empty and matches no entry.
        const qsizetype equals = line.indexOf(u'=');
        const QString name = line.first(qMax<qsizetype>(equals, 0));
        const QString value = line.sliced(equals + 1);
        if (name == u"TaxRate") {
            *taxRate = value.toDouble();
            continue;
        }
        const auto *found =
            std::find_if(std::begin(kIndexNames), std::end(kIndexNames),
                         [&](const char *n) { return name == QLatin1StringView(n); });
        // Has to be an EXPECT, since the fatal ASSERT forms cannot be used in a function that
        // returns a value. The test fails but goes on, so the check below keeps the end pointer
        // from becoming an index.
        EXPECT_NE(found, std::end(kIndexNames)) << "unknown setting " << line.toStdString();
        if (found != std::end(kIndexNames))
            settings.setText(ImportSettings::Index(found - std::begin(kIndexNames)), value);
    }
    return settings;
}

} // namespace ImportDump
