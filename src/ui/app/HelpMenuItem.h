#pragma once

#include <QAction>
#include <QString>

// The Help menu's item "Fundlark &Help" (Ctrl+?), which opens the HTML help
// file beside the program with the desktop's default application. It is
// enabled exactly when a help file was found at start-up; the file is not
// looked for again later.
class HelpMenuItem final : public QAction
{
    Q_OBJECT

public:
    // helpFile: the absolute path found at start-up, or empty for none.
    explicit HelpMenuItem(const QString &helpFile, QObject *parent = nullptr);

    const QString HelpFile;

    // Its part of every enabling pass.
    void EnableMenu();
    // Opens the help file. Always false: the command goes no further.
    bool Action();
};
