#pragma once

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Where the pages of a print go. A printer that prints to a file gets the
// file all or nothing: the pages are made in memory as the printer would make
// them and then written whole. A file the machine refuses is told in an alert
// naming it and the reason, which offers another place for the same pages; a
// file already there is left as it was, and no empty file is left behind.
namespace PrinterOutput {

// Has pages paint on the printer (or on the file it prints to) and gives
// their answer: false when the device could not be painted on. A refused file
// is told here, on window, and answers true.
bool print(QPrinter &printer, QWidget *window,
           const std::function<bool(QPagedPaintDevice &)> &pages);

} // namespace PrinterOutput
