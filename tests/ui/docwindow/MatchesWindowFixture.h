#pragma once

#include "../app/DesktopFixture.h"
#include "DialogDriver.h"

#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

// Matches.fdl open in its window, in front, with the real dialogs: in March
// 2008 the expenses Tea, Bread, Green tea, Milk, Tea cups, Butter and Iced
// tea, one a row in that order; "tea" matches rows 1, 3, 5 and 7.
class MatchesWindowFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        const QString path = run.files.filePath(QStringLiteral("Matches.fdl"));
        TestFiles::write(
            path, TestFiles::readAll(TestFiles::dataPath(QStringLiteral("docwindow/Matches.fdl"))));
        run.app().OpenDocument(path);
        window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_EQ(grid().Rows(), 7);
    }

    Document &doc() { return *window->MyDocRef(); }
    StyleGridView *view() { return window->controls().FundbookGrid; }
    GridModel &grid() { return *view()->grid(); }

    // The user puts the register's selection on row (from 1) with the keys.
    void selectWithKeys(int row)
    {
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(view(), Qt::Key_Up);
        for (int i = 1; i < row; ++i)
            QTest::keyClick(view(), Qt::Key_Down);
        ASSERT_EQ(grid().FirstSelectedRow(), row);
    }

    // The window back in front after a dialog (the offscreen platform has no
    // window manager to hand it back).
    void backInWindow()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // A menu shortcut typed in the window.
    void shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        backInWindow();
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(target, key, modifiers);
    }

    // The item name of the entry on that register row; "" for none.
    QString itemOnRow(int row)
    {
        if (row < 1 || row > grid().Rows())
            return QString();
        const qint64 index = grid().row(row).tag;
        return index >= 0 && index < doc().ArrExpenses.size() ? doc().ArrExpenses.at(index).item
                                                              : QString();
    }
    QString selectedItem() { return itemOnRow(grid().FirstSelectedRow()); }

    QStringList items()
    {
        QStringList texts;
        for (const EntryRecord &entry : doc().ArrExpenses)
            texts << entry.item;
        return texts;
    }

    Desktop run;
    RealDialogs dialogs;
    DocumentWindow *window = nullptr;
};
