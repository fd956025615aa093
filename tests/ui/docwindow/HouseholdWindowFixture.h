#pragma once

#include "../app/DesktopFixture.h"

#include "ScriptedPrompter.h"

#include "core/entryeditor/EntryEditorState.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QTest>

#include <optional>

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
    // Opens another document file in a window of its own; nullptr when none opened.
    DocumentWindow *openAnother(const QString &file)
    {
        run.app().OpenDocument(file);
        for (QObject *opened : run.app().openWindows()) {
            if (opened != window)
                return qobject_cast<DocumentWindow *>(opened);
        }
        return nullptr;
    }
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

    // Answers the next entry editor with an entry of that name, group's
    // category and amount, the first payment, on the day given (else the
    // day the editor proposes).
    static void answerEntry(ScriptedPrompter &prompter, std::optional<QDate> day, QString name,
                            QString group, QString category, QString amount)
    {
        prompter.answerEntryEditor([=](EntryEditorState &e) {
            if (day)
                e.setDate(*day);
            e.setName(name);
            e.chooseGroup(int(e.controls().GroupPopupMenu.rows.indexOf(group)));
            e.chooseCategory(int(e.controls().CategoryPopupMenu.rows.indexOf(category)));
            e.choosePayment(0);
            e.setAmount(amount);
            e.pressOk();
        });
    }
    // Answers the next entry editor with 2.50 of Tea on 10 April 2008, Home's
    // Food, the first payment.
    static void answerTeaOnTenApril(ScriptedPrompter &prompter)
    {
        answerEntry(prompter, QDate(2008, 4, 10), QStringLiteral("Tea"), QStringLiteral("Home"),
                    QStringLiteral("Food"), QStringLiteral("2.50"));
    }

    Desktop run;
    DocumentWindow *window = nullptr;
};
