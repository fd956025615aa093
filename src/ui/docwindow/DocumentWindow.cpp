#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/app/DocumentNames.h"
#include "core/app/FileTypes.h"
#include "core/app/ReportFailures.h"
#include "core/app/WindowLayout.h"
#include "core/document/Document.h"
#include "core/platform/Prompter.h"
#include "core/prefs/PrefsClass.h"
#include "core/texts/Locales.h"
#include "ui/app/MenuBar1.h"
#include "ui/app/WindowUtils.h"
#include "ui/controls/GridPrinting.h"

#include <QAction>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>

#include <stdexcept>

namespace {

// What the application's preferences give a document's set-up.
DocumentSettings currentSettings()
{
    DocumentSettings settings;
    if (const App *app = App::instance(); app != nullptr && app->Prefs)
        settings.DefaultTaxRate = app->Prefs->DefaultTaxRate;
    return settings;
}

class SaveQuestionStopped final : public std::runtime_error
{
public:
    SaveQuestionStopped() : std::runtime_error("the document was not closed") { }
};

} // namespace

DocumentWindow::DocumentWindow(QWidget *parent) : DocWindow_Class(parent)
{
    setTitle(Locales::kDefaultFilename());
    if (MenuBar1 *bar = MenuBar1::instance())
        setMenuBar(bar->createMenuBar(this));
    AddMenuHandlers();
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::AddMenuHandlers()
{
    MenuBar1 *bar = MenuBar1::instance();
    if (bar == nullptr)
        return;
    bar->bindWindowHandlers(this,
                            {{QStringLiteral("FileSaveMenu"),
                              [this] {
                                  return _FileSaveMenu_Action();
                              }},
                             {QStringLiteral("FileSaveAsMenu"),
                              [this] {
                                  return _FileSaveAsMenu_Action();
                              }},
                             {QStringLiteral("FileCloseMenu"),
                              [this] {
                                  return _FileCloseMenu_Action();
                              }},
                             {QStringLiteral("FilePageSetupMenu"),
                              [this] {
                                  return _FilePageSetupMenu_Action();
                              }}},
                            [bar] {
                                // A document in front can always be saved, saved elsewhere and
                                // closed, and its tab's page set up.
                                for (const char *name : {"FileSaveMenu", "FileSaveAsMenu",
                                                         "FileCloseMenu", "FilePageSetupMenu"}) {
                                    if (QAction *item = bar->item(QLatin1String(name)))
                                        item->setEnabled(true);
                                }
                            });
}

void DocumentWindow::InitDocument()
{
    reportFailures(QStringLiteral("InitDocument Method"), 0, [&] {
        if (ask2Save())
            return;
        MyDocRef()->InitDocument(currentSettings());
        const App *app = App::instance();
        setTitle(DocumentNames::untitledTitle(app != nullptr ? app->UntitledNum : 1));
        if (const QScreen *shown = screen()) {
            const QRect available = shown->availableGeometry();
            resize(available.width() - 15, available.height() - 27);
        }
    });
}

QString DocumentWindow::OpenDoc()
{
    return reportFailures(QStringLiteral("OpenDoc Method"), 1, QString(), [&] {
        FileRequest request;
        request.title = Locales::RemoveSpecialChars(Locales::kMenuFileOpenText());
        request.filters = {FileTypes::FundlarkDocument().filter()};
        return Prompter::current().chooseOpenFile(request);
    });
}

bool DocumentWindow::LoadFile(const QString &file, bool asked)
{
    return reportFailures(QStringLiteral("LoadFile method"), 1, false, [&] {
        if (!asked && ask2Save())
            throw SaveQuestionStopped();
        InitDocument();
        // The document reports its own failure and stays as set up.
        if (!MyDocRef()->LoadFile(file, currentSettings()))
            return false;
        applyWindowSize();
        WindowUtils::SetWindowProxyIcon_File(this, file);
        // A file from an older version may come in changed.
        if (MyDocRef()->unsaved())
            SetUnsaved();
        else
            SetSaved();
        // Open Recent changes in memory only; a save or the quit stores it.
        show();
        return true;
    });
}

bool DocumentWindow::SaveDocument(const QString &file)
{
    return reportFailures(QStringLiteral("SaveDocument method"), 1, false, [&] {
        recordWindowSize();
        if (!MyDocRef()->SaveDocument(file, Title()))
            return false;
        WindowUtils::SetWindowProxyIcon_File(this, MyDocRef()->file());
        SetSaved();
        if (App *app = App::instance())
            app->DocumentSaved(MyDocRef()->file());
        return true;
    });
}

void DocumentWindow::applyWindowSize()
{
    const WindowBounds &bounds = MyDocRef()->WindowSize;
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    // The file may come from a larger screen, or from a second one not there now.
    const QRect stored(bounds.left, bounds.top, bounds.width, bounds.height);
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    setGeometry(shown ? WindowLayout::fittedToScreen(stored, shown->availableGeometry()) : stored);
}

void DocumentWindow::recordWindowSize()
{
    const QRect frame = geometry();
    MyDocRef()->setWindowSize({frame.height(), frame.width(), frame.left(), frame.top()});
}

bool DocumentWindow::ask2Save()
{
    return reportFailures(QStringLiteral("ask2save Method"), 0, false, [&] {
        if (!unsaved())
            return false;
        switch (App::SaveChanges(QStringLiteral("Fundlark"), Title(), 1, QString(), this)) {
        case Prompter::ActionButton:
            return !SaveDocument(file());
        case Prompter::AlternateButton: // Don't Save
            return false;
        default: // Cancel, or no answer
            return true;
        }
    });
}

bool DocumentWindow::_FileSaveMenu_Action()
{
    SaveDocument(file());
    return true;
}

bool DocumentWindow::_FileSaveAsMenu_Action()
{
    SaveDocument(QString());
    return true;
}

bool DocumentWindow::_FileCloseMenu_Action()
{
    close();
    return true;
}

bool DocumentWindow::_FilePageSetupMenu_Action()
{
    choosePageSetup(m_tabOnShow);
    return true;
}

bool DocumentWindow::choosePageSetup(DocumentTab tab)
{
    return reportFailures(QStringLiteral("FilePageSetupMenu MenuHandler"), 1, false, [&] {
        QPrinter printer;
        if (const auto stored = MyDocRef()->pageLayoutFor(tab))
            printer.setPageLayout(*stored);
        QPageSetupDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        MyDocRef()->setPageSetup(tab, printer.pageLayout());
        SetUnsaved();
        return true;
    });
}

void DocumentWindow::Print(DocumentTab tab, const PrintableGrid &grid)
{
    reportFailures(QStringLiteral("Print Method"), 1, [&] {
        if (!PrintSyleGridModule::Print(grid, MyDocRef()->pageLayoutFor(tab), this))
            throw std::runtime_error("The printer could not be opened; nothing was printed.");
    });
}
