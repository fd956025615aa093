/*
 * Checks a WindowToolbar straight after construction, with no window around it: its four actions
 * in order, with their names, captions and icons, and a bar the user can neither drag nor float.
 */
#include "ui/app/WindowToolbar.h"

#include <QAction>

#include <gtest/gtest.h>

TEST(WindowToolbar, MakesAddSaveEditDeleteInThisOrder)
{
    WindowToolbar toolbar;
    const QList<QAction *> items = toolbar.actions();
    // Fatal, because the at() calls below need four items.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items.at(0), toolbar.ToolItem_Add);
    EXPECT_EQ(items.at(1), toolbar.ToolItem_Save);
    EXPECT_EQ(items.at(2), toolbar.ToolItem_Edit);
    EXPECT_EQ(items.at(3), toolbar.ToolItem_Delete);

    // Same order as the actions. The ampersand marks the mnemonic and is part of text(), so it
    // belongs in the expected caption.
    const struct
    {
        const char *name;
        const char *caption;
    } expected[] = {{"ToolItem_Add", "Add"},
                    {"ToolItem_Save", "&Save"},
                    {"ToolItem_Edit", "&Edit"},
                    {"ToolItem_Delete", "Delete"}};
    for (int i = 0; i < 4; ++i) {
        const QAction *item = items.at(i);
        EXPECT_EQ(item->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(item->text(), QString::fromUtf8(expected[i].caption));
        EXPECT_TRUE(item->isEnabled());
        EXPECT_FALSE(item->isCheckable());
        EXPECT_FALSE(item->icon().isNull()) << expected[i].name;
    }
}

TEST(WindowToolbar, StaysAtTheTopOfItsWindow)
{
    WindowToolbar toolbar;
    EXPECT_FALSE(toolbar.isMovable());
    EXPECT_FALSE(toolbar.isFloatable());
}
