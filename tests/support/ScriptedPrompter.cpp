/*
 * Replays a queue of scripted answers to the program's questions. The test fills the queue through
 * the answer methods; the program then calls the overridden Prompter methods, which go through
 * take() to get the front answer if its kind fits. Alerts and file choosers return a value stored
 * in that answer, while a dialog has the stored function run on its state object and is closed
 * here if it is still open afterwards. Questions are noted before take() runs, so the lists also
 * hold the refused ones; the Preferences dialog alone has no list.
 */
#include "ScriptedPrompter.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/find/FindReplaceWindow.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/groups/NameDialogState.h"
#include "core/importexport/ImportSetup.h"
#include "core/prefs/PrefsDialogState.h"

#include <gtest/gtest.h>

namespace {

// The names stand in the order of the Kind enumerators, because a kind is cast to int and used as
// the index without a range check: Kind::NameDialog is 3 and gives "a group, category or payment
// dialog". A new kind needs its name at the same position here.
const char *kindName(int kind)
{
    static const char *const names[] = {"an alert",
                                        "an open-file dialog",
                                        "a save-file dialog",
                                        "a group, category or payment dialog",
                                        "a date-range dialog",
                                        "an entry editor",
                                        "a Customise Graph dialog",
                                        "a Preferences dialog",
                                        "a Find & Replace dialog",
                                        "an import options dialog"};
    return names[kind];
}

} // namespace

// m_previous is declared last in the class, so the queue and the lists are already built when
// install() makes this object reachable.
ScriptedPrompter::ScriptedPrompter() : m_previous(Prompter::install(this)) { }

// Prompters nest, so they must be destroyed in the reverse order of their construction: one made
// inside a test puts back the one that main() holds. The failure gives the number of answers left
// but names only the first, which is often the one the program never asked for.
ScriptedPrompter::~ScriptedPrompter()
{
    Prompter::install(m_previous);
    if (!m_script.empty())
        ADD_FAILURE() << m_script.size() << " scripted answer(s) left unused, the next for "
                      << kindName(static_cast<int>(m_script.front().kind));
}

ScriptedPrompter &ScriptedPrompter::answerAlert(int result)
{
    // Only the fields this kind uses are set; the others keep the defaults from Answer. Returning
    // the object lets a test chain calls, and the answers are used up in the order of the chain.
    m_script.push_back({.kind = Kind::Alert, .result = result});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerOpenFile(const QString &path)
{
    m_script.push_back({.kind = Kind::OpenFile, .path = path});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerSaveFile(const QString &path, const QString &filter)
{
    m_script.push_back({.kind = Kind::SaveFile, .path = path, .filter = filter});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerNameDialog(NameDialogActs acts)
{
    m_script.push_back({.kind = Kind::NameDialog, .acts = std::move(acts)});
    return *this;
}

ScriptedPrompter::NameDialogActs ScriptedPrompter::typed(const QString &name)
{
    // The name is captured by value because the function runs later, when the program opens the
    // dialog and the argument may be gone.
    return [name](NameDialogState &dialog) {
        dialog.setName(name);
        dialog.pressOk();
    };
}

ScriptedPrompter::NameDialogActs ScriptedPrompter::picked(const QString &row)
{
    return [row](NameDialogState &dialog) {
        // The row is looked up when the dialog is up, since its rows are not known while the
        // script is written. A text that is not among them gives index -1.
        dialog.chooseRow(int(dialog.popupRows().indexOf(row)));
        dialog.pressOk();
    };
}

ScriptedPrompter &ScriptedPrompter::answerDateSelector(DateSelectorActs acts)
{
    m_script.push_back({.kind = Kind::DateSelector, .dateActs = std::move(acts)});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerEntryEditor(EntryEditorActs acts)
{
    m_script.push_back({.kind = Kind::EntryEditor, .editorActs = std::move(acts)});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerGraphCustomise(GraphCustomiseActs acts)
{
    m_script.push_back({.kind = Kind::GraphCustomise, .customiseActs = std::move(acts)});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerPrefsDialog(PrefsDialogActs acts)
{
    m_script.push_back({.kind = Kind::PrefsDialog, .prefsActs = std::move(acts)});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerImportOptions(ImportOptionsActs acts)
{
    m_script.push_back({.kind = Kind::ImportOptions, .importActs = std::move(acts)});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerFindReplace(FindReplaceActs acts)
{
    m_script.push_back({.kind = Kind::FindReplace, .findActs = std::move(acts)});
    return *this;
}

// Moves the front answer into answer and returns true only when its kind is the one asked for. On
// failure answer is left untouched and the caller falls back to a cancel-like result. A wrong kind
// also stays at the front of the queue, so one mismatch can make later questions fail too and be
// reported again by the destructor.
bool ScriptedPrompter::take(Kind kind, const QString &question, Answer &answer)
{
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(static_cast<int>(kind)) << ": "
                      << question.toStdString();
        return false;
    }
    if (m_script.front().kind != kind) {
        ADD_FAILURE() << "asked " << kindName(static_cast<int>(kind)) << " ("
                      << question.toStdString() << ") where the script expected "
                      << kindName(static_cast<int>(m_script.front().kind));
        return false;
    }
    // The copy comes first, because pop_front() destroys the element that front() refers to.
    answer = m_script.front();
    m_script.pop_front();
    return true;
}

int ScriptedPrompter::standardAlert(const AlertRequest &request)
{
    m_alerts.append(request);
    Answer answer;
    // An unscripted alert returns NoButton, so the program can run on to the end of the test after
    // the failure is recorded.
    return take(Kind::Alert, request.message, answer) ? answer.result : NoButton;
}

QString ScriptedPrompter::chooseOpenFile(const FileRequest &request)
{
    m_fileRequests.append(request);
    Answer answer;
    return take(Kind::OpenFile, request.title, answer) ? answer.path : QString();
}

QString ScriptedPrompter::chooseSaveFile(const FileRequest &request)
{
    m_fileRequests.append(request);
    Answer answer;
    if (!take(Kind::SaveFile, request.title, answer))
        return QString();
    // The filter is an output of the request and may be absent. A script that names no filter
    // leaves the caller's value as it was.
    if (request.chosenFilter && !answer.filter.isEmpty())
        *request.chosenFilter = answer.filter;
    return answer.path;
}

void ScriptedPrompter::runNameDialog(NameDialogState &dialog)
{
    m_cgpDialogTitles.append(dialog.title());
    Answer answer;
    // An empty function counts as no acts; calling it would throw std::bad_function_call.
    if (take(Kind::NameDialog, dialog.title(), answer) && answer.acts)
        answer.acts(dialog);
    // This also runs when take() failed, so an unexpected dialog gives two failures. Closing it
    // matters because the caller goes on with the dialog's state as soon as this returns.
    if (!dialog.isClosed()) {
        ADD_FAILURE() << "the script left the dialog \"" << dialog.title().toStdString()
                      << "\" open";
        dialog.closeBox();
    }
}

void ScriptedPrompter::runDateSelector(DateRangeDialogState &dialog)
{
    m_dateSelectorTitles.append(dialog.title());
    Answer answer;
    if (take(Kind::DateSelector, dialog.title(), answer) && answer.dateActs)
        answer.dateActs(dialog);
    if (!dialog.isClosed()) {
        ADD_FAILURE() << "the script left the dialog \"" << dialog.title().toStdString()
                      << "\" open";
        dialog.closeBox();
    }
}

void ScriptedPrompter::runEntryEditor(EntryEditorState &editor)
{
    // The title is copied before the acts run, so the list, the question and the failure message
    // agree even if the acts change what the editor shows.
    const QString title = editor.controls().title;
    m_entryEditorTitles.append(title);
    Answer answer;
    if (take(Kind::EntryEditor, title, answer) && answer.editorActs)
        answer.editorActs(editor);
    if (!editor.isClosed()) {
        ADD_FAILURE() << "the script left the entry editor \"" << title.toStdString() << "\" open";
        // The editor, like the Customise Graph, Preferences and Find & Replace dialogs, is left
        // through Cancel; the other dialogs are left through closeBox().
        editor.pressCancel();
    }
}

void ScriptedPrompter::runGraphCustomise(GraphCustomise &dialog)
{
    const QString name = dialog.report().Name;
    m_graphCustomiseNames.append(name);
    Answer answer;
    if (take(Kind::GraphCustomise, name, answer) && answer.customiseActs)
        answer.customiseActs(dialog);
    if (!dialog.isClosed()) {
        ADD_FAILURE() << "the script left the Customise Graph dialog on \"" << name.toStdString()
                      << "\" open";
        dialog.pressCancel();
    }
}

void ScriptedPrompter::runPrefsDialog(PrefsDialogState &dialog)
{
    Answer answer;
    if (take(Kind::PrefsDialog, QStringLiteral("Preferences"), answer) && answer.prefsActs)
        answer.prefsActs(dialog);
    if (!dialog.isClosed()) {
        ADD_FAILURE() << "the script left the Preferences dialog open";
        dialog.pressCancel();
    }
}

void ScriptedPrompter::runFindReplace(FindReplaceWindow &dialog)
{
    // The three values are taken before the acts type anything, so they show what the dialog
    // opened with.
    m_findReplaceShown.append({dialog.findText(), dialog.replaceText(), dialog.exact()});
    Answer answer;
    if (take(Kind::FindReplace, FindReplaceWindow::title(), answer) && answer.findActs)
        answer.findActs(dialog);
    if (!dialog.isClosed()) {
        ADD_FAILURE() << "the script left the Find & Replace dialog open";
        dialog.pressCancel();
    }
}

void ScriptedPrompter::runImportOptions(ImportSetup &dialog)
{
    m_importOptionsHeadings.append(dialog.heading());
    Answer answer;
    if (take(Kind::ImportOptions, dialog.heading(), answer) && answer.importActs)
        answer.importActs(dialog);
    if (!dialog.isClosed()) {
        ADD_FAILURE() << "the script left the dialog \"" << dialog.heading().toStdString()
                      << "\" open";
        dialog.closeBox();
    }
}
