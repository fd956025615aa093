#include "ui/controls/PrinterOutput.h"

#include "core/document/FileRefusals.h"
#include "core/platform/Prompter.h"
#include "core/platform/WholeFile.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

namespace PrinterOutput {

namespace {

// The file for the pages a place refused; empty when the user cancels.
QString anotherPlace(const QString &refusedPath, const FileFailure &refused, QWidget *window)
{
    FileRequest request;
    request.title = Locales::RemoveSpecialChars(Locales::kMenuFilePrintText());
    request.suggestedName = QFileInfo(refusedPath).fileName();
    request.defaultExtension = QStringLiteral(".pdf");
    request.folder = FileRefusals::folderNear(refusedPath);
    request.explanation = refused.explanation();
    request.parentWindow = window;
    return Prompter::current().chooseSaveFile(request);
}

} // namespace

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
    for (QString target = file;;) {
        try {
            WholeFile::write(
                target, bytes.data(),
                {App_Locales::kAlertPrintRefusedTitle(), App_Locales::kAlertPrintRefusedInfo()});
            return true;
        } catch (const FileFailure &refused) {
            if (!FileRefusals::offerAnotherPlace(refused, window))
                return true;
            target = anotherPlace(target, refused, window);
            if (target.isEmpty())
                return true;
        }
    }
}

} // namespace PrinterOutput
