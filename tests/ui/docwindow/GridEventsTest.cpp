// The document window's grid events: files dropped on the register are
// imported one after another, File > Import, and the register's contextual
// menu for no, one and three selected rows.
#include "../app/DesktopFixture.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/base/Mnemonics.h"
#include "core/document/Document.h"
#include "core/document/UndoHistory.h"
#include "core/register/RegisterModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Three expenses of one day, the first imported from a QIF file.
const QByteArray kThreeOfADay = "GROUP,Home,\nCAT1,1,EXP,Food,\nPAYMENT,Cash,\n"
                                "EXP,5;3;2008,Food,Milk,1.00,,Home,Cash,3,,,\n"
                                "EXP,5;3;2008,Food,Bread,2.00,,Home,Cash,,,,\n"
                                "EXP,5;3;2008,Food,Eggs,3.00,,Home,Cash,,,,\n";

class GridEvents : public ::testing::Test
{
protected:
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = run.files.filePath(name);
        TestFiles::write(path, bytes);
        return path;
    }

    void drop(DocumentWindow &window, const QStringList &paths)
    {
        dropOnly(window, paths);
        // The imports run from the event loop, once the drop has been taken.
        QCoreApplication::processEvents();
    }

    // The drop itself, answered at once.
    static void dropOnly(DocumentWindow &window, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QWidget *target = window.controls().FundbookGrid->viewport();
        const QPointF at(10, 10);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
    }

    // Whether the register takes the drag of those files when it enters.
    static bool dragEnters(DocumentWindow &window, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.controls().FundbookGrid->viewport(), &enter);
        return enter.isAccepted();
    }

    // The menu's items: a menu-bar item's name, "-" for a separator, the
    // text of a move item.
    static QStringList itemsOf(const QMenu &menu)
    {
        QStringList items;
        for (const QAction *action : menu.actions()) {
            if (action->isSeparator())
                items.append(u"-"_s);
            else if (action->objectName() == u"MoveUpDownMenu"_s)
                items.append(action->text());
            else
                items.append(action->objectName());
        }
        return items;
    }

    QStringList registerMenu(DocumentWindow &window)
    {
        QMenu menu;
        window.FundbookGrid_ConstructContextualMenu(menu);
        return itemsOf(menu);
    }

    Desktop run;
};

// The import of a dropped file ran inside the drop's handling, its
// options and alerts in the middle of the drag. It now runs once the drop
// has been taken.
TEST_F(GridEvents, ADroppedFileIsImportedOnceTheDropHasBeenTaken)
{
    DocumentWindow *window = run.newDocument();
    const QString dropped = file(u"first.fdl"_s, kThreeOfADay);
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    dropOnly(*window, {dropped});
    EXPECT_TRUE(prompter.alerts().isEmpty()) << "nothing asked inside the drop";
    EXPECT_TRUE(window->MyDocRef()->ArrExpenses.isEmpty());

    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(window->MyDocRef()->ArrExpenses.size(), 3);
}

TEST_F(GridEvents, TwoDroppedFilesAreTwoImportsInTheirOrder)
{
    DocumentWindow *window = run.newDocument();
    const QString first = file(u"first.fdl"_s, kThreeOfADay);
    const QString second = file(u"second.fdl"_s, "INC,1;4;2008,Salary,Pay,100,,Home,Cash,,,,\n");
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton).answerAlert(Prompter::ActionButton);
    drop(*window, {first, second});

    ASSERT_EQ(prompter.alerts().size(), 2);
    EXPECT_TRUE(prompter.alerts().at(0).explanation.endsWith(u"\"first.fdl\""_s));
    EXPECT_TRUE(prompter.alerts().at(1).explanation.endsWith(u"\"second.fdl\""_s));
    const Document &doc = *window->MyDocRef();
    EXPECT_EQ(doc.ArrExpenses.size(), 3);
    EXPECT_EQ(doc.ArrIncome.size(), 1);
    ASSERT_EQ(doc.undoHistory().UndoItems().size(), 2u);
    for (const auto &group : doc.undoHistory().UndoItems())
        EXPECT_EQ(group->Name, u"Import Fundlark file"_s);
    // The register shows the last import's list and month, its entry selected.
    EXPECT_EQ(window->controls().Fundbook_TypePopupMenu->currentIndex(), 1);
    EXPECT_EQ(window->registerGrid().month(), 4);
    EXPECT_EQ(window->registerGrid().FirstSelectedRow(), 1);
    EXPECT_TRUE(window->MyDocRef()->unsaved());
}

TEST_F(GridEvents, FileImportAsksForTheFile)
{
    DocumentWindow *window = run.newDocument();
    const QString path = file(u"first.fdl"_s, kThreeOfADay);
    ScriptedPrompter prompter;
    prompter.answerOpenFile(path).answerAlert(Prompter::ActionButton);
    QAction *import = run.menus().item(u"FileImportMenu"_s);
    ASSERT_NE(import, nullptr);
    run.menus().EnableMenuItems();
    EXPECT_TRUE(import->isEnabled());
    import->trigger();
    EXPECT_EQ(window->MyDocRef()->ArrExpenses.size(), 3);
    ASSERT_EQ(prompter.alerts().size(), 1);
    EXPECT_EQ(prompter.alerts().at(0).message, u"Import of Fundlark file complete"_s);
}

TEST_F(GridEvents, TheRegisterMenuHoldsWhatTheSelectionAllows)
{
    DocumentWindow *window = run.newDocument();
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton);
    drop(*window, {file(u"first.fdl"_s, kThreeOfADay)});
    StyleGridView *grid = window->controls().FundbookGrid;
    ASSERT_EQ(window->registerGrid().rowCount(), 3);

    // One row, the last of its day: it moves up only. An imported entry carries the
    // import's mark, so its icon can be removed.
    EXPECT_EQ(window->registerGrid().FirstSelectedRow(), 3);
    EXPECT_EQ(registerMenu(*window),
              (QStringList {u"EditAddEntryMenu"_s, u"EditEditEntryMenu"_s, u"EditDeleteEntryMenu"_s,
                            u"ToolsMakeAutoItem"_s, u"-"_s, u"ToolsRemoveIcon"_s,
                            u"ToolsModifyStatus"_s, u"-"_s, u"Move Up"_s}));

    grid->clearSelection();
    EXPECT_EQ(registerMenu(*window), QStringList {u"EditAddEntryMenu"_s});

    grid->selectAll();
    EXPECT_EQ(registerMenu(*window),
              (QStringList {u"EditAddEntryMenu"_s, u"EditDeleteEntryMenu"_s, u"-"_s,
                            u"ToolsRemoveIcon"_s, u"ToolsModifyStatus"_s}));
    QMenu menu;
    window->FundbookGrid_ConstructContextualMenu(menu);
    EXPECT_EQ(Mnemonics::without(menu.actions().at(3)->text()), u"Remove Icons"_s);

    // A move item moves the entry within its day.
    grid->clearSelection();
    grid->selectRow(1);
    QMenu moves;
    window->FundbookGrid_ConstructContextualMenu(moves);
    QAction *down = moves.actions().constLast();
    ASSERT_EQ(down->text(), u"Move Down"_s);
    down->trigger();
    EXPECT_EQ(window->MyDocRef()->ArrExpenses.at(2).item, u"Bread"_s);
}

TEST_F(GridEvents, ADoubleClickWithoutASelectionDoesNothing)
{
    DocumentWindow *window = run.newDocument();
    ScriptedPrompter prompter;
    // No editor may open: the script holds no answer for one.
    window->FundbookGrid_CellDblClick();
    window->AutoItemsGrid_CellDblClick();
    window->YearlySumGrid_CellDblClick();
    EXPECT_TRUE(prompter.entryEditorTitles().isEmpty());
}

TEST_F(GridEvents, AFileTheProgramCannotOpenOrImportIsRefusedWhileDragged)
{
    DocumentWindow *window = run.newDocument();
    const QString notes = file(u"notes.txt"_s, "milk, bread\n");
    const QString budget = file(u"first.fdl"_s, kThreeOfADay);
    const QString statement = file(u"bank.QIF"_s, "!Type:Bank\n^\n");
    const struct
    {
        QStringList files;
        bool taken;
    } cases[] = {
        {{notes}, false},
        {{budget, notes}, false},
        {{budget}, true},
        {{statement, budget}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dragEnters(*window, c.files), c.taken) << c.files.join(u' ').toStdString();

    // Dropped all the same, it imports nothing and asks nothing.
    ScriptedPrompter prompter;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(notes)});
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->controls().FundbookGrid->viewport(), &dropped);
    EXPECT_FALSE(dropped.isAccepted());
    EXPECT_TRUE(prompter.alerts().isEmpty());
    EXPECT_TRUE(window->MyDocRef()->undoHistory().UndoItems().empty());
}

// Three entries of one day in a register sorted by date, latest first: up and
// down are the screen's.
TEST_F(GridEvents, MoveUpAndDownFollowTheOrderTheRegisterShows)
{
    const QString path =
        file(u"Latest first.fdl"_s,
             kThreeOfADay + "CURRENTREC,3,2008,,0,1,0,2008\nGRIDCOLSORT,-1,1,1,1,\n");
    ScriptedPrompter prompter;
    // A file without a version gets its yearly summary worked out anew.
    prompter.answerAlert(Prompter::ActionButton);
    run.app().OpenDocument(path);
    auto *window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    ASSERT_NE(window, nullptr);
    RegisterModel &grid = window->registerGrid();
    const auto shown = [&grid] {
        QStringList items;
        for (int row = 1; row <= grid.Rows(); ++row)
            items << grid.entryOfRow(row)->item;
        return items;
    };
    ASSERT_EQ(shown(), (QStringList {u"Eggs"_s, u"Bread"_s, u"Milk"_s}));

    grid.selectRow(1);
    QStringList menu = registerMenu(*window);
    EXPECT_FALSE(menu.contains(u"Move Up"_s)) << "the top row";
    EXPECT_EQ(menu.constLast(), u"Move Down"_s);
    grid.selectRow(3);
    menu = registerMenu(*window);
    EXPECT_FALSE(menu.contains(u"Move Down"_s)) << "the bottom row";
    EXPECT_EQ(menu.constLast(), u"Move Up"_s);

    grid.selectRow(2);
    QMenu moves;
    window->FundbookGrid_ConstructContextualMenu(moves);
    QAction *up = moves.actions().at(moves.actions().size() - 2);
    ASSERT_EQ(up->text(), u"Move Up"_s);
    up->trigger();
    EXPECT_EQ(shown(), (QStringList {u"Bread"_s, u"Eggs"_s, u"Milk"_s}));
    EXPECT_EQ(grid.selectedRows(), QList<int> {1});
    const QStringList listed {window->MyDocRef()->ArrExpenses.at(0).item,
                              window->MyDocRef()->ArrExpenses.at(1).item,
                              window->MyDocRef()->ArrExpenses.at(2).item};
    EXPECT_EQ(listed, (QStringList {u"Milk"_s, u"Eggs"_s, u"Bread"_s}))
        << "the day's order, turned";

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(run.enabled("EditUndoMenu"));
    run.menus().item(u"EditUndoMenu"_s)->trigger();
    EXPECT_EQ(shown(), (QStringList {u"Eggs"_s, u"Bread"_s, u"Milk"_s}));
}

} // namespace
