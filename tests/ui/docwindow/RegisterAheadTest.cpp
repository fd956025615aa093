// While the register shows a month, the rows an entry added now brings into
// view, the months beside it in the month popup and that month in the other
// lists are made ready in idle time: the add or a switch lays out no text as
// it draws but the new row's, and draws what a window given no idle time
// draws.
#include "../controls/PaintedRegion.h"
#include "HouseholdWindowFixture.h"
#include "PopupChoice.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/document/EntryRecord.h"
#include "core/register/RegisterModel.h"
#include "ui/controls/StyleGridDelegate.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class RegisterAheadTest : public HouseholdWindowFixture
{
protected:
    const DocumentControls &c() const { return window->controls(); }
    qsizetype kept() const
    {
        return qobject_cast<const StyleGridDelegate *>(c().FundbookGrid->itemDelegate())
            ->keptCharacters();
    }
    // Until the idle slices are done: what is kept grows no more over a
    // wait longer than the one before the first slice.
    void idle()
    {
        qsizetype before = -1;
        for (int wait = 0; wait < 30 && kept() != before; ++wait) {
            before = kept();
            QTest::qWait(150);
        }
    }
    bool showsText(const QString &text)
    {
        const GridModel &grid = window->registerGrid();
        for (int r = 1; r <= grid.Rows(); ++r) {
            for (int col = 1; col <= grid.Cols(); ++col) {
                if (grid.CellText(col, r) == text)
                    return true;
            }
        }
        return false;
    }
    void add(int list, const QDate &day, const QString &name, const QString &amount)
    {
        EntryRecord e;
        e.tag = list == 0 ? u"EXP"_s : u"INC"_s;
        e.date = day;
        e.category = list == 0 ? u"Food"_s : u"Salary"_s;
        e.item = name;
        e.amount = Money::fromText(amount);
        e.group = u"Home"_s;
        e.payment = u"Card"_s;
        window->MyDocRef()->insertEntryByDate(list, e);
    }
};

TEST_F(RegisterAheadTest, ASwitchToAMonthBesideOrAnotherListFindsItsTextsLaidOut)
{
    add(0, QDate(2008, 2, 11), u"Lamp oil"_s, u"17.35"_s);
    add(0, QDate(2008, 2, 25), u"Candles"_s, u"3.85"_s);
    add(0, QDate(2008, 4, 7), u"Seed potatoes"_s, u"12.40"_s);
    add(1, QDate(2008, 3, 20), u"Market stall"_s, u"88.10"_s);
    QComboBox *months = c().Fundbook_MonthPopupMenu;
    QComboBox *lists = c().Fundbook_TypePopupMenu;
    ASSERT_EQ(months->currentText(), u"March"_s);
    ASSERT_EQ(lists->currentText(), u"Expenses"_s);
    // Each switch as the user makes it: a key on the popup with the keyboard.
    const struct
    {
        QComboBox *popup;
        Qt::Key key;
        QString row;
        QString text; // one the switch shows
    } cases[] = {
        {months, Qt::Key_Up, u"February"_s, u"Lamp oil"_s},
        {months, Qt::Key_Down, u"April"_s, u"Seed potatoes"_s},
        {lists, Qt::Key_Down, u"Income"_s, u"Market stall"_s},
    };
    for (const auto &shown : cases) {
        SCOPED_TRACE(shown.row.toStdString());
        // From March's expenses, drawn and idle.
        ::choose(lists, u"Expenses"_s);
        ::choose(months, u"March"_s);
        idle();
        const qsizetype before = kept();
        const PaintedRegion cells(c().FundbookGrid->viewport());
        shown.popup->setFocus();
        QTest::keyClick(shown.popup, shown.key);
        ASSERT_EQ(shown.popup->currentText(), shown.row);
        // The paint, and what follows it at once; the idle slices wait.
        QCoreApplication::sendPostedEvents();
        ASSERT_GT(cells.paints, 0);
        ASSERT_TRUE(showsText(shown.text));
        EXPECT_EQ(kept(), before) << "the switch laid out texts as it drew";
    }

    // What is drawn is what a switch with no texts laid out before draws.
    const QImage ahead = c().FundbookGrid->viewport()->grab().toImage();
    TempFolder folder;
    const QString saved = folder.filePath(u"Household.fdl"_s);
    const QString copy = folder.filePath(u"Copy.fdl"_s);
    ASSERT_TRUE(window->MyDocRef()->SaveDocument(saved));
    ASSERT_TRUE(QFile::copy(saved, copy));
    DocumentWindow *other = openAnother(copy);
    ASSERT_NE(other, nullptr);
    ::choose(other->controls().Fundbook_TypePopupMenu, u"Income"_s);
    ::choose(other->controls().Fundbook_MonthPopupMenu, u"March"_s);
    other->resize(window->size());
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    const QImage plain = other->controls().FundbookGrid->viewport()->grab().toImage();
    EXPECT_TRUE(ahead == plain);
    EXPECT_TRUE(ahead.save(TestFiles::screenshotPath(folder.path(), u"register-ahead.png"_s)));
}

TEST_F(RegisterAheadTest, AnEntryAddedOutOfViewFindsTheRowsAboveItLaidOut)
{
    // Add proposes March's first day, after the day's entries: below the screen.
    const int onScreen = c().FundbookGrid->RowsOnScreen();
    for (int i = 0; i < 2 * onScreen; ++i)
        add(0, QDate(2008, 3, 1), u"Stall %1"_s.arg(i, 3, 10, QChar(u'0')),
            u"1.%1"_s.arg(i % 90 + 10));
    const GridModel &grid = window->registerGrid();
    ASSERT_EQ(c().Fundbook_MonthPopupMenu->currentText(), u"March"_s);
    const int firstShown = c().FundbookGrid->VScrollValue();
    idle();
    const qsizetype before = kept();
    const PaintedRegion cells(c().FundbookGrid->viewport());
    ScriptedPrompter prompter;
    answerEntry(prompter, std::nullopt, u"Lantern"_s, u"Home"_s, u"Food"_s, u"4.20"_s);
    choose("EditAddEntryMenu");
    QCoreApplication::sendPostedEvents();
    ASSERT_GT(cells.paints, 0);
    const int added = grid.FirstSelectedRow();
    ASSERT_EQ(added, 2 * onScreen + 1);
    ASSERT_GT(c().FundbookGrid->VScrollValue(), firstShown) << "the view did not jump";
    QStringList newRow;
    for (int col = 1; col <= grid.Cols(); ++col)
        newRow << grid.CellText(col, added);
    ASSERT_TRUE(newRow.contains(u"Lantern"_s));
    EXPECT_LE(kept() - before, newRow.join(QString()).size())
        << "the add laid out texts of rows it did not make";
}

} // namespace
