#pragma once

#include <QMainWindow>
#include <QRect>
#include <QString>

class Document;
class QCloseEvent;

// The base of every document window: what the application needs to know of
// an open document (its file, whether it has unsaved changes, the bounds the
// Zoom command saved, the document itself), the modified mark and the title
// kept in step with it, and the close check, which asks whether to save and
// takes the document out of the application's list of open documents.
//
// The window owns its Document (MyDocRef) from construction; the file and the
// unsaved flag are the document's own, and the modified mark and the title
// follow the document's unsavedChanged and fileChanged. The title carries Qt's "[*]"
// placeholder, where the desktop shows the modified mark; Title() gives the
// title as the user reads it. An untitled document keeps the title its set-up
// gave it until it has a file; then the title is the file's name.
class DocumentWindowBase : public QMainWindow
{
    Q_OBJECT

public:
    explicit DocumentWindowBase(QWidget *parent = nullptr);
    ~DocumentWindowBase() override;

    // The Zoom command's saved bounds (content area, screen coordinates).
    qint32 OldWidth = 0;
    qint32 OldTop = 0;
    qint32 OldLeft = 0;
    qint32 OldHeight = 0;
    bool IsZoomed = false;

    Document *MyDocRef() const { return m_document; }
    bool unsaved() const;
    QString file() const; // empty while untitled

    QString Title() const;
    void setTitle(const QString &title);

    // The close check, run before the window closes whatever closes it. True
    // keeps the window open and changes nothing. Otherwise the window leaves
    // App::WindowMenuItems and is marked saved. During a quit whose review
    // discarded every change it asks nothing.
    bool CancelClose();
    void SetUnsaved();
    void SetSaved();
    // Whether the close must stop; the base class never stops it.
    virtual bool ask2Save();
    // The file's name as the title when the document has a file; else nothing.
    void CreateWindowTitle();

    // Marks a command of this window under way for as long as it lives. A
    // close asked meanwhile from elsewhere (a quit, another window) waits
    // for the command's end and is carried out then, so a document is never
    // saved or closed half way through a change.
    class CommandScope
    {
    public:
        explicit CommandScope(DocumentWindowBase &window);
        ~CommandScope();
        CommandScope(const CommandScope &) = delete;
        CommandScope &operator=(const CommandScope &) = delete;

    private:
        DocumentWindowBase &m_window;
    };
    bool commandUnderWay() const { return m_commands > 0; }
    // The window's own close, asked by its command (File > Close): at once.
    bool closeOwnWindow();

    // The Zoom command: to the large state within the available screen area,
    // saving the bounds it had, or back to exactly those bounds.
    void Zoom(const QRect &available);
    static QRect zoomedBounds(const QRect &available);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void markSaved(bool saved, const char *label);

    Document *m_document;
    int m_commands = 0;
    bool m_ownClose = false;
    bool m_closeWaiting = false;
};
