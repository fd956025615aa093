// The document window's grid events: files dropped on the register are
// imported one after another, File > Import, and the register's contextual
// menu for no, one and three selected rows.
#include "../app/DesktopFixture.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/document/Document.h"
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

    // One row, the last of its day: it moves up only.
    EXPECT_EQ(window->registerGrid().FirstSelectedRow(), 3);
    EXPECT_EQ(registerMenu(*window),
              (QStringList {u"EditAddEntryMenu"_s, u"EditEditEntryMenu"_s, u"EditDeleteEntryMenu"_s,
                            u"ToolsMakeAutoItem"_s, u"-"_s, u"ToolsModifyStatus"_s, u"-"_s,
                            u"Move Up"_s}));

    grid->clearSelection();
    EXPECT_EQ(registerMenu(*window), QStringList {u"EditAddEntryMenu"_s});

    grid->selectAll();
    EXPECT_EQ(registerMenu(*window),
              (QStringList {u"EditAddEntryMenu"_s, u"EditDeleteEntryMenu"_s, u"-"_s,
                            u"ToolsRemoveIcon"_s, u"ToolsModifyStatus"_s}));
    QMenu menu;
    window->FundbookGrid_ConstructContextualMenu(menu);
    EXPECT_EQ(menu.actions().at(3)->text(), u"Remove Icons"_s);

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

} // namespace
