#pragma once

#include <QList>
#include <QMap>
#include <QString>

class GridModel;
class CustomButton;
class ChartWidget;
class QComboBox;
class QLabel;
class QMainWindow;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QWidget;
class StyleGridView;
struct PopupRows;

// The controls of a document window, made once when the window is built and
// named as the program names them: the tab panel with its four pages (the
// register, the graph page, the yearly summary, the scheduled entries), their
// labels, popups, grids and the graph page's report list, splitter, chart
// area and add and remove buttons. The label arrays StaticText1 (members 0 to
// 5 and 7) and Graph_StaticText (0 to 4) carry the array's name as their
// object name and their index in the property "controlIndex".
//
// The register and yearly-summary rows of labels and popups are placed by
// pixel, as the window's opening lines them up; everything else follows the
// window through layouts. The grids are given their models by the window.
class DocumentControls
{
public:
    explicit DocumentControls(QMainWindow &window);

    // A control of the window by name, or by array name and index; nullptr
    // when there is none.
    static QWidget *find(const QWidget *window, const QString &name, int index = -1);

    QLabel *StaticText1(int index) const { return m_staticText1.value(index); }
    QLabel *Graph_StaticText(int index) const { return m_graphStaticText.value(index); }

    QTabWidget *TabPanel1 = nullptr;
    QComboBox *Fundbook_TypePopupMenu = nullptr;
    QComboBox *Fundbook_MonthPopupMenu = nullptr;
    QComboBox *Fundbook_YearPopupMenu = nullptr;
    StyleGridView *FundbookGrid = nullptr;

    QTreeWidget *Graph_ReportList = nullptr;
    QSplitter *Graph_Splitter = nullptr;
    // Where the splitter starts, and the least width of either of its sides.
    static constexpr int kGraphSplitterPosition = 155;
    static constexpr int kGraphSplitterMinSide = 35;
    QComboBox *Graph_MonthPopupMenu = nullptr;
    QComboBox *Graph_YearPopupMenu = nullptr;
    QComboBox *Graph_GroupPopupMenu = nullptr;
    QComboBox *Graph_CatPayPopupMenu = nullptr;
    QComboBox *Graph_TypePopupMenu = nullptr;
    ChartWidget *Graph_Canvas = nullptr;
    CustomButton *Graph_AddCustomButton = nullptr;
    CustomButton *Graph_RemoveCustomButton = nullptr;

    QComboBox *ShowOnYrSumMenu = nullptr;
    QComboBox *YrSum_GroupPopupMenu = nullptr;
    QComboBox *YrSum_YearPopupMenu = nullptr;
    StyleGridView *YearlySumGrid = nullptr;

    StyleGridView *AutoItemsGrid = nullptr;

    // The register row and the yearly summary row, label and popup in turn,
    // left to right.
    QList<QWidget *> registerRow() const;
    QList<QWidget *> summaryRow() const;

    // Shows a popup's rows ("-" a separator) and its chosen row, without
    // raising its change signals.
    static void showRows(QComboBox *popup, const PopupRows &rows);

private:
    QWidget *registerPage();
    QWidget *graphPage();
    QWidget *summaryPage();
    QWidget *scheduledPage();
    QLabel *label(QWidget *parent, const char *array, int index, const char *text, int left,
                  int width, QMap<int, QLabel *> &members);
    QComboBox *popup(QWidget *parent, const char *name, int left, int width);

    QMap<int, QLabel *> m_staticText1;
    QMap<int, QLabel *> m_graphStaticText;
};
