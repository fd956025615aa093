#pragma once

#include <QDialog>
#include <QList>

class CustomButton;
class PrefsDialogState;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The Preferences window: three tabs (General, Grid, Yearly Summary) showing
// the values of a PrefsDialogState, with Revert, Cancel and OK. It only shows that
// state and passes the user's acts to it; the controls take only values the
// preferences accept (the tax-rate field and the font-size box refuse other
// keys). Controls carry the names the program gives them; the arrays
// PushButton1 (6 Choose File, 7 Revert, 8 Cancel, 9 OK) and StaticText1 carry
// their index in the property "controlIndex". OK that could not write keeps
// the window open; Escape and the close box cancel.
class PrefsDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit PrefsDialog(PrefsDialogState &state, QWidget *parent = nullptr);

    void accept() override;
    void reject() override;

private:
    QWidget *generalPage();
    QWidget *gridPage();
    QWidget *summaryPage();
    QCheckBox *checkBox(const QString &caption, const char *name);
    CustomButton *colourWell(const char *name);
    QPushButton *pushButton(const QString &caption, int index);
    QLabel *staticText(const QString &text, int index);
    // Puts the state's values into the controls (not taken back) and lets
    // the dependent controls follow their check boxes.
    void showValues();
    // Takes what the controls show into the state, then shows it again.
    void takeValues();

    PrefsDialogState &m_state;
    bool m_showing = false;
    QTabWidget *TabPanel1 = nullptr;
    QLineEdit *DefaultTaxRate = nullptr;
    QComboBox *MonthPopup = nullptr;
    QCheckBox *DisableAutocomplete_CheckBox = nullptr;
    QCheckBox *AutoItemFillIn_CheckBox = nullptr;
    QCheckBox *AutoItemConfirm_CheckBox = nullptr;
    QCheckBox *LoadFileOnStartup_CheckBox = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckVersion_CheckBox = nullptr;
    QComboBox *Font_PopupMenu = nullptr;
    QComboBox *FontSizeComboBox = nullptr;
    QCheckBox *ColorRows_CheckBox = nullptr;
    CustomButton *Row_ColorWell = nullptr;
    QComboBox *DateTypePopup = nullptr;
    QCheckBox *DateAllEntries_CheckBox = nullptr;
    QCheckBox *DateStyleBold_CheckBox = nullptr;
    QCheckBox *DateStyleUnderline_CheckBox = nullptr;
    QCheckBox *DateStyleItalics_CheckBox = nullptr;
    CustomButton *Date_ColorWell = nullptr;
    QCheckBox *ShowMonthlyTotals_CheckBox = nullptr;
    QCheckBox *AbbreviateYearLabels_CheckBox = nullptr;
    CustomButton *Totals_ColorWell = nullptr;
    CustomButton *Expenses_ColorWell = nullptr;
    CustomButton *Income_ColorWell = nullptr;
    CustomButton *BankAccount_ColorWell = nullptr;
    CustomButton *Payment_ColorWell = nullptr;
    QList<QPushButton *> m_buttons; // PushButton1 by index - 6
    QLabel *m_path = nullptr; // StaticText1(7)
};
