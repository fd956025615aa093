#pragma once

#include "core/document/DocumentTab.h"
#include "ui/app/DocWindow_Class.h"

#include <QString>

struct PrintableGrid;

// The window of one open budget document. For now it shows its title, the
// shared menu bar and an empty body; the tabs, grids and the rest of its
// commands come with the document window's own work. It carries the window
// side of the document store: setting a document up, the open dialog,
// loading and saving a file, and the save question of its close check, and it
// answers File > Save, Save As and Close.
//
// Failures are reported through App::HandleException under the labels the
// program uses ("LoadFile method", "SaveDocument method", ...), and the
// operation answers with its failure result.
class DocumentWindow final : public DocWindow_Class
{
    Q_OBJECT

public:
    // A hidden window titled untitled with the shared menu bar; no document set up.
    explicit DocumentWindow(QWidget *parent = nullptr);
    ~DocumentWindow() override;

    // Sets the window up as a fresh untitled document, titled from
    // App::UntitledNum. Does nothing when the save question stops it.
    void InitDocument();
    // The open dialog, offering document files only; empty when cancelled.
    QString OpenDoc();
    // Sets the window up afresh and reads the file into it, then shows it
    // titled with the file's name. asked false: the save question is asked
    // first. False when the load did not complete (reported).
    bool LoadFile(const QString &file, bool asked);
    // Writes the document to the file; with an empty one the user chooses it
    // first. On success the window shows the saved state and the file heads
    // Open Recent (also in the preferences). False when cancelled or failed.
    bool SaveDocument(const QString &file);
    // Save, Cancel or Don't Save for a document with unsaved changes. True
    // (stop) for Cancel, for a save that failed or was cancelled, and when no
    // answer came.
    bool ask2Save() override;

    // File > Page Setup for a tab: the dialog starts from the tab's stored
    // setup (the printer's default when none can be read); a confirmed setup
    // becomes the tab's and marks the document changed. True when confirmed.
    bool choosePageSetup(DocumentTab tab);
    // Prints a grid tab's grid through the print dialog, with that tab's page
    // setup. Changes neither the setup nor the document.
    void Print(DocumentTab tab, const PrintableGrid &grid);

private:
    void AddMenuHandlers();
    // The document file keeps the window's frame: applied after a load, taken
    // before a save. The toolbar's height is 0 until the window has one.
    void applyWindowSize();
    void recordWindowSize();
    bool _FileSaveMenu_Action();
    bool _FileSaveAsMenu_Action();
    bool _FileCloseMenu_Action();
    bool _FilePageSetupMenu_Action();

    // Only the register until the window has its tabs.
    DocumentTab m_tabOnShow = DocumentTab::Register;
};
