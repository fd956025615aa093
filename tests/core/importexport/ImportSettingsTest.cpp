/*
 * Checks the list of 22 texts that carries an import dialog's answers, and the accessors that turn
 * one entry into a destination, a column index or a flag. Each test writes an entry as text or
 * flag and reads it back through the matching accessor, which ties the stored spelling to its
 * meaning.
 */
#include "core/importexport/ImportSettings.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ImportSettings, AnEmptyArrayIsACancelledDialog)
{
    EXPECT_TRUE(ImportSettings().isCancelled());
    EXPECT_FALSE(ImportSettings::blank().isCancelled());
    EXPECT_EQ(ImportSettings::blank().texts().size(), 22);
    // An entry of the empty array reads as empty text, so callers may ask before checking for a
    // cancel.
    EXPECT_EQ(ImportSettings().text(ImportSettings::TitleCase), QString());
}

TEST(ImportSettings, DestinationCodes)
{
    ImportSettings settings;
    const std::pair<const char *, ImportDestination> codes[] = {
        {"0", ImportDestination::BankAccounts}, {"1", ImportDestination::ExpensesIncome},
        {"2", ImportDestination::All},          {"3", ImportDestination::FileCategories},
        {"", ImportDestination::None},          {"7", ImportDestination::None}};
    for (const auto &[code, destination] : codes) {
        settings.setText(ImportSettings::Destination, QString::fromLatin1(code));
        EXPECT_EQ(settings.destination(), destination) << code;
    }
    // The object began as the empty, cancelled array; setText has to grow it to the full 22
    // entries.
    EXPECT_EQ(settings.texts().size(), 22);
}

TEST(ImportSettings, ColumnEntriesGiveFieldIndexes)
{
    ImportSettings settings;
    // The text counts columns from 1 and the index from 0, so "Column 3" gives 2. Zero, an
    // out-of-range number and any other wording give -1.
    const std::pair<QString, int> entries[] = {{u"Column 1"_s, 0},
                                               {u"Column 3"_s, 2},
                                               {u"column 12"_s, 11},
                                               {ImportSettings::columnEntry(4), 3},
                                               {u""_s, -1},
                                               {u"Column 0"_s, -1},
                                               {u"Calculate Tax"_s, -1},
                                               {u"Column -99999999999"_s, -1}};
    for (const auto &[entry, index] : entries) {
        settings.setText(ImportSettings::DateColumn, entry);
        EXPECT_EQ(settings.columnIndex(ImportSettings::DateColumn), index) << entry.toStdString();
    }
}

TEST(ImportSettings, FlagsAreTrueInAnyLetterCase)
{
    ImportSettings settings;
    settings.setText(ImportSettings::TitleCase, u"TRUE"_s);
    EXPECT_TRUE(settings.flag(ImportSettings::TitleCase));
    settings.setFlag(ImportSettings::TitleCase, false);
    EXPECT_EQ(settings.text(ImportSettings::TitleCase), u"false"_s);
    // CalculateTax was never written here: an empty entry is a false flag.
    EXPECT_FALSE(settings.flag(ImportSettings::CalculateTax));
}

} // namespace
