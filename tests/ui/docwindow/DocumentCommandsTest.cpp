// The document window's command table: the 37 commands in the order the
// window binds them, each a document command of the menu tree, and which of
// them this build carries out.
#include "core/app/MenuTree.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the window's static command table against a literal list of names in binding order and
// against the menu tree's entries that the document window handles. The helper reduces the table
// to its names in table order, so that both comparisons work on plain string lists and a failure
// prints the names. Lookup by name is checked apart, with one name that has a row and two that
// must give null. No test here builds a window.
QStringList tableNames()
{
    QStringList names;
    for (const DocumentWindow::Command &command : DocumentWindow::commandTable())
        names << QLatin1String(command.name);
    return names;
}

} // namespace

TEST(DocumentCommands, TheTableHoldsTheThirtySevenCommandsInBindingOrder)
{
    // List equality goes position by position, so two swapped rows fail even when the same 37
    // names are there. A command added to the table has to be added here at the same place.
    const QStringList expected {u"EditAddEntryMenu"_s,       u"EditDeleteEntryMenu"_s,
                                u"EditEditEntryMenu"_s,      u"EditUndoMenu"_s,
                                u"FileCloseMenu"_s,          u"FilePageSetupMenu"_s,
                                u"FilePrintMenu"_s,          u"FileSaveMenu"_s,
                                u"FileSaveAsMenu"_s,         u"ToolsIncludeWishlistMenu"_s,
                                u"ToolsIncludeAutoMenu"_s,   u"ToolsFillInAutomaticItemsMenu"_s,
                                u"EditFindMenu"_s,           u"EditFindNextMenu"_s,
                                u"EditReplaceMenu"_s,        u"EditReplaceFindNextMenu"_s,
                                u"EditReplaceAllMenu"_s,     u"ToolsDefaultColWidth"_s,
                                u"ToolsUpdateMenu"_s,        u"FileImportMenu"_s,
                                u"ToolsMakeAutoItem"_s,      u"ToolsRemoveIcon"_s,
                                u"EditRedoMenu"_s,           u"EditAddGroupMenu"_s,
                                u"EditEditGroupMenu"_s,      u"EditDeleteGroupMenu"_s,
                                u"ViewHideToolbar"_s,        u"ViewUseSmallIcons"_s,
                                u"ViewMode_IconandText"_s,   u"ViewMode_IconOnly"_s,
                                u"ViewMode_TextOnly"_s,      u"FileExportMenu"_s,
                                u"ToolsDefaultRowHeights"_s, u"ToolsGraphEditDefaults"_s,
                                u"ViewOptionalItems"_s,      u"ToolsModifyStatus"_s,
                                u"ToolsDebugInfo"_s};
    EXPECT_EQ(tableNames(), expected);
}

TEST(DocumentCommands, EveryDocumentCommandOfTheMenuTreeIsInTheTableOnce)
{
    QStringList documentCommands;
    for (const MenuEntry &entry : MenuTree::entries()) {
        if (entry.handledBy == MenuEntry::HandledBy::DocumentWindow)
            documentCommands << entry.name;
    }
    QStringList names = tableNames();
    // Sorting both sides leaves only membership to compare; the binding order is the business of
    // the test before.
    names.sort();
    documentCommands.sort();
    EXPECT_EQ(names, documentCommands);
    // removeDuplicates() returns how many entries it dropped. The equality above would still hold
    // for a name doubled in both lists, and this catches it.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST(DocumentCommands, LookupByNameFindsTheRowAndNothingForOtherNames)
{
    const DocumentWindow::Command *save =
        DocumentWindow::findCommand(QStringLiteral("FileSaveMenu"));
    ASSERT_NE(save, nullptr);
    EXPECT_STREQ(save->name, "FileSaveMenu");
    // A row may have a null handler, which marks a command that is not carried out, so finding the
    // row alone would not show that Save works.
    EXPECT_NE(save->handler, nullptr);
    EXPECT_EQ(DocumentWindow::findCommand(QStringLiteral("FileQuitMenu")), nullptr);
    EXPECT_EQ(DocumentWindow::findCommand(QStringLiteral("EditCut")), nullptr);
}
