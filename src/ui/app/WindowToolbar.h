#pragma once

#include <QToolBar>

class QAction;

// The document window's toolbar. It makes its first four tool items itself,
// in this order: Add, Save, Edit, Delete (item names "ToolItem_Add",
// "ToolItem_Save", "ToolItem_Edit", "ToolItem_Delete"); the document window
// appends the fifth, Print. The window's menu enabling addresses the items
// by index, its action handler by item name, so the order never changes.
// It stands in for the platform's window toolbar: it stays at the top of its
// window and cannot be dragged away.
class WindowToolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit WindowToolbar(QWidget *parent = nullptr);

    QAction *const ToolItem_Add;
    QAction *const ToolItem_Save;
    QAction *const ToolItem_Edit;
    QAction *const ToolItem_Delete;
};
