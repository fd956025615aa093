#pragma once

#include "core/platform/Prompter.h"

#include <QList>
#include <QString>

#include <deque>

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
    ScriptedPrompter &answerSaveFile(const QString &path); // empty: cancelled

    const QList<AlertRequest> &alerts() const { return m_alerts; }
    const QList<FileRequest> &fileRequests() const { return m_fileRequests; }
    bool finished() const { return m_script.empty(); }

    int standardAlert(const AlertRequest &request) override;
    QString chooseOpenFile(const FileRequest &request) override;
    QString chooseSaveFile(const FileRequest &request) override;

private:
    enum class Kind { Alert, OpenFile, SaveFile };
    struct Answer
    {
        Kind kind;
        int result = 0;
        QString path;
    };
    bool take(Kind kind, const QString &question, Answer &answer);

    std::deque<Answer> m_script;
    QList<AlertRequest> m_alerts;
    QList<FileRequest> m_fileRequests;
    Prompter *m_previous = nullptr;
};
