
/*
 * Checks the values behind the entry editor's fields: amounts, the day of a schedule and the list
 * of recent names. Amount text is read in a given locale into a whole number of ten-thousandths,
 * so 12+3 reads as 150000, or is refused with a message. That number is then formatted for
 * display, while storing and tax calculation go straight from typed text to result text. The last
 * test sends a large table of expressions through reading, formatting and reading again.
 */
#include "core/entryeditor/EditorAmounts.h"
#include "core/controls/MathEvaluator.h"
#include "core/entryeditor/RecentNames.h"
#include "core/entryeditor/ScheduleDay.h"
#include "core/texts/App_Locales.h"

#include "AmountExpressions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixed locales keep the results independent of the machine's settings. The two swap their marks:
// 1,234.50 here is 1.234,50 in the German one.
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale de(QLocale::German, QLocale::Germany);

struct StoredCase
{
    const char *typed;
    // Decides whether a minus survives: SignedPlain stores -3 as -3.00, Plain as 3.00.
    EditorAmounts::Pattern pattern;
    bool german;
    const char *stored; // nullptr: the text has no value and is never stored
};

class StoredAmounts : public testing::TestWithParam<StoredCase>
{
};

// The locale governs only how the text is read. The stored form has a point and no group marks in
// both, so a document does not depend on the locale it was typed in.
TEST_P(StoredAmounts, AreWrittenWithAPointAndTwoDecimals)
{
    const StoredCase &c = GetParam();
    const std::optional<QString> stored =
        EditorAmounts::storedText(QString::fromUtf8(c.typed), c.pattern, c.german ? de : us);
    if (c.stored == nullptr)
        EXPECT_EQ(stored, std::nullopt) << c.typed;
    else
        EXPECT_EQ(stored, QString::fromUtf8(c.stored)) << c.typed;
}

using P = EditorAmounts::Pattern;
// Halves round away from zero on both sides: 2.345 gives 2.35 and -2.345 gives -2.35. Values below
// one have no leading zero, and empty text counts as zero, not as an error. The last row is
// refused for its size, although its ten-thousandths would still fit a qint64.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredAmounts,
    testing::Values(StoredCase {"1.234,50", P::SignedPlain, true, "1234.50"},
                    StoredCase {"1,234.50", P::SignedPlain, false, "1234.50"},
                    StoredCase {"0,5", P::SignedPlain, true, ".50"},
                    StoredCase {"0.5", P::SignedPlain, false, ".50"},
                    StoredCase {"-3", P::SignedPlain, false, "-3.00"},
                    StoredCase {"-3", P::Plain, false, "3.00"}, // a tax keeps no sign
                    StoredCase {"", P::SignedPlain, false, ".00"},
                    StoredCase {"abc", P::SignedPlain, false, nullptr},
                    StoredCase {"12abc", P::SignedPlain, false, nullptr},
                    StoredCase {"-0.001", P::SignedPlain, false, ".00"}, // never "-.00"
                    StoredCase {"2.345", P::SignedPlain, false, "2.35"},
                    StoredCase {"-2.345", P::SignedPlain, false, "-2.35"},
                    StoredCase {"1234567,891", P::SignedPlain, true, "1234567.89"},
                    // The arithmetic's value, not the number it begins with.
                    StoredCase {"12+3", P::SignedPlain, false, "15.00"},
                    StoredCase {"12++3", P::SignedPlain, false, nullptr},
                    StoredCase {"(1,5+1)*2", P::SignedPlain, true, "5.00"},
                    StoredCase {"2.5", P::SignedPlain, true, nullptr}, // a misplaced group mark
                    StoredCase {"0.1+0.2", P::SignedPlain, false, ".30"},
                    StoredCase {"123456789012345", P::SignedPlain, false, nullptr}));

// One reading: a value, or why there is none, in the evaluator's words.
TEST(EditorAmounts, AReadingHasAValueOrSaysWhyNot)
{
    const struct
    {
        const char *typed;
        bool german;
        // In ten-thousandths, so 2,5 in German is 25000. The largest accepted value here has
        // fourteen digits; one digit more is refused as too large.
        std::optional<qint64> value;
        QString message;
    } cases[] = {
        {"", false, 0, {}},
        {"12+3", false, 150000, {}},
        {"12++3", false, std::nullopt, MathEvaluator::consecutiveOperatorsMessage(u'+')},
        {"2.5", true, std::nullopt, MathEvaluator::missingNumberMessage()},
        {"2,5", true, 25000, {}},
        {"(2", false, std::nullopt, MathEvaluator::unevenBracketsMessage()},
        {"4/0", false, std::nullopt, MathEvaluator::divisionByZeroMessage()},
        {"99999999999999", false, 999999999999990000, {}},
        {"999999999999999", false, std::nullopt, App_Locales::kLabelAmountTooLarge()},
    };
    for (const auto &c : cases) {
        const EditorAmounts::Reading reading =
            EditorAmounts::read(QString::fromUtf8(c.typed), c.german ? de : us);
        // Both parts are compared, so a value must come with an empty message and a refusal with
        // its own reason.
        EXPECT_EQ(reading.value, c.value) << c.typed;
        EXPECT_EQ(reading.message, c.message) << c.typed;
    }
}

TEST(EditorAmounts, PatternsGroupAndSignAsTheyAsk)
{
    // Scaled by 10000. The signed patterns keep the minus and the other two drop it, and only the
    // grouped ones insert the locale's marks.
    const qint64 value = 12345000; // 1234.5
    EXPECT_EQ(EditorAmounts::format(value, P::SignedGrouped, us), u"1,234.50"_s);
    EXPECT_EQ(EditorAmounts::format(-value, P::SignedGrouped, us), u"-1,234.50"_s);
    EXPECT_EQ(EditorAmounts::format(-value, P::Grouped, us), u"1,234.50"_s);
    EXPECT_EQ(EditorAmounts::format(-value, P::Plain, de), u"1234,50"_s);
    EXPECT_EQ(EditorAmounts::format(value, P::SignedGrouped, de), u"1.234,50"_s);
    EXPECT_EQ(EditorAmounts::format(0, P::SignedGrouped, us), u".00"_s);
    EXPECT_EQ(EditorAmounts::format(12345678900000LL, P::Grouped, us), u"1,234,567,890.00"_s);
}

TEST(EditorAmounts, TaxIsTheShareTheAmountHolds)
{
    struct Case
    {
        const char *amount;
        double rate;
        const char *tax;
    };
    const Case cases[] = {{"1", 0.1, ".09"},     {"11", 0.1, "1.00"},
                          {"110", 0.1, "10.00"}, {"-110", 0.1, "-10.00"},
                          {"", 0.1, ".00"},      {"1,100", 0.1, "100.00"},
                          {"110", 0.0, ".00"},   {"110", -1.0, ".00"}, // no division by zero
                          {"-1", 0.1, "-.09"},   {"-1,100", 0.1, "-100.00"},
                          {"12+3", 0.1, "1.36"}, {"12++3", 0.1, ""}, // no value, no tax
                          {"12abc", 0.1, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(EditorAmounts::TaxCalc(QString::fromUtf8(c.amount), c.rate, us),
                  QString::fromUtf8(c.tax))
            << c.amount << " at " << c.rate;
}

TEST(ScheduleDay, ChangesAreClampedTo1Through31)
{
    // Empty, non-numeric and negative text becomes 1, and a number too big for a 32-bit int still
    // becomes 31. The text 7x is kept as typed, so clamping does not tidy text it has no reason to
    // replace.
    const std::pair<const char *, const char *> cases[] = {
        {"45", "31"}, {"0", "1"},   {"", "1"},   {"abc", "1"},          {"31", "31"},
        {"1", "1"},   {"15", "15"}, {"-4", "1"}, {"99999999999", "31"}, {"7x", "7x"}};
    for (const auto &[typed, kept] : cases)
        EXPECT_EQ(ScheduleDay::clamped(QString::fromUtf8(typed)), QString::fromUtf8(kept)) << typed;
}

TEST(ScheduleDay, StepsWrapAndReachEveryDay)
{
    EXPECT_EQ(ScheduleDay::increased(u"31"_s), u"1"_s);
    EXPECT_EQ(ScheduleDay::decreased(u"1"_s), u"31"_s);
    EXPECT_EQ(ScheduleDay::decreased(u"2"_s), u"1"_s);
    QString up = u"1"_s;
    QString down = u"1"_s;
    QSet<QString> seenUp;
    QSet<QString> seenDown;
    // Thirty-one steps from 1 must end on 1 again. With 31 different texts collected on the way,
    // no day was skipped or repeated.
    for (int i = 0; i < 31; ++i) {
        seenUp.insert(up = ScheduleDay::increased(up));
        seenDown.insert(down = ScheduleDay::decreased(down));
    }
    EXPECT_EQ(seenUp.size(), 31);
    EXPECT_EQ(seenDown.size(), 31);
    EXPECT_EQ(up, u"1"_s);
    EXPECT_EQ(down, u"1"_s);
}

// Stands for a list with the most recent name first, so the highest number is the oldest and the
// first to be dropped.
QStringList numbered(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(u"Name %1"_s.arg(i));
    return names;
}

TEST(RecentNames, KeepAtMostAHundredMostRecentFirst)
{
    const QStringList at99 = RecentNames::used(numbered(99), u"New"_s);
    EXPECT_EQ(at99.size(), 100);
    EXPECT_EQ(at99.first(), u"New"_s);
    EXPECT_EQ(at99.last(), u"Name 98"_s);

    const QStringList at100 = RecentNames::used(numbered(100), u"New"_s);
    EXPECT_EQ(at100.size(), 100);
    EXPECT_EQ(at100.first(), u"New"_s);
    EXPECT_EQ(at100.last(), u"Name 98"_s); // the oldest, Name 99, went
}

TEST(RecentNames, ANameInAnotherCaseMovesToTheFrontAsTypedNow)
{
    // The match ignores case and the old spelling is removed before the new one goes to the front.
    // The count therefore stays at 100 and Name 99 is not pushed out.
    const QStringList names = RecentNames::used(numbered(100), u"NAME 50"_s);
    EXPECT_EQ(names.size(), 100);
    EXPECT_EQ(names.first(), u"NAME 50"_s);
    // QStringList::contains is case-sensitive by default, so this looks for the old spelling only.
    EXPECT_FALSE(names.contains(u"Name 50"_s));
    EXPECT_EQ(names.last(), u"Name 99"_s);
    EXPECT_EQ(RecentNames::used({}, u"Tea"_s), QStringList {u"Tea"_s});
}

// A name no popup row could show whole is used, but kept from the list.
TEST(RecentNames, ANameTooLongToShowIsNotKept)
{
    // Exactly kLongest characters is still kept; one more returns the list unchanged.
    const QString longest(RecentNames::kLongest, u'x');
    EXPECT_EQ(RecentNames::used({u"Tea"_s}, longest), (QStringList {longest, u"Tea"_s}));
    EXPECT_EQ(RecentNames::used({u"Tea"_s}, longest + u'x'), QStringList {u"Tea"_s});
}

} // namespace

namespace {

// Every expression of the table reads as the value Python's fractions gives
// it, rounded once to the cent, or is refused; the field then shows that
// value and reads it back as the same.
TEST(EditorAmounts, ReadEveryExpressionAsItsExactValueToTheCent)
{
    const QList<AmountExpressions::Row> rows = AmountExpressions::rows();
    // Stops a missing or shortened table from passing without having checked anything.
    ASSERT_GE(rows.size(), 5000);
    int wrong = 0;
    for (const AmountExpressions::Row &row : rows) {
        const EditorAmounts::Reading reading = EditorAmounts::read(row.text, us);
        const std::optional<qint64> cents =
            reading.value ? std::optional<qint64>(*reading.value / 100) : std::nullopt;
        // The count rises for each mismatch, but only the first twenty are printed, so a broad
        // failure stays readable.
        if (cents != row.cents && ++wrong <= 20) {
            ADD_FAILURE() << '"' << row.text.toStdString() << "\" gives "
                          << (cents ? std::to_string(*cents) : "refused") << ", not "
                          << (row.cents ? std::to_string(*row.cents) : "refused");
        }
        if (!reading.value)
            continue;
        // The division above would hide a fraction of a cent, so the remainder is checked
        // separately.
        EXPECT_EQ(*reading.value % 100, 0) << row.text.toStdString();
        const QString shown =
            EditorAmounts::format(*reading.value, EditorAmounts::Pattern::SignedGrouped, us);
        EXPECT_EQ(shown, row.shown) << row.text.toStdString();
        // Reading the shown text must give the same number, or a field would change its value
        // merely by being displayed and read again.
        EXPECT_EQ(EditorAmounts::read(shown, us).value, reading.value) << row.text.toStdString();
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
