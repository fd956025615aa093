// The document window's making: its controls, what each control's signal
// runs, the popups' labels and texts, and its window events.
#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/controls/RegisterLook.h"
#include "core/document/Document.h"
#include "core/platform/AfterPaints.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/app/ProgramMenus.h"
#include "ui/app/WindowUtils.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/drawing/ChartWidget.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

RegisterLook lookOf(const PrefsSettings *prefs)
{
    return prefs != nullptr ? RegisterLook::fromPrefs(*prefs) : RegisterLook();
}

// Lays out now what the window would lay out at its next turns, one level of
// widgets a turn, bottom up. A tab shown for the first time was laid out at
// another size: its grid's scroll bars come or go, and that climbs to the tab
// widget, which draws all of itself again after the window's first paint.
void layOutNow(const QWidget &window)
{
    int depth = 0;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        int level = 0;
        for (const QWidget *up = child; up != &window && up != nullptr; up = up->parentWidget())
            ++level;
        depth = std::max(depth, level);
    }
    for (int level = 0; level <= depth; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

DocumentWindow::DocumentWindow(QWidget *parent)
    : DocumentWindowBase(parent), m_look(lookOf(ProgramPrefs::current()))
{
    // Layout: the window's own properties.
    setTitle(Locales::kDefaultFilename());
    if (ProgramMenus *bar = ProgramMenus::instance())
        setMenuBar(bar->createMenuBar(this));
    resize(700, 543);
    setMinimumSize(64, 64);
    CreateControls();
    applyGridLook();
    AddMenuHandlers();
    Open();
}

DocumentWindow::~DocumentWindow() = default;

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
    for (GridModel *grid :
         {static_cast<GridModel *>(m_register), static_cast<GridModel *>(m_summary),
          static_cast<GridModel *>(m_scheduled)}) {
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
    m_startRegisterAhead =
        new AfterPaints([this] { prepareRegisterAhead(); }, this, AfterPaints::Then::OnceSettled);
    m_startRegisterLanding = new AfterPaints(
        [this] {
            if (prepareRegisterLanding())
                startRegisterAhead();
        },
        this, AfterPaints::Then::OnceSettled);
    m_registerAheadSlice = new QTimer(this);
    m_registerAheadSlice->setSingleShot(true);
    connect(m_registerAheadSlice, &QTimer::timeout, this, &DocumentWindow::layOutRegisterAhead);

    connect(c.TabPanel1, &QTabWidget::currentChanged, this, [this] {
        reportFailures(QStringLiteral("TabPanel1's Change Event"), 1, [&] {
            requestEnabling();
            refillTabShown();
            layOutNow(*this);
        });
    });
    addTabKeys();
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
        // A document shown afresh is followed once it is set up (showDocument).
        if (change == DocumentChange::everything())
            return;
        if (change.parts & DocumentChange::Entries)
            m_startRegisterLanding->post();
        if (change.parts & DocumentChange::Names)
            summaryNamesChanged();
        if (change.parts & DocumentChange::FinancialYears)
            followFinancialYears();
    });
    connect(c.Graph_ReportList, &QTreeWidget::itemSelectionChanged, this,
            &DocumentWindow::requestEnabling);
    connect(c.Graph_Canvas, &ChartWidget::ExceptionHandler, this,
            [](const QString &where, const QString &error, const QString &extra) {
                App::HandleException(where + QStringLiteral(" Method"), error, extra, 1);
            });

    createToolbar();

    m_graphTab = std::make_unique<GraphTab>(c, *MyDocRef(), this);
    connect(m_graphTab.get(), &GraphTab::changed, this, &DocumentWindow::requestEnabling);
}

void DocumentWindow::Open()
{
    reportFailures(QStringLiteral("Document Open Event"), 1, [&] {
        const DocumentControls &c = *m_controls;
        hideToolbarMenuItems();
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

void DocumentWindow::addTabKeys()
{
    // As in other tabbed Qt windows: Ctrl+Tab and Ctrl+PgDown go to the next
    // tab, Ctrl+Shift+Tab and Ctrl+PgUp to the one before, wherever the
    // keyboard is in the window (the grids would take Ctrl+PgDown).
    const auto tabKey = [this](QList<QKeySequence> keys, int step) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, step] { stepTab(step); });
    };
    tabKey(QKeySequence::keyBindings(QKeySequence::NextChild)
               << QKeySequence(Qt::CTRL | Qt::Key_PageDown),
           1);
    tabKey(QKeySequence::keyBindings(QKeySequence::PreviousChild) << QKeySequence(
               Qt::CTRL | Qt::SHIFT | Qt::Key_Tab) << QKeySequence(Qt::CTRL | Qt::Key_PageUp),
           -1);
}

void DocumentWindow::stepTab(int step)
{
    QTabWidget *tabs = m_controls->TabPanel1;
    if (tabs->count() == 0)
        return;
    tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
    // The keyboard goes with the tab: to its grid, or the graph tab's report list.
    if (tabOnShow() == DocumentTab::Graph)
        m_controls->Graph_ReportList->setFocus(Qt::TabFocusReason);
    else
        focusGridShown();
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    DocumentWindowBase::closeEvent(event);
    if (event->isAccepted())
        storeToolbarStatus();
}

void DocumentWindow::changeEvent(QEvent *event)
{
    DocumentWindowBase::changeEvent(event);
    // The window in front decides what the menus and its toolbar offer.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        requestEnabling();
}

DocumentTab DocumentWindow::tabOnShow() const
{
    return static_cast<DocumentTab>(std::clamp(m_controls->TabPanel1->currentIndex(), 0, 3));
}

GridModel &DocumentWindow::scheduledGrid()
{
    return *m_scheduled;
}
