/*
 * Opens the page setup dialog of a real DocumentWindow for one tab, answers it through a
 * DialogDriver and checks what the document then holds. Accepting must store a setup for that tab
 * and mark the window unsaved, even when nothing was altered; rejecting must leave the stored
 * bytes and the saved state alone. Each driver is created before the choosePageSetup call it
 * answers, so that it is in place when the dialog opens.
 */
#include "DialogDriver.h"
#include "ReportLog.h"

#include "core/document/Document.h"
#include "core/document/PageSetupText.h"
#include "ui/docwindow/DocumentWindow.h"

#include <gtest/gtest.h>

namespace {

class PageSetupCommand : public testing::Test
{
protected:
    PageSetupCommand() { window.InitDocument(); }

    Document &doc() { return *window.MyDocRef(); }

    // Declared before window, so it exists before the window is built and outlives it.
    ReportLog reports;
    DocumentWindow window;
};

TEST_F(PageSetupCommand, AConfirmedSetupIsStoredForItsTabAloneAndMarksTheDocumentChanged)
{
    ASSERT_FALSE(window.unsaved());
    DialogDriver confirm([](QDialog &dialog) { dialog.accept(); });
    EXPECT_TRUE(window.choosePageSetup(DocumentTab::YearlySummary));
    EXPECT_EQ(confirm.answered(), 1);
    EXPECT_TRUE(window.unsaved());
    EXPECT_TRUE(window.isWindowModified());
    ASSERT_TRUE(doc().pageLayoutFor(DocumentTab::YearlySummary).has_value());
    EXPECT_TRUE(doc().pageSetupSettings.isEmpty());
    EXPECT_TRUE(doc().pageSetupSettings_Graph.isEmpty());
    EXPECT_TRUE(doc().pageSetupSettings_AutoItem.isEmpty());
    EXPECT_TRUE(reports.take().isEmpty());
}

TEST_F(PageSetupCommand, TheDialogStartsFromTheStoredSetup)
{
    const QPageLayout stored(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                             QMarginsF(30, 40, 50, 60), QPageLayout::Point);
    doc().setPageSetup(DocumentTab::ScheduledEntries, stored);
    // Clears the changed state after the setup is stored, so the last check can only be met by the
    // confirmation itself.
    window.SetSaved();
    DialogDriver confirm([](QDialog &dialog) { dialog.accept(); });
    EXPECT_TRUE(window.choosePageSetup(DocumentTab::ScheduledEntries));
    const auto kept = doc().pageLayoutFor(DocumentTab::ScheduledEntries);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(kept->orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(window.unsaved()) << "confirmed unchanged, still a change";
}

TEST_F(PageSetupCommand, CancellingKeepsEvenAnUnreadableSetupAndTheSavedState)
{
    // Written straight to the field, past setPageSetup, because these bytes are no page layout; a
    // cancel has to leave them byte for byte.
    doc().pageSetupSettings = QByteArrayLiteral("register page setup");
    DialogDriver cancel([](QDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(window.choosePageSetup(DocumentTab::Register));
    EXPECT_EQ(cancel.answered(), 1);
    EXPECT_EQ(doc().pageSetupSettings, QByteArrayLiteral("register page setup"));
    EXPECT_FALSE(window.unsaved());

    // Confirming replaces it with a setup of our own.
    DialogDriver confirm([](QDialog &dialog) { dialog.accept(); });
    EXPECT_TRUE(window.choosePageSetup(DocumentTab::Register));
    EXPECT_TRUE(PageSetupText::fromBytes(doc().pageSetupSettings).has_value());
    EXPECT_TRUE(reports.take().isEmpty());
}

} // namespace
