#pragma once

#include "core/document/ListKind.h"
#include "core/document/UndoHistory.h"

#include <QList>
#include <QSet>
#include <QString>

// What a document window's menu enabling reads, taken from the window and its
// document at one moment. Rows are counted from 1; a first selected row of 0
// means nothing is selected.
struct EnablingSnapshot
{
    enum Tab { Register = 0, Graph = 1, YearlySummary = 2, ScheduledEntries = 3 };

    int tab = Register;
    int list = 0; // the register's list popup: 0 expenses, 1 income, 2 bank accounts
    int summaryView = 0; // the Show popup: 0 groups and categories, else payments
    int summaryGroupRows = 0; // rows of the yearly summary's group popup

    struct GridSelection
    {
        int firstRow = 0;
        int selectedRows = 0;
        int rows = 0;
    };
    GridSelection registerGrid;
    GridSelection scheduledGrid;
    GridSelection summaryGrid;
    QString summaryRowTag; // the first selected summary row's kind ("Group", "Payment", …)
    // Whether the entry of the register's first selected row carries a source mark.
    bool registerRowHasSourceMark = false;

    // The report list: the selected row (-1 none), its text and its tag, the
    // index of its report; and which reports are built in, by index.
    int reportRow = -1;
    QString reportRowText;
    qint64 reportRowTag = -1;
    QList<bool> reportsBuiltIn;

    bool unsaved = false;
    bool hasFile = false;

    bool expensesEmpty = true;
    bool incomeEmpty = true;
    bool bankEmpty = true;
    bool scheduledEmpty = true;
    bool firstScheduledBlank = false; // the first scheduled record holds no text

    UndoHistory::MenuItem undo;
    UndoHistory::MenuItem redo;

    QString FindText;
    QString ReplaceWithText;
    ListKind CurrentArrayNum = ListKind::Expenses;

    bool OptionalItems_Expenses = false;
    bool OptionalItems_Income = false;

    bool isMacOSX = true;

    // Commands whose work this build does not have yet: their items stay
    // disabled whatever the rules say, and so do the toolbar buttons that
    // mirror them.
    QSet<QString> unavailableCommands;
};
