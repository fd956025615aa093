#pragma once

#include "../app/DesktopFixture.h"

#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

// The fixture document Household.fdl open in its window, in front, with the
// menu bar's items at hand.
class HouseholdWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        run.app().OpenDocument(run.document(QStringLiteral("Household.fdl")));
        window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QAction *item(const char *name) { return run.menus().item(QLatin1String(name)); }
    bool enabled(const char *name)
    {
        run.menus().EnableMenuItems();
        return item(name)->isEnabled();
    }
    // Chooses the menu item as the user does: only while it is enabled.
    void choose(const char *name)
    {
        ASSERT_TRUE(enabled(name)) << name;
        item(name)->trigger();
    }

    Desktop run;
    DocumentWindow *window = nullptr;
};
