/*
 * Exercises the import of a legacy preferences file that PrefsSettings performs when it opens a
 * folder without preferences. A test builds the legacy bytes with LegacyPrefsFile, writes them
 * into a folder, constructs PrefsSettings there, and then checks both the fields of that object
 * and the rows stored in the new file, read separately through RawPrefsFile. rowsUpTo() supplies
 * the expected row names for a file that was read up to a given position. The import happens in
 * the constructor, so the legacy file must be in place before the object is made.
 */
#include "LegacyPrefsFile.h"
#include "PrefsFolderTest.h"
#include "RawPrefsFile.h"
#include "TestFiles.h"

#include "core/prefs/PrefsSettings.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The rows each position writes, in file order; 27 writes later (with 37).
const char *const kRowsByPosition[] = {
    nullptr, // positions count from 1
    "Auto Items Color",
    "Category Bank Accounts Color",
    "Category Expenses Color",
    "Category Income Color",
    "Category Totals Color",
    "Date All Entries",
    "Date Color",
    "Date Style Bold",
    "Date Style Italic",
    "Date Style Underline",
    "Date Type",
    "Default Tax Rate",
    "Fill In Auto Items",
    "Fin Year Starts",
    nullptr,
    nullptr,
    "Org Wish List By Month",
    "Over Spend Color",
    "Show Monthly Totals",
    "Wishlist Color",
    "Fill In AutoItems Confirm",
    "Color Rows",
    "Row Color",
    "Default StyleGrid Font",
    "Default StyleGrid Font Size",
    "Default File",
    nullptr,
    "Autocomplete Disable",
    "Autocomplete List",
    "Payment Totals Color",
    "Last Used Version",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Yr Sum Abbreviated Months",
    "Recent Item",
    "Toolbar Settings",
    "Optional Items Exp",
    "Optional Items Inc",
    "CheckVersionOnStartup",
};

// The recent list is stored in ten slots however few files it holds, so its row names are fixed:
// "Recent Item 0" to "Recent Item 9".
QStringList recentRows()
{
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names.append(QStringLiteral("Recent Item %1").arg(i));
    return names;
}

// Row names of a fixture file whose positions 1 to lastComplete were read.
QStringList rowsUpTo(int lastComplete)
{
    // The order matters, as callers compare it with the order of the stored rows. rowsUpTo(28)
    // ends with the ten recent rows, while rowsUpTo(41) has them in the middle, where position 37
    // is read.
    QStringList names;
    for (int position = 1; position <= lastComplete; ++position) {
        // A position without a row of its own becomes an empty name, which none of the branches
        // below adds.
        const QString name =
            QString::fromLatin1(kRowsByPosition[position] ? kRowsByPosition[position] : "");
        // Position 29 gives three rows because the default entry names hold three names once the
        // empty one is dropped. A test that changes entryNames cannot use this function for its
        // expected rows.
        if (name == QStringLiteral("Autocomplete List"))
            names << QStringLiteral("Autocomplete List 0") << QStringLiteral("Autocomplete List 1")
                  << QStringLiteral("Autocomplete List 2");
        else if (name == QStringLiteral("Recent Item"))
            names << recentRows();
        else if (!name.isEmpty())
            names << name;
    }
    // Recent files already read are kept when the file ends before 37.
    if (lastComplete >= 27 && lastComplete < 37)
        names << recentRows();
    return names;
}

// Puts a legacy file into the test's folder and supplies settings whose paths name existing files,
// because the tests below expect paths to missing files and to folders to be dropped.
class LegacyPrefsImportTest : public PrefsFolderTest
{
protected:
    void writeLegacy(const QByteArray &bytes)
    {
        TestFiles::write(temp.filePath(kLegacyName), bytes);
    }
    LegacyPrefsFile::Settings settings() const
    {
        LegacyPrefsFile::Settings s;
        s.startupFile = fileA.toUtf8();
        // Two paths here against one reference below make the path list the one the import should
        // keep.
        s.recentPaths = (fileA + QLatin1Char(',') + fileB).toUtf8();
        s.recentReferences = fileC.toUtf8();
        return s;
    }

    // These initialisers run while the fixture object is built, before SetUp(), so whatever
    // makeFile() needs must be ready once the base constructor is done.
    QString fileA = makeFile(QStringLiteral("a.fdl"));
    QString fileB = makeFile(QStringLiteral("b.fdl"));
    QString fileC = makeFile(QStringLiteral("c.fdl"));
};

TEST_F(LegacyPrefsImportTest, CompleteFileIsCarriedOverOnceAndReadBack)
{
    writeLegacy(LegacyPrefsFile::complete(settings()).bytes());
    {
        // The block ends this object before the stored file is opened directly below.
        PrefsSettings prefs(temp.path());
        EXPECT_EQ(prefs.AutoItemsColor, QColor(10, 20, 30));
        EXPECT_EQ(prefs.CategoryBankAccountsColor, QColor(1, 2, 3));
        EXPECT_EQ(prefs.CategoryExpensesColor, QColor(4, 5, 6));
        EXPECT_EQ(prefs.CategoryIncomeColor, QColor(7, 8, 9));
        EXPECT_EQ(prefs.CategoryTotalsColor, QColor(11, 12, 13));
        EXPECT_FALSE(prefs.DateAllEntries);
        EXPECT_EQ(prefs.DateColor, QColor(200, 100, 50));
        EXPECT_TRUE(prefs.DateStyleBold);
        EXPECT_TRUE(prefs.DateStyleItalic) << "any byte but 0 is true";
        EXPECT_TRUE(prefs.DateStyleUnderline);
        EXPECT_EQ(prefs.DateType, 2);
        EXPECT_EQ(prefs.DefaultTaxRate, 0.075);
        EXPECT_FALSE(prefs.FillInAutoItems);
        EXPECT_EQ(prefs.FinYearStarts, 7);
        EXPECT_EQ(prefs.OverSpendColor, QColor(250, 1, 2));
        EXPECT_FALSE(prefs.ShowMonthlyTotals);
        EXPECT_TRUE(prefs.FillInAutoItemsConfirm);
        EXPECT_FALSE(prefs.ColorRows);
        EXPECT_EQ(prefs.RowColor, QColor(213, 225, 255));
        EXPECT_EQ(prefs.DefaultStyleGridFont, QStringLiteral("Legacy Sans"));
        EXPECT_EQ(prefs.DefaultStyleGridFontSize, 14);
        EXPECT_EQ(prefs.DefaultFile, fileA);
        EXPECT_TRUE(prefs.DisableAutocomplete);
        EXPECT_EQ(prefs.PaymentColor, QColor(40, 50, 60));
        EXPECT_EQ(prefs.LastUsedVersion, 1.7);
        EXPECT_TRUE(prefs.YrSum_AbbreviateMonthLabels);
        EXPECT_EQ(prefs.DocWindow_Toolbar, QStringLiteral("Hidden,2,1"));
        EXPECT_TRUE(prefs.OptionalItemsExp_Status);
        EXPECT_TRUE(prefs.OptionalItemsInc_Status);
        EXPECT_FALSE(prefs.CheckVersionOnStartup);
        EXPECT_EQ(prefs.OpenRecentItems, (QStringList {fileA, fileB}))
            << "the path list has more usable entries than the reference list";
        EXPECT_EQ(prefs.ReadPref_StringArray(QStringLiteral("Autocomplete List")),
                  (QStringList {QStringLiteral("Food"), QStringLiteral("Rent, flat"),
                                QStringLiteral("Gas")}));
        // Rows only the import writes; their fields keep their built-in values.
        EXPECT_FALSE(prefs.OrgWishlistByMonth);
        EXPECT_EQ(prefs.WishlistColor, QColor(0, 0, 0));
    }
    RawPrefsFile raw(file());
    EXPECT_EQ(raw.names(), rowsUpTo(41));
    const struct
    {
        // A null value means the text is not compared, as for "Default File", whose path depends
        // on the temporary folder.
        const char *name;
        const char *type;
        double version;
        const char *value;
    } rows[] = {
        {"Org Wish List By Month", "Boolean", 1.0, "True"},
        {"Wishlist Color", "Color", 1.0, "9,9,9"},
        {"Date Style Italic", "Boolean", 1.0, "True"},
        {"Default Tax Rate", "Double", 1.0, "0.075"},
        {"Default File", "FolderItem", 1.1, nullptr},
        {"Autocomplete List 1", "String", 1.5, "Rent, flat"},
        {"Last Used Version", "Double", 1.2, "1.7"},
        {"Yr Sum Abbreviated Months", "Boolean", 1.4, "True"},
        {"Recent Item 9", "FolderItem", 1.5, ""},
        {"Toolbar Settings", "String", 1.5, "Hidden,2,1"},
        {"CheckVersionOnStartup", "Boolean", 1.8, "False"},
    };
    for (const auto &expected : rows) {
        SCOPED_TRACE(expected.name);
        const auto row = raw.row(QString::fromLatin1(expected.name));
        // A missing row has to stop the test here, because the lines below dereference it.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->type, QString::fromLatin1(expected.type));
        EXPECT_EQ(row->version, expected.version);
        if (expected.value) {
            EXPECT_EQ(row->value, QString::fromUtf8(expected.value));
        }
    }

    // Once the preferences file exists the legacy file is never read again.
    LegacyPrefsFile::Settings other = settings();
    // The new legacy file says 3 where the first one said 7, so a second import would show up in
    // FinYearStarts.
    other.finYearStarts = 3;
    writeLegacy(LegacyPrefsFile::complete(other).bytes());
    EXPECT_EQ(PrefsSettings(temp.path()).FinYearStarts, 7);
}

TEST_F(LegacyPrefsImportTest, NoLegacyFileWritesNoRows)
{
    // With nothing to import, the fields have their built-in values and these are not written to
    // the file; 1 is the built-in start of the financial year.
    const PrefsSettings prefs(temp.path());
    EXPECT_EQ(prefs.FinYearStarts, 1);
    EXPECT_TRUE(RawPrefsFile(file()).rows().isEmpty());
}

TEST_F(LegacyPrefsImportTest, ShortFileEndsTheImportKeepingWhatWasRead)
{
    const LegacyPrefsFile complete = LegacyPrefsFile::complete(settings());
    // The cuts fall inside a value or right at its start. offsetOf(12) + 3 leaves 3 of the 8 bytes
    // of a double, so 11 is the last whole position; offsetOf(29) + 6 leaves the 4 length bytes
    // and 2 bytes of text; offsetOf(42) - 1 drops the single byte of position 41.
    const std::pair<qsizetype, int> cuts[] = {
        // bytes kept, last position read whole
        {0, 0},
        {complete.offsetOf(12) + 3, 11},
        {complete.offsetOf(27), 26},
        {complete.offsetOf(29) + 6, 28},
        {complete.offsetOf(42) - 1, 40},
    };
    for (const auto &[kept, lastComplete] : cuts) {
        SCOPED_TRACE("cut after " + std::to_string(kept) + " bytes");
        // Each cut needs a fresh folder, because a preferences file left by the previous one would
        // keep the legacy file from being read.
        TempFolder folder;
        TestFiles::write(folder.filePath(kLegacyName), complete.bytes().left(kept));
        PrefsSettings prefs(folder.path());
        EXPECT_EQ(RawPrefsFile(folder.filePath(kFileName)).names(), rowsUpTo(lastComplete));
        // 0.1 is the built-in rate and 0.075 the one in the file, so the value tells whether
        // position 12 was reached.
        EXPECT_EQ(prefs.DefaultTaxRate, lastComplete >= 12 ? 0.075 : 0.1);
        // The paths come from position 27, so a file cut at 29 still gives both of them although
        // the references at 37 were not read.
        EXPECT_EQ(prefs.OpenRecentItems,
                  (lastComplete >= 27 ? QStringList {fileA, fileB} : QStringList {}));
        EXPECT_TRUE(prefs.Write()) << "the preferences file works after a bad import";
    }
}

TEST_F(LegacyPrefsImportTest, AbsurdTextLengthEndsTheImportCleanly)
{
    // These are the four positions with a 4-byte length. The lengths are either negative or far
    // larger than the file, and the text itself is written unchanged.
    const std::pair<int, qint32> spoiled[] = {
        {26, 0x7FFFFFFF},
        {27, -1},
        {29, -5},
        {37, 0x10000000},
    };
    for (const auto &[position, length] : spoiled) {
        SCOPED_TRACE("position " + std::to_string(position));
        TempFolder folder;
        LegacyPrefsFile::Settings s = settings();
        s.spoiledLengths.insert(position, length);
        TestFiles::write(folder.filePath(kLegacyName), LegacyPrefsFile::complete(s).bytes());
        const PrefsSettings prefs(folder.path());
        // The position with the bad length writes no row, but those before it stay. For 37 that
        // includes the recent rows, since the paths at 27 had already been read.
        EXPECT_EQ(RawPrefsFile(folder.filePath(kFileName)).names(), rowsUpTo(position - 1));
        // The file stores 0 for this last position, so true can only be the built-in value.
        EXPECT_TRUE(prefs.CheckVersionOnStartup) << "nothing after the bad length was taken";
    }
}

TEST_F(LegacyPrefsImportTest, RecentListWithMoreUsableEntriesIsTheOneKept)
{
    const QString missing = temp.filePath(QStringLiteral("missing.fdl"));
    const QString folderPath = temp.filePath(QStringLiteral("folder"));
    QDir().mkpath(folderPath);
    // Twelve entries exceed the ten slots. Just the first and the eleventh exist, so the result
    // shows whether an entry past the tenth is pulled forward into a free slot; the expected list
    // holds fileA alone.
    QStringList twelve(12, missing);
    twelve[0] = fileA;
    twelve[10] = fileC; // past the tenth: passed over, the import goes on
    struct Case
    {
        const char *name;
        QString paths;
        QString references;
        QStringList stored; // the ten "Recent Item" values
    };
    // Pads the expected entries to ten with empty texts, since unused slots are stored as rows
    // too.
    const auto tenSlots = [](const QStringList &first) {
        QStringList all = first;
        while (all.size() < 10)
            all.append(QString());
        return all;
    };
    // An entry that is no existing file leaves an empty slot instead of closing the gap: a missing
    // path followed by fileB is stored as "", fileB. With one usable entry on each side the
    // references win, so the paths need strictly more to be kept.
    const Case cases[] = {
        {"paths have more", fileA + QLatin1Char(',') + fileB, fileC, tenSlots({fileA, fileB})},
        {"equal counts take the references", fileA, fileC, tenSlots({fileC})},
        {"both empty", QString(), QString(), tenSlots({})},
        {"missing first entry keeps its slot", missing + QLatin1Char(',') + fileB, QString(),
         tenSlots({QString(), fileB})},
        {"folders are not files", folderPath + QLatin1Char(',') + fileB, QString(),
         tenSlots({QString(), fileB})},
        {"twelve entries", twelve.join(QLatin1Char(',')), QString(), tenSlots({fileA})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        LegacyPrefsFile::Settings s = settings();
        s.recentPaths = c.paths.toUtf8();
        s.recentReferences = c.references.toUtf8();
        TestFiles::write(folder.filePath(kLegacyName), LegacyPrefsFile::complete(s).bytes());
        const PrefsSettings prefs(folder.path());
        // Reading the rows as plain texts shows the empty slots, which OpenRecentItems would not.
        EXPECT_EQ(prefs.ReadPref_StringArray(QStringLiteral("Recent Item")), c.stored);
        // The file has 0 at position 41 and the built-in value is true, so false proves that the
        // last position was taken.
        EXPECT_FALSE(prefs.CheckVersionOnStartup) << "the import read to the end";
    }
}

TEST_F(LegacyPrefsImportTest, StartupDocumentIsImportedOnlyWhenItIsAFile)
{
    const QString folderPath = temp.filePath(QStringLiteral("folder"));
    QDir().mkpath(folderPath);
    // The single space is what LegacyPrefsFile writes by default for the startup file; like a
    // folder or a missing file it must leave no row at all.
    const std::pair<QString, bool> cases[] = {
        {fileB, true},
        {QStringLiteral(" "), false},
        {folderPath, false},
        {temp.filePath(QStringLiteral("missing.fdl")), false},
    };
    for (const auto &[path, imported] : cases) {
        SCOPED_TRACE(path.toStdString());
        TempFolder folder;
        LegacyPrefsFile::Settings s = settings();
        s.startupFile = path.toUtf8();
        TestFiles::write(folder.filePath(kLegacyName), LegacyPrefsFile::complete(s).bytes());
        const PrefsSettings prefs(folder.path());
        EXPECT_EQ(RawPrefsFile(folder.filePath(kFileName))
                      .row(QStringLiteral("Default File"))
                      .has_value(),
                  imported);
        EXPECT_EQ(prefs.DefaultFile, imported ? path : QString());
    }
}

TEST_F(LegacyPrefsImportTest, EntryNamesLoseTheirQuotesAndEmptyNames)
{
    // A comma inside quotes belongs to the name, so "Rent, flat" stays one entry. Quotes are
    // removed even in the middle of a name, and empty names between or after commas are dropped.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"Food,\"Rent, flat\",,\"Gas\"",
         {QStringLiteral("Food"), QStringLiteral("Rent, flat"), QStringLiteral("Gas")}},
        {"", {}},
        {"Say \"hi\",,", {QStringLiteral("Say hi")}},
    };
    for (const auto &[text, names] : cases) {
        SCOPED_TRACE(text.toStdString());
        TempFolder folder;
        LegacyPrefsFile::Settings s = settings();
        s.entryNames = text;
        TestFiles::write(folder.filePath(kLegacyName), LegacyPrefsFile::complete(s).bytes());
        PrefsSettings prefs(folder.path());
        EXPECT_EQ(prefs.ReadPref_StringArray(QStringLiteral("Autocomplete List")), names);
    }
}

TEST_F(LegacyPrefsImportTest, TextsThatAreNotUtf8KeepEveryCharacter)
{
    LegacyPrefsFile::Settings s = settings();
    // 0xE8 followed by "v" is not valid UTF-8 and is expected as è, its Latin-1 character. The
    // toolbar text holds the valid UTF-8 pair C3 A9, which must become one é and not two
    // characters.
    s.gridFont = "Gen\xe8va";
    s.toolbar = "Visible,1,1 \xc3\xa9";
    writeLegacy(LegacyPrefsFile::complete(s).bytes());
    const PrefsSettings prefs(temp.path());
    EXPECT_EQ(prefs.DefaultStyleGridFont, QStringLiteral("Genèva"));
    EXPECT_EQ(prefs.DocWindow_Toolbar, QStringLiteral("Visible,1,1 é"));
}

TEST_F(LegacyPrefsImportTest, DamagedPreferencesFileIsSetAsideAndTheLegacyFileImported)
{
    // The unreadable file occupies the place of the preferences, so this checks that setting it
    // aside counts as having none and lets the import run. The 7 comes from the legacy file; the
    // built-in value is 1.
    TestFiles::write(file(), "not a database at all, but long enough to look like one");
    writeLegacy(LegacyPrefsFile::complete(settings()).bytes());
    const PrefsSettings prefs(temp.path());
    // Exactly one report is expected: the damage is told, and the import that follows adds
    // nothing.
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, QStringLiteral("PrefsDB_Class constructor"));
    EXPECT_EQ(prefs.FinYearStarts, 7);
}

TEST(PrefsSettingsLegacy, ByteBecomesFalseOnlyForZero)
{
    EXPECT_EQ(PrefsSettings::byteBool2String(0), QStringLiteral("False"));
    // 255 and -1 cover a byte seen as unsigned and as signed; both must be true.
    for (const int value : {1, 2, 255, -1})
        EXPECT_EQ(PrefsSettings::byteBool2String(value), QStringLiteral("True")) << value;
}

} // namespace
