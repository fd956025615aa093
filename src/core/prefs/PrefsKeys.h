/*
 * Gives the code that stores preference rows and the code that looks them up one spelling for each
 * name. The table in PrefsSettings.cpp pairs most of the setting names with a type text, a version
 * and a field, and serves reading and writing alike. Rows are found by exact text, so a changed
 * letter or space would leave an existing row unfound and its setting at the built-in value.
 */
#pragma once

#include <QStringView>

// The names under which the preferences file stores each setting, and the type
// texts of its rows. Stored files hold these texts, so they never change.
namespace PrefsKeys {

inline constexpr QStringView FileName = u"Fundlark Preferences v2";
// PrefsSettings::legacyFilePath joins this name to the preferences folder to tell the import where
// to look.
inline constexpr QStringView LegacyFileName = u"Fundlark Preferences";

// Read converts a row by the C++ type of the key's field, so each type text must be paired with a
// matching member. TypeString and TypeFolderItem both go with QString; for them Read compares the
// type text to tell plain text from a path.
inline constexpr QStringView TypeColor = u"Color";
inline constexpr QStringView TypeBoolean = u"Boolean";
inline constexpr QStringView TypeShort = u"Short";
inline constexpr QStringView TypeDouble = u"Double";
inline constexpr QStringView TypeString = u"String";
inline constexpr QStringView TypeFolderItem = u"FolderItem";

// Lists: one row per item, named list name + " " + item number.
inline constexpr QStringView RecentItemList = u"Recent Item";
// Not in the PrefsSettings key table, so its Read and Write pass these rows by.
inline constexpr QStringView AutocompleteList = u"Autocomplete List";
// Goes with the Open Recent entry of the key table and is handed to Write_OpenRecentList.
inline constexpr double ListVersion = 1.5;
inline constexpr int RecentItemSlots = 10;

inline constexpr QStringView AutoItemsColor = u"Auto Items Color";
inline constexpr QStringView CategoryBankAccountsColor = u"Category Bank Accounts Color";
inline constexpr QStringView CategoryExpensesColor = u"Category Expenses Color";
inline constexpr QStringView CategoryIncomeColor = u"Category Income Color";
inline constexpr QStringView CategoryTotalsColor = u"Category Totals Color";
inline constexpr QStringView DateAllEntries = u"Date All Entries";
inline constexpr QStringView DateColor = u"Date Color";
inline constexpr QStringView DateStyleBold = u"Date Style Bold";
inline constexpr QStringView DateStyleItalic = u"Date Style Italic";
inline constexpr QStringView DateStyleUnderline = u"Date Style Underline";
inline constexpr QStringView DateType = u"Date Type";
// Holds a fraction, not a percentage: 0.1 stands for 10 %.
inline constexpr QStringView DefaultTaxRate = u"Default Tax Rate";
inline constexpr QStringView FillInAutoItems = u"Fill In Auto Items";
inline constexpr QStringView FinYearStarts = u"Fin Year Starts";
inline constexpr QStringView OverSpendColor = u"Over Spend Color";
inline constexpr QStringView ShowMonthlyTotals = u"Show Monthly Totals";
// "AutoItems" is one word here but two in "Fill In Auto Items"; the difference is part of the
// stored name.
inline constexpr QStringView FillInAutoItemsConfirm = u"Fill In AutoItems Confirm";
inline constexpr QStringView ColorRows = u"Color Rows";
inline constexpr QStringView RowColor = u"Row Color";
inline constexpr QStringView DefaultStyleGridFont = u"Default StyleGrid Font";
inline constexpr QStringView DefaultStyleGridFontSize = u"Default StyleGrid Font Size";
inline constexpr QStringView DefaultFile = u"Default File";
// The constant and its stored text differ in word order here, and PaymentColor below is stored
// with an additional "Totals".
inline constexpr QStringView DisableAutocomplete = u"Autocomplete Disable";
inline constexpr QStringView PaymentColor = u"Payment Totals Color";
inline constexpr QStringView LastUsedVersion = u"Last Used Version";
inline constexpr QStringView YrSumAbbreviatedMonths = u"Yr Sum Abbreviated Months";
inline constexpr QStringView ToolbarSettings = u"Toolbar Settings";
inline constexpr QStringView OptionalItemsExp = u"Optional Items Exp";
inline constexpr QStringView OptionalItemsInc = u"Optional Items Inc";
inline constexpr QStringView CheckVersionOnStartup = u"CheckVersionOnStartup";
// Written only by the legacy import; nothing reads them back.
inline constexpr QStringView OrgWishListByMonth = u"Org Wish List By Month";
inline constexpr QStringView WishlistColor = u"Wishlist Color";

} // namespace PrefsKeys
