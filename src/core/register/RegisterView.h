#pragma once

#include "core/document/ListKind.h"

class GridModel;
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
    // Makes the register grid show that calendar month of that list, refilled
    // with the month's own selection and scroll (unless it shows it already);
    // the window's list, year and month popups go with it, so what the user
    // selects next is kept for that month. The caller then selects the row.
    virtual void showEntryMonth(ListKind list, int month, int year);
    virtual GridModel &scheduledGrid() = 0;
    // Rewrites the status line from the register grid's selection
    // (RegisterModel::SelectedItems) and keeps that selection as its month's,
    // as a selection made while the grid's drawing was locked is not kept.
    virtual void updateStatusLine() = 0;
    // The window the entry editor is placed over; none without a window.
    virtual QObject *parentWindow() { return nullptr; }
};
