#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/app/DocumentNames.h"
#include "core/app/FileTypes.h"
#include "core/document/Document.h"
#include "core/platform/Prompter.h"
#include "core/prefs/PrefsClass.h"
#include "core/texts/Locales.h"
#include "ui/app/MenuBar1.h"
#include "ui/app/WindowUtils.h"

#include <QAction>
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

// The Open Recent list as it now stands goes to the preferences file.
void storeOpenRecentList()
{
    App *app = App::instance();
    if (app == nullptr || !app->Prefs)
        return;
    app->Prefs->OpenRecentItems = app->OpenRecentItems;
    app->Prefs->Write_OpenRecentList(1.5);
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
    bar->bindWindowHandlers(
        this,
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
          }}},
        [bar] {
            // A document in front can always be saved, saved elsewhere and closed.
            for (const char *name : {"FileSaveMenu", "FileSaveAsMenu", "FileCloseMenu"}) {
                if (QAction *item = bar->item(QLatin1String(name)))
                    item->setEnabled(true);
            }
        });
}

void DocumentWindow::InitDocument()
{
    try {
        if (ask2Save())
            return;
        MyDocRef()->InitDocument(currentSettings());
        const App *app = App::instance();
        setTitle(DocumentNames::untitledTitle(app != nullptr ? app->UntitledNum : 1));
        WindowUtils::SetWindowModified(this, false);
        if (const QScreen *shown = screen()) {
            const QRect available = shown->availableGeometry();
            resize(available.width() - 15, available.height() - 27);
        }
    } catch (const std::exception &error) {
        App::HandleException(QStringLiteral("InitDocument Method"), error, QString(), 0);
    } catch (...) {
        App::HandleException(QStringLiteral("InitDocument Method"), QString(), QString(), 0);
    }
}

QString DocumentWindow::OpenDoc()
{
    try {
        FileRequest request;
        request.title = Locales::RemoveSpecialChars(Locales::kMenuFileOpenText());
        request.filters = {FileTypes::FundlarkDocument().filter()};
        return Prompter::current().chooseOpenFile(request);
    } catch (const std::exception &error) {
        App::HandleException(QStringLiteral("OpenDoc Method"), error, QString(), 1);
    } catch (...) {
        App::HandleException(QStringLiteral("OpenDoc Method"), QString(), QString(), 1);
    }
    return QString();
}

bool DocumentWindow::LoadFile(const QString &file, bool asked)
{
    try {
        if (!asked && ask2Save())
            throw SaveQuestionStopped();
        InitDocument();
        // The document reports its own failure and stays as set up.
        if (!MyDocRef()->LoadFile(file, currentSettings()))
            return false;
        applyWindowSize();
        WindowUtils::SetWindowProxyIcon_File(this, file);
        // A file from an older version may come in changed.
        if (MyDocRef()->unsaved)
            SetUnsaved();
        else
            SetSaved();
        show();
        storeOpenRecentList();
        return true;
    } catch (const std::exception &error) {
        App::HandleException(QStringLiteral("LoadFile method"), error, QString(), 1);
    } catch (...) {
        App::HandleException(QStringLiteral("LoadFile method"), QString(), QString(), 1);
    }
    return false;
}

bool DocumentWindow::SaveDocument(const QString &file)
{
    try {
        recordWindowSize();
        if (!MyDocRef()->SaveDocument(file, Title()))
            return false;
        WindowUtils::SetWindowProxyIcon_File(this, MyDocRef()->file);
        SetSaved();
        if (App *app = App::instance())
            app->PopOpenRecentList(MyDocRef()->file);
        storeOpenRecentList();
        return true;
    } catch (const std::exception &error) {
        App::HandleException(QStringLiteral("SaveDocument method"), error, QString(), 1);
    } catch (...) {
        App::HandleException(QStringLiteral("SaveDocument method"), QString(), QString(), 1);
    }
    return false;
}

void DocumentWindow::applyWindowSize()
{
    const WindowBounds &bounds = MyDocRef()->WindowSize;
    if (bounds.width > 0 && bounds.height > 0)
        setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

void DocumentWindow::recordWindowSize()
{
    const QRect frame = geometry();
    MyDocRef()->WindowSize = {frame.height(), frame.width(), frame.left(), frame.top()};
}

bool DocumentWindow::ask2Save()
{
    try {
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
    } catch (const std::exception &error) {
        App::HandleException(QStringLiteral("ask2save Method"), error, QString(), 0);
    } catch (...) {
        App::HandleException(QStringLiteral("ask2save Method"), QString(), QString(), 0);
    }
    return false;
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
