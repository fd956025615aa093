#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class PrefsSettings;
class QObject;

// What the Preferences dialog knows and decides, without a window: the value
// of each of its controls, loading them from the preferences (prefs2dialog),
// the user's acts (Revert, Choose File, the start-up check box, OK, Cancel)
// and storing the values back (dialog2prefs). The ui window (reached through
// Prompter::runPrefsDialog) shows this state and passes the user's acts back;
// tests drive the same acts directly. One object serves one showing.
//
// The preferences object and its file change only on OK, and together: the
// values are stored and written in one transaction; when the write fails (it
// is reported) the object takes its previous values back and the dialog stays
// open with what the user entered. Values outside what the preferences accept
// are never taken: a tax rate outside 0-100 %, a font size outside
// kMinFontSize-kMaxFontSize, a start month outside 1-12 or a date type outside
// 0-3 leaves the value as it was.
class PrefsDialogState
{
public:
    // The controls' values, in the order the dialog loads and stores them.
    struct Values
    {
        int DateType = 0;
        bool DateAllEntries = false;
        bool DateStyleBold = false;
        bool DateStyleItalic = false;
        bool DateStyleUnderline = false;
        QColor DateColor;
        bool ShowMonthlyTotals = false;
        bool FillInAutoItems = false;
        double DefaultTaxRate = 0; // a fraction: 0.1 is 10 %
        int FinYearStarts = 1;
        bool FillInAutoItemsConfirm = false;
        bool ColorRows = false;
        QColor RowColor;
        QColor CategoryTotalsColor;
        QColor CategoryExpensesColor;
        QColor CategoryIncomeColor;
        QColor CategoryBankAccountsColor;
        bool LoadFileOnStartup = false;
        QString startupPath; // the path label; empty stores no start-up document
        QString DefaultStyleGridFont; // empty: no row of the font list chosen
        int DefaultStyleGridFontSize = 13;
        bool DisableAutocomplete = false;
        QColor PaymentColor;
        bool YrSum_AbbreviateMonthLabels = false;
        bool CheckVersionOnStartup = false;

        bool operator==(const Values &) const = default;
    };

    static constexpr int kMinFontSize = 6;
    static constexpr int kMaxFontSize = 144;
    static constexpr double kMaxTaxRatePercent = 100;
    // The row the font-size box starts with.
    static constexpr int kInitialFontSize = 13;

    // Shows a dialog over the preferences through the installed prompter and
    // returns once it has closed: true when OK stored and wrote the values.
    // fonts: the system's font names; systemFont and systemFontSize are what
    // Revert chooses. A failure on the way is reported ("Open event in the
    // PrefsDialog") and answers as Cancel does.
    static bool Run(PrefsSettings &prefs, const QStringList &fonts, const QString &systemFont,
                    int systemFontSize);

    // A dialog loaded from the preferences, nothing shown.
    PrefsDialogState(PrefsSettings &prefs, const QStringList &fonts, const QString &systemFont,
                     int systemFontSize);

    const Values &values() const { return m_values; }
    // The font list, sorted, letter case ignored.
    const QStringList &fontNames() const { return m_fonts; }
    static const QStringList &fontSizeRows();
    // The twelve month names, January first.
    static QStringList monthRows();
    static QStringList dateTypeRows();
    // The path picked with Choose File since the dialog opened.
    QString tempDefaultFilePath() const { return m_tempDefaultFilePath; }
    bool isClosed() const { return m_closed; }
    bool confirmed() const { return m_confirmed; }

    // The tax rate as the field shows it: 0.1 is "10", 0.075 "7.5".
    static QString taxRateText(double rate);
    // The rate a field text gives (digits with at most one ".", at most 100 %;
    // the empty text is 0), or nothing when the dialog does not take it.
    static std::optional<double> taxRateFromText(const QString &text);
    static std::optional<int> fontSizeFromText(const QString &text);

    // The user's acts. Acts on a closed dialog change nothing; a value the
    // dialog does not take changes nothing.
    void edit(const Values &values);
    bool setTaxRateText(const QString &text);
    bool setFontSizeText(const QString &text);
    // The start-up check box: checked shows tempDefaultFilePath, unchecked
    // empties the path.
    void setLoadFileOnStartup(bool on);
    // The open dialog for documents; a picked file becomes the path.
    void chooseFile(QObject *parent = nullptr);
    void pressRevert();
    // Stores and writes; closes the dialog when the file took the values.
    bool pressOK();
    void pressCancel();
    void closeBox() { pressCancel(); }

    void prefs2dialog();
    void dialog2prefs();

private:
    static Values valuesOf(const PrefsSettings &prefs);
    static void store(const Values &values, PrefsSettings &prefs);

    PrefsSettings &m_prefs;
    QStringList m_fonts;
    QString m_systemFont;
    int m_systemFontSize;
    Values m_values;
    QString m_tempDefaultFilePath;
    bool m_closed = false;
    bool m_confirmed = false;
};
