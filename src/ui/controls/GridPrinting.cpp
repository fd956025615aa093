/*
 * Joins the print dialog, the printer's settings and the page painting of printGrid. Print asks
 * first and hands over to printOn, which also serves a printer already set up.
 */
#include "ui/controls/GridPrinting.h"

#include "core/controls/GridPages.h"
#include "ui/controls/PrinterOutput.h"

#include <QPrinter>

namespace GridPages {

bool Print(const PrintableGrid &grid, const std::optional<QPageLayout> &setup, QWidget *window)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterOutput::ask(printer, setup, window))
        return true;
    return printOn(printer, grid, window);
}

bool printOn(QPrinter &printer, const PrintableGrid &grid, QWidget *window)
{
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    // The device may be a PDF writer, so the page range comes from the printer.
    return PrinterOutput::print(printer, window, [&](QPagedPaintDevice &device) {
        return printGrid(device, grid, printer.fromPage(), printer.toPage(), copies);
    });
}

} // namespace GridPages
