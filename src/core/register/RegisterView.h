#pragma once

class CStyleGridExtras;
class QObject;
class RegisterModel;

// What the register's commands need of the window showing a document: its
// register grid (the list and month shown, the rows with their entry indexes,
// the selection), its scheduled-items grid and its status line. The document
// window implements it; tests implement it over the grid models alone.
class RegisterView
{
public:
    virtual ~RegisterView() = default;

    virtual RegisterModel &registerGrid() = 0;
    virtual CStyleGridExtras &scheduledGrid() = 0;
    // Rewrites the status line from the register grid's selection
    // (RegisterModel::SelectedItems).
    virtual void updateStatusLine() = 0;
    // The window the entry editor is placed over; none without a window.
    virtual QObject *parentWindow() { return nullptr; }
};
