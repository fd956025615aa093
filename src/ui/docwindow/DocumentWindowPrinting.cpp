// The document window's printing: File > Page Setup and File > Print for the
// tab on show, each tab with its own page setup.
#include "ui/docwindow/DocumentWindow.h"

#include "core/controls/PrintableGrid.h"
#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "ui/controls/GridPrinting.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/drawing/ChartWidget.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include <stdexcept>

// Gives each tab its own page layout, kept in the document, and prints the tab on show with it.
// Page setup seeds a printer with the tab's stored layout and writes the layout back once the
// dialog is accepted; printing later fetches it through pageLayoutFor. The grids go through Print,
// while the chart is handed the layout and prints itself.
bool DocumentWindow::filePageSetupCommand()
{
    choosePageSetup(tabOnShow());
    return false;
}

bool DocumentWindow::choosePageSetup(DocumentTab tab)
{
    return reportFailures(QStringLiteral("FilePageSetupMenu MenuHandler"), 1, false, [&] {
        QPrinter printer;
        // Without a stored layout the dialog opens on the printer's default one.
        if (const auto stored = MyDocRef()->pageLayoutFor(tab))
            printer.setPageLayout(*stored);
        QPageSetupDialog dialog(&printer, this);
        // Cancelling leaves here, so the stored layout stays and the document is not marked
        // unsaved.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        MyDocRef()->setPageSetup(tab, printer.pageLayout());
        SetUnsaved();
        return true;
    });
}

bool DocumentWindow::filePrintCommand()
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
        // Thrown inside the callback so that a refused printer is reported like any other failure
        // while printing.
        if (!GridPages::Print(grid, MyDocRef()->pageLayoutFor(tab), this))
            throw std::runtime_error("The printer could not be opened; nothing was printed.");
    });
}
