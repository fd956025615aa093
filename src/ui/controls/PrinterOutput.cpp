#include "ui/controls/PrinterOutput.h"

#include "core/document/FileRefusals.h"
#include "core/platform/Prompter.h"
#include "core/platform/WholeFile.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace PrinterOutput {

bool print(QPrinter &printer, QWidget *window,
           const std::function<bool(QPagedPaintDevice &)> &pages)
{
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        return pages(printer);

    // The printer's own file output takes no notice of a write that fails,
    // and leaves what it had written (often nothing) in the file's place.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        if (!pages(pdf))
            return false;
    }
    // Nothing to print makes no file, as on paper.
    if (bytes.data().isEmpty())
        return true;
    FileRequest another;
    another.title = Locales::RemoveSpecialChars(Locales::kMenuFilePrintText());
    another.defaultExtension = QStringLiteral(".pdf");
    FileRefusals::writeOrAskAnotherPlace(file, window, another, [&](const QString &place) {
        WholeFile::write(
            place, bytes.data(),
            {App_Locales::kAlertPrintRefusedTitle(), App_Locales::kAlertPrintRefusedInfo()});
        return true;
    });
    return true;
}

} // namespace PrinterOutput
