/*
 * Runs a print from the dialog to the finished output. ask prepares the printer and has
 * proposeFile fill in the dialog's file name; print then gives the page painter either the printer
 * itself or a PDF writer on a memory buffer. The buffer goes to disk only after the pages are
 * complete, and the same bytes serve if another place has to be chosen.
 */
#include "ui/controls/PrinterOutput.h"

#include "core/document/FileRefusals.h"
#include "core/platform/Prompter.h"
#include "core/platform/WholeFile.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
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
        // The writer lives in its own scope so that it is finished with the buffer before the
        // bytes are read.
        QPdfWriter pdf(&bytes);
        pdf.setPdfVersion(printer.pdfVersion());
        // Resolution and layout are copied before pages runs, because the painter measures the
        // device it is given.
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        // Nothing has touched the disk yet, so giving up here leaves a file already there
        // unchanged.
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

QString proposedFile(const QWidget *window)
{
    const QString file = window ? window->windowFilePath() : QString();
    if (!file.isEmpty()) {
        const QFileInfo saved(file);
        // Only the last extension is replaced: "accounts.old.dat" proposes "accounts.old.pdf".
        return saved.dir().filePath(saved.completeBaseName() + QStringLiteral(".pdf"));
    }
    QString name = window ? window->windowTitle() : QString();
    // "[*]" is Qt's placeholder for the modified mark and windowTitle() still contains it. "Budget
    // [*]" becomes "Budget", the trim taking the space left over.
    name = name.remove(QStringLiteral("[*]")).trimmed();
    if (name.isEmpty())
        name = Locales::kDefaultFilename();
    return QDir::home().filePath(name + QStringLiteral(".pdf"));
}

void proposeFile(QPrintDialog &dialog, QPrinter &printer, const QWidget *window)
{
    const QString proposal = proposedFile(window);
    // Set even when the dialog lacks the fields below; print uses it as the PDF's title.
    printer.setDocName(QFileInfo(proposal).completeBaseName());
    // The dialog's own fields of a print to a file, found by their names.
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    auto *browse = dialog.findChild<QAbstractButton *>(QStringLiteral("fileBrowser"));
    if (name == nullptr || browse == nullptr)
        return;
    name->setText(proposal);
    // Removes the dialog's own handler, which would otherwise open a second file chooser. It has
    // to come before the connect, as it drops every receiver of the click.
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, name, [name, &dialog] {
        // Read at each click, so a name the user has typed since is the one suggested.
        const QFileInfo shown(name->text());
        FileRequest request;
        request.title = Locales::RemoveSpecialChars(Locales::kMenuFilePrintText());
        request.filters = {App_Locales::kFilterPdfFiles()};
        request.suggestedName = shown.fileName();
        request.defaultExtension = QStringLiteral(".pdf");
        request.folder = shown.absolutePath();
        request.parentWindow = &dialog;
        // An empty answer keeps the name already in the field.
        if (const QString chosen = Prompter::current().chooseSaveFile(request); !chosen.isEmpty())
            name->setText(chosen);
    });
}

bool ask(QPrinter &printer, const std::optional<QPageLayout> &setup, QWidget *window)
{
    // The layout is set before the dialog is built on the printer, so the dialog starts from it.
    if (setup)
        printer.setPageLayout(*setup);
    QPrintDialog dialog(&printer, window);
    // The fields exist once the dialog is constructed, and must be filled before exec() shows it.
    proposeFile(dialog, printer, window);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace PrinterOutput
