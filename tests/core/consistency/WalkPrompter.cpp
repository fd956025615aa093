/*
 * Stands in for the person at the screen while a random walk runs: from construction to
 * destruction the object is the installed Prompter, so questions put to the prompter arrive in
 * these overrides. Each override logs the question first, then uses the front entry of the queue
 * for its kind, or a fixed answer when there is none. Log and queues build up over a step until
 * takeLog() empties them together.
 */
#include "WalkPrompter.h"

#include "core/entryeditor/EntryEditorState.h"
#include "core/find/FindReplaceWindow.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/groups/NameDialogState.h"
#include "core/importexport/ImportSetup.h"
#include "core/texts/App_Locales.h"

#include <utility>

WalkPrompter::WalkPrompter() : m_previous(Prompter::install(this)) { }

// Puts back the prompter found at construction, so nested instances have to be destroyed in the
// reverse order of their making.
WalkPrompter::~WalkPrompter()
{
    Prompter::install(m_previous);
}

// Empties the queues as well as the log, so pending() has to be read before this call; afterwards
// it is 0 whatever was left over.
QStringList WalkPrompter::takeLog()
{
    m_cgp.clear();
    m_find.clear();
    m_import.clear();
    m_openFiles.clear();
    m_graph.clear();
    m_editor.clear();
    m_dateOrder.clear();
    return std::exchange(m_log, {});
}

int WalkPrompter::standardAlert(const AlertRequest &request)
{
    m_log.append(QStringLiteral("alert \"%1\": %2").arg(request.message, request.explanation));
    if (request.message == App_Locales::kAlertImportDateOrderTitle() && !m_dateOrder.empty()) {
        const int button = m_dateOrder.front();
        m_dateOrder.pop_front();
        m_log.append(QStringLiteral("answered %1").arg(button));
        return button;
    }
    return ActionButton;
}

QString WalkPrompter::chooseOpenFile(const FileRequest &request)
{
    m_log.append(QStringLiteral("open file: ") + request.title);
    if (m_openFiles.empty())
        return QString();
    QString path = m_openFiles.front();
    m_openFiles.pop_front();
    return path;
}

// Save dialogs have no queue: the answer is an empty path every time.
QString WalkPrompter::chooseSaveFile(const FileRequest &request)
{
    m_log.append(QStringLiteral("save file: ") + request.title);
    return QString();
}

void WalkPrompter::runNameDialog(NameDialogState &dialog)
{
    m_log.append(QStringLiteral("dialog: ") + dialog.title());
    if (!m_cgp.empty()) {
        // Moved out and popped before it runs, so an answer that brings up another name dialog
        // finds the next entry at the front, not itself.
        const NameDialogActs acts = std::move(m_cgp.front());
        m_cgp.pop_front();
        acts(dialog);
    }
    // Reached with or without a script: an answer that returns with the dialog still open has it
    // closed here.
    if (!dialog.isClosed())
        dialog.closeBox();
}

void WalkPrompter::runFindReplace(FindReplaceWindow &dialog)
{
    m_log.append(QStringLiteral("dialog: ") + FindReplaceWindow::title());
    if (!m_find.empty()) {
        const FindActs acts = std::move(m_find.front());
        m_find.pop_front();
        acts(dialog);
    }
    if (!dialog.isClosed())
        dialog.closeBox();
}

void WalkPrompter::runImportOptions(ImportSetup &dialog)
{
    m_log.append(QStringLiteral("dialog: ") + dialog.heading());
    if (!m_import.empty()) {
        const ImportActs acts = std::move(m_import.front());
        m_import.pop_front();
        acts(dialog);
    }
    if (!dialog.isClosed())
        dialog.closeBox();
}

void WalkPrompter::runGraphCustomise(GraphCustomise &dialog)
{
    m_log.append(QStringLiteral("dialog: Customise Graph, ") + dialog.report().Name);
    if (!m_graph.empty()) {
        const GraphActs acts = std::move(m_graph.front());
        m_graph.pop_front();
        acts(dialog);
    }
    if (!dialog.isClosed())
        dialog.pressCancel();
}

void WalkPrompter::runEntryEditor(EntryEditorState &editor)
{
    m_log.append(QStringLiteral("dialog: ") + editor.controls().title);
    if (!m_editor.empty()) {
        const EditorActs acts = std::move(m_editor.front());
        m_editor.pop_front();
        acts(editor);
    }
    if (!editor.isClosed())
        editor.pressCancel();
}
