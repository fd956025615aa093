/*
 * Builds the four tab pages of a document window and makes them its central widget. The
 * constructor runs one builder per page; each makes its controls through the label, popup and grid
 * helpers and leaves pointers to them in the public members or, for labels, in two maps keyed by
 * index. Qt's parent widgets own the controls, so the pointers hold only as long as the window's
 * widgets do. Afterwards the window reaches controls through the members, find and the two row
 * lists, and refills popups through showRows.
 */
#include "ui/docwindow/DocumentControls.h"

#include "core/base/PopupRows.h"
#include "core/texts/App_Locales.h"
#include "ui/controls/ComboRows.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/CutTextTips.h"
#include "ui/controls/StyleGridView.h"
#include "ui/graphs/drawing/ChartWidget.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Written by label and read by find, which tells the members of a label array apart by it.
constexpr char kIndexProperty[] = "controlIndex";
// A row of labels and popups: the Part's lefts, and a height that holds the
// style's popups.
constexpr int kRowMargin = 4;

// The row gets no layout, so its children stay where setGeometry and move put them.
QWidget *pixelRow(QWidget *parent, const char *name)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    return row;
}

// Keeps a label as wide as the row it alone fills. No layout watches the
// label: a layout would lay the whole window out again, and repaint it,
// whenever the text changes (the register's status line, at every month).
class LabelRow final : public QObject
{
public:
    // Reads the label's size hint once, so the label must have its text and font by now. The row's
    // width is still provisional here; the filter corrects the label at each resize. The row owns
    // this object.
    LabelRow(QWidget *row, QLabel *label) : QObject(row), m_label(label)
    {
        row->setFixedHeight(label->sizeHint().height());
        label->setGeometry(0, 0, row->width(), row->height());
        row->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto *row = static_cast<const QWidget *>(watched);
            m_label->resize(row->width(), row->height());
        }
        // The event is only watched, so the row still handles it.
        return false;
    }

private:
    QLabel *m_label;
};

// Gives a row of pixel-placed controls the height of its tallest control.
void fitRowHeight(QWidget *row)
{
    // Call this after the last control is added. With a popup 26 high and a label 20 high the row
    // becomes 34, the popup sits at y 4 and the label at 4 + 3 = 7. Only direct children count,
    // not the inner widgets of a popup. The lefts are kept, and DocumentWindow::Open later changes
    // only those.
    int height = 0;
    for (const QWidget *child : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        height = std::max(height, child->height());
    row->setFixedHeight(height + 2 * kRowMargin);
    for (QWidget *child : row->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->move(child->x(), kRowMargin + (height - child->height()) / 2);
}

StyleGridView *grid(QWidget *parent, const char *name)
{
    auto *view = new StyleGridView(parent);
    view->setObjectName(QLatin1String(name));
    view->setShowGrid(true);
    return view;
}

} // namespace

DocumentControls::DocumentControls(QMainWindow &window)
{
    TabPanel1 = new QTabWidget(&window);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setDocumentMode(true);
    // The order of these calls gives the tabs their indexes 0 to 3, which
    // DocumentWindow::tabOnShow casts to DocumentTab, so the two must stay in step.
    TabPanel1->addTab(registerPage(), App_Locales::kLabelFundbook());
    TabPanel1->addTab(graphPage(), App_Locales::kLabelGraph());
    TabPanel1->addTab(summaryPage(), App_Locales::kLabelYrSum());
    TabPanel1->addTab(scheduledPage(), App_Locales::kLabelAutoItems());
    TabPanel1->setCurrentIndex(0);
    window.setCentralWidget(TabPanel1);
}

// The members of a label array share one object name. StaticText1 with index 7 finds the
// register's year label, while StaticText1 without an index finds nothing, because a negative
// index matches only controls that lack the property.
QWidget *DocumentControls::find(const QWidget *window, const QString &name, int index)
{
    if (window == nullptr)
        return nullptr;
    const QList<QWidget *> named = window->findChildren<QWidget *>(name);
    for (QWidget *control : named) {
        const QVariant member = control->property(kIndexProperty);
        // An invalid variant converts to 0, so without the isValid test index 0 would also match a
        // control that has no index.
        if (index < 0 ? !member.isValid() : member.isValid() && member.toInt() == index)
            return control;
    }
    return nullptr;
}

// The text and width are starting values: DocumentWindow::Open sets the texts of App_Locales on
// the labels that stand before popups and then has them resized. An index must be used once per
// map, as a second insert would replace the first pointer; an index never inserted, such as 6,
// reads back as nullptr.
QLabel *DocumentControls::label(QWidget *parent, const char *array, int index, const char *text,
                                int left, int width, QMap<int, QLabel *> &members)
{
    auto *made = new QLabel(QLatin1String(text), parent);
    made->setObjectName(QLatin1String(array));
    made->setProperty(kIndexProperty, index);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    made->setGeometry(left, 0, width, 20);
    members.insert(index, made);
    return made;
}

QComboBox *DocumentControls::popup(QWidget *parent, const char *name, int left, int width)
{
    auto *made = new QComboBox(parent);
    made->setObjectName(QLatin1String(name));
    // No layout will size the popup, so it takes its hinted height here, which fitRowHeight then
    // measures.
    made->setGeometry(left, 0, width, made->sizeHint().height());
    return made;
}

QWidget *DocumentControls::registerPage()
{
    auto *page = new QWidget;
    QWidget *row = pixelRow(page, "Fundbook_Row");
    // Each left follows from the control before it, 5 pixels after a label and 12 after a popup:
    // 15 + 40 + 5 = 60 for the popup, then 60 + 140 + 12 = 212 for the next label.
    // DocumentWindow::Open applies the same gaps again once the labels have their final widths.
    label(row, "StaticText1", 2, "Type:", 15, 40, m_staticText1);
    Fundbook_TypePopupMenu = popup(row, "Fundbook_TypePopupMenu", 60, 140);
    label(row, "StaticText1", 0, "Month:", 212, 45, m_staticText1);
    Fundbook_MonthPopupMenu = popup(row, "Fundbook_MonthPopupMenu", 262, 120);
    label(row, "StaticText1", 7, "Year:", 394, 31, m_staticText1);
    Fundbook_YearPopupMenu = popup(row, "Fundbook_YearPopupMenu", 430, 120);
    fitRowHeight(row);

    QWidget *statusRow = pixelRow(page, "Fundbook_StatusRow");
    QLabel *status = label(statusRow, "StaticText1", 3, "x of y items selected, Total = $4.40", 0,
                           700, m_staticText1);
    status->setAlignment(Qt::AlignCenter);
    // A size smaller than the other labels', as the program's small system font.
    QFont small = status->font();
    // A font is sized in points or in pixels, and the unit not in use reads as -1. A 9 point font
    // becomes 8; a size of 1 or less is left alone, so the result stays above zero.
    if (small.pointSizeF() > 1)
        small.setPointSizeF(small.pointSizeF() - 1);
    else if (small.pixelSize() > 1)
        small.setPixelSize(small.pixelSize() - 1);
    status->setFont(small);
    // Comes after setFont, so that the row's height is taken from the smaller font.
    new LabelRow(statusRow, status);

    FundbookGrid = grid(page, "FundbookGrid");
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(row);
    layout->addWidget(statusRow);
    layout->addWidget(FundbookGrid, 1);
    return page;
}

QWidget *DocumentControls::graphPage()
{
    auto *page = new QWidget;
    Graph_Splitter = new QSplitter(Qt::Horizontal, page);
    Graph_Splitter->setObjectName(QStringLiteral("Graph_Splitter"));
    Graph_Splitter->setChildrenCollapsible(false);

    auto *left = new QWidget(Graph_Splitter);
    left->setMinimumWidth(kGraphSplitterMinSide);
    Graph_ReportList = new QTreeWidget(left);
    Graph_ReportList->setObjectName(QStringLiteral("Graph_ReportList"));
    Graph_ReportList->setColumnCount(1);
    Graph_ReportList->setHeaderLabels({App_Locales::kLabelGraphReports()});
    Graph_ReportList->setSelectionMode(QAbstractItemView::SingleSelection);
    Graph_ReportList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Graph_ReportList->header()->setSectionsClickable(false);
    Graph_ReportList->setItemDelegate(new CutTextTips(Graph_ReportList));
    // The add and remove halves of one segmented pair: they share a pixel.
    auto *buttons = new QWidget(left);
    buttons->setFixedHeight(20);
    Graph_AddCustomButton =
        new CustomButton(CustomButton::kAddSegment, QSize(23, 20), QString(), buttons);
    Graph_AddCustomButton->setObjectName(QStringLiteral("Graph_AddCustomButton"));
    Graph_RemoveCustomButton =
        new CustomButton(CustomButton::kRemoveSegment, QSize(23, 20), QString(), buttons);
    Graph_RemoveCustomButton->setObjectName(QStringLiteral("Graph_RemoveCustomButton"));
    // The add button covers x 0 to 22, so a left of 22 lays this button's edge on its last column.
    Graph_RemoveCustomButton->move(22, 0);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(15, 4, 0, 16);
    leftLayout->addWidget(Graph_ReportList, 1);
    leftLayout->addWidget(buttons);

    // The labels, popups and chart are placed by the graph tab, in rows that
    // wrap at the chart's width (GraphTab::arrange).
    auto *right = new QWidget(Graph_Splitter);
    right->setObjectName(QStringLiteral("Graph_Area"));
    right->setMinimumWidth(kGraphSplitterMinSide);
    // The helpers put every label and popup at top 0, so the Category pair, which starts again at
    // left 0, overlaps the Month pair until GraphTab::arrange places them.
    label(right, "Graph_StaticText", 0, "Month:", 0, 48, m_graphStaticText);
    Graph_MonthPopupMenu = popup(right, "Graph_MonthPopupMenu", 48, 120);
    label(right, "Graph_StaticText", 1, "Year:", 180, 35, m_graphStaticText);
    Graph_YearPopupMenu = popup(right, "Graph_YearPopupMenu", 215, 120);
    label(right, "Graph_StaticText", 2, "Group:", 347, 45, m_graphStaticText);
    Graph_GroupPopupMenu = popup(right, "Graph_GroupPopupMenu", 392, 120);
    label(right, "Graph_StaticText", 3, "Category:", 0, 62, m_graphStaticText);
    Graph_CatPayPopupMenu = popup(right, "Graph_CatPayPopupMenu", 62, 170);
    label(right, "Graph_StaticText", 4, "Graph:", 244, 45, m_graphStaticText);
    Graph_TypePopupMenu = popup(right, "Graph_TypePopupMenu", 289, 120);
    Graph_Canvas = new ChartWidget(right);
    Graph_Canvas->setObjectName(QStringLiteral("Graph_Canvas"));
    Graph_Canvas->setGeometry(0, 64, 504, 427);

    // Adding in this order makes the list side 0 and the chart side 1, which the stretch factor
    // and the sizes below count on.
    Graph_Splitter->addWidget(left);
    Graph_Splitter->addWidget(right);
    Graph_Splitter->setStretchFactor(1, 1);
    // 155 and 545 add up to the 700 pixels a document window opens at; at another width the
    // splitter shares out the difference by these weights.
    Graph_Splitter->setSizes({kGraphSplitterPosition, 545});
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Graph_Splitter);
    return page;
}

QWidget *DocumentControls::summaryPage()
{
    auto *page = new QWidget;
    QWidget *row = pixelRow(page, "YrSum_Row");
    // These labels join the same map as the register's, so their indexes 4, 5 and 1 must not be
    // used on that page.
    label(row, "StaticText1", 4, "Show:", 15, 45, m_staticText1);
    ShowOnYrSumMenu = popup(row, "ShowOnYrSumMenu", 65, 170);
    label(row, "StaticText1", 5, "Group:", 250, 45, m_staticText1);
    YrSum_GroupPopupMenu = popup(row, "YrSum_GroupPopupMenu", 300, 140);
    label(row, "StaticText1", 1, "Year:", 452, 31, m_staticText1);
    YrSum_YearPopupMenu = popup(row, "YrSum_YearPopupMenu", 488, 120);
    fitRowHeight(row);
    YearlySumGrid = grid(page, "YearlySumGrid");
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(row);
    layout->addWidget(YearlySumGrid, 1);
    return page;
}

QWidget *DocumentControls::scheduledPage()
{
    auto *page = new QWidget;
    AutoItemsGrid = grid(page, "AutoItemsGrid");
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AutoItemsGrid);
    return page;
}

QList<QWidget *> DocumentControls::registerRow() const
{
    // Open takes odd positions for popups when it picks the gaps, so label and popup must
    // alternate, label first. The status label, index 3, has a row of its own and is left out.
    return {StaticText1(2),          Fundbook_TypePopupMenu, StaticText1(0),
            Fundbook_MonthPopupMenu, StaticText1(7),         Fundbook_YearPopupMenu};
}

QList<QWidget *> DocumentControls::summaryRow() const
{
    return {StaticText1(4),       ShowOnYrSumMenu, StaticText1(5),
            YrSum_GroupPopupMenu, StaticText1(1),  YrSum_YearPopupMenu};
}

void DocumentControls::showRows(QComboBox *popup, const PopupRows &rows)
{
    // The window's handlers hang on currentIndexChanged and would run for each change of row
    // during the fill. A caller that needs their effect must bring it about itself.
    const QSignalBlocker quiet(popup);
    ComboRows::fill(*popup, rows.rows);
    // A chosen row past the end selects nothing: with 12 rows, 11 is the last that can be shown
    // and 12 becomes -1.
    popup->setCurrentIndex(rows.chosen < popup->count() ? rows.chosen : -1);
}
