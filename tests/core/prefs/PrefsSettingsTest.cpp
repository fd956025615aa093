/*
 * Checks how a PrefsSettings object loads its fields from a preferences file when it is
 * constructed and stores them again on Write. Most tests work in steps: an object or a raw
 * connection prepares the file inside a block, the block ends, and a second object opens the same
 * folder and is compared. setEveryField and expectEveryFieldSet share one set of values, chosen
 * apart from the fixed ones in expectBuiltInValues, so that a value which was not loaded shows up.
 * RawPrefsFile looks at the rows themselves. Tests that provoke a failure take its report from the
 * log, which would otherwise fail them.
 */
#include "PrefsFolderTest.h"
#include "RawPrefsFile.h"
#include "TestFiles.h"

#include "core/base/CommonHelpers.h"
#include "core/prefs/PrefsSettings.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The stored keys as the file holds them: name, Type, Version.
struct StoredKey
{
    // Has to match the file letter for letter, since the lookup compares case and spaces too:
    // "Fill In Auto Items" has a space where "Fill In AutoItems Confirm" has none.
    const char *name;
    const char *type;
    // Compared for exact equality, so a version such as 1.1 must come back from the file as the
    // same double.
    double version;
};
// The 30 fixed keys. The ten Open Recent slots are stored under numbered names and are checked
// apart from this table.
const StoredKey kKeys[] = {
    {"Auto Items Color", "Color", 1.0},
    {"Category Bank Accounts Color", "Color", 1.0},
    {"Category Expenses Color", "Color", 1.0},
    {"Category Income Color", "Color", 1.0},
    {"Category Totals Color", "Color", 1.0},
    {"Date All Entries", "Boolean", 1.0},
    {"Date Color", "Color", 1.0},
    {"Date Style Bold", "Boolean", 1.0},
    {"Date Style Italic", "Boolean", 1.0},
    {"Date Style Underline", "Boolean", 1.0},
    {"Date Type", "Short", 1.0},
    {"Default Tax Rate", "Double", 1.0},
    {"Fill In Auto Items", "Boolean", 1.0},
    {"Fin Year Starts", "Short", 1.0},
    {"Over Spend Color", "Color", 1.0},
    {"Show Monthly Totals", "Boolean", 1.0},
    {"Fill In AutoItems Confirm", "Boolean", 1.0},
    {"Color Rows", "Boolean", 1.0},
    {"Row Color", "Color", 1.0},
    {"Default StyleGrid Font", "String", 1.1},
    {"Default StyleGrid Font Size", "Short", 1.1},
    {"Default File", "FolderItem", 1.1},
    {"Autocomplete Disable", "Boolean", 1.2},
    {"Payment Totals Color", "Color", 1.2},
    {"Last Used Version", "Double", 1.2},
    {"Yr Sum Abbreviated Months", "Boolean", 1.4},
    {"Toolbar Settings", "String", 1.5},
    {"Optional Items Exp", "Boolean", 1.6},
    {"Optional Items Inc", "Boolean", 1.6},
    {"CheckVersionOnStartup", "Boolean", 1.8},
};

// The helpers form a set: a field added to one of them belongs in the others too, or a key that is
// not stored or not loaded goes unnoticed. OrgWishlistByMonth, WishlistColor and
// AutocompleteList_Item appear only in expectBuiltInValues, as kKeys has no key for them.
class PrefsSettingsTest : public PrefsFolderTest
{
protected:
    // Every field away from its built-in value.
    void setEveryField(PrefsSettings &p)
    {
        p.CategoryTotalsColor = QColor(1, 2, 3);
        p.CategoryExpensesColor = QColor(4, 5, 6);
        p.CategoryIncomeColor = QColor(7, 8, 9);
        p.CategoryBankAccountsColor = QColor(10, 11, 12);
        p.DateColor = QColor(13, 14, 15);
        // Fields that are on by default are switched off here and the others on, so a boolean that
        // falls back to its built-in value fails the comparison.
        p.DateAllEntries = false;
        p.ShowMonthlyTotals = false;
        p.DefaultTaxRate = 0.075;
        // The highest date type that is accepted on reading; a 4 would come back as 0 and break
        // the round trip.
        p.DateType = 3;
        p.DateStyleUnderline = true;
        p.DateStyleItalic = true;
        p.DateStyleBold = true;
        p.FillInAutoItems = false;
        p.OverSpendColor = QColor(16, 17, 18);
        p.FinYearStarts = 7;
        p.AutoItemsColor = QColor(19, 20, 21);
        p.FillInAutoItemsConfirm = true;
        p.ColorRows = false;
        p.RowColor = QColor(213, 225, 255);
        p.DefaultStyleGridFont = QStringLiteral("Noto Serif");
        p.DefaultStyleGridFontSize = 17;
        p.DisableAutocomplete = true;
        p.PaymentColor = QColor(22, 23, 24);
        p.YrSum_AbbreviateMonthLabels = true;
        p.DocWindow_Toolbar = QStringLiteral("Hidden,2,1");
        p.OptionalItemsExp_Status = true;
        p.OptionalItemsInc_Status = true;
        p.CheckVersionOnStartup = false;
        p.LastUsedVersion = 1.8;
        p.DefaultFile = startupFile;
        p.OpenRecentItems = recentFiles;
    }

    // Expects exactly what setEveryField stored. A test that changes a field in between has to set
    // it back first, as the test of the locked file does with DateType.
    void expectEveryFieldSet(const PrefsSettings &p)
    {
        EXPECT_EQ(p.CategoryTotalsColor, QColor(1, 2, 3));
        EXPECT_EQ(p.CategoryExpensesColor, QColor(4, 5, 6));
        EXPECT_EQ(p.CategoryIncomeColor, QColor(7, 8, 9));
        EXPECT_EQ(p.CategoryBankAccountsColor, QColor(10, 11, 12));
        EXPECT_EQ(p.DateColor, QColor(13, 14, 15));
        EXPECT_FALSE(p.DateAllEntries);
        EXPECT_FALSE(p.ShowMonthlyTotals);
        EXPECT_EQ(p.DefaultTaxRate, 0.075);
        EXPECT_EQ(p.DateType, 3);
        EXPECT_TRUE(p.DateStyleUnderline);
        EXPECT_TRUE(p.DateStyleItalic);
        EXPECT_TRUE(p.DateStyleBold);
        EXPECT_FALSE(p.FillInAutoItems);
        EXPECT_EQ(p.OverSpendColor, QColor(16, 17, 18));
        EXPECT_EQ(p.FinYearStarts, 7);
        EXPECT_EQ(p.AutoItemsColor, QColor(19, 20, 21));
        EXPECT_TRUE(p.FillInAutoItemsConfirm);
        EXPECT_FALSE(p.ColorRows);
        EXPECT_EQ(p.RowColor, QColor(213, 225, 255));
        EXPECT_EQ(p.DefaultStyleGridFont, QStringLiteral("Noto Serif"));
        EXPECT_EQ(p.DefaultStyleGridFontSize, 17);
        EXPECT_TRUE(p.DisableAutocomplete);
        EXPECT_EQ(p.PaymentColor, QColor(22, 23, 24));
        EXPECT_TRUE(p.YrSum_AbbreviateMonthLabels);
        EXPECT_EQ(p.DocWindow_Toolbar, QStringLiteral("Hidden,2,1"));
        EXPECT_TRUE(p.OptionalItemsExp_Status);
        EXPECT_TRUE(p.OptionalItemsInc_Status);
        EXPECT_FALSE(p.CheckVersionOnStartup);
        EXPECT_EQ(p.LastUsedVersion, 1.8);
        EXPECT_EQ(p.DefaultFile, startupFile);
        EXPECT_EQ(p.OpenRecentItems, recentFiles);
    }

    // Also used after a failed read, so these values have to hold for a damaged file as well as
    // for a new one.
    void expectBuiltInValues(const PrefsSettings &p)
    {
        EXPECT_EQ(p.CategoryTotalsColor, QColor(0, 0, 128));
        EXPECT_EQ(p.CategoryExpensesColor, QColor(0, 0, 0));
        EXPECT_EQ(p.CategoryIncomeColor, QColor(0, 0, 0));
        EXPECT_EQ(p.CategoryBankAccountsColor, QColor(0, 0, 0));
        EXPECT_EQ(p.DateColor, QColor(0, 0, 255));
        EXPECT_TRUE(p.DateAllEntries);
        EXPECT_TRUE(p.ShowMonthlyTotals);
        EXPECT_EQ(p.DefaultTaxRate, 0.1);
        EXPECT_EQ(p.DateType, 0);
        EXPECT_FALSE(p.DateStyleUnderline);
        EXPECT_FALSE(p.DateStyleItalic);
        EXPECT_FALSE(p.DateStyleBold);
        EXPECT_TRUE(p.FillInAutoItems);
        EXPECT_FALSE(p.OrgWishlistByMonth);
        EXPECT_EQ(p.OverSpendColor, QColor(255, 0, 0));
        EXPECT_EQ(p.FinYearStarts, 1);
        EXPECT_EQ(p.AutoItemsColor, QColor(0, 0, 0));
        EXPECT_EQ(p.WishlistColor, QColor(0, 0, 0));
        EXPECT_FALSE(p.FillInAutoItemsConfirm);
        EXPECT_TRUE(p.ColorRows);
        EXPECT_EQ(p.RowColor, QColor(237, 243, 254));
        // Font and size depend on the machine, so they are compared with the system's answer and
        // not with fixed texts.
        EXPECT_EQ(p.DefaultStyleGridFont, CommonHelpers::GetSystemFontName());
        EXPECT_EQ(p.DefaultStyleGridFontSize, CommonHelpers::GetSystemFontSize());
        EXPECT_FALSE(p.DisableAutocomplete);
        EXPECT_TRUE(p.AutocompleteList_Item.isEmpty());
        EXPECT_EQ(p.PaymentColor, QColor(0, 0, 0));
        EXPECT_FALSE(p.YrSum_AbbreviateMonthLabels);
        EXPECT_TRUE(p.DocWindow_Toolbar.isEmpty());
        EXPECT_FALSE(p.OptionalItemsExp_Status);
        EXPECT_FALSE(p.OptionalItemsInc_Status);
        EXPECT_TRUE(p.CheckVersionOnStartup);
        EXPECT_EQ(p.LastUsedVersion, 0.0);
        EXPECT_TRUE(p.DefaultFile.isEmpty());
        EXPECT_TRUE(p.OpenRecentItems.isEmpty());
    }

    // Both initializers create real files in the scratch folder. The folder belongs to the base
    // class and so exists by then; startupFile has to stay declared before recentFiles, which uses
    // it.
    QString startupFile = makeFile(QStringLiteral("Household.fdl"));
    QStringList recentFiles = {makeFile(QStringLiteral("2024.fdl")), startupFile};
};

// Separates loading from storing: constructing the object on an empty folder creates the table but
// no rows, and only Write fills it.
TEST_F(PrefsSettingsTest, FirstStartHasEveryBuiltInValueThenWritesEveryKey)
{
    PrefsSettings prefs(temp.path());
    EXPECT_TRUE(prefs.startedWithoutPreferences());
    expectBuiltInValues(prefs);
    EXPECT_EQ(prefs.appErrorSetupInfo(), QStringLiteral("Fin Year Starts: January, Tax Rate: 10%"));
    // The query behind rows() fails the test if the table does not exist, so this line also shows
    // that the file has been set up by now.
    EXPECT_TRUE(RawPrefsFile(file()).rows().isEmpty());

    EXPECT_TRUE(prefs.Write());

    RawPrefsFile raw(file());
    EXPECT_EQ(raw.rows().size(), 40) << "30 keys and ten Open Recent slots";
    // The assertion on the row comes before its use, because reading an empty optional is
    // undefined.
    for (const StoredKey &key : kKeys) {
        SCOPED_TRACE(key.name);
        const auto row = raw.row(QString::fromLatin1(key.name));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->type, QString::fromLatin1(key.type));
        EXPECT_EQ(row->version, key.version);
    }
    // The stored spelling of each kind of value: colors as three decimal numbers, booleans as True
    // or False with a capital, the tax rate as a fraction (0.1 for 10%).
    const std::pair<const char *, QString> texts[] = {
        {"Category Totals Color", QStringLiteral("0,0,128")},
        {"Row Color", QStringLiteral("237,243,254")},
        {"Date All Entries", QStringLiteral("True")},
        {"Date Style Bold", QStringLiteral("False")},
        {"Default Tax Rate", QStringLiteral("0.1")},
        {"Fin Year Starts", QStringLiteral("1")},
        {"Default File", QString()},
        {"Last Used Version", QStringLiteral("0")},
        {"Default StyleGrid Font", CommonHelpers::GetSystemFontName()},
        {"Default StyleGrid Font Size", QString::number(CommonHelpers::GetSystemFontSize())},
    };
    // These names also occur in kKeys, so the loop above has already made sure that their rows
    // exist.
    for (const auto &[name, text] : texts)
        EXPECT_EQ(raw.row(QString::fromLatin1(name))->value, text) << name;
    // Unused slots are stored as empty rows, numbered from 0 to 9. A null and an empty QString
    // compare equal, so either form passes.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(raw.row(QStringLiteral("Recent Item %1").arg(i))->value, QString());
}

TEST_F(PrefsSettingsTest, EveryKeyAndTheOpenRecentListRoundTrip)
{
    {
        // The block destroys the writing object before the next one is constructed, so the values
        // compared below can only have come from the file.
        PrefsSettings prefs(temp.path());
        setEveryField(prefs);
        EXPECT_TRUE(prefs.Write());
    }
    PrefsSettings again(temp.path());
    EXPECT_FALSE(again.startedWithoutPreferences());
    expectEveryFieldSet(again);
    // The summary text is already built from the loaded values: month 7 gives July and 0.075 gives
    // 7.5%.
    EXPECT_EQ(again.appErrorSetupInfo(), QStringLiteral("Fin Year Starts: July, Tax Rate: 7.5%"));

    // A second write updates the rows in place.
    EXPECT_TRUE(again.Write());
    // Still 30 + 10 rows; a Write that inserted instead of updating would leave 80.
    EXPECT_EQ(RawPrefsFile(file()).rows().size(), 40);
}

// Stands for a file that holds fewer keys than are known now. The three deleted keys had been
// stored as true, true and false, the opposite of their built-in values, so a leftover stored
// value would be seen.
TEST_F(PrefsSettingsTest, KeysMissingFromTheFileKeepTheirBuiltInValues)
{
    {
        PrefsSettings prefs(temp.path());
        setEveryField(prefs);
        prefs.Write();
    }
    RawPrefsFile(file()).exec(QStringLiteral(
        "delete from Prefs where Name in ('Optional Items Exp', 'Optional Items Inc', "
        "'CheckVersionOnStartup')"));
    PrefsSettings prefs(temp.path());
    EXPECT_FALSE(prefs.OptionalItemsExp_Status);
    EXPECT_FALSE(prefs.OptionalItemsInc_Status);
    EXPECT_TRUE(prefs.CheckVersionOnStartup);
    // Two keys that were not deleted show that a missing one does not stop the loading of the
    // rest.
    EXPECT_EQ(prefs.FinYearStarts, 7);
    EXPECT_EQ(prefs.RowColor, QColor(213, 225, 255));
}

TEST_F(PrefsSettingsTest, ValuesReadBackOutOfRangeOrUnreadableKeepTheirBuiltInValues)
{
    // One stored text and the field it should end up in. The getter returns a QVariant so that
    // int, double and bool fields fit into the same table.
    struct Case
    {
        const char *key;
        const char *stored;
        std::function<QVariant(const PrefsSettings &)> field;
        QVariant expected;
    };
    const auto finYear = [](const PrefsSettings &p) {
        return QVariant(p.FinYearStarts);
    };
    const auto fontSize = [](const PrefsSettings &p) {
        return QVariant(p.DefaultStyleGridFontSize);
    };
    const auto dateType = [](const PrefsSettings &p) {
        return QVariant(p.DateType);
    };
    const auto taxRate = [](const PrefsSettings &p) {
        return QVariant(p.DefaultTaxRate);
    };
    const auto allEntries = [](const PrefsSettings &p) {
        return QVariant(p.DateAllEntries);
    };
    const auto bold = [](const PrefsSettings &p) {
        return QVariant(p.DateStyleBold);
    };
    const int systemSize = CommonHelpers::GetSystemFontSize();
    // Both sides of each limit are covered: months run from 1 to 12, date types from 0 to 3, and
    // font sizes start at 1. The texts "nan" and "inf" do parse as doubles, so a check that the
    // conversion worked is not enough for the tax rate. An unknown word leaves a boolean as it was
    // built in: "Yes" keeps true and "maybe" keeps false, while a lower-case "true" is understood.
    const Case cases[] = {
        {"Fin Year Starts", "0", finYear, 1},
        {"Fin Year Starts", "13", finYear, 1},
        {"Fin Year Starts", "July", finYear, 1},
        {"Fin Year Starts", "12", finYear, 12},
        {"Default StyleGrid Font Size", "0", fontSize, systemSize},
        {"Default StyleGrid Font Size", "-2", fontSize, systemSize},
        {"Default StyleGrid Font Size", "1", fontSize, 1},
        {"Date Type", "4", dateType, 0},
        {"Date Type", "-1", dateType, 0},
        {"Date Type", "x", dateType, 0},
        {"Date Type", "3", dateType, 3},
        {"Default Tax Rate", "abc", taxRate, 0.1},
        {"Default Tax Rate", "nan", taxRate, 0.1},
        {"Default Tax Rate", "inf", taxRate, 0.1},
        {"Default Tax Rate", "0.2", taxRate, 0.2},
        {"Date All Entries", "Yes", allEntries, true},
        {"Date Style Bold", "maybe", bold, false},
        {"Date Style Bold", "true", bold, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // A fresh folder for each case keeps a value stored by an earlier case from reaching the
        // next one.
        TempFolder folder;
        {
            PrefsDatabase db(folder.path());
            // The type is given as String for every key. The accepted cases, such as month 12,
            // show that these values are loaded by name whatever the Type column says.
            db.WritePrefItem(QString::fromLatin1(c.key), QStringLiteral("String"), 1.0,
                             QString::fromLatin1(c.stored));
        }
        const PrefsSettings prefs(folder.path());
        EXPECT_EQ(c.field(prefs), c.expected);
    }
}

// A start-up document missing today (a drive not mounted) stays chosen, so a
// quit does not store it away; opening it says that it is gone. Only a text
// that names no place at all is no start-up document.
TEST_F(PrefsSettingsTest, StartupDocumentIsKeptWhileMissingAndOnlyARelativeNameIsNone)
{
    const QString folderPath = temp.filePath(QStringLiteral("a folder"));
    QDir().mkpath(folderPath);
    const QString gone = temp.filePath(QStringLiteral("gone.fdl"));
    // The existing folder stands for a path that is no document but still names a place, so it is
    // kept like the missing file. The bare file name is dropped although a file of that name lies
    // in the scratch folder.
    const std::pair<QString, QString> cases[] = {
        {startupFile, startupFile}, {gone, gone},
        {folderPath, folderPath},   {QStringLiteral("Household.fdl"), QString()},
        {QString(), QString()},
    };
    for (const auto &[stored, expected] : cases) {
        SCOPED_TRACE(stored.toStdString());
        TempFolder folder;
        {
            PrefsDatabase db(folder.path());
            db.WritePrefItem(QStringLiteral("Default File"), QStringLiteral("FolderItem"), 1.1,
                             stored);
        }
        // Expected empty texts match a null QString as well, so the test does not tell the two
        // apart.
        EXPECT_EQ(PrefsSettings(folder.path()).DefaultFile, expected);
    }
}

// Populate_AppErrorSetupInfo builds the text from the current fields, returns it and keeps it for
// appErrorSetupInfo; both ways are compared after each change.
TEST_F(PrefsSettingsTest, SetupSummaryNamesTheStartMonthAndTheTaxRate)
{
    struct Case
    {
        int month;
        double rate;
        const char *text;
    };
    // The rate is shown as a percentage with decimals only where needed: 0.125 becomes 12.5%, 0.1
    // becomes 10% and 0 becomes 0%.
    const Case cases[] = {
        {7, 0.1, "Fin Year Starts: July, Tax Rate: 10%"},
        {1, 0.125, "Fin Year Starts: January, Tax Rate: 12.5%"},
        {12, 0.0, "Fin Year Starts: December, Tax Rate: 0%"},
    };
    PrefsSettings prefs(temp.path());
    for (const Case &c : cases) {
        prefs.FinYearStarts = c.month;
        prefs.DefaultTaxRate = c.rate;
        EXPECT_EQ(prefs.Populate_AppErrorSetupInfo(), QString::fromLatin1(c.text));
        EXPECT_EQ(prefs.appErrorSetupInfo(), QString::fromLatin1(c.text));
    }
}

// A start that cannot read the file must not turn into a quit that stores
// built-in values over the user's settings.
TEST_F(PrefsSettingsTest, SettingsUnreadableAtStartAreNotWrittenOverAtQuit)
{
    {
        PrefsSettings prefs(temp.path());
        setEveryField(prefs);
        prefs.Write();
    }
    {
        RawPrefsFile other(file());
        // The open exclusive transaction keeps other connections from reading, so the object
        // constructed next finds a file it cannot use.
        other.exec(QStringLiteral("begin exclusive"));
        PrefsSettings locked(temp.path());
        // Released before Write is called below; with the lock still held the write would fail for
        // the same reason as the read.
        other.exec(QStringLiteral("rollback"));

        const auto taken = reports.take();
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken[0].where, QStringLiteral("PrefsDB_Class constructor"));
        EXPECT_EQ(locked.FinYearStarts, 1) << "nothing could be read";
        // 1 is neither the built-in 0 nor the stored 3, so the value found later can only come
        // from this change.
        locked.DateType = 1; // the one setting changed during this run
        EXPECT_TRUE(locked.Write());
    }
    PrefsSettings later(temp.path());
    EXPECT_EQ(later.DateType, 1);
    // Put back to what expectEveryFieldSet expects, so that the remaining fields, Open Recent list
    // included, can be checked with the same helper.
    later.DateType = 3;
    expectEveryFieldSet(later);
}

// The file opens normally but its table has lost the columns that hold the values, so the failure
// comes from reading the rows and not from opening the file.
TEST_F(PrefsSettingsTest, TableThatCannotBeReadIsReportedOnceAndLeavesBuiltInValues)
{
    {
        // Constructed only to create a valid file with its table, and closed again before the
        // table is replaced.
        PrefsDatabase db(temp.path());
    }
    RawPrefsFile raw(file());
    raw.exec(QStringLiteral("drop table Prefs"));
    raw.exec(QStringLiteral("create table Prefs(Name VarChar)"));

    const PrefsSettings prefs(temp.path());

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, QStringLiteral("Read Method in the PrefsClass"));
    EXPECT_EQ(taken[0].severity, 1);
    expectBuiltInValues(prefs);
    EXPECT_EQ(prefs.appErrorSetupInfo(), QStringLiteral("Fin Year Starts: January, Tax Rate: 10%"));
}

// Shows that Write is all or nothing: a key stored before the failure goes back to its old value.
TEST_F(PrefsSettingsTest, WriteThatFailsHalfWayStoresNothingAndIsReported)
{
    PrefsSettings prefs(temp.path());
    // The rows have to exist first, because the trigger fires on updates and not on inserts.
    ASSERT_TRUE(prefs.Write());
    RawPrefsFile raw(file());
    // The trigger is part of the file, so it also acts on the connection of the preferences
    // object. It refuses a single key and lets the earlier ones through.
    raw.exec(
        QStringLiteral("create trigger refuse before update on Prefs when "
                       "new.Name = 'Toolbar Settings' begin select raise(abort, 'refused'); end"));
    prefs.FinYearStarts = 5; // stored before the refused key
    prefs.DocWindow_Toolbar = QStringLiteral("Hidden,1,1");

    EXPECT_FALSE(prefs.Write());

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, QStringLiteral("Write Method in the PrefsClass"));
    EXPECT_EQ(taken[0].severity, 1);
    // The text raised by the trigger has to reach the report, which ties the failure to this cause
    // and not to some other one.
    EXPECT_TRUE(taken[0].data.contains(QStringLiteral("refused"))) << taken[0].data.toStdString();
    // Read through the second connection, which sees only committed data: the 5 set above was
    // rolled back to the 1 of the first Write.
    EXPECT_EQ(raw.row(QStringLiteral("Fin Year Starts"))->value, QStringLiteral("1"));
}

} // namespace
