// Find & Replace acts on the match the user sees: through the real dialog and
// the menu's shortcuts, typed as keys, with the register's selection on the
// match a search selected, on another match, or on a row that does not match.
#include "MatchesWindowFixture.h"

#include "ui/find/FindReplaceDialog.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Action {
    Find,
    ReplaceAndFind,
    ReplaceAll,
    MenuReplace,
    MenuReplaceFindNext,
    MenuReplaceAll
};

class ReplaceSelectedMatchTest : public MatchesWindowFixture
{
protected:
    // Edit > Find... (Ctrl+F) answered by keys: "tea", the replacement
    // "coffee", then the button of action. An alert that follows is read and
    // dismissed with Return.
    void findDialog(Action action)
    {
        DialogDriver driver([this, action](QDialog &dialog) {
            auto *find = dialog.findChild<QLineEdit *>(u"FindEditField"_s);
            auto *replace = dialog.findChild<QLineEdit *>(u"ReplaceEditField"_s);
            auto *replaceButton = dialog.findChild<QPushButton *>(u"ReplacePB"_s);
            ASSERT_TRUE(find && replace && replaceButton);
            find->setFocus();
            find->selectAll();
            QTest::keyClicks(find, u"tea"_s);
            QTest::keyClick(find, Qt::Key_Tab);
            replace->selectAll();
            QTest::keyClicks(replace, u"coffee"_s);
            m_alert = std::make_unique<DialogDriver>([this](QDialog &alert) { dismiss(alert); });
            if (action == Action::Find) {
                QTest::keyClick(replace, Qt::Key_Return);
                return;
            }
            if (action == Action::ReplaceAll) // the switch key held down
                static_cast<FindReplaceDialog &>(dialog).checkSwitchKey(Qt::AltModifier);
            replaceButton->setFocus();
            QTest::keyClick(replaceButton, Qt::Key_Space);
        });
        shortcut(Qt::Key_F);
        EXPECT_EQ(driver.answered(), 1);
        m_alert.reset();
    }

    void dismiss(QDialog &alert)
    {
        if (auto *box = qobject_cast<QMessageBox *>(&alert))
            alerts << box->informativeText();
        QTest::keyClick(&alert, Qt::Key_Return);
    }

    void perform(Action action)
    {
        switch (action) {
        case Action::Find:
        case Action::ReplaceAndFind:
        case Action::ReplaceAll:
            findDialog(action);
            break;
        case Action::MenuReplace:
            shortcut(Qt::Key_R);
            break;
        case Action::MenuReplaceFindNext:
            m_alert = std::make_unique<DialogDriver>([this](QDialog &alert) { dismiss(alert); });
            shortcut(Qt::Key_L);
            break;
        case Action::MenuReplaceAll: {
            m_alert = std::make_unique<DialogDriver>([this](QDialog &alert) { dismiss(alert); });
            backInWindow();
            run.menus().EnableMenuItems();
            QAction *item = run.menus().item(u"EditReplaceAllMenu"_s);
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
            break;
        }
        }
        m_alert.reset();
    }

    QStringList alerts;
    std::unique_ptr<DialogDriver> m_alert;
};

const QString kAllReplaced = u"4 instances of \"tea\" have been replaced with \"coffee\""_s;

struct ReplaceCase
{
    const char *name;
    Action action;
    int downs; // Down keys after the first search selected row 1
    QStringList items; // afterwards, in list order
    int selected; // the row selected afterwards
    QStringList alerts;
};

void PrintTo(const ReplaceCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReplaceCases : public ReplaceSelectedMatchTest,
                     public testing::WithParamInterface<ReplaceCase>
{
};

// Every case starts with a Find of "tea" (the replacement "coffee" typed
// too) from no selection, which selects row 1; the user then moves on to
// row 3, another match, or row 2, which does not match, or stays.
TEST_P(ReplaceCases, ActOnTheSelectedMatch)
{
    const ReplaceCase &c = GetParam();
    view()->setFocus();
    grid().selectRow(0);
    findDialog(Action::Find);
    ASSERT_EQ(grid().FirstSelectedRow(), 1);
    view()->setFocus();
    for (int i = 0; i < c.downs; ++i)
        QTest::keyClick(view(), Qt::Key_Down);
    ASSERT_EQ(grid().FirstSelectedRow(), 1 + c.downs);

    perform(c.action);
    EXPECT_EQ(items(), c.items);
    EXPECT_EQ(grid().FirstSelectedRow(), c.selected);
    EXPECT_EQ(alerts, c.alerts);
}

const QStringList kUntouched {u"Tea"_s,      u"Bread"_s,  u"Green tea"_s, u"Milk"_s,
                              u"Tea cups"_s, u"Butter"_s, u"Iced tea"_s};
const QStringList kFirstReplaced {u"coffee"_s,   u"Bread"_s,  u"Green tea"_s, u"Milk"_s,
                                  u"Tea cups"_s, u"Butter"_s, u"Iced tea"_s};
const QStringList kThirdReplaced {u"Tea"_s,      u"Bread"_s,  u"Green coffee"_s, u"Milk"_s,
                                  u"Tea cups"_s, u"Butter"_s, u"Iced tea"_s};
const QStringList kAll {u"coffee"_s,      u"Bread"_s,  u"Green coffee"_s, u"Milk"_s,
                        u"coffee cups"_s, u"Butter"_s, u"Iced coffee"_s};

INSTANTIATE_TEST_SUITE_P(
    Roads, ReplaceCases,
    testing::Values(
        // Find moves on from the selection, match or not.
        ReplaceCase {"FindOnTheFoundMatch", Action::Find, 0, kUntouched, 3, {}},
        ReplaceCase {"FindOnAnotherMatch", Action::Find, 2, kUntouched, 5, {}},
        ReplaceCase {"FindOnNoMatch", Action::Find, 1, kUntouched, 3, {}},
        // Replace & Find replaces the selected match, then selects the next.
        ReplaceCase {
            "ReplaceAndFindOnTheFoundMatch", Action::ReplaceAndFind, 0, kFirstReplaced, 3, {}},
        ReplaceCase {
            "ReplaceAndFindOnAnotherMatch", Action::ReplaceAndFind, 2, kThirdReplaced, 5, {}},
        ReplaceCase {"ReplaceAndFindOnNoMatch", Action::ReplaceAndFind, 1, kThirdReplaced, 5, {}},
        ReplaceCase {"MenuReplaceOnTheFoundMatch", Action::MenuReplace, 0, kFirstReplaced, 1, {}},
        ReplaceCase {"MenuReplaceOnAnotherMatch", Action::MenuReplace, 2, kThirdReplaced, 3, {}},
        ReplaceCase {"MenuReplaceOnNoMatch", Action::MenuReplace, 1, kThirdReplaced, 3, {}},
        ReplaceCase {"MenuReplaceFindNextOnTheFoundMatch",
                     Action::MenuReplaceFindNext,
                     0,
                     kFirstReplaced,
                     3,
                     {}},
        ReplaceCase {"MenuReplaceFindNextOnAnotherMatch",
                     Action::MenuReplaceFindNext,
                     2,
                     kThirdReplaced,
                     5,
                     {}},
        ReplaceCase {
            "MenuReplaceFindNextOnNoMatch", Action::MenuReplaceFindNext, 1, kThirdReplaced, 5, {}},
        // Replace All includes the selected match.
        ReplaceCase {"ReplaceAllOnTheFoundMatch", Action::ReplaceAll, 0, kAll, 1, {kAllReplaced}},
        ReplaceCase {"ReplaceAllOnAnotherMatch", Action::ReplaceAll, 2, kAll, 3, {kAllReplaced}},
        ReplaceCase {"ReplaceAllOnNoMatch", Action::ReplaceAll, 1, kAll, 2, {kAllReplaced}},
        ReplaceCase {
            "MenuReplaceAllOnTheFoundMatch", Action::MenuReplaceAll, 0, kAll, 1, {kAllReplaced}},
        ReplaceCase {
            "MenuReplaceAllOnAnotherMatch", Action::MenuReplaceAll, 2, kAll, 3, {kAllReplaced}},
        ReplaceCase {
            "MenuReplaceAllOnNoMatch", Action::MenuReplaceAll, 1, kAll, 2, {kAllReplaced}}),
    [](const testing::TestParamInfo<ReplaceCase> &tested) { return tested.param.name; });

// Find Next (Ctrl+G) has wrapped round past the end to the third row: Replace
// All from there replaces every match, the selected one and those before it
// included.
TEST_F(ReplaceSelectedMatchTest, ReplaceAllAfterFindNextWrappedReplacesEveryMatch)
{
    selectWithKeys(6);
    findDialog(Action::Find);
    ASSERT_EQ(grid().FirstSelectedRow(), 7);
    for (const int row : {1, 3}) {
        m_alert = std::make_unique<DialogDriver>([this](QDialog &alert) { dismiss(alert); });
        shortcut(Qt::Key_G);
        m_alert.reset();
        ASSERT_EQ(grid().FirstSelectedRow(), row) << alerts.join(u'|').toStdString();
    }
    perform(Action::MenuReplaceAll);
    EXPECT_EQ(items(), kAll);
    EXPECT_EQ(alerts, QStringList {kAllReplaced});
}

// Find Next (Ctrl+G) after Find "tea" from a row: each press selects another
// match or shows the end alert (0 stands for it), after which the next press
// goes on from the selected row.
struct FindNextCase
{
    const char *name;
    int from; // the row selected before the Find (0: none)
    int found; // the row the Find selects
    QList<int> presses;
};

void PrintTo(const FindNextCase &c, std::ostream *out)
{
    *out << c.name;
}

class FindNextPresses : public ReplaceSelectedMatchTest,
                        public testing::WithParamInterface<FindNextCase>
{
};

TEST_P(FindNextPresses, EachSelectsAMatchOrTellsTheEnd)
{
    const FindNextCase &c = GetParam();
    if (c.from > 0) {
        selectWithKeys(c.from);
    } else {
        view()->setFocus();
        grid().selectRow(0);
    }
    findDialog(Action::Find);
    ASSERT_EQ(grid().FirstSelectedRow(), c.found);
    QList<int> seen;
    for (qsizetype press = 0; press < c.presses.size(); ++press) {
        QStringList titles;
        m_alert = std::make_unique<DialogDriver>([&titles](QDialog &alert) {
            if (auto *box = qobject_cast<QMessageBox *>(&alert))
                titles << box->text();
            QTest::keyClick(&alert, Qt::Key_Return);
        });
        const int before = grid().FirstSelectedRow();
        shortcut(Qt::Key_G);
        m_alert.reset();
        if (titles == QStringList {u"Finished Searching Entries"_s})
            seen << 0;
        else if (titles.isEmpty() && grid().FirstSelectedRow() != before)
            seen << grid().FirstSelectedRow();
        else
            seen << -1; // neither: the press passed silently (or said something else)
    }
    EXPECT_EQ(seen, c.presses);
}

INSTANTIATE_TEST_SUITE_P(Anchors, FindNextPresses,
                         testing::Values(FindNextCase {"FromNoSelection", 0, 1, {3, 5, 7, 1, 0, 3}},
                                         FindNextCase {"FromTheLastRow", 7, 1, {3, 5, 7, 0, 1}},
                                         FindNextCase {"FromAMiddleRow", 4, 5, {7, 1, 3, 5, 0, 7}}),
                         [](const testing::TestParamInfo<FindNextCase> &tested) {
                             return tested.param.name;
                         });

// Undo (Ctrl+Z) of a replacement puts back the items and selects the rows it
// gave back.
struct UndoReplaceCase
{
    const char *name;
    Action action;
    QList<int> selected;
};

void PrintTo(const UndoReplaceCase &c, std::ostream *out)
{
    *out << c.name;
}

class UndoReplace : public ReplaceSelectedMatchTest,
                    public testing::WithParamInterface<UndoReplaceCase>
{
};

TEST_P(UndoReplace, SelectsTheRowsGivenBack)
{
    const UndoReplaceCase &c = GetParam();
    view()->setFocus();
    grid().selectRow(0);
    findDialog(Action::Find);
    ASSERT_EQ(grid().FirstSelectedRow(), 1);
    perform(c.action);
    ASSERT_NE(items(), kUntouched);
    shortcut(Qt::Key_Z);
    EXPECT_EQ(items(), kUntouched);
    EXPECT_EQ(grid().selectedRows(), c.selected);
    EXPECT_EQ(QApplication::focusWidget(), view());
}

INSTANTIATE_TEST_SUITE_P(
    Replacements, UndoReplace,
    testing::Values(UndoReplaceCase {"MenuReplaceAll", Action::MenuReplaceAll, {1, 3, 5, 7}},
                    UndoReplaceCase {"DialogReplaceAll", Action::ReplaceAll, {1, 3, 5, 7}},
                    UndoReplaceCase {"MenuReplaceFindNext", Action::MenuReplaceFindNext, {1}}),
    [](const testing::TestParamInfo<UndoReplaceCase> &tested) { return tested.param.name; });

} // namespace
