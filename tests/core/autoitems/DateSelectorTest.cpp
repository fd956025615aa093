/*
 * Exercises the dialog that asks for a date range through its state object, without a window. The
 * title decides the mode, the mode decides which rows exist and what elements 2 to 4 of the answer
 * hold, and pressOk or pressCancel closes the dialog and settles ReturnArray. The first tests
 * drive that object directly; the later ones go through Setup, which hands a dialog to the
 * installed Prompter and returns its answer, or an empty list on cancel or failure.
 */
#include "ReportLog.h"
#include "ScriptedPrompter.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/platform/Prompter.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Mode = DateRangeDialogState::Mode;

const QDate kStart(2024, 1, 5);
const QDate kEnd(2024, 12, 31);

// One mode: its title, the rows it shows, and the answer of OK pressed
// without touching anything (elements 2 to 4; the dates come first).
struct ModeCase
{
    const char *title;
    Mode mode;
    bool qifRows;
    bool checkBox;
    const char *checkBoxCaption; // null: hidden
    bool account;
    const char *untouched[3];
};

class DateSelectorModes : public ::testing::TestWithParam<ModeCase>
{
};

// The answer to OK has five elements in each mode tried: two dates, then three texts that stay
// empty where the mode has no row for them.
TEST_P(DateSelectorModes, ShowTheirRowsAndAnswerWithDefaults)
{
    const ModeCase &c = GetParam();
    DateRangeDialogState dialog(QString::fromUtf8(c.title), kStart, kEnd);
    EXPECT_EQ(dialog.mode(), c.mode);
    EXPECT_EQ(dialog.qifRowsShown(), c.qifRows);
    EXPECT_EQ(dialog.checkBoxShown(), c.checkBox);
    if (c.checkBoxCaption) {
        EXPECT_EQ(dialog.checkBoxCaption(), QString::fromUtf8(c.checkBoxCaption));
    }
    EXPECT_EQ(dialog.accountShown(), c.account);

    dialog.pressOk();
    EXPECT_TRUE(dialog.isClosed());
    // Dates are written month/day/year with a two-digit year and no leading zeros, so 5 January
    // 2024 becomes 1/5/24.
    const QStringList expected {u"1/5/24"_s, u"12/31/24"_s, QString::fromUtf8(c.untouched[0]),
                                QString::fromUtf8(c.untouched[1]),
                                QString::fromUtf8(c.untouched[2])};
    EXPECT_EQ(dialog.ReturnArray(), expected);
}

// A title that matches none of the known ones gives Mode::Other, which shows the account row as
// OFX and OFC do. Cases are named by index because test names can't hold the spaces in the titles.
INSTANTIATE_TEST_SUITE_P(
    Titles, DateSelectorModes,
    ::testing::Values(
        ModeCase {"Choose start and end dates",
                  Mode::FillIn,
                  false,
                  true,
                  "Confirm Each Item",
                  false,
                  {"false", "", ""}},
        ModeCase {"QIF Export Options",
                  Mode::QIF,
                  true,
                  true,
                  "Include Categories",
                  false,
                  {"false", "0", "0"}},
        ModeCase {"CSV Export Options", Mode::CSV, false, false, nullptr, false, {"", "", ""}},
        // The export command writes "Tab"; the title is compared in any case.
        ModeCase {"Tab Export Options", Mode::TAB, false, false, nullptr, false, {"", "", ""}},
        ModeCase {"ofx export options", Mode::OFX, false, false, nullptr, true, {"", "", ""}},
        ModeCase {"OFC Export Options", Mode::OFC, false, false, nullptr, true, {"", "", ""}},
        ModeCase {"Something else", Mode::Other, false, false, nullptr, true, {"", "", ""}}),
    [](const auto &testCase) { return std::to_string(testCase.index); });

TEST(DateSelector, AnswersTheUsersChoicesByMode)
{
    // In QIF mode elements 2 to 4 are the tick, the kind and the source, the last two as row
    // numbers. The account text has no row here and leaves no trace in the answer.
    DateRangeDialogState qif(u"QIF Export Options"_s, kStart, kEnd);
    qif.chooseQifKind(4);
    qif.chooseSource(1);
    qif.setTicked(true);
    qif.setAccount(u"ignored"_s);
    qif.setStart(QDate(2023, 2, 1));
    qif.pressOk();
    EXPECT_EQ(qif.ReturnArray(),
              (QStringList {u"2/1/23"_s, u"12/31/24"_s, u"true"_s, u"4"_s, u"1"_s}));

    DateRangeDialogState ofx(u"OFX Export Options"_s, kStart, kEnd);
    // The account comes back with its blanks untouched, in element 2, where the QIF and fill-in
    // modes put the tick.
    ofx.setAccount(u"  0123-45 "_s);
    ofx.setTicked(true);
    ofx.pressOk();
    EXPECT_EQ(ofx.ReturnArray(),
              (QStringList {u"1/5/24"_s, u"12/31/24"_s, u"  0123-45 "_s, {}, {}}));

    DateRangeDialogState fillIn(u"Choose start and end dates"_s, kStart, kEnd);
    fillIn.setTicked(true);
    fillIn.pressOk();
    EXPECT_EQ(fillIn.ReturnArray().value(2), u"true"_s);
}

TEST(DateSelector, OkChecksNothingAndCancelAnswersNothing)
{
    // A start after the end is answered as it stands.
    DateRangeDialogState reversed(u"CSV Export Options"_s, kEnd, kStart);
    reversed.pressOk();
    EXPECT_EQ(reversed.ReturnArray().mid(0, 2), (QStringList {u"12/31/24"_s, u"1/5/24"_s}));

    DateRangeDialogState cancelled(u"QIF Export Options"_s, kStart, kEnd);
    cancelled.chooseQifKind(2);
    cancelled.pressCancel();
    EXPECT_TRUE(cancelled.isClosed());
    EXPECT_TRUE(cancelled.ReturnArray().isEmpty());
    // Acts on a closed dialog change nothing.
    cancelled.pressOk();
    EXPECT_TRUE(cancelled.ReturnArray().isEmpty());
}

// Kinds run from 0 to 4 and sources from 0 to 1: an earlier test has 4 and 1 accepted, and here 5,
// -1 and 2 are refused. A refused value leaves the former one in place.
TEST(DateSelector, RefusesRowsItDoesNotHaveAndInvalidDates)
{
    DateRangeDialogState dialog(u"QIF Export Options"_s, kStart, kEnd);
    dialog.chooseQifKind(5);
    dialog.chooseQifKind(-1);
    dialog.chooseSource(2);
    dialog.setStart(QDate());
    EXPECT_EQ(dialog.qifKind(), 0);
    EXPECT_EQ(dialog.source(), 0);
    EXPECT_EQ(dialog.start(), kStart);
}

TEST(DateSelector, SetupShowsAFreshDialogEachTimeThroughThePrompter)
{
    ScriptedPrompter prompter;
    // Each Setup call below uses up one of these answers, in this order. Element 3 is the kind, so
    // the first call gives "3" and the second, on a new dialog, "0"; closing the box gives an
    // empty list, as cancel does.
    prompter
        .answerDateSelector([](DateRangeDialogState &dialog) {
            dialog.chooseQifKind(3);
            dialog.setTicked(true);
            dialog.pressOk();
        })
        .answerDateSelector([](DateRangeDialogState &dialog) {
            // The second showing starts from the defaults again.
            EXPECT_EQ(dialog.qifKind(), 0);
            EXPECT_FALSE(dialog.ticked());
            dialog.pressOk();
        })
        .answerDateSelector([](DateRangeDialogState &dialog) { dialog.closeBox(); });
    const QString title = u"QIF Export Options"_s;
    EXPECT_EQ(DateRangeDialogState::Setup(title, kStart, kEnd).value(3), u"3"_s);
    EXPECT_EQ(DateRangeDialogState::Setup(title, kStart, kEnd).value(3), u"0"_s);
    EXPECT_TRUE(DateRangeDialogState::Setup(title, kStart, kEnd).isEmpty());
    EXPECT_EQ(prompter.dateSelectorTitles(), (QStringList {title, title, title}));
}

// A prompter whose dialog fails while it is shown.
class FailingPrompter final : public Prompter
{
public:
    int standardAlert(const AlertRequest &) override { return NoButton; }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    void runDateSelector(DateRangeDialogState &) override
    {
        throw std::runtime_error("the dialog could not be shown");
    }
};

TEST(DateSelector, AFailureIsReportedAndAnswersAsCancel)
{
    ReportLog log;
    FailingPrompter failing;
    // install returns the prompter it replaces. That one is put back before the first check,
    // because ASSERT_EQ can leave the test early and the local object must not stay installed
    // after its life.
    Prompter *previous = Prompter::install(&failing);
    const QStringList answer = DateRangeDialogState::Setup(u"CSV Export Options"_s, kStart, kEnd);
    Prompter::install(previous);
    EXPECT_TRUE(answer.isEmpty());
    const auto reports = log.take();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first().where, u"Setup Method in AutoItemDateSelectorX"_s);
    EXPECT_EQ(reports.first().severity, 1);
}

} // namespace
