// Every control of the document window is reached by keys as on any Qt
// desktop: Tab leaves a grid for the window's next control, Ctrl+Tab and
// Ctrl+PgDown go from tab to tab, and each menu's items have keyboard marks,
// distinct within the menu, on every tab.
#include "../app/DesktopFixture.h"

#include "core/base/Mnemonics.h"
#include "core/document/ListKind.h"
#include "core/register/RegisterModel.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Entries in three calendar years: three financial years to choose from.
const char kThreeYears[] = "TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT\n"
                           "FB_VERSION,1.8.0\n"
                           "EXP,2;3;2007,Food,Tea,1.00,,Home,Card,,,,\n"
                           "EXP,5;3;2008,Food,Bread,2.00,,Home,Card,,,,\n"
                           "INC,8;3;2008,Pay,March,3.00,,Home,Card,,,,\n"
                           "EXP,11;3;2009,Food,Milk,4.00,,Home,Card,,,,\n"
                           "GROUP,Home,\n"
                           "CAT,,EXP,Food,\n"
                           "CAT,,Income,Pay,\n"
                           "CAT1,1,EXP,Food,\n"
                           "CAT1,1,Income,Pay,\n"
                           "PAYMENT,Card,\n";

// Counts the mouse's events anywhere in the program.
class MouseWatch : public QObject
{
public:
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            ++events;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

class KeyboardReach : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = run.files.filePath(u"ThreeYears.fdl"_s);
        TestFiles::write(path, kThreeYears);
        run.app().OpenDocument(path);
        window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QWidget *focus() const { return QApplication::focusWidget(); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focus() ? focus() : window, key, modifiers);
    }

    // Tab (or Shift+Tab) until the keyboard is in target; the keys pressed.
    int tabTo(QWidget *target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int presses = 1; presses <= 20; ++presses) {
            key(Qt::Key_Tab, modifiers);
            if (focus() == target)
                return presses;
        }
        return -1;
    }

    const DocumentControls &c() const { return window->controls(); }

    Desktop run;
    DocumentWindow *window = nullptr;
};

TEST_F(KeyboardReach, TypePopupIncomeSummaryTabAndItsYearWithKeysAlone)
{
    const MouseWatch mouse;
    // A fresh window gives its register the keyboard.
    c().FundbookGrid->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(focus(), c().FundbookGrid);

    // Tab leaves the grid; the Type popup comes in a few presses, and
    // Shift+Tab goes back the same way.
    const int forward = tabTo(c().Fundbook_TypePopupMenu);
    ASSERT_GT(forward, 0) << "Tab never reached the Type popup";
    EXPECT_LE(forward, 3);
    EXPECT_GT(tabTo(c().FundbookGrid, Qt::ShiftModifier), 0);
    ASSERT_GT(tabTo(c().Fundbook_TypePopupMenu), 0);

    key(Qt::Key_Down);
    EXPECT_EQ(c().Fundbook_TypePopupMenu->currentIndex(), 1);
    EXPECT_EQ(window->registerGrid().list(), ListKind::Income);

    // Two tabs on: the Yearly Summary, its grid with the keyboard.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(c().TabPanel1->currentIndex(), 1);
    key(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(c().TabPanel1->currentIndex(), 2);
    EXPECT_EQ(focus(), c().YearlySumGrid);

    QComboBox *year = c().YrSum_YearPopupMenu;
    ASSERT_GE(year->count(), 2);
    ASSERT_GT(tabTo(year), 0) << "Tab never reached the summary's Year popup";
    const int before = year->currentIndex();
    key(before > 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_NE(year->currentIndex(), before);
    const auto *summary = qobject_cast<YearSummaryModel *>(c().YearlySumGrid->grid());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->choice().year, year->currentIndex());

    // And back round: Ctrl+Shift+Tab and Ctrl+PgUp.
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c().TabPanel1->currentIndex(), 1);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(c().TabPanel1->currentIndex(), 0);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(c().TabPanel1->currentIndex(), 3) << "round from the first to the last";

    EXPECT_EQ(mouse.events, 0);
}

// Every menu of the bar and each of its submenus, as opened on each tab.
void eachMenu(QMenu &menu, const QString &path, const std::function<void(QMenu &, QString)> &act)
{
    act(menu, path);
    const QList<QAction *> items = menu.actions();
    for (QAction *item : items) {
        if (item->menu())
            eachMenu(*item->menu(), path + u" > "_s + Mnemonics::without(item->text()), act);
    }
}

TEST_F(KeyboardReach, EveryMenuItemHasAMarkOfItsOwnOnEveryTab)
{
    QMenuBar *bar = window->menuBar();
    ASSERT_NE(bar, nullptr);
    for (int tab = 0; tab < c().TabPanel1->count(); ++tab) {
        c().TabPanel1->setCurrentIndex(tab);
        run.menus().EnableMenuItems();
        QStringList titles;
        for (const QAction *menu : bar->actions())
            titles << menu->text();
        QSet<QChar> barMarks;
        for (const QString &title : titles) {
            const QChar mark = Mnemonics::of(title);
            EXPECT_FALSE(mark.isNull()) << "menu bar: " << title.toStdString();
            EXPECT_FALSE(barMarks.contains(mark)) << "menu bar: " << title.toStdString();
            barMarks.insert(mark);
        }
        for (QAction *menuOfBar : bar->actions()) {
            ASSERT_NE(menuOfBar->menu(), nullptr);
            eachMenu(*menuOfBar->menu(), Mnemonics::without(menuOfBar->text()),
                     [tab](QMenu &menu, const QString &path) {
                         QSet<QChar> marks;
                         for (const QAction *item : menu.actions()) {
                             if (item->isSeparator() || item->text().isEmpty())
                                 continue;
                             const QChar mark = Mnemonics::of(item->text());
                             const std::string where = "tab " + std::to_string(tab) + ", "
                                 + path.toStdString() + ": " + item->text().toStdString();
                             // Items named at run time (documents, files) keep their names.
                             if (!item->objectName().isEmpty()) {
                                 EXPECT_FALSE(mark.isNull()) << where;
                             }
                             if (mark.isNull())
                                 continue;
                             EXPECT_FALSE(marks.contains(mark)) << where;
                             marks.insert(mark);
                         }
                     });
        }
    }
}

} // namespace
