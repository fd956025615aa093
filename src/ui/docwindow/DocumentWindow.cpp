#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/app/WindowLayout.h"
#include "core/base/FileTypes.h"
#include "core/base/Pictures.h"
#include "core/base/Shared_Methods.h"
#include "core/controls/PrintableGrid.h"
#include "core/document/Document.h"
#include "core/document/DocumentNames.h"
#include "core/docwindow/MenuEnabling.h"
#include "core/groups/GroupCommands.h"
#include "core/groups/SummaryPosition.h"
#include "core/importexport/DocumentExport.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsClass.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/ToolbarLocales.h"
#include "core/undo/UndoHistory.h"
#include "core/yearsummary/FinYearMenu.h"
#include "core/yearsummary/RegisterMonthPopup.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/app/MenuBar1.h"
#include "ui/app/Toolbar1.h"
#include "ui/app/WindowUtils.h"
#include "ui/controls/GridPrinting.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/drawing/KX_GraphClass.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// What the application's preferences give a document's set-up.
DocumentSettings currentSettings()
{
    const App *app = App::instance();
    return app != nullptr ? app->documentSettings() : DocumentSettings();
}

PrefsClass *preferences()
{
    App *app = App::instance();
    return app != nullptr ? app->Prefs.get() : nullptr;
}

RegisterLook preferredLook()
{
    const PrefsClass *prefs = preferences();
    return prefs != nullptr ? RegisterLook::fromPrefs(*prefs) : RegisterLook();
}

class SaveQuestionStopped final : public std::runtime_error
{
public:
    SaveQuestionStopped() : std::runtime_error("the document was not closed") { }
};

QAction *menuItem(const char *name)
{
    MenuBar1 *bar = MenuBar1::instance();
    return bar != nullptr ? bar->item(QLatin1String(name)) : nullptr;
}

} // namespace

DocumentWindow::DocumentWindow(QWidget *parent) : DocWindow_Class(parent), m_look(preferredLook())
{
    // Layout: the window's own properties.
    setTitle(Locales::kDefaultFilename());
    if (MenuBar1 *bar = MenuBar1::instance())
        setMenuBar(bar->createMenuBar(this));
    resize(700, 543);
    setMinimumSize(64, 64);
    CreateControls();
    applyGridLook();
    AddMenuHandlers();
    Open();
}

DocumentWindow::~DocumentWindow() = default;

const QList<DocumentWindow::Command> &DocumentWindow::commandTable()
{
    // In the order the window binds them. A null handler: the command's work
    // is not part of the program yet.
    static const QList<Command> table {
        {"EditAddEntryMenu", &DocumentWindow::_EditAddEntryMenu_Action},
        {"EditDeleteEntryMenu", &DocumentWindow::_EditDeleteEntryMenu_Action},
        {"EditEditEntryMenu", &DocumentWindow::_EditEditEntryMenu_Action},
        {"EditUndoMenu", &DocumentWindow::_EditUndoMenu_Action},
        {"FileCloseMenu", &DocumentWindow::_FileCloseMenu_Action},
        {"FilePageSetupMenu", &DocumentWindow::_FilePageSetupMenu_Action},
        {"FilePrintMenu", &DocumentWindow::_FilePrintMenu_Action},
        {"FileSaveMenu", &DocumentWindow::_FileSaveMenu_Action},
        {"FileSaveAsMenu", &DocumentWindow::_FileSaveAsMenu_Action},
        {"ToolsIncludeWishlistMenu", &DocumentWindow::_ToolsIncludeWishlistMenu_Action},
        {"ToolsIncludeAutoMenu", &DocumentWindow::_ToolsIncludeAutoMenu_Action},
        {"ToolsFillInAutomaticItemsMenu", &DocumentWindow::_ToolsFillInAutomaticItemsMenu_Action},
        {"EditFindMenu", &DocumentWindow::_EditFindMenu_Action},
        {"EditFindNextMenu", &DocumentWindow::_EditFindNextMenu_Action},
        {"EditReplaceMenu", &DocumentWindow::_EditReplaceMenu_Action},
        {"EditReplaceFindNextMenu", &DocumentWindow::_EditReplaceFindNextMenu_Action},
        {"EditReplaceAllMenu", &DocumentWindow::_EditReplaceAllMenu_Action},
        {"ToolsDefaultColWidth", &DocumentWindow::_ToolsDefaultColWidth_Action},
        {"ToolsUpdateMenu", &DocumentWindow::_ToolsUpdateMenu_Action},
        {"FileImportMenu", &DocumentWindow::_FileImportMenu_Action},
        {"ToolsMakeAutoItem", &DocumentWindow::_ToolsMakeAutoItem_Action},
        {"ToolsRemoveIcon", &DocumentWindow::_ToolsRemoveIcon_Action},
        {"EditRedoMenu", &DocumentWindow::_EditRedoMenu_Action},
        {"EditAddGroupMenu", &DocumentWindow::_EditAddGroupMenu_Action},
        {"EditEditGroupMenu", &DocumentWindow::_EditEditGroupMenu_Action},
        {"EditDeleteGroupMenu", &DocumentWindow::_EditDeleteGroupMenu_Action},
        {"ViewHideToolbar", &DocumentWindow::_ViewHideToolbar_Action},
        {"ViewUseSmallIcons", &DocumentWindow::_ViewUseSmallIcons_Action},
        {"ViewMode_IconandText", &DocumentWindow::_ViewMode_IconandText_Action},
        {"ViewMode_IconOnly", &DocumentWindow::_ViewMode_IconOnly_Action},
        {"ViewMode_TextOnly", &DocumentWindow::_ViewMode_TextOnly_Action},
        {"FileExportMenu", &DocumentWindow::_FileExportMenu_Action},
        {"ToolsDefaultRowHeights", &DocumentWindow::_ToolsDefaultRowHeights_Action},
        {"ToolsGraphEditDefaults", &DocumentWindow::_ToolsGraphEditDefaults_Action},
        {"ViewOptionalItems", &DocumentWindow::_ViewOptionalItems_Action},
        {"ToolsModifyStatus", &DocumentWindow::_ToolsModifyStatus_Action},
        {"ToolsDebugInfo", &DocumentWindow::_ToolsDebugInfo_Action},
    };
    return table;
}

const DocumentWindow::Command *DocumentWindow::findCommand(const QString &name)
{
    const QList<Command> &table = commandTable();
    const auto found = std::find_if(table.cbegin(), table.cend(), [&](const Command &command) {
        return name == QLatin1String(command.name);
    });
    return found != table.cend() ? &*found : nullptr;
}

void DocumentWindow::CreateControls()
{
    m_controls = std::make_unique<DocumentControls>(*this);
    const DocumentControls &c = *m_controls;

    m_register = new RegisterModel(*MyDocRef(), m_look, m_currency, this);
    m_register->HeaderClick_Sort = true;
    c.FundbookGrid->setGrid(m_register);
    m_summary = new YearSummaryModel(*MyDocRef(), m_currency, this);
    m_summary->setLook(m_look, YearSummaryLook());
    c.YearlySumGrid->setGrid(m_summary);
    m_scheduled = new ScheduledItemsModel(*MyDocRef(), m_currency, this);
    m_scheduled->HeaderClick_Sort = true;
    c.AutoItemsGrid->setGrid(m_scheduled);
    c.AutoItemsGrid->setReportSuffix(QStringLiteral(" in AutoItemsGrid"));
    m_registerCommands = std::make_unique<RegisterCommands>(*MyDocRef(), *this);
    connectLayoutEvents();
    connectGridEvents();
    for (CStyleGridExtras *grid :
         {static_cast<CStyleGridExtras *>(m_register), static_cast<CStyleGridExtras *>(m_summary),
          static_cast<CStyleGridExtras *>(m_scheduled)}) {
        grid->HeaderCommandClick_RowResize = true;
        grid->HeaderOptionClick_ColumnResize = true;
        grid->HandleCornerButtonClicks = false;
        connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &DocumentWindow::requestEnabling);
    }
    connectViewStates();
    connect(m_register->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DocumentWindow::showRegisterStatus);
    connect(m_register, &RegisterModel::revealRow, c.FundbookGrid, &StyleGridView::revealRow);

    connect(c.TabPanel1, &QTabWidget::currentChanged, this, [this] {
        reportFailures(QStringLiteral("TabPanel1's Change Event"), 1, [&] {
            requestEnabling();
            refillTabShown();
        });
    });
    connect(c.Fundbook_TypePopupMenu, &QComboBox::currentIndexChanged, this,
            &DocumentWindow::registerListChosen);
    connect(c.Fundbook_MonthPopupMenu, &QComboBox::currentIndexChanged, this,
            &DocumentWindow::registerMonthChosen);
    connect(c.Fundbook_YearPopupMenu, &QComboBox::currentIndexChanged, this,
            &DocumentWindow::registerYearChosen);
    connect(c.ShowOnYrSumMenu, &QComboBox::currentIndexChanged, this,
            &DocumentWindow::summaryViewChosen);
    connect(c.YrSum_YearPopupMenu, &QComboBox::currentIndexChanged, this,
            &DocumentWindow::summaryYearChosen);
    connect(c.YrSum_GroupPopupMenu, &QComboBox::currentIndexChanged, this,
            &DocumentWindow::summaryGroupChosen);
    connect(MyDocRef(), &Document::changed, this, [this](const DocumentChange &change) {
        if (change.parts & DocumentChange::Names)
            summaryNamesChanged();
        // A document shown afresh is followed once it is set up (showDocument).
        if (change.parts & DocumentChange::FinancialYears && change != DocumentChange::everything())
            followFinancialYears();
    });
    connect(c.Graph_ReportList, &QTreeWidget::itemSelectionChanged, this,
            &DocumentWindow::requestEnabling);
    connect(c.Graph_Canvas, &KX_GraphClass::ExceptionHandler, this,
            [](const QString &where, const QString &error, const QString &extra) {
                App::HandleException(where + QStringLiteral(" Method"), error, extra, 1);
            });

    Toolbar11 = new Toolbar1(this);
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Toolbar11);
    // The window's own fifth button.
    ToolItem_Print = new QAction(Toolbar11);
    ToolItem_Print->setObjectName(QStringLiteral("ToolItem_Print"));
    ToolItem_Print->setText(Locales::RemoveEllipsis(Locales::kMenuFilePrintText()));
    ToolItem_Print->setIcon(QIcon(QPixmap::fromImage(Pictures::PrinterIcon())));
    Toolbar11->addAction(ToolItem_Print);
    // A button runs the command of the menu item whose state it shows.
    const QList<QAction *> buttons = Toolbar11->actions();
    for (int i = 0; i < buttons.size() && i < int(MenuEnabling::kToolbarItems.size()); ++i) {
        const QString item = QLatin1String(MenuEnabling::kToolbarItems[std::size_t(i)]);
        connect(buttons.at(i), &QAction::triggered, this, [this, item] {
            reportFailures(QStringLiteral("Toolbar1 Action Event"), 1, [&] {
                if (const Command *command = findCommand(item); command && command->handler)
                    (this->*(command->handler))();
            });
            requestEnabling();
        });
    }

    m_graphTab = std::make_unique<GraphTab>(c, *MyDocRef(), this);
    connect(m_graphTab.get(), &GraphTab::changed, this, &DocumentWindow::requestEnabling);

    TB_Fun.Setup(0, this, menuItem("ViewHideToolbar"), menuItem("ViewMode_IconandText"),
                 menuItem("ViewMode_IconOnly"), menuItem("ViewMode_TextOnly"),
                 menuItem("ViewUseSmallIcons"));
    TB_Fun.ExceptionHandler = [](const QString &where, const std::exception &error,
                                 const QString &extra) {
        App::HandleException(where, error, extra, 1);
    };
}

void DocumentWindow::Open()
{
    reportFailures(QStringLiteral("Document Open Event"), 1, [&] {
        const DocumentControls &c = *m_controls;
        if (!App::IsMacOSX()) {
            for (const char *name : {"ViewHideToolbar", "ViewMode_IconandText", "ViewMode_IconOnly",
                                     "ViewMode_TextOnly", "ViewToolbarMode", "ViewUseSmallIcons"}) {
                if (QAction *item = menuItem(name))
                    item->setVisible(false);
            }
        }
        const auto labelText = [](const QString &text) {
            return text + u':';
        };
        c.StaticText1(2)->setText(labelText(App_Locales::kLabelType()));
        c.StaticText1(0)->setText(labelText(App_Locales::kLabelMonth()));
        c.StaticText1(7)->setText(labelText(App_Locales::kLabelYear()));

        TypeMenuChangeAllowed = false;
        c.Fundbook_TypePopupMenu->addItems({App_Locales::kLabelExpenses(),
                                            App_Locales::kLabelIncome(),
                                            App_Locales::kLabelBank()});
        c.Fundbook_TypePopupMenu->setCurrentIndex(0);
        TypeMenuChangeAllowed = true;

        const QStringList graphLabels {App_Locales::kLabelMonth(), App_Locales::kLabelYear(),
                                       App_Locales::kLabelGroup(), App_Locales::kLabelCategory(),
                                       App_Locales::kLabelGraph()};
        for (int i = 0; i < graphLabels.size(); ++i)
            c.Graph_StaticText(i)->setText(labelText(graphLabels.at(i)));
        c.StaticText1(4)->setText(labelText(App_Locales::kLabelShow()));
        c.StaticText1(5)->setText(labelText(App_Locales::kLabelGroup()));
        c.StaticText1(1)->setText(labelText(App_Locales::kLabelYear()));

        // A doubled ampersand is a menu's mark; a popup row shows the text as it is.
        c.ShowOnYrSumMenu->addItems({Locales::RemoveAmpersand(App_Locales::kLabelGroupCat()),
                                     App_Locales::kLabelPayments()});
        c.ShowOnYrSumMenu->setCurrentIndex(0);

        // Each label alone, so no two are made equally wide.
        for (int i = 0; i <= 4; ++i)
            WindowUtils::ResizeControls(this, {c.Graph_StaticText(i)});
        for (int index : {2, 0, 7, 4, 5, 1})
            WindowUtils::ResizeControls(this, {c.StaticText1(index)});

        // Each control behind the one before it: 5 pixels after a label, 12
        // after a popup; the row's first label keeps its place.
        for (const QList<QWidget *> &row : {c.registerRow(), c.summaryRow()}) {
            for (qsizetype i = 1; i < row.size(); ++i) {
                const QWidget *before = row.at(i - 1);
                const int gap = i % 2 == 1 ? 5 : 12;
                row.at(i)->move(before->x() + before->width() + gap, row.at(i)->y());
            }
        }
    });
}

void DocumentWindow::AddMenuHandlers()
{
    MenuBar1 *bar = MenuBar1::instance();
    if (bar == nullptr)
        return;
    QHash<QString, MenuBar1::Handler> handlers;
    for (const Command &command : commandTable()) {
        if (command.handler == nullptr)
            continue;
        const auto handler = command.handler;
        handlers.insert(QLatin1String(command.name), [this, handler] {
            const bool handled = (this->*handler)();
            requestEnabling();
            return handled;
        });
    }
    bar->bindWindowHandlers(this, std::move(handlers), [this] { EnableMenuItems(); });
}

void DocumentWindow::requestEnabling()
{
    if (MenuBar1 *bar = MenuBar1::instance())
        bar->EnableMenuItems();
}

EnablingSnapshot DocumentWindow::enablingSnapshot() const
{
    const DocumentControls &c = *m_controls;
    const Document &doc = *MyDocRef();
    EnablingSnapshot s;
    s.tab = c.TabPanel1->currentIndex();
    s.list = c.Fundbook_TypePopupMenu->currentIndex();
    s.summaryView = c.ShowOnYrSumMenu->currentIndex();
    s.summaryGroupRows = c.YrSum_GroupPopupMenu->count();
    const auto selection = [](const CStyleGridExtras &grid) {
        return EnablingSnapshot::GridSelection {grid.FirstSelectedRow(),
                                                int(grid.selectedRows().size()), grid.Rows()};
    };
    s.registerGrid = selection(*m_register);
    s.scheduledGrid = selection(*m_scheduled);
    s.summaryGrid = selection(*m_summary);
    s.summaryRowTag = summaryRowKind(s.summaryGrid.firstRow);
    s.registerRowHasSourceMark = m_registerCommands->ImageInRowCheck();
    if (const QTreeWidgetItem *report = c.Graph_ReportList->currentItem();
        report != nullptr && report->isSelected()) {
        s.reportRow = c.Graph_ReportList->indexFromItem(report).row();
        s.reportRowText = report->text(0);
        const QVariant tag = report->data(0, Qt::UserRole);
        s.reportRowTag = tag.isValid() ? tag.toLongLong() : -1;
    }
    s.unsaved = doc.unsaved();
    s.hasFile = !doc.file().isEmpty();
    s.expensesEmpty = doc.ArrExpenses.isEmpty();
    s.incomeEmpty = doc.ArrIncome.isEmpty();
    s.bankEmpty = doc.ArrBank.isEmpty();
    s.scheduledEmpty = doc.ArrAutoItems.isEmpty();
    s.firstScheduledBlank = !s.scheduledEmpty
        && std::all_of(doc.ArrAutoItems.front().fields.cbegin(),
                       doc.ArrAutoItems.front().fields.cend(),
                       [](const QString &field) { return field.isEmpty(); });
    s.undo = doc.undoHistory().undoMenuItem();
    s.redo = doc.undoHistory().redoMenuItem();
    s.FindText = doc.FindText;
    s.ReplaceWithText = doc.ReplaceWithText;
    s.CurrentArrayNum = doc.CurrentArrayNum;
    s.OptionalItems_Expenses = doc.OptionalItems_Expenses;
    s.OptionalItems_Income = doc.OptionalItems_Income;
    s.isMacOSX = App::IsMacOSX();
    for (const Command &command : commandTable()) {
        if (command.handler == nullptr)
            s.unavailableCommands.insert(QLatin1String(command.name));
    }
    addGraphEnabling(s);
    return s;
}

void DocumentWindow::EnableMenuItems()
{
    MenuBar1 *bar = MenuBar1::instance();
    if (bar == nullptr)
        return;
    const MenuEnabling::Result result = MenuEnabling::EnableMenuItems(enablingSnapshot());
    for (auto it = result.items.cbegin(); it != result.items.cend(); ++it) {
        QAction *item = bar->item(it.key());
        if (item == nullptr)
            continue;
        const MenuEnabling::ItemState &state = it.value();
        if (state.enabled)
            item->setEnabled(*state.enabled);
        if (state.text)
            item->setText(*state.text);
        if (state.checked) {
            item->setCheckable(true);
            item->setChecked(*state.checked);
        }
        if (state.visible)
            item->setVisible(*state.visible);
    }
    const QList<QAction *> buttons = Toolbar11->actions();
    for (int i = 0; i < buttons.size() && i < int(result.toolbar.size()); ++i)
        buttons.at(i)->setEnabled(result.toolbar.at(std::size_t(i)));
    TB_Fun.UpdateMenus();
}

void DocumentWindow::InitDocument()
{
    if (setUpDocument())
        showDocument();
}

bool DocumentWindow::setUpDocument()
{
    return reportFailures(QStringLiteral("InitDocument Method"), 0, false, [&] {
        if (ask2Save())
            return false;
        MyDocRef()->InitDocument(currentSettings());
        // A new document's widths show its texts in this window's fonts.
        ColumnWidths::SetupColWidths(*MyDocRef(), -1, true, m_summary, m_scheduled, columnNeed());
        const App *app = App::instance();
        setTitle(DocumentNames::untitledTitle(app != nullptr ? app->UntitledNum : 1));
        if (const PrefsClass *prefs = preferences())
            TB_Fun.SetToolbarStatus(prefs->DocWindow_Toolbar);
        TB_Fun.UpdateMenus();
        if (const QScreen *shown = QGuiApplication::primaryScreen()) {
            const QRect available = shown->availableGeometry();
            resize(available.width() - 15, available.height() - 27 - TB_Fun.GetToolbarHeight());
        }
        return true;
    });
}

QString DocumentWindow::OpenDoc()
{
    return reportFailures(QStringLiteral("OpenDoc Method"), 1, QString(), [&] {
        FileRequest request;
        request.title = Locales::RemoveSpecialChars(Locales::kMenuFileOpenText());
        request.filters = {FileTypes::FundlarkDocument().filter()};
        return Prompter::current().chooseOpenFile(request);
    });
}

bool DocumentWindow::LoadFile(const QString &file, bool asked, std::unique_ptr<StagedFile> staged)
{
    return reportFailures(QStringLiteral("LoadFile method"), 1, false, [&] {
        if (!asked && ask2Save())
            throw SaveQuestionStopped();
        // What the file holds replaces the set-up's document, which is not shown.
        if (!setUpDocument())
            throw SaveQuestionStopped();
        // The document reports its own failure and stays as set up.
        if (!MyDocRef()->LoadFile(file, currentSettings(), std::move(staged)))
            return false;
        showDocument();
        applyWindowSize();
        WindowUtils::SetWindowProxyIcon_File(this, file);
        // A file from an older version may come in changed.
        if (MyDocRef()->unsaved())
            SetUnsaved();
        else
            SetSaved();
        show();
        // Only a grid on screen knows how many rows fit: the month's position again.
        if (const std::optional<QString> state = registerViewState())
            m_register->SetSelectedRowIDs(*state, QStringLiteral(";"));
        // The Open Recent list is stored as it stands before this file joins
        // it: the application adds the file, in memory, once the load answered.
        if (App *app = App::instance())
            app->storeOpenRecentList();
        return true;
    });
}

void DocumentWindow::showDocument()
{
    Document &doc = *MyDocRef();
    const DocumentControls &c = *m_controls;
    const PrefsClass *prefs = preferences();
    doc.GenerateFinYear(prefs != nullptr ? prefs->FinYearStarts : 1);
    doc.BuildFinYearMenu();

    // The register shows the month the document was left at.
    YearPopups &popups = doc.popups;
    PopupRows &summaryYears = popups.YrSum_YearPopupMenu;
    if (const std::optional<QString> &label = doc.CurrentRec.summaryYear) {
        // The year the file names, else the first.
        if (!summaryYears.choose(*label))
            summaryYears.chosen = summaryYears.rows.isEmpty() ? -1 : 0;
    } else if (const int position =
                   doc.FindYrSumIndex(doc.CurrentRec.month, doc.CurrentRec.year, summaryYears);
               position > 0) {
        summaryYears.chosen = position - 1;
    }
    m_month = doc.CurrentRec.month;
    m_year = doc.CurrentRec.year;
    // The years are as the file left them, not a change of their start.
    m_yearStart = FinYearMenu::startMonthOf(doc);
    UpdateGroupMenu();
    if (PopupRows &groups = popups.YrSum_GroupPopupMenu;
        doc.CurrentRec.summaryGroup < groups.count()) {
        groups.chosen = doc.CurrentRec.summaryGroup;
        DocumentControls::showRows(c.YrSum_GroupPopupMenu, groups);
    }

    TypeMenuChangeAllowed = false;
    c.Fundbook_TypePopupMenu->setCurrentIndex(
        std::clamp(ListKinds::toNumber(doc.CurrentRec.list), 0, 2));
    TypeMenuChangeAllowed = true;
    {
        const QSignalBlocker quiet(c.ShowOnYrSumMenu);
        c.ShowOnYrSumMenu->setCurrentIndex(doc.CurrentRec.summaryMode == 0 ? 0 : 1);
    }
    m_register->UpdateColsAndHeaders_FundbookGrid(
        *ListKinds::fromNumber(c.Fundbook_TypePopupMenu->currentIndex()));
    m_scheduled->AddDataToTable();
    m_graphTab->documentShown();
    followFinancialYears();
}

void DocumentWindow::fillRegister()
{
    m_register->AddDataToTable(m_month, m_year, registerViewState());
    showRegisterStatus();
}

void DocumentWindow::showRegisterStatus()
{
    if (const std::optional<QString> line = m_register->SelectedItems())
        m_controls->StaticText1(3)->setText(*line);
}

void DocumentWindow::refillTabShown()
{
    switch (m_controls->TabPanel1->currentIndex()) {
    case EnablingSnapshot::Register:
        fillRegister();
        break;
    case EnablingSnapshot::ScheduledEntries:
        m_scheduled->AddDataToTable();
        break;
    case EnablingSnapshot::YearlySummary:
        UpdateYrSum();
        break;
    case EnablingSnapshot::Graph:
        m_graphTab->tabShown();
        break;
    default:
        break;
    }
}

void DocumentWindow::registerListChosen(int index)
{
    if (!TypeMenuChangeAllowed || index < 0)
        return;
    m_register->UpdateColsAndHeaders_FundbookGrid(*ListKinds::fromNumber(index));
    fillRegister();
    requestEnabling();
}

void DocumentWindow::registerMonthChosen(int index)
{
    reportFailures(QStringLiteral("Fundbook_MonthPopupMenu Change event"), 1, [&] {
        Document &doc = *MyDocRef();
        YearPopups &popups = doc.popups;
        popups.Fundbook_MonthPopupMenu.chosen = index;
        if (RegisterMonthPopup::stepIntoNeighbourYear(doc, popups)) {
            DocumentControls::showRows(m_controls->Fundbook_YearPopupMenu,
                                       popups.Fundbook_YearPopupMenu);
            DocumentControls::showRows(m_controls->Fundbook_MonthPopupMenu,
                                       popups.Fundbook_MonthPopupMenu);
        }
        // No month chosen (the popup being emptied): a refill at most.
        if (const std::optional<int> month = RegisterMonthPopup::chosenMonth(doc, popups)) {
            m_month = *month;
            m_year = doc.YearSearch(m_month, popups.Fundbook_YearPopupMenu);
        }
        fillRegister();
        requestEnabling();
    });
}

void DocumentWindow::registerYearChosen(int index)
{
    Document &doc = *MyDocRef();
    doc.popups.Fundbook_YearPopupMenu.chosen = index;
    if (!doc.popups.YearChangeAllowed)
        return;
    // The month name chosen before stays chosen.
    doc.AddMonths();
    DocumentControls::showRows(m_controls->Fundbook_MonthPopupMenu,
                               doc.popups.Fundbook_MonthPopupMenu);
    if (const std::optional<int> month = RegisterMonthPopup::chosenMonth(doc, doc.popups)) {
        m_month = *month;
        m_year = doc.YearSearch(m_month, doc.popups.Fundbook_YearPopupMenu);
    }
    fillRegister();
    requestEnabling();
}

bool DocumentWindow::SaveDocument(const QString &file)
{
    return reportFailures(QStringLiteral("SaveDocument method"), 1, false, [&] {
        recordWindowSize();
        recordPosition();
        if (!MyDocRef()->SaveDocument(file, Title()))
            return false;
        WindowUtils::SetWindowProxyIcon_File(this, MyDocRef()->file());
        SetSaved();
        if (App *app = App::instance())
            app->DocumentSaved(MyDocRef()->file());
        return true;
    });
}

void DocumentWindow::applyWindowSize()
{
    const WindowBounds &bounds = MyDocRef()->WindowSize;
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    // The file may come from a larger screen, or from a second one not there now.
    const QRect stored(bounds.left, bounds.top, bounds.width, bounds.height);
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    setGeometry(shown ? WindowLayout::fittedToScreen(stored, shown->availableGeometry()) : stored);
}

void DocumentWindow::recordWindowSize()
{
    const QRect frame = geometry();
    MyDocRef()->setWindowSize({frame.height(), frame.width(), frame.left(), frame.top()});
}

bool DocumentWindow::ask2Save()
{
    return reportFailures(QStringLiteral("ask2save Method"), 0, false, [&] {
        if (!unsaved())
            return false;
        switch (App::SaveChanges(QStringLiteral("Fundlark"), Title(), 1, QString(), this)) {
        case Prompter::ActionButton:
            return !SaveDocument(file());
        case Prompter::AlternateButton: // Don't Save
            return false;
        default: // Cancel, or no answer
            return true;
        }
    });
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    DocWindow_Class::closeEvent(event);
    if (event->isAccepted())
        storeToolbarStatus();
}

void DocumentWindow::changeEvent(QEvent *event)
{
    DocWindow_Class::changeEvent(event);
    // The window in front decides what the menus and its toolbar offer.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        requestEnabling();
}

void DocumentWindow::storeToolbarStatus()
{
    PrefsClass *prefs = preferences();
    if (prefs == nullptr)
        return;
    // A status that could not be read would give the next window an undefined
    // toolbar: the last one stored stays instead.
    const QString status = TB_Fun.GetToolbarStatus();
    if (!status.isEmpty())
        prefs->DocWindow_Toolbar = status;
}

void DocumentWindow::toolbarChanged()
{
    TB_Fun.UpdateMenus();
    storeToolbarStatus();
}

void DocumentWindow::refreshAfterUndo()
{
    refillTabShown();
}

void DocumentWindow::refreshAfterRedo()
{
    if (m_controls->TabPanel1->currentIndex() == EnablingSnapshot::YearlySummary)
        UpdateGroupMenu();
    refillTabShown();
}

bool DocumentWindow::_EditUndoMenu_Action()
{
    MyDocRef()->Undo2(this);
    return false;
}

bool DocumentWindow::_EditRedoMenu_Action()
{
    MyDocRef()->Redo2(this);
    return false;
}

bool DocumentWindow::_FileSaveMenu_Action()
{
    reportFailures(QStringLiteral("FileSaveMenu MenuHandler"), 1, [&] { SaveDocument(file()); });
    return false;
}

bool DocumentWindow::_FileSaveAsMenu_Action()
{
    reportFailures(QStringLiteral("FileSaveAsMenu MenuHandler"), 1,
                   [&] { SaveDocument(QString()); });
    return false;
}

bool DocumentWindow::_FileCloseMenu_Action()
{
    close();
    return false;
}

DocumentTab DocumentWindow::tabOnShow() const
{
    return static_cast<DocumentTab>(std::clamp(m_controls->TabPanel1->currentIndex(), 0, 3));
}

bool DocumentWindow::_FilePageSetupMenu_Action()
{
    choosePageSetup(tabOnShow());
    return false;
}

bool DocumentWindow::choosePageSetup(DocumentTab tab)
{
    return reportFailures(QStringLiteral("FilePageSetupMenu MenuHandler"), 1, false, [&] {
        QPrinter printer;
        if (const auto stored = MyDocRef()->pageLayoutFor(tab))
            printer.setPageLayout(*stored);
        QPageSetupDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        MyDocRef()->setPageSetup(tab, printer.pageLayout());
        SetUnsaved();
        return true;
    });
}

bool DocumentWindow::_FilePrintMenu_Action()
{
    const DocumentControls &c = *m_controls;
    const DocumentTab tab = tabOnShow();
    switch (tab) {
    case DocumentTab::Register:
        Print(tab, c.FundbookGrid->printable());
        break;
    case DocumentTab::YearlySummary:
        Print(tab, c.YearlySumGrid->printable());
        break;
    case DocumentTab::ScheduledEntries:
        Print(tab, c.AutoItemsGrid->printable());
        break;
    case DocumentTab::Graph:
        c.Graph_Canvas->Print(MyDocRef()->pageLayoutFor(tab), this);
        break;
    }
    return false;
}

void DocumentWindow::Print(DocumentTab tab, const PrintableGrid &grid)
{
    reportFailures(QStringLiteral("Print Method"), 1, [&] {
        if (!PrintSyleGridModule::Print(grid, MyDocRef()->pageLayoutFor(tab), this))
            throw std::runtime_error("The printer could not be opened; nothing was printed.");
    });
}

CStyleGridExtras &DocumentWindow::scheduledGrid()
{
    return *m_scheduled;
}

bool DocumentWindow::_EditDeleteEntryMenu_Action()
{
    if (tabOnShow() == DocumentTab::YearlySummary)
        showGroup(GroupCommands::EntryDelete_YrSum(*MyDocRef(), summaryPosition()));
    else if (tabOnShow() == DocumentTab::Graph)
        m_graphTab->controller().Graph_Delete();
    else
        m_registerCommands->EntryDelete(tabOnShow());
    return false;
}

bool DocumentWindow::_ToolsRemoveIcon_Action()
{
    m_registerCommands->ModifyItems(1);
    return false;
}

bool DocumentWindow::_ToolsModifyStatus_Action()
{
    m_registerCommands->ModifyItems(2);
    return false;
}

bool DocumentWindow::_FileExportMenu_Action()
{
    DocumentExport::ExportData(*MyDocRef(), this);
    return false;
}

bool DocumentWindow::_ToolsIncludeWishlistMenu_Action()
{
    return false;
}

bool DocumentWindow::_ToolsIncludeAutoMenu_Action()
{
    return false;
}

bool DocumentWindow::_ToolsUpdateMenu_Action()
{
    // The yearly summary's grid refills itself once it shows the summary.
    MyDocRef()->CalcSummary(true);
    return false;
}

bool DocumentWindow::_ViewHideToolbar_Action()
{
    const QAction *item = menuItem("ViewHideToolbar");
    const bool hide = item != nullptr && item->text() == ToolbarLocales::kMenuToolbarHide();
    TB_Fun.ShowHideToolbar(!hide, true);
    toolbarChanged();
    return false;
}

bool DocumentWindow::_ViewUseSmallIcons_Action()
{
    const QAction *item = menuItem("ViewUseSmallIcons");
    TB_Fun.SetToolbarDisplaySize(item != nullptr && item->isChecked() ? 1 : 2);
    toolbarChanged();
    return false;
}

bool DocumentWindow::_ViewMode_IconandText_Action()
{
    TB_Fun.SetToolbarDisplayMode(1);
    toolbarChanged();
    return false;
}

bool DocumentWindow::_ViewMode_IconOnly_Action()
{
    TB_Fun.SetToolbarDisplayMode(2);
    toolbarChanged();
    return false;
}

bool DocumentWindow::_ViewMode_TextOnly_Action()
{
    TB_Fun.SetToolbarDisplayMode(3);
    toolbarChanged();
    return false;
}

bool DocumentWindow::_ViewOptionalItems_Action()
{
    Document &doc = *MyDocRef();
    const int list = m_controls->Fundbook_TypePopupMenu->currentIndex();
    if (list == 0)
        doc.setOptionalItems(ListKind::Expenses, !doc.OptionalItems_Expenses);
    else if (list == 1)
        doc.setOptionalItems(ListKind::Income, !doc.OptionalItems_Income);
    m_register->UpdateColsAndHeaders_FundbookGrid(m_register->list());
    fillRegister();
    m_register->selectRow(0);
    showRegisterStatus();
    return false;
}

bool DocumentWindow::_ToolsDebugInfo_Action()
{
    const QString edit = App_Locales::kMenuEditEditGroupText();
    const QStringList lines {
        u"Font: "_s + Shared_Methods::GetSystemFontName(),
        u"Font Size: "_s + QString::number(Shared_Methods::GetSystemFontSize()),
        u"Constant: "_s + edit,
        u"Remove Ampersand: "_s + Locales::RemoveAmpersand(edit),
        u"Remove Special Chars: "_s + Locales::RemoveSpecialChars(edit),
        u"Platform: MacOS"_s,
    };
    AlertRequest message;
    message.message = lines.join(u'\n');
    message.actionCaption = QStringLiteral("OK");
    message.parentWindow = this;
    App::StandardAlert(message);
    return false;
}
