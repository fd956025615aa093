#pragma once

#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

class QAction;
class QToolBar;
class QWidget;

// Drives a document window's toolbar for the window and for the View menu's
// five toolbar items (Hide/Show Toolbar; Toolbar Mode > Icon & Text, Icon
// Only, Text only, Use Small Size): shows and hides the toolbar, reads and
// sets its display mode (0 default, 1 icon and label, 2 icon only, 3 label
// only) and size (0 default, 1 normal, 2 small), keeps the menu items' text
// and check marks in step, turns the toolbar's state into the status text of
// ToolbarStatus and back, and gives the toolbar's height for the document file.
//
// The window's toolbar is its first QToolBar; the toolbar itself keeps its
// visibility, mode and size, and the controller reads them afresh each time.
// The controller holds the window, toolbar and items without owning them.
// It reports nothing itself: every operation catches what it meets, passes it
// to ExceptionHandler (when one is set) with the operation's name, and returns
// its neutral result (0, false or the empty text). The two constructors with
// a window catch nothing.
class ToolbarControl
{
public:
    ToolbarControl() = default;
    explicit ToolbarControl(QWidget *window);
    ToolbarControl(QWidget *window, QAction *showHide, QAction *iconsLabels, QAction *iconsOnly,
                   QAction *labelsOnly, QAction *smallIcons);
    ToolbarControl(const ToolbarControl &) = delete;
    ToolbarControl &operator=(const ToolbarControl &) = delete;

    int GetToolbarDisplayMode();
    int GetToolbarDisplaySize();
    // The toolbar that a tool item sits on; nullptr when none.
    QToolBar *GetToolbarRefFromToolbarItemRef(QAction *item);
    // Values outside the known modes and sizes are refused by the toolbar and
    // change nothing.
    void SetToolbarDisplayMode(int mode);
    void SetToolbarDisplaySize(int size);
    // Fails (reported) when there is no window or the window has no toolbar.
    // Qt shows and hides toolbars at once, so animate has no effect.
    void ShowHideToolbar(bool show, bool animate);
    bool ToolbarVisible();
    // "Visible,1,1" and so on; empty when there is no window or the window
    // has been hidden or closed. A window that has not been shown yet counts
    // as visible: document windows are placed and sized before they show.
    QString GetToolbarStatus();
    // Hides the toolbar for "Hidden" (a hidden toolbar stays hidden for
    // "Visible"), then always sets the mode and size of the text's fields.
    void SetToolbarStatus(const QString &status);
    void UpdateMenus();
    // Pixels from the height table of ToolbarStatus for the current status.
    int GetToolbarHeight();
    void Setup(QAction *toolbarItem, QWidget *window);
    void Setup(int unused, QWidget *window, QAction *showHide, QAction *iconsLabels,
               QAction *iconsOnly, QAction *labelsOnly, QAction *smallIcons);

    // Whether the constructors with a window let the user move the toolbar
    // (the nearest Qt has to a toolbar the user may configure).
    bool ToolbarConfigurable = false;

    // The event raised for a caught failure: the operation's name ("UpdateMenus
    // method"), the exception and a further text (always empty). The document
    // window passes them on to App::HandleException with severity 1.
    std::function<void(const QString &operation, const std::exception &error, const QString &extra)>
        ExceptionHandler;

private:
    template<typename Result, typename Body>
    Result guarded(const char *operation, Result neutral, Body body);
    QToolBar *GetWindowToolbar(QWidget *window);
    void ToolbarChangeAttributes(int setAttributes, int clearAttributes);

    QPointer<QToolBar> HIToolbarRef;
    QPointer<QWidget> w;
    QPointer<QAction> ShowHide;
    QPointer<QAction> IconsOnly;
    QPointer<QAction> LabelsOnly;
    QPointer<QAction> IconsLabels;
    QPointer<QAction> SmallIcons;
};
