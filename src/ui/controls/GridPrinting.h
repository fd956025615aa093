#pragma once

#include <QPageLayout>

#include <optional>

class QPrinter;
class QWidget;
struct PrintableGrid;

// Printing a grid on the user's printer: the print dialog, then the pages of
// GridPages, as many copies as the printer does not make itself.
namespace GridPages {

// Opens the print dialog, belonging to window, for a printer set up with the
// page setup (nullopt: the printer's own default) and prints the grid as the
// user asks; nothing when the dialog is cancelled. False when the printer
// could not be painted on. A file printed to is written whole or not at all
// (PrinterOutput).
bool Print(const PrintableGrid &grid, const std::optional<QPageLayout> &setup, QWidget *window);

// Prints the grid on the printer within its page range and copy count;
// window is the parent of the alert for a file the machine refuses.
bool printOn(QPrinter &printer, const PrintableGrid &grid, QWidget *window = nullptr);

} // namespace GridPages
