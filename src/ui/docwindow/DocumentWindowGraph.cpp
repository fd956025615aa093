// The document window's graph tab commands and their share of the menu
// enabling; the tab itself is GraphTab.
#include "core/document/Document.h"
#include "core/graphs/customise/ReportCustomising.h"
#include "ui/docwindow/DocumentWindow.h"
#include "ui/graphs/reports/GraphTab.h"

GraphTabController *DocumentWindow::graphReports()
{
    return m_graphTab ? &m_graphTab->controller() : nullptr;
}

bool DocumentWindow::toolsGraphEditDefaultsCommand()
{
    ReportCustomising::editDefaultLook(m_graphTab->controller());
    return true;
}

void DocumentWindow::addGraphEnabling(EnablingSnapshot &s) const
{
    for (const GraphReports &report : MyDocRef()->ArrGraphReports)
        s.reportsBuiltIn.append(report.BuiltIn);
}
