#pragma once

#include "core/platform/Prompter.h"

#include <QStringList>

#include <deque>
#include <functional>

class NameDialogState;
class EntryEditorState;
class FindReplaceWindow;
class GraphCustomise;
class ImportSetup;

// The user of a random walk: answers the dialogs a step scripted (in order,
// each kind from its own queue), the import's question of the order of day
// and month with the button the step chose (when it is asked; the action
// button otherwise) and every other alert with its action button,
// writing each question into a log the step shows. A dialog the step did not
// script is closed unanswered, as its close box would. What a step asked and
// was not asked is left for the walk to see (pending()).
class WalkPrompter final : public Prompter
{
public:
    WalkPrompter();
    ~WalkPrompter() override;
    WalkPrompter(const WalkPrompter &) = delete;
    WalkPrompter &operator=(const WalkPrompter &) = delete;

    using NameDialogActs = std::function<void(NameDialogState &)>;
    using FindActs = std::function<void(FindReplaceWindow &)>;
    using ImportActs = std::function<void(ImportSetup &)>;
    using GraphActs = std::function<void(GraphCustomise &)>;
    using EditorActs = std::function<void(EntryEditorState &)>;

    void answerNameDialog(NameDialogActs acts) { m_cgp.push_back(std::move(acts)); }
    void answerFindReplace(FindActs acts) { m_find.push_back(std::move(acts)); }
    void answerImportOptions(ImportActs acts) { m_import.push_back(std::move(acts)); }
    void answerOpenFile(const QString &path) { m_openFiles.push_back(path); }
    void answerGraphCustomise(GraphActs acts) { m_graph.push_back(std::move(acts)); }
    void answerEntryEditor(EditorActs acts) { m_editor.push_back(std::move(acts)); }
    // Not counted as pending: only a file whose dates settle nothing asks.
    void answerDateOrder(int button) { m_dateOrder.push_back(button); }

    // The questions asked since the last call, and the scripted answers left
    // unused are dropped.
    QStringList takeLog();
    int pending() const
    {
        return int(m_cgp.size() + m_find.size() + m_import.size() + m_openFiles.size()
                   + m_graph.size() + m_editor.size());
    }

    int standardAlert(const AlertRequest &request) override;
    QString chooseOpenFile(const FileRequest &request) override;
    QString chooseSaveFile(const FileRequest &request) override;
    void runNameDialog(NameDialogState &dialog) override;
    void runFindReplace(FindReplaceWindow &dialog) override;
    void runImportOptions(ImportSetup &dialog) override;
    void runGraphCustomise(GraphCustomise &dialog) override;
    void runEntryEditor(EntryEditorState &editor) override;

private:
    std::deque<NameDialogActs> m_cgp;
    std::deque<FindActs> m_find;
    std::deque<ImportActs> m_import;
    std::deque<QString> m_openFiles;
    std::deque<GraphActs> m_graph;
    std::deque<EditorActs> m_editor;
    std::deque<int> m_dateOrder;
    QStringList m_log;
    Prompter *m_previous = nullptr;
};
