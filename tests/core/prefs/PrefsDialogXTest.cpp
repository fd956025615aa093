/*
 * Exercises the logic of the preferences dialog without a window: values are loaded from a
 * PrefsSettings, changed through edit(), the text setters or chooseFile(), and ended with OK or
 * Cancel. Each fixture test keeps its settings in a temporary folder, so stored results can be
 * checked in the settings object, through a newly built PrefsSettings or in the raw file.
 * Questions to the user go to a ScriptedPrompter, whose answers must be queued before the dialog
 * asks. The later tests separate a refused write, which still closes the dialog, from a failed
 * one, which leaves it open.
 */
#include "PrefsFolderTest.h"
#include "RawPrefsFile.h"
#include "ScriptedPrompter.h"

#include "core/prefs/PrefsDialogState.h"
#include "core/prefs/PrefsSettings.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Unsorted and with one lower-case name on purpose: a case-sensitive sort would put "mono" last,
// while the load test expects it between "Bitstream" and "Sans".
const QStringList kFonts {u"Serif"_s, u"mono"_s, u"Sans"_s, u"Bitstream"_s};

class PrefsDialogXTest : public PrefsFolderTest
{
protected:
    // The state writes back to prefs in pressOK(), so prefs must outlive the returned object.
    // "Sans" and 12 are the default font and size that Revert goes back to.
    PrefsDialogState dialog(PrefsSettings &prefs) const
    {
        return PrefsDialogState(prefs, kFonts, u"Sans"_s, 12);
    }
};

// One changed value of each kind, as a user would leave the dialog.
PrefsDialogState::Values edited(PrefsDialogState::Values v)
{
    // Toggled rather than set, so it differs from whatever was loaded.
    v.DateAllEntries = !v.DateAllEntries; // a Boolean
    v.FinYearStarts = 4; // a list choice
    v.DateType = 2;
    v.DefaultTaxRate = 0.075; // a number
    // Has to be a size the control can show. The OK test loads it again from the file, and a size
    // such as 15 would come back as kInitialFontSize.
    v.DefaultStyleGridFontSize = 18;
    v.RowColor = QColor(10, 20, 30); // a colour
    v.DefaultStyleGridFont = u"Serif"_s; // a font
    return v;
}

TEST_F(PrefsDialogXTest, LoadsThePreferencesAsTheControlsShowThem)
{
    PrefsSettings prefs(temp.path());
    prefs.DefaultStyleGridFont = u"Serif"_s;
    prefs.DefaultStyleGridFontSize = 16;
    prefs.DefaultFile = makeFile(u"start.fdl"_s);
    prefs.FinYearStarts = 7;
    const PrefsDialogState d = dialog(prefs);
    EXPECT_EQ(d.values().DefaultStyleGridFont, u"Serif"_s);
    EXPECT_EQ(d.values().DefaultStyleGridFontSize, 16);
    EXPECT_TRUE(d.values().LoadFileOnStartup);
    EXPECT_EQ(d.values().startupPath, prefs.DefaultFile);
    EXPECT_EQ(d.values().FinYearStarts, 7);
    EXPECT_TRUE(d.tempDefaultFilePath().isEmpty()) << "loading never sets it";
    // Sorted without regard to case, not in the order of kFonts.
    EXPECT_EQ(d.fontNames(), (QStringList {u"Bitstream"_s, u"mono"_s, u"Sans"_s, u"Serif"_s}));
    EXPECT_EQ(PrefsDialogState::monthRows().size(), 12);
    EXPECT_EQ(PrefsDialogState::dateTypeRows().size(), 4);
}

TEST_F(PrefsDialogXTest, FontOrSizeTheControlsCannotShowIsNotChosen)
{
    PrefsSettings prefs(temp.path());
    prefs.DefaultStyleGridFont = u"Not Installed"_s;
    // 15 lies within the 6 to 144 accepted as typed text, yet loading still replaces it. The font
    // ends up empty instead, with no substitute chosen.
    prefs.DefaultStyleGridFontSize = 15;
    const PrefsDialogState d = dialog(prefs);
    EXPECT_TRUE(d.values().DefaultStyleGridFont.isEmpty());
    EXPECT_EQ(d.values().DefaultStyleGridFontSize, PrefsDialogState::kInitialFontSize);
}

// A suite name of its own, because GoogleTest does not allow TEST and TEST_F in the same suite and
// these tests need no folder.
TEST(PrefsDialogXText, TaxRateShowsAsAPercentage)
{
    EXPECT_EQ(PrefsDialogState::taxRateText(0.1), u"10"_s);
    EXPECT_EQ(PrefsDialogState::taxRateText(0.075), u"7.5"_s);
    // In doubles 0.07 * 100 gives 7.000000000000001, so the text must be rounded to show a plain
    // 7.
    EXPECT_EQ(PrefsDialogState::taxRateText(0.07), u"7"_s);
    EXPECT_EQ(PrefsDialogState::taxRateText(0), u"0"_s);
}

TEST(PrefsDialogXText, OnlyTaxRatesFromZeroToAHundredPercentAreTaken)
{
    // An empty optional marks text that must be refused. Empty text and a lone point count as
    // zero, and both 0 and 100 percent are allowed; signs, spaces, commas and exponents are not.
    const struct
    {
        QString text;
        std::optional<double> rate;
    } cases[] = {
        {u"10"_s, 0.1},   {u"7.5"_s, 0.075}, {u""_s, 0.0},   {u"."_s, 0.0}, {u"100"_s, 1.0},
        {u"12."_s, 0.12}, {u"100.5"_s, {}},  {u"101"_s, {}}, {u"-1"_s, {}}, {u"a"_s, {}},
        {u"1,5"_s, {}},   {u"1.2.3"_s, {}},  {u" 5"_s, {}},  {u"5%"_s, {}}, {u"1e2"_s, {}},
    };
    for (const auto &c : cases) {
        const std::optional<double> rate = PrefsDialogState::taxRateFromText(c.text);
        // Stops at a mismatch, so *c.rate below is read only when it holds a value.
        ASSERT_EQ(rate.has_value(), c.rate.has_value()) << c.text.toStdString();
        if (rate) {
            EXPECT_DOUBLE_EQ(*rate, *c.rate) << c.text.toStdString();
        }
    }
}

TEST(PrefsDialogXText, OnlyFontSizesInTheDialogsRangeAreTaken)
{
    // Both ends, 6 and 144, are included. Unlike the tax rate, empty text is refused here.
    const struct
    {
        QString text;
        std::optional<int> size;
    } cases[] = {
        {u"6"_s, 6}, {u"12"_s, 12},  {u"144"_s, 144}, {u"5"_s, {}},    {u"0"_s, {}},
        {u""_s, {}}, {u"145"_s, {}}, {u"-8"_s, {}},   {u"12.5"_s, {}}, {u"x"_s, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrefsDialogState::fontSizeFromText(c.text), c.size) << c.text.toStdString();
}

TEST_F(PrefsDialogXTest, ValuesOutOfRangeAreNeverTaken)
{
    PrefsSettings prefs(temp.path());
    PrefsDialogState d = dialog(prefs);
    const PrefsDialogState::Values before = d.values();

    PrefsDialogState::Values wild = before;
    // One past December; likewise 4 below is refused as a DateType although dateTypeRows() has
    // four rows.
    wild.FinYearStarts = 13;
    wild.DateType = 4;
    wild.DefaultStyleGridFontSize = 0;
    wild.DefaultTaxRate = -0.5;
    wild.DefaultStyleGridFont = u"Not Installed"_s;
    d.edit(wild);
    EXPECT_EQ(d.values(), before);

    EXPECT_FALSE(d.setTaxRateText(u"150"_s));
    EXPECT_FALSE(d.setFontSizeText(u"2"_s));
    EXPECT_EQ(d.values(), before);
    // Typed as a percentage, kept as a fraction: 12.5 becomes 0.125.
    EXPECT_TRUE(d.setTaxRateText(u"12.5"_s));
    EXPECT_DOUBLE_EQ(d.values().DefaultTaxRate, 0.125);
}

TEST_F(PrefsDialogXTest, OkStoresAndWritesEveryValue)
{
    PrefsDialogState::Values wanted;
    {
        PrefsSettings prefs(temp.path());
        PrefsDialogState d = dialog(prefs);
        wanted = edited(d.values());
        d.edit(wanted);
        EXPECT_TRUE(d.pressOK());
        EXPECT_TRUE(d.isClosed());
        EXPECT_TRUE(d.confirmed());
        EXPECT_EQ(prefs.FinYearStarts, 4);
        EXPECT_DOUBLE_EQ(prefs.DefaultTaxRate, 0.075);
        EXPECT_EQ(prefs.RowColor, QColor(10, 20, 30));
        EXPECT_EQ(prefs.DefaultStyleGridFont, u"Serif"_s);
        EXPECT_EQ(prefs.DefaultStyleGridFontSize, 18);
    }
    // The first settings object is gone by now, so these values can only come from the file.
    PrefsSettings restarted(temp.path());
    EXPECT_EQ(dialog(restarted).values(), wanted);
    EXPECT_EQ(restarted.DateType, 2);
}

TEST_F(PrefsDialogXTest, CancelAndRevertThenCancelChangeNothing)
{
    PrefsSettings prefs(temp.path());
    // Puts the rows in the file first, so that the raw reads have stored values to compare with.
    ASSERT_TRUE(prefs.Write());
    RawPrefsFile raw(file());
    const QString storedRowColor = raw.row(u"Row Color"_s)->value;
    // Both passes share prefs, so the second also relies on the first having left it alone.
    for (bool revert : {false, true}) {
        PrefsDialogState d = dialog(prefs);
        d.edit(edited(d.values()));
        if (revert)
            d.pressRevert();
        d.pressCancel();
        EXPECT_TRUE(d.isClosed());
        EXPECT_FALSE(d.confirmed());
        // 1 is the starting value; 4 would mean the edit leaked through, 7 that Revert did.
        EXPECT_EQ(prefs.FinYearStarts, 1);
        EXPECT_EQ(prefs.RowColor, QColor(237, 243, 254));
        EXPECT_EQ(raw.row(u"Row Color"_s)->value, storedRowColor);
        EXPECT_EQ(raw.row(u"Fin Year Starts"_s)->value, u"1"_s);
    }
}

TEST_F(PrefsDialogXTest, RevertThenOkStoresTheDialogsOwnSet)
{
    PrefsSettings prefs(temp.path());
    prefs.DefaultFile = makeFile(u"start.fdl"_s);
    prefs.DisableAutocomplete = true;
    prefs.OverSpendColor = QColor(1, 2, 3); // not the dialog's: stays
    PrefsDialogState d = dialog(prefs);
    d.pressRevert();
    EXPECT_FALSE(d.isClosed());
    EXPECT_FALSE(d.values().LoadFileOnStartup);
    ASSERT_TRUE(d.pressOK());
    // Revert uses the dialog's own defaults, which differ from those of a new PrefsSettings: 7
    // here instead of 1, and another RowColor.
    EXPECT_EQ(prefs.FinYearStarts, 7);
    EXPECT_FALSE(prefs.DateAllEntries);
    EXPECT_EQ(prefs.DateColor, QColor(0, 0, 0));
    EXPECT_EQ(prefs.CategoryTotalsColor, QColor(0, 0, 0));
    EXPECT_EQ(prefs.RowColor, QColor(213, 225, 255));
    EXPECT_EQ(prefs.DefaultStyleGridFont, u"Sans"_s);
    EXPECT_EQ(prefs.DefaultStyleGridFontSize, 12);
    // Revert cleared the check box, and OK stores that as an empty path.
    EXPECT_TRUE(prefs.DefaultFile.isEmpty());
    EXPECT_FALSE(prefs.DisableAutocomplete);
    EXPECT_DOUBLE_EQ(prefs.DefaultTaxRate, 0.1);
    EXPECT_EQ(prefs.OverSpendColor, QColor(1, 2, 3));
}

TEST_F(PrefsDialogXTest, StartupDocumentFollowsTheCheckBoxAndChooseFile)
{
    PrefsSettings prefs(temp.path());
    prefs.DefaultFile = makeFile(u"start.fdl"_s);
    const QString picked = makeFile(u"picked.fdl"_s);
    PrefsDialogState d = dialog(prefs);

    d.setLoadFileOnStartup(false);
    EXPECT_TRUE(d.values().startupPath.isEmpty());
    // The path loaded from the preferences is not remembered; only chooseFile() fills
    // tempDefaultFilePath(), from which ticking the box again restores the path.
    d.setLoadFileOnStartup(true);
    EXPECT_TRUE(d.values().startupPath.isEmpty()) << "only a path chosen in this opening returns";

    ScriptedPrompter prompter;
    // Answers are used in the order queued, and an empty path stands for a cancelled choice.
    prompter.answerOpenFile(QString()).answerOpenFile(picked);
    d.chooseFile();
    EXPECT_TRUE(d.values().startupPath.isEmpty()) << "a cancelled choice changes nothing";
    d.chooseFile();
    EXPECT_EQ(d.values().startupPath, picked);
    EXPECT_EQ(d.tempDefaultFilePath(), picked);
    ASSERT_EQ(prompter.fileRequests().size(), 2);
    EXPECT_EQ(prompter.fileRequests().at(0).title, u"Open"_s);

    d.setLoadFileOnStartup(false);
    d.setLoadFileOnStartup(true);
    EXPECT_EQ(d.values().startupPath, picked);
    ASSERT_TRUE(d.pressOK());
    EXPECT_EQ(prefs.DefaultFile, picked);
}

// Choosing another start-up document starts where the present one is.
TEST_F(PrefsDialogXTest, ChooseFileStartsInTheStartupDocumentsFolder)
{
    PrefsSettings prefs(temp.path());
    // A subfolder, so the expected folder cannot be confused with the preferences folder itself.
    prefs.DefaultFile = makeFile(u"budgets/start.fdl"_s);
    PrefsDialogState d = dialog(prefs);
    ScriptedPrompter prompter;
    prompter.answerOpenFile(QString());

    d.chooseFile();

    ASSERT_EQ(prompter.fileRequests().size(), 1);
    EXPECT_EQ(prompter.fileRequests().front().folder, temp.filePath(u"budgets"_s));
}

// A file the machine will not let be written (here a folder where SQLite
// keeps its journal) is told once; OK then keeps the values for this run.
TEST_F(PrefsDialogXTest, OkWhereTheMachineRefusesTheWriteKeepsTheValuesInMemory)
{
    PrefsSettings prefs(temp.path());
    ASSERT_TRUE(prefs.Write());
    const QByteArray before = TestFiles::readAll(file());
    // SQLite names its rollback journal after the database plus "-journal". A folder of that name
    // keeps it from creating the file, so the write cannot begin.
    ASSERT_TRUE(QDir().mkpath(file() + u"-journal"_s));
    PrefsDialogState d = dialog(prefs);
    const PrefsDialogState::Values wanted = edited(d.values());
    d.edit(wanted);

    EXPECT_TRUE(d.pressOK());

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_TRUE(taken[0].refused);
    EXPECT_TRUE(d.confirmed());
    // A second dialog on the same prefs reads the values from memory, as the file still has its
    // old bytes.
    EXPECT_EQ(dialog(prefs).values(), wanted) << "the values stay for this run";
    EXPECT_EQ(TestFiles::readAll(file()), before);
}

TEST_F(PrefsDialogXTest, FailedWriteKeepsObjectAndFileAsTheyWereAndTheDialogOpen)
{
    PrefsSettings prefs(temp.path());
    // The trigger fires on updates only, so the rows must already exist before it is created.
    ASSERT_TRUE(prefs.Write());
    RawPrefsFile raw(file());
    // Only the 'Toolbar Settings' row is refused, yet the 'Fin Year Starts' row must also keep its
    // old value: the write succeeds as a whole or not at all.
    raw.exec(u"create trigger refuse before update on Prefs when "
             "new.Name = 'Toolbar Settings' begin select raise(abort, 'refused'); end"_s);
    PrefsDialogState d = dialog(prefs);
    const PrefsDialogState::Values wanted = edited(d.values());
    d.edit(wanted);

    EXPECT_FALSE(d.pressOK());

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, u"Write Method in the PrefsClass"_s);
    EXPECT_FALSE(d.isClosed());
    EXPECT_FALSE(d.confirmed());
    EXPECT_EQ(d.values(), wanted) << "the user's entries stay in the dialog";
    EXPECT_EQ(prefs.FinYearStarts, 1);
    EXPECT_EQ(prefs.RowColor, QColor(237, 243, 254));
    EXPECT_EQ(raw.row(u"Fin Year Starts"_s)->value, u"1"_s);
}

TEST_F(PrefsDialogXTest, RunShowsTheDialogThroughThePrompter)
{
    PrefsSettings prefs(temp.path());
    {
        ScriptedPrompter prompter;
        // The callback plays the user while Run() is under way. Run() returns true only for the OK
        // case, and the inner block ends this prompter before the next one is made.
        prompter.answerPrefsDialog([](PrefsDialogState &d) {
            d.edit(edited(d.values()));
            d.pressCancel();
        });
        EXPECT_FALSE(PrefsDialogState::Run(prefs, kFonts, u"Sans"_s, 12));
        EXPECT_EQ(prefs.FinYearStarts, 1);
    }
    ScriptedPrompter prompter;
    prompter.answerPrefsDialog([](PrefsDialogState &d) {
        d.edit(edited(d.values()));
        d.pressOK();
    });
    EXPECT_TRUE(PrefsDialogState::Run(prefs, kFonts, u"Sans"_s, 12));
    EXPECT_EQ(prefs.FinYearStarts, 4);
}

} // namespace
