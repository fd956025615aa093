#pragma once

#include "core/platform/Prompter.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>

// Answers the program's questions from a queue the test fills beforehand and
// records every question asked. A question of another kind than the next
// scripted answer, or one asked after the script ran out, fails the test.
// Installs itself on construction and puts the previous prompter back on
// destruction, where any answer left unused also fails the test.
class ScriptedPrompter final : public Prompter
{
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;
    ScriptedPrompter(const ScriptedPrompter &) = delete;
    ScriptedPrompter &operator=(const ScriptedPrompter &) = delete;

    ScriptedPrompter &answerAlert(int result);
    ScriptedPrompter &answerOpenFile(const QString &path); // empty: cancelled
    // path empty: cancelled; filter: the one chosen with the name.
    ScriptedPrompter &answerSaveFile(const QString &path, const QString &filter = {});
    // The user's acts on the group, category and payment dialog, run on the
    // dialog's own state (type a name, choose a row, press OK or Cancel...).
    // A dialog that the acts leave open fails the test.
    using NameDialogActs = std::function<void(NameDialogState &)>;
    ScriptedPrompter &answerNameDialog(NameDialogActs acts);
    // The user types a name and presses OK.
    static NameDialogActs typed(const QString &name);
    // The user picks a row of a merge dialog's popup and presses OK.
    static NameDialogActs picked(const QString &row);
    // The user's acts on the date-range dialog (set dates, choose rows, press
    // OK or Cancel). A dialog that the acts leave open fails the test.
    using DateSelectorActs = std::function<void(DateRangeDialogState &)>;
    ScriptedPrompter &answerDateSelector(DateSelectorActs acts);
    // The user's acts on the entry editor, run on its own state. An editor
    // that the acts leave open fails the test.
    using EntryEditorActs = std::function<void(EntryEditorState &)>;
    ScriptedPrompter &answerEntryEditor(EntryEditorActs acts);
    // The user's acts on the Customise Graph dialog, run on its state. A
    // dialog that the acts leave open fails the test.
    using GraphCustomiseActs = std::function<void(GraphCustomise &)>;
    ScriptedPrompter &answerGraphCustomise(GraphCustomiseActs acts);
    // The user's acts on the Preferences dialog, run on its own state. A
    // dialog that the acts leave open fails the test.
    using PrefsDialogActs = std::function<void(PrefsDialogState &)>;
    ScriptedPrompter &answerPrefsDialog(PrefsDialogActs acts);
    // The user's acts on the Find & Replace dialog, run on its own state
    // (type, tick, hold the switch key, press a button). A dialog that the
    // acts leave open fails the test.
    using FindReplaceActs = std::function<void(FindReplaceWindow &)>;
    ScriptedPrompter &answerFindReplace(FindReplaceActs acts);
    // The user's acts on the import options dialog, run on its own state. A
    // dialog that the acts leave open fails the test.
    using ImportOptionsActs = std::function<void(ImportSetup &)>;
    ScriptedPrompter &answerImportOptions(ImportOptionsActs acts);
    // The headings of the import options dialogs shown, in order.
    const QStringList &importOptionsHeadings() const { return m_importOptionsHeadings; }

    const QList<AlertRequest> &alerts() const { return m_alerts; }
    const QList<FileRequest> &fileRequests() const { return m_fileRequests; }
    // The titles of the group, category and payment dialogs shown, in order.
    const QStringList &cgpDialogTitles() const { return m_cgpDialogTitles; }
    // The titles of the date-range dialogs shown, in order.
    const QStringList &dateSelectorTitles() const { return m_dateSelectorTitles; }
    // The titles of the entry editors shown, in order.
    const QStringList &entryEditorTitles() const { return m_entryEditorTitles; }
    // The names of the reports the Customise Graph dialogs were opened on.
    const QStringList &graphCustomiseNames() const { return m_graphCustomiseNames; }
    // What the Find & Replace dialogs shown were filled with, in order.
    struct FindReplaceShown
    {
        QString find;
        QString replace;
        bool exact = false;
    };
    const QList<FindReplaceShown> &findReplaceShown() const { return m_findReplaceShown; }
    bool finished() const { return m_script.empty(); }

    int standardAlert(const AlertRequest &request) override;
    QString chooseOpenFile(const FileRequest &request) override;
    QString chooseSaveFile(const FileRequest &request) override;
    void runNameDialog(NameDialogState &dialog) override;
    void runDateSelector(DateRangeDialogState &dialog) override;
    void runEntryEditor(EntryEditorState &editor) override;
    void runGraphCustomise(GraphCustomise &dialog) override;
    void runPrefsDialog(PrefsDialogState &dialog) override;
    void runFindReplace(FindReplaceWindow &dialog) override;
    void runImportOptions(ImportSetup &dialog) override;

private:
    enum class Kind {
        Alert,
        OpenFile,
        SaveFile,
        NameDialog,
        DateSelector,
        EntryEditor,
        GraphCustomise,
        PrefsDialog,
        FindReplace,
        ImportOptions
    };
    struct Answer
    {
        Kind kind {};
        int result = 0;
        QString path {};
        QString filter {};
        NameDialogActs acts {};
        DateSelectorActs dateActs {};
        EntryEditorActs editorActs {};
        GraphCustomiseActs customiseActs {};
        PrefsDialogActs prefsActs {};
        FindReplaceActs findActs {};
        ImportOptionsActs importActs {};
    };
    bool take(Kind kind, const QString &question, Answer &answer);

    std::deque<Answer> m_script;
    QList<AlertRequest> m_alerts;
    QList<FileRequest> m_fileRequests;
    QStringList m_cgpDialogTitles;
    QStringList m_dateSelectorTitles;
    QStringList m_entryEditorTitles;
    QStringList m_graphCustomiseNames;
    QList<FindReplaceShown> m_findReplaceShown;
    QStringList m_importOptionsHeadings;
    Prompter *m_previous = nullptr;
};
