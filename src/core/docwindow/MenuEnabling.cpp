/*
 * Computes menu and toolbar states from one EnablingSnapshot, without touching a widget. Pass
 * first seeds the governed items as disabled; run() then switches on those whose conditions hold
 * and sets texts, ticks and visibility. Order matters towards the end: commands named in
 * unavailableCommands are switched off after the other rules, and the toolbar is read last from
 * the finished item states, so a button cannot disagree with its menu item.
 */
#include "core/docwindow/MenuEnabling.h"

#include "core/texts/App_Locales.h"

namespace MenuEnabling {

namespace {

// The items the pass governs that start disabled, in menu order.
constexpr std::array kGoverned {
    "FileCloseMenu",
    "FileSaveMenu",
    "FileSaveAsMenu",
    "FileImportMenu",
    "FileExportMenu",
    "FilePageSetupMenu",
    "FilePrintMenu",
    "EditUndoMenu",
    "EditRedoMenu",
    "EditAddEntryMenu",
    "EditEditEntryMenu",
    "EditDeleteEntryMenu",
    "EditGroupSubMenu",
    "EditAddGroupMenu",
    "EditEditGroupMenu",
    "EditDeleteGroupMenu",
    "EditFindSubmenu",
    "EditFindMenu",
    "EditFindNextMenu",
    "EditReplaceMenu",
    "EditReplaceFindNextMenu",
    "EditReplaceAllMenu",
    "ViewOptionalItems",
    "ViewHideToolbar",
    "ViewToolbarMode",
    "ViewMode_IconandText",
    "ViewMode_IconOnly",
    "ViewMode_TextOnly",
    "ToolsUpdateMenu",
    "ToolsIncludeWishlistMenu",
    "ToolsIncludeAutoMenu",
    "ToolsFillInAutomaticItemsMenu",
    "ToolsMakeAutoItem",
    "ToolsRemoveIcon",
    "ToolsModifyStatus",
    "ToolsGraphEditDefaults",
    "ToolsDefaultColWidth",
    "ToolsDefaultRowHeights",
    "ToolsDebugInfo",
};

// Works out one result for one snapshot. The constructor alone seeds m_result, so a second run()
// would start from what the first one left.
class Pass
{
public:
    explicit Pass(const EnablingSnapshot &snapshot) : s(snapshot)
    {
        // Seeding gives enabled the value false, not nullopt, so an item that no rule switches on
        // is disabled outright instead of being left to automatic enabling.
        for (const char *name : kGoverned)
            m_result.items.insert(QLatin1String(name), ItemState {false, {}, {}, {}});
    }

    Result run();

private:
    // operator[] inserts a blank ItemState for a name that was not seeded, so a misspelt name adds
    // an entry instead of failing.
    ItemState &item(const char *name) { return m_result.items[QLatin1String(name)]; }
    // Can switch on but not off: a false condition leaves the earlier state. Rules that must also
    // clear the flag assign item(name).enabled themselves.
    void enable(const char *name, bool on = true)
    {
        if (on)
            item(name).enabled = true;
    }
    void setText(const char *name, const QString &text) { item(name).text = text; }

    bool anyEntries() const { return !s.expensesEmpty || !s.incomeEmpty || !s.bankEmpty; }
    bool findCondition() const;
    bool reportEditable() const;
    void editAndDelete();
    void textsByTab();

    // A reference, so the snapshot must outlive the Pass; EnableMenuItems meets this by building
    // and running it in one expression.
    const EnablingSnapshot &s;
    Result m_result;
};

// Searching needs something in the list on show, so that list alone is tested: a filled income
// list does not help while an empty expenses list (0) is shown. The summary and graph tabs give
// false.
bool Pass::findCondition() const
{
    if (s.tab == EnablingSnapshot::Register) {
        switch (s.list) {
        case 0:
            return !s.expensesEmpty;
        case 1:
            return !s.incomeEmpty;
        case 2:
            return !s.bankEmpty;
        default:
            return false;
        }
    }
    return s.tab == EnablingSnapshot::ScheduledEntries && !s.scheduledEmpty;
}

bool Pass::reportEditable() const
{
    // In this order, so a heading row's tag is never taken for a report.
    if (s.tab != EnablingSnapshot::Graph || s.reportRow < 0)
        return false;
    const QStringList &headings = App_Locales::GraphReportListLabels();
    if (s.reportRowText == headings.value(0) || s.reportRowText == headings.value(1))
        return false;
    // The tag is an index into reportsBuiltIn; with 4 reports, tags 0 to 3 pass and 4 is turned
    // away before at() is reached.
    if (s.reportRowTag < 0 || s.reportRowTag >= s.reportsBuiltIn.size())
        return false;
    return !s.reportsBuiltIn.at(s.reportRowTag);
}

// Tries the register, scheduled and summary tabs in turn and returns at the first with a selected
// row. The report test at the end is thus reached by the graph tab and by tabs without a
// selection.
void Pass::editAndDelete()
{
    const bool registerRow = s.tab == EnablingSnapshot::Register && s.registerGrid.firstRow > 0;
    const bool scheduledRow =
        s.tab == EnablingSnapshot::ScheduledEntries && s.scheduledGrid.firstRow > 0;
    if (registerRow || scheduledRow) {
        enable("EditEditEntryMenu");
        enable("EditDeleteEntryMenu");
        return;
    }
    if (s.tab == EnablingSnapshot::YearlySummary && s.summaryGrid.firstRow > 0) {
        const QString &tag = s.summaryRowTag;
        // A group row offers the group commands and leaves the entry commands disabled; the other
        // known tags do the reverse, and an unknown tag enables nothing.
        if (tag == QLatin1String("Group")) {
            enable("EditEditGroupMenu");
            enable("EditDeleteGroupMenu");
        } else if (tag == QLatin1String("Expenses") || tag == QLatin1String("Income")
                   || tag == QLatin1String("Accounts") || tag == QLatin1String("Payment")) {
            enable("EditEditEntryMenu");
            enable("EditDeleteEntryMenu");
        }
        return;
    }
    // Outside the graph tab reportEditable() is false, so a tab without a selected row ends with
    // both items disabled.
    const bool editable = reportEditable();
    item("EditEditEntryMenu").enabled = editable;
    item("EditDeleteEntryMenu").enabled = editable;
}

void Pass::textsByTab()
{
    using namespace App_Locales;
    // The register's wording is the default, and the branches below replace it for the other tabs.
    // In the summary, view 0 speaks of categories and any other view of payments.
    QString add = kMenuEditAddEntryText();
    QString edit = kMenuEditEditEntryText();
    QString remove = kMenuEditDeleteEntryText();
    if (s.tab == EnablingSnapshot::YearlySummary && s.summaryView == 0) {
        add = kMenuEditAddCategoryText();
        edit = kMenuEditEditCategoryText();
        remove = kMenuEditDeleteCategoryText();
    } else if (s.tab == EnablingSnapshot::YearlySummary) {
        add = kMenuEditAddPaymentText();
        edit = kMenuEditEditPaymentText();
        remove = kMenuEditDeletePaymentText();
    } else if (s.tab == EnablingSnapshot::ScheduledEntries) {
        add = kMenuEditAddAutoItemText();
        edit = kMenuEditEditAutoItemText();
        remove = kMenuEditDeleteAutoItemText();
    } else if (s.tab == EnablingSnapshot::Graph) {
        add = kMenuEditAddGraphText();
        edit = kMenuEditEditGraphText();
        remove = kMenuEditDeleteGraphText();
    }
    setText("EditAddEntryMenu", add);
    setText("EditEditEntryMenu", edit);
    setText("EditDeleteEntryMenu", remove);
}

Result Pass::run()
{
    // File.
    enable("FileSaveAsMenu");
    // A document that has no file yet can be saved even when nothing has changed.
    enable("FileSaveMenu", s.unsaved || !s.hasFile);
    enable("FilePageSetupMenu");
    enable("FilePrintMenu");
    enable("FileCloseMenu");
    enable("FileImportMenu");

    // Undo and Redo: the texts come with the undo lists.
    setText("EditUndoMenu", s.undo.text);
    enable("EditUndoMenu", s.undo.enabled);
    setText("EditRedoMenu", s.redo.text);
    enable("EditRedoMenu", s.redo.enabled);

    // Find and replace.
    if (findCondition()) {
        enable("EditFindMenu");
        enable("EditFindSubmenu");
        const int registerList = s.list;
        const bool sameList = ListKinds::toNumber(s.CurrentArrayNum) == registerList
            || (s.CurrentArrayNum == ListKind::ScheduledItems
                && s.tab == EnablingSnapshot::ScheduledEntries);
        enable("EditFindNextMenu", !s.FindText.isEmpty() && sameList);
        // The replace commands wait for a replacement text and, being inside this block, also for
        // a list with something to search.
        if (!s.ReplaceWithText.isEmpty()) {
            enable("EditReplaceMenu");
            enable("EditReplaceFindNextMenu");
            enable("EditReplaceAllMenu");
        }
    }

    textsByTab();

    // Add.
    if (s.tab == EnablingSnapshot::YearlySummary) {
        // In the summary an entry can be added once there is at least one group row; adding a
        // group has no such condition.
        enable("EditAddEntryMenu", s.summaryGroupRows > 0);
        enable("EditAddGroupMenu");
        enable("EditGroupSubMenu");
    } else {
        enable("EditAddEntryMenu");
    }

    editAndDelete();

    // Defaults.
    const bool graph = s.tab == EnablingSnapshot::Graph;
    // Assigned both ways because the two grid resets and the graph defaults exclude each other.
    item("ToolsDefaultColWidth").enabled = !graph;
    item("ToolsDefaultRowHeights").enabled = !graph;
    item("ToolsGraphEditDefaults").enabled = graph;

    // The toolbar items of the View menu.
    if (s.isMacOSX) {
        // ViewUseSmallIcons is not in kGoverned, so on other platforms it is absent from the
        // result.
        for (const char *name : {"ViewHideToolbar", "ViewMode_IconandText", "ViewMode_IconOnly",
                                 "ViewMode_TextOnly", "ViewToolbarMode", "ViewUseSmallIcons"})
            enable(name);
    }

    // Show Optional Items.
    ItemState &optional = item("ViewOptionalItems");
    // Lists 0 and 1 each have their own flag. Elsewhere the tick is cleared and the item stays
    // disabled from the seeding.
    if (s.tab == EnablingSnapshot::Register && (s.list == 0 || s.list == 1)) {
        optional.enabled = true;
        optional.checked = s.list == 0 ? s.OptionalItems_Expenses : s.OptionalItems_Income;
    } else {
        optional.checked = false;
    }

    enable("ToolsUpdateMenu", anyEntries());
    item("FileExportMenu").enabled = anyEntries();
    item("ToolsIncludeWishlistMenu").visible = false;
    item("ToolsIncludeAutoMenu").visible = false;

    // Register tools.
    const EnablingSnapshot::GridSelection &rows = s.registerGrid;
    if (s.tab == EnablingSnapshot::Register && rows.firstRow >= 1) {
        enable("ToolsMakeAutoItem");
        enable("ToolsModifyStatus");
        // The first selected row must exist: with 4 rows, a first row of 5 fails here although it
        // passed the test above.
        if (rows.rows > 0 && rows.firstRow <= rows.rows && s.registerRowHasSourceMark) {
            enable("ToolsRemoveIcon");
            setText("ToolsRemoveIcon",
                    rows.selectedRows == 1 ? App_Locales::kMenuToolsRemoveIconText()
                                           : App_Locales::kMenuToolsRemoveIconsText());
        }
    }
    item("ToolsUpdateMenu").visible = true;
    // A blank first scheduled entry counts as having nothing to fill in.
    enable("ToolsFillInAutomaticItemsMenu", !s.scheduledEmpty && !s.firstScheduledBlank);
    item("ToolsDebugInfo").visible = false;

    // A command this build cannot carry out is never offered.
    for (const QString &name : s.unavailableCommands) {
        // contains() keeps a name outside the result from being inserted by operator[].
        if (m_result.items.contains(name))
            m_result.items[name].enabled = false;
    }

    // The toolbar buttons mirror their menu items.
    for (std::size_t i = 0; i < kToolbarItems.size(); ++i)
        m_result.toolbar[i] = m_result.enabled(QLatin1String(kToolbarItems[i]));
    return m_result;
}

} // namespace

bool Result::enabled(const QString &name) const
{
    // constFind leaves the hash untouched, and an absent item and an unset flag both read as
    // false.
    const auto found = items.constFind(name);
    return found != items.cend() && found->enabled.value_or(false);
}

QString Result::text(const QString &name) const
{
    const auto found = items.constFind(name);
    return found != items.cend() ? found->text.value_or(QString()) : QString();
}

Result EnableMenuItems(const EnablingSnapshot &snapshot)
{
    return Pass(snapshot).run();
}

} // namespace MenuEnabling
