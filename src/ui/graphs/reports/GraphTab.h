#pragma once

#include "core/document/GraphTabState.h"
#include "core/graphs/reports/GraphReportList.h"
#include "core/graphs/reports/GraphTabController.h"

#include <QList>
#include <QObject>

class DocumentControls;
class Document;
class QComboBox;
class QTreeWidgetItem;
class QWidget;
struct GraphPopup;

// The graph tab of a document window: shows the state of its controller
// (GraphTabController, in core) in the tab's widgets, passes the user's
// choices and the add and remove buttons to it, repaints the chart when it
// was rebuilt, and places the popup rows and the chart whenever the chart's
// width can have changed.
class GraphTab final : public QObject
{
    Q_OBJECT

public:
    GraphTab(const DocumentControls &controls, Document &doc, QWidget *window);
    ~GraphTab() override;

    GraphTabController &controller() { return m_tab; }

    // After the document was set up or loaded: popups, report list, chart
    // and the splitter where the document was saved with them.
    void documentShown();
    // The tab's state for the document file.
    GraphTabState savedState() const;
    // The tab came on show: the chart drawn afresh and the rows placed.
    void tabShown();
    // Graph_ArrangePopupMenus on the widgets: rows above the chart wrapped
    // at its width, the chart below them down to the bottom of the page.
    void arrange();

signals:
    // The popups, the report list or the chart changed (menus follow them).
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();
    void showSoon();
    void showList();
    void showPopup(QComboBox *popup, const GraphPopup &state);
    void popupChosen(QComboBox *popup, GraphPopup *state, void (GraphTabController::*handler)());
    void listSelectionChanged();
    void folderToggled(QTreeWidgetItem *item, bool expanded);
    int rowOf(const QTreeWidgetItem *item) const;
    void placeSplitter(int position);
    // The list's side wide enough for the names of the built-in reports (and
    // the folders holding them) in the list's font; never below the default.
    int defaultSplitterPosition() const;

    const DocumentControls &m_controls;
    Document &m_doc;
    GraphTabController m_tab;
    QList<GraphReportList::Row> m_shownRows;
    bool m_inListSignal = false;
    bool m_showPending = false;
    // Where the splitter was put or moved to; a hidden page is not laid out,
    // so its splitter's sizes cannot tell.
    int m_splitterPosition;
};
