#pragma once

#include "core/document/CurrentPosition.h"
#include "core/document/EntryList.h"
#include "core/document/FileVersion.h"
#include "core/document/FillInStop.h"
#include "core/document/GraphReports.h"
#include "core/document/GridLayout.h"
#include "core/document/ListKind.h"
#include "core/document/ScheduledRecord.h"
#include "core/document/UnreadLine.h"
#include "core/document/WindowBounds.h"
#include "core/document/WorkingDatabase.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Everything one open document is made of, as data: what is saved in its file
// and what its window shows. Document derives from it; a load fills a fresh
// set of properties and takes them over only once the whole file has been
// read. View state is typed here; the file's positional texts are converted
// when it is read and written.
struct DocumentProperties
{
    // Entry lists, each in date order (a file's own order is kept).
    EntryList ArrExpenses;
    EntryList ArrIncome;
    EntryList ArrBank;
    EntryList ArrWish; // never filled; WISH lines are not read
    QList<ScheduledRecord> ArrAutoItems; // in the order of the Scheduled Entries grid
    FillInStops FillInStopped; // by day: the items a stopped fill-in has still to offer
    QList<UnreadLine> UnreadLines; // file order

    double TaxRate = 0.0; // fraction

    // Find and replace.
    QString FindText;
    QString ReplaceWithText;
    int StartFindLoc = 0;
    int EndFindLoc = 0;
    int FindEntryMonth = 0;
    bool FindLoopOnce = false;
    ListKind CurrentArrayNum = ListKind::Expenses;
    bool Find_ExactMatch = false;

    // Financial years: labels joined by ","; a label's position is the Year of
    // the yearly summary. MonthList and MonthNumLookup hold positions 1 to 12.
    int TotalMonths = 0;
    QString FinYearList;
    QStringList MonthList = QStringList(1);
    QList<int> MonthNumLookup = QList<int>(1);

    // Layout of each grid: column widths, sorted column, fitted-row flags. The
    // yearly-summary and scheduled-items grids are held here so a document
    // without a window keeps them too.
    GridLayout ExpensesLayout {10};
    GridLayout IncomeLayout {9};
    GridLayout BankAccountLayout {5};
    GridLayout AutoItemsLayout {8};
    GridLayout YearlySummaryLayout {13};
    GridLayout &layout(ListKind list);
    const GridLayout &layout(ListKind list) const;
    bool OptionalItems_Expenses = false;
    bool OptionalItems_Income = false;

    // View state: one text per grid state ("vertical;horizontal;row;row;…").
    QString Selection_AutoItems;
    QStringList Selection_YrSum = QStringList(2); // 0 groups and categories, 1 payments
    QStringList Selection_Expenses; // one per month index of the covered years
    QStringList Selection_Income;
    QStringList Selection_BankAccount;
    // The register and yearly-summary position (the CURRENTREC line).
    CurrentPosition CurrentRec;
    WindowBounds WindowSize;

    // Page setups (PageSetupText bytes, or another platform's, kept as they are).
    QByteArray pageSetupSettings;
    QByteArray pageSetupSettings_Graph;
    QByteArray pageSetupSettings_YrSum;
    QByteArray pageSetupSettings_AutoItem;

    // Graph tab state as the GRAPH_SETTINGS fields (key first, report name
    // unquoted), empty when the file had none; read as the file's version
    // means it and recorded before a save by GraphTabState.
    QStringList Graph_Sett;
    // Graph reports: the twelve built-in ones first, then the custom ones in
    // the order read or added; DefaultGraphReport the look new and built-in
    // reports take.
    QList<GraphReports> ArrGraphReports;
    GraphReports DefaultGraphReport;

    QStringList ArrStatus; // status choices offered for entries

    std::unique_ptr<WorkingDatabase> db;

    FileVersion LoadedVersion; // version of the file last read (0 for a new document)
};

inline GridLayout &DocumentProperties::layout(ListKind list)
{
    switch (list) {
    case ListKind::Income:
        return IncomeLayout;
    case ListKind::BankAccounts:
        return BankAccountLayout;
    case ListKind::ScheduledItems:
        return AutoItemsLayout;
    case ListKind::Expenses:
        break;
    }
    return ExpensesLayout;
}

inline const GridLayout &DocumentProperties::layout(ListKind list) const
{
    return const_cast<DocumentProperties &>(*this).layout(list);
}
