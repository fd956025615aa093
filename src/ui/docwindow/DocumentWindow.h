#pragma once

#include "core/controls/ColumnWidths.h"
#include "core/controls/RegisterLook.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/DocumentTab.h"
#include "core/document/StagedFile.h"
#include "core/docwindow/EnablingSnapshot.h"
#include "core/register/RegisterView.h"
#include "core/undo/UndoView.h"
#include "ui/app/DocumentWindowBase.h"
#include "ui/app/ToolbarControl.h"

#include <QList>
#include <QMargins>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class AfterPaints;
struct YearPopups;
class QTimer;

class GridModel;
class DocumentControls;
class FindCommands;
class GraphTab;
class QAction;
class QKeyEvent;
class QMenu;
class RegisterCommands;
class RegisterModel;
class ScheduledItemsModel;
class StyleGridView;
class YearSummaryModel;
class WindowToolbar;
struct PrintableGrid;
struct SummaryPosition;

// The window of one open budget document: its tab panel with the register,
// the graph page, the yearly summary and the scheduled entries (controls
// found by name, DocumentControls), its toolbar, its window events, the
// commands of the menu bar it binds by item name, and the menu enabling that
// keeps the shared menu bar and its toolbar in step with what can be done.
// It carries the window side of the document store: setting a document up,
// the open dialog, loading and saving a file, and the save question of its
// close check.
//
// Its members are spread over DocumentWindow*.cpp by idea: the making of the
// window and its control wiring here (DocumentWindow.cpp), the command table
// (DocumentWindowCommands.cpp), the menu enabling (DocumentWindowEnabling.cpp),
// the document's life (DocumentWindowLifecycle.cpp), the register's popups
// (DocumentWindowRegisterNav.cpp), the toolbar (DocumentWindowToolbar.cpp)
// and printing (DocumentWindowPrinting.cpp), besides the files named below.
//
// Failures are reported through App::HandleException under the labels the
// program uses ("LoadFile method", "FileSaveMenu MenuHandler", ...), and the
// operation answers with its failure result.
class DocumentWindow final : public DocumentWindowBase, public UndoView, public RegisterView
{
    Q_OBJECT

public:
    // A hidden 700 × 543 window titled untitled, with its controls, toolbar
    // and the shared menu bar, past its Open event; no document set up.
    explicit DocumentWindow(QWidget *parent = nullptr);
    ~DocumentWindow() override;

    // The document's life (DocumentWindowLifecycle.cpp).
    // Sets the window up as a fresh untitled document, titled from
    // App::UntitledNum. Does nothing when the save question stops it.
    void InitDocument();
    // The open dialog, offering document files only; empty when cancelled.
    QString OpenDoc();
    // Sets the window up afresh and reads the file into it, then shows it
    // titled with the file's name. asked false: the save question is asked
    // first. False when the load did not complete (reported). A staged file
    // is taken instead of reading the file when it still holds (see
    // Document::LoadFile). A file of kProgressFileSize or more shows the
    // progress window from its read until the window shows it.
    bool LoadFile(const QString &file, bool asked, std::unique_ptr<StagedFile> staged = nullptr);
    // About 20,000 entries: a file this large takes more than a moment to open.
    static constexpr qint64 kProgressFileSize = qint64(1) << 20;
    // Writes the document to the file; with an empty one the user chooses it
    // first. On success the window shows the saved state and the file heads
    // Open Recent (also in the preferences). False when cancelled or failed.
    bool SaveDocument(const QString &file);
    // Save, Cancel or Don't Save for a document with unsaved changes. True
    // (stop) for Cancel, for a save that failed or was cancelled, and when no
    // answer came.
    bool ask2Save() override;

    // Printing (DocumentWindowPrinting.cpp).
    // File > Page Setup for a tab: the dialog starts from the tab's stored
    // setup (the printer's default when none can be read); a confirmed setup
    // becomes the tab's and marks the document changed. True when confirmed.
    bool choosePageSetup(DocumentTab tab);
    // Prints a grid tab's grid through the print dialog, with that tab's page
    // setup. Changes neither the setup nor the document.
    void Print(DocumentTab tab, const PrintableGrid &grid);
    // The tab on show.
    DocumentTab tabOnShow() const;

    const DocumentControls &controls() const { return *m_controls; }
    WindowToolbar *toolbar() const { return Toolbar11; }

    // One row of the command table (DocumentWindowCommands.cpp): a menu
    // item's name and the window's handler for it; nullptr while the work
    // behind the command is not part of the program yet (the item then stays
    // disabled).
    struct Command
    {
        const char *name;
        bool (DocumentWindow::*handler)();
    };
    // The window's 37 commands in the order it binds them.
    static const QList<Command> &commandTable();
    static const Command *findCommand(const QString &name);

    // What the menu enabling reads, as the window stands now
    // (DocumentWindowEnabling.cpp).
    EnablingSnapshot enablingSnapshot() const;
    // The menu enabling for this window: applies the pass to the shared menu
    // items and to the toolbar buttons. The menu bar runs it for the front
    // window; the window asks the menu bar for a pass after each change.
    void EnableMenuItems();

    // Takes the application's preferences as the Preferences command left
    // them: grid fonts and row colouring, the register's columns and dates,
    // the month the financial years start in (SummaryCommands::changeFinancialYearStart),
    // then the grid of the tab on show.
    void applyPreferences();

    // UndoView
    void refreshAfterUndo() override;
    void refreshAfterRedo() override;
    void reselectGroup(const QString &group, const QString &viewState) override;
    void refillSummary(const QString &viewState) override;
    void entryReplayed(int list, qsizetype index, const QDate &date, bool present) override;
    // The grids the layout items reach (DocumentWindowLayout.cpp).
    GridModel *layoutGrid(UndoNames::Grid grid) override;
    bool layoutGridInFront(UndoNames::Grid grid) const override;
    GraphTabController *graphReports() override;

    // The graph tab's controller and widgets.
    GraphTab &graphTab() const { return *m_graphTab; }

    // RegisterView
    RegisterModel &registerGrid() override { return *m_register; }
    void showEntryMonth(ListKind list, int month, int year) override;
    GridModel &scheduledGrid() override;
    void updateStatusLine() override;
    QObject *parentWindow() override { return this; }

    // The grids' contextual menus, filled with the menu bar's own items;
    // double-clicks, which run Edit on a selected row; files dropped on the
    // register, imported one after another (DocumentWindowGridEvents.cpp).
    void FundbookGrid_ConstructContextualMenu(QMenu &menu);
    void YearlySumGrid_ConstructContextualMenu(QMenu &menu);
    void AutoItemsGrid_ConstructContextualMenu(QMenu &menu);
    void FundbookGrid_CellDblClick();
    void YearlySumGrid_CellDblClick();
    void AutoItemsGrid_CellDblClick();
    void FundbookGrid_DropObject(const QStringList &files);
    // Delete and Backspace delete the selected entries, Return and Enter edit
    // the first, as the menu items do; true when the key was taken.
    bool FundbookGrid_KeyDown(const QKeyEvent &key);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Loads the summary's wait cursor; the first paint sets off the
    // summary's preparation (DocumentWindowSummary.cpp).
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateControls();
    // The new-document set-up without showing the document: a load shows
    // what its file holds instead. False when the save question stopped it.
    bool setUpDocument();
    void Open();
    void AddMenuHandlers();
    // The toolbar's buttons and its View menu items (DocumentWindowToolbar.cpp);
    // those items are hidden where the platform has no window toolbar.
    void createToolbar();
    void hideToolbarMenuItems();
    void requestEnabling();
    // Shows what the document holds: its popups, the register month, the
    // scheduled entries; after a set-up or a load.
    void showDocument();
    // The one place that brings the year and month popups of every tab, the
    // register and the grid or chart on show into line with the document's
    // financial years and their start (DocumentWindowYears.cpp): after a
    // set-up or a load, and whenever the document announces a change of its
    // years, whichever command made it. The register keeps its month where
    // that year is still there; each year popup keeps its year likewise.
    void followFinancialYears();
    // Chooses the year and month popups' rows of that calendar month (the
    // year the register's popup shows when that month's year is not there)
    // and takes the month they name as the register's, without refilling it.
    void showRegisterMonth(int month, int year);
    // The register's popups and refills (DocumentWindowRegisterNav.cpp).
    void fillRegister();
    void showRegisterStatus();
    void refillTabShown();
    void registerListChosen(int index);
    void registerMonthChosen(int index);
    void registerYearChosen(int index);
    // The register's neighbours (DocumentWindowRegisterAhead.cpp): once the
    // window has drawn a month, in idle time, the register's rows an entry
    // added now would jump the view to are laid out, then the months beside
    // it in the month popup and that month in the other lists are filled each
    // into a grid of their own and the texts of their first screen of rows
    // laid out, a slice at a time, so an add or a switch finds them. Nothing
    // on screen changes. After an edit only the add's rows are looked at again.
    void prepareRegisterAhead();
    bool prepareRegisterLanding(); // false while the register is not in front
    void startRegisterAhead();
    void layOutRegisterAhead();
    // The Yearly Summary tab (DocumentWindowSummary.cpp): the grid refilled
    // for the three popups, and what makes it refill.
    void UpdateYrSum();
    // The summary's grid refilled for the popups, in the look of the
    // preferences; ahead: prepared for its tab's showing.
    void fillSummary(bool ahead);
    // In idle time after the window first shows, while another tab is in
    // front: the summary's grid filled, then the texts of its first screen of
    // rows laid out a slice at a time, so the tab's first paint finds them.
    // Nothing on screen changes.
    void prepareSummary();
    void layOutSummaryAhead();
    void summaryYearChosen(int index);
    void summaryGroupChosen(int index);
    void summaryViewChosen();
    void summaryNamesChanged();
    // The grids' layout (DocumentWindowLayout.cpp): the layout a grid shows
    // (the register's by its list), and the grids' resize, sort and row-fit
    // events recorded in the document.
    UndoNames::Grid layoutOf(const GridModel *grid) const;
    // What each column of a list needs in this window's fonts, for default widths.
    ColumnWidths::ColumnNeed columnNeed() const;
    void connectLayoutEvents();
    bool toolsDefaultColWidthCommand();
    bool toolsDefaultRowHeightsCommand();
    // The document file keeps the window's frame: applied after a load, taken
    // before a save. The toolbar's height is 0 until the window has one.
    void applyWindowSize();
    void recordWindowSize();
    // A window opening (or taking a file's place) where another document's
    // window stands is moved down and right of it (WindowLayout::cascaded), so
    // none hides another; its frame stays on the screen's available area.
    void cascadeOverOtherWindows();
    // The room the window manager's frame takes around the window's content.
    QMargins frameMargins() const;
    void storeToolbarStatus();
    void toolbarChanged();
    // Fonts of the scheduled grid, row colouring of all three grids.
    void applyGridLook();

    void connectGridEvents();
    // Runs the window's command of that menu item name, then the enabling
    // (the grid's keys and double-clicks, the toolbar). Refused, as a menu
    // command is, while another command or operation is under way.
    void runCommand(const char *name);
    // One whole import (an empty file: the user chooses one), then the
    // register shows what it stored.
    void ImportData(const QString &file);
    void showImportResult(int list, qsizetype index);
    bool fileImportCommand();

    bool editUndoCommand();
    bool editRedoCommand();
    // After an undo or redo on the register: the month of the entries it put
    // back (or took out) shown, those entries selected (for one taken out,
    // the row now in its place).
    void showReplayedEntries();
    // The tab's grid, or nullptr (the graph tab, a grid without a model).
    StyleGridView *gridShown() const;
    // After a command on the tab's rows: the tab's grid has the keyboard, its
    // first selected row in view, so the arrows go on from the row acted on.
    void focusGridShown();
    // The keyboard alone, before a command's editor opens.
    void keyboardToGridShown();
    // The keys that go from tab to tab, and their step (1 next, -1 before).
    void addTabKeys();
    void stepTab(int step);
    bool editDeleteEntryCommand();
    bool toolsRemoveIconCommand();
    bool toolsModifyStatusCommand();
    bool fileCloseCommand();
    bool filePageSetupCommand();
    bool filePrintCommand();
    bool fileExportCommand();
    bool fileSaveCommand();
    bool fileSaveAsCommand();
    bool toolsIncludeWishlistCommand();
    bool toolsIncludeAutoCommand();
    bool toolsUpdateCommand();
    bool viewHideToolbarCommand();
    bool viewUseSmallIconsCommand();
    bool viewModeIconandTextCommand();
    bool viewModeIconOnlyCommand();
    bool viewModeTextOnlyCommand();
    bool viewOptionalItemsCommand();
    bool toolsDebugInfoCommand();
    // The graph tab's commands (DocumentWindowGraph.cpp).
    bool toolsGraphEditDefaultsCommand();
    // The graph tab's share of the menu enabling.
    void addGraphEnabling(EnablingSnapshot &s) const;

    // The commands on entries, groups and scheduled entries
    // (DocumentWindowEntries.cpp).
    bool editAddEntryCommand();
    bool editEditEntryCommand();
    bool editAddGroupCommand();
    bool editEditGroupCommand();
    bool editDeleteGroupCommand();
    bool toolsFillInAutomaticItemsCommand();
    bool toolsMakeAutoItemCommand();
    // What the yearly summary tab shows, for the group commands.
    SummaryPosition summaryPosition() const;
    // The yearly summary row kind of a summary grid row ("Group", "Payment",
    // ...); empty for none.
    QString summaryRowKind(int row) const;
    // Refills the yearly summary's group popup from the document's groups,
    // keeping the group shown (the first when it is gone) or showing the row
    // chosen when there is one, without raising its change signal.
    void UpdateGroupMenu(std::optional<int> chosen = std::nullopt);
    // After a group command: the popup refilled, showing group when one is
    // named, and the summary refilled when on show.
    void showGroup(const QString &group);

    // The find submenu (DocumentWindowFind.cpp): each runs its FindCommands
    // command on this window.
    bool editFindCommand();
    bool editFindNextCommand();
    bool editReplaceCommand();
    bool editReplaceFindNextCommand();
    bool editReplaceAllCommand();
    bool runFindCommand(bool (FindCommands::*command)());

    // The grids' view states (DocumentWindowViewState.cpp): stored as the
    // user scrolls and selects, given back by the refills.
    void connectViewStates();
    void storeViewState(const GridModel &grid);
    // The stored state of the register month shown; nullopt when no plain
    // month is chosen.
    std::optional<QString> registerViewState() const;
    // The view state the register takes for that list in the month the popups choose.
    static std::optional<QString> registerViewState(const Document &doc, ListKind list,
                                                    const YearPopups &popups);
    // The register, yearly-summary and graph tab position as the file keeps
    // it; before a save. (The grids' states are kept as they change, so a file whose
    // grids were never touched writes back what it held.)
    void recordPosition();

    RegisterLook m_look;
    CurrencyFormatter m_currency;
    std::unique_ptr<DocumentControls> m_controls;
    RegisterModel *m_register = nullptr;
    ScheduledItemsModel *m_scheduled = nullptr;
    YearSummaryModel *m_summary = nullptr;
    std::unique_ptr<RegisterCommands> m_registerCommands;
    std::unique_ptr<GraphTab> m_graphTab;
    WindowToolbar *Toolbar11 = nullptr;
    QAction *ToolItem_Print = nullptr;
    ToolbarControl TB_Fun;
    // The register's month as calendar month and year.
    int m_month = 0;
    int m_year = 0;
    // The month the financial years started in when the window last followed them.
    int m_yearStart = 0;
    // False while the window sets the list popup itself.
    bool TypeMenuChangeAllowed = true;
    // What the undo or redo under way told of its entries (entryReplayed).
    struct ReplayedEntry
    {
        int list;
        qsizetype index;
        QDate date;
        bool present;
    };
    std::vector<ReplayedEntry> m_replayed;
    bool m_painted = false;
    // The summary's rows still to be laid out ahead: [next, end), from 0.
    struct RowsAhead
    {
        int next = 0;
        int end = 0;
    };
    std::optional<RowsAhead> m_summaryAhead;
    // A register month still to be laid out ahead, with its view state.
    struct RegisterMonth
    {
        ListKind list = ListKind::Expenses;
        int month = 0;
        int year = 0;
        std::optional<QString> viewState;
    };
    std::vector<RegisterMonth> m_registerAhead;
    // The register's own rows shown once an entry is added: [next, end), from 0.
    std::optional<RowsAhead> m_registerLanding;
    std::unique_ptr<RegisterModel> m_registerAheadGrid; // the month under way
    RowsAhead m_registerAheadRows;
    AfterPaints *m_startRegisterAhead = nullptr;
    AfterPaints *m_startRegisterLanding = nullptr;
    QTimer *m_registerAheadSlice = nullptr;
};
