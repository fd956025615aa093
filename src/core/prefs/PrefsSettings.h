#pragma once

#include "core/prefs/PrefsDatabase.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

// The application's preferences: every setting as a public field with its
// built-in value, read from the preferences file when the object is built
// and written back in full by Write (Preferences dialog OK, application quit).
//
// Building it: grid font from the system font, open or create the file, carry
// the legacy binary preferences over once when there were no preferences
// yet, then Read. It reaches no global: the application object owns it, reads
// OpenRecentItems after construction and the setup summary from
// appErrorSetupInfo(), and sets its own PrefsUpdated after calling Write.
//
// Values read back are checked: a start month outside 1-12, a font size below
// 1, an unknown date type, a text that is no number or no Boolean keep the
// built-in value. When the file could not be read at start, settings not
// changed since are not written over what the file holds, and the Open Recent
// list is not written at all.
class PrefsSettings : public PrefsDatabase
{
public:
    explicit PrefsSettings(const QString &folder = PrefsDatabase::defaultFolder());

    QColor CategoryTotalsColor {0, 0, 128};
    QColor CategoryExpensesColor {0, 0, 0};
    QColor CategoryIncomeColor {0, 0, 0};
    QColor CategoryBankAccountsColor {0, 0, 0};
    QColor DateColor {0, 0, 255};
    bool DateAllEntries = true;
    bool ShowMonthlyTotals = true;
    double DefaultTaxRate = 0.1;
    int DateType = 0; // 0 abbreviated, 1 long, 2 short, 3 short with weekday
    bool DateStyleUnderline = false;
    bool DateStyleItalic = false;
    bool DateStyleBold = false;
    bool FillInAutoItems = true;
    bool OrgWishlistByMonth = false; // no key; kept for the record
    QColor OverSpendColor {255, 0, 0};
    int FinYearStarts = 1; // calendar month 1-12
    QColor AutoItemsColor {0, 0, 0};
    QColor WishlistColor {0, 0, 0}; // no key; kept for the record
    bool FillInAutoItemsConfirm = false;
    bool ColorRows = true;
    QColor RowColor {237, 243, 254};
    QString DefaultStyleGridFont; // set by DefaultPrefs
    int DefaultStyleGridFontSize = 0; // set by DefaultPrefs
    bool DisableAutocomplete = false;
    QStringList AutocompleteList_Item; // no key; the editor uses the "Autocomplete List" rows
    QColor PaymentColor {0, 0, 0};
    bool YrSum_AbbreviateMonthLabels = false;
    QString DocWindow_Toolbar; // "Visible"/"Hidden", display mode, size
    bool OptionalItemsExp_Status = false;
    bool OptionalItemsInc_Status = false;

    void DefaultPrefs();
    // Loads the Open Recent list and every key, then the setup summary.
    void Read();
    // Stores every key and the Open Recent list in one transaction. Returns
    // true when all of it reached the file; a failure is reported and stores
    // nothing (the caller then leaves App.PrefsUpdated alone).
    bool Write();
    // "Fin Year Starts: <month>, Tax Rate: <rate>%"; kept and returned.
    QString Populate_AppErrorSetupInfo();
    QString appErrorSetupInfo() const { return m_setupInfo; }

    static QString byteBool2String(int value);

    QString legacyFilePath() const;

private:
    void ImportFilePrefs();
    QHash<QString, QString> currentValueTexts() const;

    QString m_setupInfo;
    // Filled only when the file could not be read: the value text of every key
    // (and the Open Recent list) as it stood then, so Write leaves alone what
    // nobody changed.
    QHash<QString, QString> m_unreadValues;
};
