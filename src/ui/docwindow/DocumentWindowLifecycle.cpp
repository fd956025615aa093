// The document window's side of the document's life: setting a document up,
// the open dialog, loading a file and showing what it holds, saving, the
// save question, and the window's frame the file keeps.
#include "ui/docwindow/DocumentWindow.h"

#include "core/app/App.h"
#include "core/app/WindowLayout.h"
#include "core/autoitems/ScheduledFillIn.h"
#include "core/base/FileTypes.h"
#include "core/document/Document.h"
#include "core/document/DocumentNames.h"
#include "core/document/FinYearMenu.h"
#include "core/platform/FileFailure.h"
#include "core/platform/ProgressReport.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/register/RegisterModel.h"
#include "core/register/ScheduledItemsModel.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/yearsummary/YearSummaryModel.h"
#include "ui/app/WindowUtils.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/graphs/reports/GraphTab.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

// What the application's preferences give a document's set-up.
DocumentSettings currentSettings()
{
    const App *app = App::instance();
    return app != nullptr ? app->documentSettings() : DocumentSettings();
}

class SaveQuestionStopped final : public std::runtime_error
{
public:
    SaveQuestionStopped() : std::runtime_error("the document was not closed") { }
};

} // namespace

void DocumentWindow::InitDocument()
{
    if (setUpDocument()) {
        showDocument();
        cascadeOverOtherWindows();
    }
}

bool DocumentWindow::setUpDocument()
{
    return reportFailures(QStringLiteral("InitDocument Method"), 0, false, [&] {
        if (ask2Save())
            return false;
        MyDocRef()->InitDocument(currentSettings());
        // A new document's widths show its texts in this window's fonts.
        ColumnWidths::SetupColWidths(*MyDocRef(), -1, true, m_summary, m_scheduled, columnNeed());
        const App *app = App::instance();
        setTitle(DocumentNames::untitledTitle(app != nullptr ? app->UntitledNum : 1));
        if (const PrefsSettings *prefs = ProgramPrefs::current())
            TB_Fun.SetToolbarStatus(prefs->DocWindow_Toolbar);
        TB_Fun.UpdateMenus();
        if (const QScreen *shown = QGuiApplication::primaryScreen()) {
            const QRect available = shown->availableGeometry();
            resize(available.width() - 15, available.height() - 27 - TB_Fun.GetToolbarHeight());
        }
        return true;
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

bool DocumentWindow::LoadFile(const QString &file, bool asked, std::unique_ptr<StagedFile> staged)
{
    return reportFailures(QStringLiteral("LoadFile method"), 1, false, [&] {
        try {
            if (!asked && ask2Save())
                throw SaveQuestionStopped();
            // What the file holds replaces the set-up's document, which is not shown.
            if (!setUpDocument())
                throw SaveQuestionStopped();
            // A large file says what takes the time until its window shows; a
            // staged one was read while the splash was up.
            ProgressReport progress(QFileInfo(file).size() >= kProgressFileSize);
            const QString title = Locales::TextReplace(App_Locales::kOpenProgressTitle(),
                                                       DocumentNames::displayName(file));
            progress.Start(
                title,
                staged ? App_Locales::kOpenProgressInfo2() : App_Locales::kOpenProgressInfo1(), 1);
            // The document reports its own failure and stays as set up.
            if (!MyDocRef()->LoadFile(file, currentSettings(), std::move(staged), &progress,
                                      ScheduledFillIn::atOpen))
                return false;
            // Its alerts closed the window.
            progress.Start(title, App_Locales::kOpenProgressInfo2(), 1);
            // Widths the file lost are a new document's, fitted to this window's
            // fonts; the lists share what one fit reads and measures.
            const ColumnWidths::ColumnNeed need = columnNeed();
            for (const int list : MyDocRef()->widthsToFit())
                ColumnWidths::SetupColWidths(*MyDocRef(), list, true, m_summary, m_scheduled, need);
            showDocument();
            applyWindowSize();
            cascadeOverOtherWindows();
            WindowUtils::SetWindowProxyIcon_File(this, file);
            // A file from an older version may come in changed.
            if (MyDocRef()->unsaved())
                SetUnsaved();
            else
                SetSaved();
            progress.finish();
            show();
            // Only a grid on screen knows how many rows fit: the month's position again.
            if (const std::optional<QString> state = registerViewState())
                m_register->SetSelectedRowIDs(*state, QStringLiteral(";"));
            // The Open Recent list is stored as it stands before this file joins
            // it: the application adds the file, in memory, once the load answered.
            if (App *app = App::instance())
                app->storeOpenRecentList();
            return true;
        } catch (const std::bad_alloc &) {
            // Showing the document took what memory was left: told as such.
            throw Document::notEnoughMemoryToOpen(file);
        }
    });
}

void DocumentWindow::showDocument()
{
    Document &doc = *MyDocRef();
    const DocumentControls &c = *m_controls;
    const PrefsSettings *prefs = ProgramPrefs::current();
    doc.GenerateFinYear(prefs != nullptr ? prefs->FinYearStarts : 1);
    doc.BuildFinYearMenu();

    // The register shows the month the document was left at.
    YearPopups &popups = doc.popups;
    PopupRows &summaryYears = popups.YrSum_YearPopupMenu;
    if (const std::optional<QString> &label = doc.CurrentRec.summaryYear) {
        // The year the file names, else the first.
        if (!summaryYears.choose(*label))
            summaryYears.chosen = summaryYears.rows.isEmpty() ? -1 : 0;
    } else if (const int position = FinYearMenu::FindYrSumIndex(doc, doc.CurrentRec.month,
                                                                doc.CurrentRec.year, summaryYears);
               position > 0) {
        summaryYears.chosen = position - 1;
    }
    m_month = doc.CurrentRec.month;
    m_year = doc.CurrentRec.year;
    // The years are as the file left them, not a change of their start.
    m_yearStart = FinYearMenu::startMonthOf(doc);
    UpdateGroupMenu(doc.CurrentRec.summaryGroup);

    TypeMenuChangeAllowed = false;
    c.Fundbook_TypePopupMenu->setCurrentIndex(
        std::clamp(ListKinds::toNumber(doc.CurrentRec.list), 0, 2));
    TypeMenuChangeAllowed = true;
    {
        const QSignalBlocker quiet(c.ShowOnYrSumMenu);
        c.ShowOnYrSumMenu->setCurrentIndex(doc.CurrentRec.summaryMode == 0 ? 0 : 1);
    }
    m_register->UpdateColsAndHeaders_FundbookGrid(
        *ListKinds::fromNumber(c.Fundbook_TypePopupMenu->currentIndex()));
    m_scheduled->AddDataToTable();
    m_graphTab->documentShown();
    followFinancialYears();
}

bool DocumentWindow::SaveDocument(const QString &file)
{
    return reportFailures(QStringLiteral("SaveDocument method"), 1, false, [&] {
        recordWindowSize();
        recordPosition();
        if (!MyDocRef()->SaveDocument(file, Title(), this))
            return false;
        WindowUtils::SetWindowProxyIcon_File(this, MyDocRef()->file());
        SetSaved();
        if (App *app = App::instance())
            app->DocumentSaved(MyDocRef()->file());
        return true;
    });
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

bool DocumentWindow::fileSaveCommand()
{
    reportFailures(QStringLiteral("FileSaveMenu MenuHandler"), 1, [&] { SaveDocument(file()); });
    return false;
}

bool DocumentWindow::fileSaveAsCommand()
{
    reportFailures(QStringLiteral("FileSaveAsMenu MenuHandler"), 1,
                   [&] { SaveDocument(QString()); });
    return false;
}

bool DocumentWindow::fileCloseCommand()
{
    closeOwnWindow();
    return false;
}

void DocumentWindow::applyWindowSize()
{
    const WindowBounds &bounds = MyDocRef()->WindowSize;
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    // The file may come from a larger screen, or from a second one not there
    // now; what must lie on the screen is the frame, title bar and all.
    const QRect stored(bounds.left, bounds.top, bounds.width, bounds.height);
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QMargins frame = frameMargins();
    setGeometry(
        shown ? WindowLayout::fittedToScreen(stored.marginsAdded(frame), shown->availableGeometry())
                    .marginsRemoved(frame)
              : stored);
}

QMargins DocumentWindow::frameMargins() const
{
    if (isVisible())
        return WindowUtils::frameMargins(this);
    // Not framed yet: the window manager frames every document window alike.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other != this && other->isVisible() && qobject_cast<const DocumentWindow *>(other))
            return WindowUtils::frameMargins(other);
    }
    return {};
}

void DocumentWindow::cascadeOverOtherWindows()
{
    QList<QPoint> taken;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other != this && other->isVisible() && qobject_cast<const DocumentWindow *>(other))
            taken.append(other->frameGeometry().topLeft());
    }
    if (taken.isEmpty())
        return;
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect available = shown ? shown->availableGeometry() : QRect();
    // The frames are cascaded, as the window manager gives them: a title bar
    // stays on the screen and a window too large for its place shrinks.
    const QMargins frame = frameMargins();
    QRect bounds = geometry().marginsAdded(frame);
    // A new document's window has no place of its own yet: the cascade
    // starts at the screen's corner.
    if (!testAttribute(Qt::WA_Moved))
        bounds.moveTopLeft(available.topLeft());
    setGeometry(WindowLayout::cascaded(bounds, taken, available).marginsRemoved(frame));
}

void DocumentWindow::recordWindowSize()
{
    const QRect frame = geometry();
    MyDocRef()->setWindowSize({frame.height(), frame.width(), frame.left(), frame.top()});
}
