#pragma once

#include <QPageLayout>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPrintDialog;
class QPrinter;
class QString;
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

// The PDF file a print to a file of window's document proposes: the
// document's name and folder (an unsaved document's title in the home
// folder), with the ".pdf" extension.
QString proposedFile(const QWidget *window);

// Has the print dialog propose that file for a print to a file, and its
// browse button ask for another with the PDF filter, in the folder given; the
// printer's document name follows. A dialog without those fields is left as
// it is.
void proposeFile(QPrintDialog &dialog, QPrinter &printer, const QWidget *window);

// Asks for the printer of a print from window: the page set-up given (or the
// printer's own), then the print dialog, proposing that file. True when the
// user chose to print.
bool ask(QPrinter &printer, const std::optional<QPageLayout> &setup, QWidget *window);

} // namespace PrinterOutput
