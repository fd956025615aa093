#pragma once

#include "core/document/EntryList.h"
#include "core/document/FileVersion.h"
#include "core/document/ScheduledRecord.h"
#include "core/document/WindowBounds.h"
#include "core/document/WorkingDatabase.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

// Everything one open document is made of, as data: what is saved in its file
// and what its window shows. Document derives from it; a load fills a fresh
// set of properties and takes them over only once the whole file has been
// read. Column-indexed lists are indexed by grid column from 1 (position 0 is
// not used).
struct DocumentProperties
{
    // Entry lists, each in date order (a file's own order is kept).
    EntryList ArrExpenses;
    EntryList ArrIncome;
    EntryList ArrBank;
    EntryList ArrWish; // never filled; WISH lines are not read
    QList<ScheduledRecord> ArrAutoItems; // in the order of the Scheduled Entries grid

    double TaxRate = 0.0; // fraction

    // Find and replace.
    QString FindText;
    QString ReplaceWithText;
    int StartFindLoc = 0;
    int EndFindLoc = 0;
    int FindEntryMonth = 0;
    bool FindLoopOnce = false;
    int CurrentArrayNum = 0; // 0 expenses, 1 income, 2 bank accounts, 5 scheduled items
    bool Find_ExactMatch = false;

    // Financial years: labels joined by ","; a label's position is the Year of
    // the yearly summary. MonthList and MonthNumLookup hold positions 1 to 12.
    int TotalMonths = 0;
    QString FinYearList;
    QStringList MonthList = QStringList(1);
    QList<int> MonthNumLookup = QList<int>(1);

    // Layout: widths (text, whole pixels), sorted columns (negative descending:
    // expenses, income, bank accounts, scheduled items), fitted-row flags.
    QStringList ExpensesColWidths = QStringList(11);
    QStringList IncomeColWidths = QStringList(10);
    QStringList BankAccountColWidths = QStringList(6);
    QStringList YearlySummaryColWidths = QStringList(14);
    QStringList AutoItemsColWidths = QStringList(9);
    QList<int> GridSortColumn = QList<int>(4);
    // [list: 0 expenses, 1 income, 2 bank accounts][register column 0..10]
    std::array<std::array<bool, 11>, 3> FundbookGridRowsResized {};
    // The yearly-summary and scheduled-items grids' own fitted-row flags, held
    // here so a document without a window keeps them too.
    QList<bool> YearlySumGridRowResized = QList<bool>(14);
    QList<bool> AutoItemsGridRowResized = QList<bool>(9);
    bool OptionalItems_Expenses = false;
    bool OptionalItems_Income = false;

    // View state: one text per grid state ("vertical;horizontal;row;row;…").
    QString Selection_AutoItems;
    QStringList Selection_YrSum = QStringList(2); // 0 groups and categories, 1 payments
    QStringList Selection_Expenses; // one per month index of the covered years
    QStringList Selection_Income;
    QStringList Selection_BankAccount;
    // The register and yearly-summary position as the CURRENTREC line carries
    // it, key first: 1 month, 2 year, 3 empty, 4 list, 5 summary group index,
    // 6 summary mode, 7 summary year label. The window keeps it up to date.
    QStringList CurrentRec;
    WindowBounds WindowSize;

    // Page setups (Qt page-layout text, or another platform's, kept as it is).
    QByteArray pageSetupSettings;
    QByteArray pageSetupSettings_Graph;
    QByteArray pageSetupSettings_YrSum;
    QByteArray pageSetupSettings_AutoItem;

    // Graph tab and reports, kept as their file texts until the graph reports
    // are built: Graph_Sett the GRAPH_SETTINGS fields (key first, report name
    // unquoted), the custom reports' one-line texts, the default look's text,
    // and an older default-styles line.
    QStringList Graph_Sett;
    QStringList GraphReportTexts;
    QString GraphDefaultsText;
    QString GraphFontStylesLine;

    QStringList ArrStatus; // status choices offered for entries

    std::unique_ptr<WorkingDatabase> db;

    QString file; // the document file; empty while untitled
    bool unsaved = false;
    FileVersion LoadedVersion; // version of the file last read (0 for a new document)
};
