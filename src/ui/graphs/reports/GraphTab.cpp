/*
 * Keeps the graph tab's widgets and its controller in step. A choice in a popup or the list goes
 * to the controller, whose tabChanged makes show() copy the state back into the widgets and whose
 * chartRefreshed repaints the chart. The list needs care: m_inListSignal is set while the
 * controller handles one of its signals, and show() then waits for the event loop, because
 * showList() may delete the tree's items. Apart from this, arrange() places labels, popups and
 * chart whenever the area around the chart is resized, the tab comes on show or a document is set
 * up.
 */
#include "ui/graphs/reports/GraphTab.h"

#include "core/document/Document.h"
#include "core/document/GraphTabState.h"
#include "core/graphs/customise/ReportCustomising.h"
#include "core/graphs/reports/GraphPopup.h"
#include "core/graphs/reports/GraphTabLayout.h"
#include "ui/controls/CustomButton.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/drawing/ChartWidget.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <array>

namespace {

// The page's margins around the rows and the chart.
constexpr int kTop = 4;
constexpr int kRight = 20;
constexpr int kBottom = 16;
constexpr int kRowRole = Qt::UserRole + 1; // the row in the controller's list

} // namespace

GraphTab::GraphTab(const DocumentControls &controls, Document &doc, QWidget *window)
    : QObject(window), m_controls(controls), m_doc(doc), m_tab(doc, controls.Graph_Canvas->chart()),
      m_splitterPosition(DocumentControls::kGraphSplitterPosition)
{
    const DocumentControls &c = m_controls;
    m_tab.parentWindow = window;
    connect(&m_tab, &GraphTabController::tabChanged, this, [this] {
        // The list is not rebuilt inside its own signals.
        if (m_inListSignal)
            showSoon();
        else
            show();
    });
    connect(&m_tab, &GraphTabController::chartRefreshed, this, [this] {
        m_controls.Graph_Canvas->update();
        emit changed();
    });

    const auto choose = [this](QComboBox *popup, GraphPopup *state,
                               void (GraphTabController::*handler)()) {
        // activated comes from the user's choices alone, so rows that show() puts into a combo do
        // not return here as a choice.
        connect(popup, &QComboBox::activated, this,
                [=, this] { popupChosen(popup, state, handler); });
    };
    choose(c.Graph_MonthPopupMenu, &m_tab.Graph_MonthPopupMenu,
           &GraphTabController::Graph_MonthPopupMenu_Change);
    // The year popup has no GraphPopup member to point to; null tells popupChosen() to fetch its
    // rows from the controller at the time of the choice.
    choose(c.Graph_YearPopupMenu, nullptr, &GraphTabController::Graph_YearPopupMenu_Change);
    choose(c.Graph_GroupPopupMenu, &m_tab.Graph_GroupPopupMenu,
           &GraphTabController::Graph_GroupPopupMenu_Change);
    choose(c.Graph_CatPayPopupMenu, &m_tab.Graph_CatPayPopupMenu,
           &GraphTabController::Graph_CatPayPopupMenu_Change);
    choose(c.Graph_TypePopupMenu, &m_tab.Graph_TypePopupMenu,
           &GraphTabController::Graph_TypePopupMenu_Change);

    connect(c.Graph_ReportList, &QTreeWidget::itemSelectionChanged, this,
            &GraphTab::listSelectionChanged);
    connect(c.Graph_ReportList, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { folderToggled(item, true); });
    connect(c.Graph_ReportList, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { folderToggled(item, false); });
    connect(c.Graph_AddCustomButton, &CustomButton::Action, this, [this] {
        ReportCustomising::addReport(m_tab);
        emit changed();
    });
    connect(c.Graph_RemoveCustomButton, &CustomButton::Action, this, [this] {
        m_tab.Graph_Delete();
        emit changed();
    });
    // QSplitter sends this for a moved handle, not for setSizes(), which is why placeSplitter()
    // records its position itself.
    connect(c.Graph_Splitter, &QSplitter::splitterMoved, this,
            [this](int position) { m_splitterPosition = position; });
    // The page around the chart is watched, not the chart, since arrange() resizes the chart
    // itself.
    c.Graph_Canvas->parentWidget()->installEventFilter(this);
}

GraphTab::~GraphTab() = default;

void GraphTab::documentShown()
{
    const std::optional<int> position = m_tab.documentShown();
    // A stored position is kept as stored.
    placeSplitter(position ? *position : defaultSplitterPosition());
    // Comes after the splitter is placed, because its position decides the width at which the
    // popup rows wrap.
    arrange();
}

// Measures the widest row that counts and adds the tree's frame, scroll bar and layout margins. A
// name 150 wide under a folder, with an indentation of 20 and item margins of 6, needs 2 * 20 +
// 150 + 6 = 196 before those are added.
int GraphTab::defaultSplitterPosition() const
{
    const QTreeWidget *tree = m_controls.Graph_ReportList;
    QStringList builtIn;
    for (const GraphReports &report : m_doc.ArrGraphReports) {
        // Rows are matched by name below, so another report that bears a built-in name is measured
        // too.
        if (report.BuiltIn)
            builtIn.append(report.Name);
    }
    const QFontMetrics metrics(tree->font());
    const int itemMargins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    int widest = 0;
    bool inFolder = false;
    for (const GraphReportList::Row &row : m_tab.Graph_ReportList.rows()) {
        // Stays true from the first folder on: later rows that are not folders count as indented,
        // earlier ones as top level.
        inFolder = inFolder || row.folder;
        if (!row.folder && !builtIn.contains(row.text))
            continue;
        // Rows under a folder sit one step in; every row leaves room for the folder mark.
        const int level = (inFolder && !row.folder) ? 2 : 1;
        widest = std::max(widest,
                          level * tree->indentation() + metrics.horizontalAdvance(row.text)
                              + itemMargins);
    }
    const int margins = tree->parentWidget()->layout()->contentsMargins().left()
        + tree->parentWidget()->layout()->contentsMargins().right();
    const int scrollBar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return std::max(int(DocumentControls::kGraphSplitterPosition),
                    widest + 2 * tree->frameWidth() + scrollBar + margins);
}

void GraphTab::placeSplitter(int position)
{
    m_splitterPosition = std::max(position, int(DocumentControls::kGraphSplitterMinSide));
    // The chart's side takes whatever width is left.
    m_controls.Graph_Splitter->setSizes({m_splitterPosition, 1});
}

GraphTabState GraphTab::savedState() const
{
    return m_tab.savedState(m_splitterPosition);
}

void GraphTab::tabShown()
{
    m_controls.Graph_ReportList->setFocus();
    m_tab.Graph_Create();
    arrange();
}

bool GraphTab::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is only watched: the event still goes on to the area, as the base class does not
    // consume it.
    if (event->type() == QEvent::Resize && watched == m_controls.Graph_Canvas->parentWidget())
        arrange();
    return QObject::eventFilter(watched, event);
}

void GraphTab::arrange()
{
    const DocumentControls &c = m_controls;
    const QWidget *area = c.Graph_Canvas->parentWidget();
    const std::array<QWidget *, 5> popups {c.Graph_MonthPopupMenu, c.Graph_YearPopupMenu,
                                           c.Graph_GroupPopupMenu, c.Graph_CatPayPopupMenu,
                                           c.Graph_TypePopupMenu};
    GraphTabLayout::Input in;
    for (int k = 0; k < 5; ++k) {
        // A label stands as tall as its popup, its text centred beside it.
        in.labels[k] = QSize(c.Graph_StaticText(k)->width(), popups[k]->height());
        in.popups[k] = popups[k]->size();
    }
    in.firstLabel = QPoint(0, kTop);
    in.popupTop0 = kTop;
    // With the right margin of 20, an area 520 wide gives a chart 500 wide; one narrower than the
    // margin gives 0, not a negative width.
    in.chartWidth = std::max(0, area->width() - kRight);
    in.splitterTop = kTop;
    in.splitterHeight = area->height() - kTop - kBottom;
    const GraphTabLayout::Output out = GraphTabLayout::Graph_ArrangePopupMenus(in);
    for (int k = 0; k < 5; ++k) {
        // Labels get the size that was handed to the layout, popups keep their own and are only
        // moved.
        c.Graph_StaticText(k)->setGeometry(QRect(out.labels[k], in.labels[k]));
        popups[k]->move(out.popups[k]);
    }
    // A page too short for the chart leaves it without height.
    c.Graph_Canvas->setGeometry(0, out.chartTop, in.chartWidth, std::max(0, out.chartHeight));
}

// Puts show() off until control is back in the event loop. Several calls before that end in one
// show(), and the timer is dropped if this object is destroyed first.
void GraphTab::showSoon()
{
    if (m_showPending)
        return;
    m_showPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before show(), so that a change arising during it can queue another round.
        m_showPending = false;
        show();
    });
}

void GraphTab::show()
{
    const DocumentControls &c = m_controls;
    showPopup(c.Graph_MonthPopupMenu, m_tab.Graph_MonthPopupMenu);
    showPopup(c.Graph_GroupPopupMenu, m_tab.Graph_GroupPopupMenu);
    showPopup(c.Graph_CatPayPopupMenu, m_tab.Graph_CatPayPopupMenu);
    showPopup(c.Graph_TypePopupMenu, m_tab.Graph_TypePopupMenu);
    DocumentControls::showRows(c.Graph_YearPopupMenu, m_tab.Graph_YearPopupMenu());
    c.Graph_YearPopupMenu->setEnabled(m_tab.yearPopupEnabled);
    // Label 3 is the one arrange() sets beside Graph_CatPayPopupMenu; its text comes from the
    // controller.
    c.Graph_StaticText(3)->setText(m_tab.Graph_StaticText3);
    c.Graph_RemoveCustomButton->setEnabled(m_tab.removeButtonEnabled());
    showList();
    emit changed();
}

void GraphTab::showPopup(QComboBox *popup, const GraphPopup &state)
{
    DocumentControls::showRows(popup, state.rows);
    popup->setEnabled(state.enabled);
}

void GraphTab::showList()
{
    QTreeWidget *tree = m_controls.Graph_ReportList;
    const GraphReportList &list = m_tab.Graph_ReportList;
    // Clearing, expanding and selecting below would otherwise come back through the tree's signals
    // as acts of the user.
    const QSignalBlocker quiet(tree);
    // The items are rebuilt only when the rows differ from those last shown; the selection further
    // down is set in either case.
    if (list.rows() != m_shownRows) {
        tree->clear();
        QTreeWidgetItem *folder = nullptr;
        for (int row = 0; row < list.ListCount(); ++row) {
            const GraphReportList::Row &r = list.rows().at(row);
            QTreeWidgetItem *item = nullptr;
            // The flat list becomes a tree: rows before the first folder go to the top level,
            // later ones under the latest folder. Rows A, folder F, B, C give A and F on top, with
            // B and C inside F.
            if (r.folder || folder == nullptr) {
                item = new QTreeWidgetItem(tree, {r.text});
                if (r.folder) {
                    // Keeps the mark on a folder that has no child items at the moment, so it can
                    // still be opened.
                    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
                    folder = item;
                }
            } else {
                item = new QTreeWidgetItem(folder, {r.text});
            }
            item->setData(0, Qt::UserRole, r.tag);
            item->setData(0, kRowRole, row);
        }
        for (int row = 0; row < list.ListCount(); ++row) {
            if (list.rows().at(row).folder) {
                QTreeWidgetItem *item = tree->topLevelItem(0);
                for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                    // A folder's row is not its top-level index: with folder F, row A, folder G,
                    // the row of G is 2 but its index is 1. The row number stored in the item
                    // finds it.
                    if (rowOf(tree->topLevelItem(i)) == row)
                        item = tree->topLevelItem(i);
                }
                item->setExpanded(list.rows().at(row).expanded);
            }
        }
        m_shownRows = list.rows();
    }
    QTreeWidgetItem *selected = nullptr;
    // A ListIndex() of -1 matches no item, since stored rows start at 0, and the list is then left
    // without a selection.
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        if (rowOf(*it) == list.ListIndex())
            selected = *it;
    }
    tree->setCurrentItem(selected);
    if (selected == nullptr)
        tree->clearSelection();
}

int GraphTab::rowOf(const QTreeWidgetItem *item) const
{
    return item != nullptr ? item->data(0, kRowRole).toInt() : -1;
}

void GraphTab::popupChosen(QComboBox *popup, GraphPopup *state,
                           void (GraphTabController::*handler)())
{
    PopupRows &rows = state != nullptr ? state->rows : m_tab.Graph_YearPopupMenu();
    // The handler takes no argument, so the choice must stand in the controller's rows before it
    // is called.
    rows.chosen = popup->currentIndex();
    (m_tab.*handler)();
    emit changed();
}

void GraphTab::listSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = m_controls.Graph_ReportList->selectedItems();
    const int row = selected.isEmpty() ? -1 : rowOf(selected.first());
    // Nothing is passed on when the tree merely agrees with the controller; no selection counts as
    // row -1.
    if (row == m_tab.Graph_ReportList.ListIndex())
        return;
    m_inListSignal = true;
    m_tab.Graph_ReportList.setListIndex(row);
    m_inListSignal = false;
    showSoon();
}

void GraphTab::folderToggled(QTreeWidgetItem *item, bool expanded)
{
    m_inListSignal = true;
    m_tab.Graph_ReportList.setExpanded(rowOf(item), expanded);
    m_inListSignal = false;
    // The rows under the folder come from the controller.
    m_shownRows.clear();
    // The rebuild deletes the very item whose signal is being handled, so it must wait until the
    // tree has finished with it.
    showSoon();
}
