/*
 * Shows the values of a PrefsDialogState on three tabs and sends the user's changes back to it.
 * The constructor builds the controls and then fills them with showValues. A change of a check
 * box, popup or colour well runs takeValues, which gathers the controls into one set of values,
 * passes it to the state and shows the result again. The tax rate and font size texts go to the
 * state on their own as they are typed. The m_showing flag keeps the filling of controls from
 * being taken for an edit.
 */
#include "ui/prefs/PrefsDialog.h"

#include "core/prefs/PrefsDialogState.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/SharedLocales.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/WidgetRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Lets through only texts the dialog's state takes; digits on the way to one
// (a "1" before "14") are intermediate.
class StateValidator final : public QValidator
{
public:
    using Check = bool (*)(const QString &);
    // A null onTheWay, as the tax rate has it, means there are no half-way texts: whatever
    // acceptable refuses is Invalid, and the line edit drops that keystroke.
    StateValidator(Check acceptable, Check onTheWay, QObject *parent)
        : QValidator(parent), m_acceptable(acceptable), m_onTheWay(onTheWay)
    {
    }
    State validate(QString &input, int &) const override
    {
        if (m_acceptable(input))
            return Acceptable;
        return m_onTheWay != nullptr && m_onTheWay(input) ? Intermediate : Invalid;
    }

private:
    Check m_acceptable;
    Check m_onTheWay;
};

bool taxRateTaken(const QString &text)
{
    return PrefsDialogState::taxRateFromText(text).has_value();
}

bool fontSizeTaken(const QString &text)
{
    return PrefsDialogState::fontSizeFromText(text).has_value();
}

// A start of a size: "1" on the way to "14", never a number above the largest.
bool fontSizeOnTheWay(const QString &text)
{
    // An emptied box has to pass, or the last digit could not be deleted to type another size. It
    // also keeps front() below from being called on an empty string.
    if (text.isEmpty())
        return true;
    bool number = false;
    const int value = text.toInt(&number);
    // toInt also takes a sign or a leading space, so the first character must be a digit: "+9" is
    // refused although it reads as 9.
    return number && text.front().isDigit() && value <= PrefsDialogState::kMaxFontSize;
}

// A section heading with its rule running to the page's edge.
QHBoxLayout *heading(QLabel *label)
{
    auto *line = new QFrame(label->parentWidget());
    line->setObjectName(QStringLiteral("Separator1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *layout = new QHBoxLayout;
    layout->addWidget(label);
    layout->addWidget(line, 1);
    return layout;
}

} // namespace

PrefsDialog::PrefsDialog(PrefsDialogState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("PrefsDialog"));
    setWindowTitle(QStringLiteral("Fundlark ")
                   + Locales::RemoveSpecialChars(Locales::kMenuEditPrefsText()));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    TabPanel1 = new QTabWidget(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    // The pages are built here, before the buttons at the bottom, so the file choosing button is
    // the first in m_buttons; showValues counts on that when it enables m_buttons.at(0).
    TabPanel1->addTab(generalPage(), App_Locales::kLabelGraphCustomList1());
    TabPanel1->addTab(gridPage(), App_Locales::kLabelGrid());
    TabPanel1->addTab(summaryPage(), App_Locales::kLabelYrSum());
    layout->addWidget(TabPanel1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *revert = pushButton(Locales::kButtonRevertCaption(), 7);
    revert->setToolTip(QStringLiteral("Revert Prefs to Defaults - click on OK to confirm"));
    QPushButton *cancel = pushButton(Locales::kButtonCancelCaption(), 8);
    QPushButton *ok = pushButton(Locales::kButtonOKCaption(), 9);
    buttons->addButton(revert, QDialogButtonBox::ResetRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &PrefsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PrefsDialog::reject);
    // Neither accept nor reject is called, so the dialog stays open with the reverted values until
    // OK or Cancel.
    connect(revert, &QPushButton::clicked, this, [this] {
        m_state.pressRevert();
        showValues();
    });

    // showValues writes to controls on all three pages, so it can run only once they exist.
    showValues();
}

QCheckBox *PrefsDialog::checkBox(const QString &caption, const char *name)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1StringView(name));
    connect(box, &QCheckBox::toggled, this, &PrefsDialog::takeValues);
    return box;
}

CustomButton *PrefsDialog::colourWell(const char *name)
{
    auto *well = new CustomButton(CustomButton::kColourWell, QSize(40, 20), QString(), this);
    well->setObjectName(QLatin1StringView(name));
    connect(well, &CustomButton::Action, this, &PrefsDialog::takeValues);
    return well;
}

// The push buttons share one object name, so the controlIndex property tells them apart. The
// position in m_buttons follows the order of the calls, not the index: index 6 is at position 0,
// index 7 at position 1.
QPushButton *PrefsDialog::pushButton(const QString &caption, int index)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("PushButton1"));
    button->setProperty("controlIndex", index);
    // A push button in a dialog is autoDefault unless told otherwise and would take Enter while it
    // has the keyboard; off here, so that Enter stays with OK.
    button->setAutoDefault(false);
    m_buttons.append(button);
    return button;
}

// The labels share one object name as well, so a new one needs an index not yet taken; 0 to 14 are
// in use.
QLabel *PrefsDialog::staticText(const QString &text, int index)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setProperty("controlIndex", index);
    return label;
}

QWidget *PrefsDialog::generalPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    DefaultTaxRate = new QLineEdit(page);
    DefaultTaxRate->setObjectName(QStringLiteral("DefaultTaxRate"));
    DefaultTaxRate->setValidator(new StateValidator(taxRateTaken, nullptr, DefaultTaxRate));
    DefaultTaxRate->setMaximumWidth(60);
    // textEdited fires for typing only, not for the setText in showValues, so m_showing need not
    // be checked. The field is not shown anew here, which could rewrite the text while the user is
    // still typing.
    connect(DefaultTaxRate, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_state.setTaxRateText(text); });
    layout->addLayout(widgetRow({staticText(App_Locales::kLabelDefaultTaxRate(), 0), DefaultTaxRate,
                                 staticText(QStringLiteral("%"), 6)}));

    MonthPopup = new QComboBox(page);
    MonthPopup->setObjectName(QStringLiteral("MonthPopup"));
    MonthPopup->addItems(PrefsDialogState::monthRows());
    // Connected after the rows are added: the first row added to an empty popup becomes current
    // and would fire the signal, running takeValues before the other controls exist.
    connect(MonthPopup, &QComboBox::currentIndexChanged, this, &PrefsDialog::takeValues);
    layout->addLayout(widgetRow({staticText(App_Locales::kLabelFinYearStartsIn(), 1), MonthPopup}));

    DisableAutocomplete_CheckBox =
        checkBox(App_Locales::kLabelDisableAutocomplete(), "DisableAutocomplete_CheckBox");
    layout->addWidget(DisableAutocomplete_CheckBox);
    AutoItemFillIn_CheckBox = checkBox(App_Locales::kLabelFillInAuto(), "AutoItemFillIn_CheckBox");
    layout->addWidget(AutoItemFillIn_CheckBox);
    AutoItemConfirm_CheckBox =
        checkBox(App_Locales::kLabelConfirmEachItem(), "AutoItemConfirm_CheckBox");
    layout->addLayout(widgetRow({AutoItemConfirm_CheckBox}, 16));

    LoadFileOnStartup_CheckBox =
        checkBox(App_Locales::kLabelLoadFileOnStartup(), "LoadFileOnStartup_CheckBox");
    layout->addWidget(LoadFileOnStartup_CheckBox);
    QPushButton *choose = pushButton(App_Locales::kButtonChooseFile(), 6);
    // chooseFile works on the state directly, not through takeValues, so the path label has to be
    // filled anew afterwards.
    connect(choose, &QPushButton::clicked, this, [this] {
        m_state.chooseFile(this);
        showValues();
    });
    layout->addLayout(widgetRow({choose}, 16));
    GroupBox1 = new QGroupBox(page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *frame = new QVBoxLayout(GroupBox1);
    frame->setContentsMargins(5, 5, 5, 5);
    m_path = staticText(QString(), 7);
    m_path->setWordWrap(true);
    QFont small = m_path->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_path->setFont(small);
    frame->addWidget(m_path);
    layout->addLayout(widgetRow({GroupBox1}, 16), 0);
    GroupBox1->setMinimumWidth(330);

    CheckVersion_CheckBox = checkBox(Locales::kLabelEnableVersionCheck(), "CheckVersion_CheckBox");
    layout->addWidget(CheckVersion_CheckBox);
    layout->addStretch(1);
    return page;
}

QWidget *PrefsDialog::gridPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(heading(staticText(App_Locales::kLabelAllGrids(), 2)));

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    Font_PopupMenu = new QComboBox(page);
    Font_PopupMenu->setObjectName(QStringLiteral("Font_PopupMenu"));
    Font_PopupMenu->addItems(m_state.fontNames());
    connect(Font_PopupMenu, &QComboBox::currentIndexChanged, this, &PrefsDialog::takeValues);
    form->addRow(staticText(SharedLocales::kFont() + u':', 3), Font_PopupMenu);

    FontSizeComboBox = new QComboBox(page);
    FontSizeComboBox->setObjectName(QStringLiteral("FontSizeComboBox"));
    FontSizeComboBox->setEditable(true);
    // Enter in an editable popup would otherwise add the typed size to the rows, and the default
    // completer would fill in a matching row while the user is typing.
    FontSizeComboBox->setInsertPolicy(QComboBox::NoInsert);
    FontSizeComboBox->setCompleter(nullptr);
    FontSizeComboBox->addItems(PrefsDialogState::fontSizeRows());
    FontSizeComboBox->setValidator(
        new StateValidator(fontSizeTaken, fontSizeOnTheWay, FontSizeComboBox));
    // Fires for a picked row and for typing alike, and also when showValues sets the size, hence
    // the check. It does not call showValues, so a half-typed size is not overwritten.
    connect(FontSizeComboBox, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (!m_showing)
            m_state.setFontSizeText(text);
    });
    form->addRow(staticText(SharedLocales::kFontSize() + u':', 4), FontSizeComboBox);
    layout->addLayout(form);

    ColorRows_CheckBox = checkBox(App_Locales::kLabelColorEvenRows(), "ColorRows_CheckBox");
    Row_ColorWell = colourWell("Row_ColorWell");
    layout->addLayout(widgetRow({ColorRows_CheckBox, Row_ColorWell}, 120));

    layout->addLayout(heading(staticText(App_Locales::kLabelFundbookGridDateFormat(), 5)));

    auto *dateForm = new QFormLayout;
    dateForm->setLabelAlignment(Qt::AlignRight);
    DateTypePopup = new QComboBox(page);
    DateTypePopup->setObjectName(QStringLiteral("DateTypePopup"));
    DateTypePopup->addItems(PrefsDialogState::dateTypeRows());
    connect(DateTypePopup, &QComboBox::currentIndexChanged, this, &PrefsDialog::takeValues);
    dateForm->addRow(staticText(App_Locales::kLabelDateType(), 14), DateTypePopup);
    DateAllEntries_CheckBox =
        checkBox(App_Locales::kLabelDateForEveryEntry(), "DateAllEntries_CheckBox");
    dateForm->addRow(QString(), DateAllEntries_CheckBox);
    DateStyleBold_CheckBox = checkBox(SharedLocales::kBold(), "DateStyleBold_CheckBox");
    // Each style box wears its own style. The font is copied from the box first, so that its
    // family and size stay the same.
    QFont bold = DateStyleBold_CheckBox->font();
    bold.setBold(true);
    DateStyleBold_CheckBox->setFont(bold);
    dateForm->addRow(QString(), DateStyleBold_CheckBox);
    DateStyleUnderline_CheckBox =
        checkBox(SharedLocales::kUnderline(), "DateStyleUnderline_CheckBox");
    QFont underline = DateStyleUnderline_CheckBox->font();
    underline.setUnderline(true);
    DateStyleUnderline_CheckBox->setFont(underline);
    dateForm->addRow(QString(), DateStyleUnderline_CheckBox);
    DateStyleItalics_CheckBox = checkBox(SharedLocales::kItalics(), "DateStyleItalics_CheckBox");
    QFont italic = DateStyleItalics_CheckBox->font();
    italic.setItalic(true);
    DateStyleItalics_CheckBox->setFont(italic);
    dateForm->addRow(QString(), DateStyleItalics_CheckBox);
    Date_ColorWell = colourWell("Date_ColorWell");
    dateForm->addRow(QString(),
                     widgetRow({Date_ColorWell, staticText(App_Locales::kLabelDateColor(), 8)}));
    layout->addLayout(dateForm);
    layout->addStretch(1);
    return page;
}

QWidget *PrefsDialog::summaryPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    ShowMonthlyTotals_CheckBox =
        checkBox(App_Locales::kLabelShowAllTotals(), "ShowMonthlyTotals_CheckBox");
    layout->addWidget(ShowMonthlyTotals_CheckBox);
    AbbreviateYearLabels_CheckBox =
        checkBox(App_Locales::kLabelAbbreviateMonthLabels(), "AbbreviateYearLabels_CheckBox");
    layout->addWidget(AbbreviateYearLabels_CheckBox);
    // Each row binds a reference to a member pointer, so the loop can create the well and store it
    // in its member in one go. The order of the rows is the order on the page; the label indexes
    // do not follow it.
    const struct
    {
        CustomButton *&well;
        const char *name;
        QString label;
        int index;
    } wells[] = {
        {Totals_ColorWell, "Totals_ColorWell", App_Locales::kLabelTotalLabelsColor(), 10},
        {Expenses_ColorWell, "Expenses_ColorWell", App_Locales::kLabelExpenseLabelsColor(), 9},
        {Income_ColorWell, "Income_ColorWell", App_Locales::kLabelIncomeLabelsColor(), 11},
        {BankAccount_ColorWell, "BankAccount_ColorWell", App_Locales::kLabelBankLabelsColor(), 12},
        {Payment_ColorWell, "Payment_ColorWell", App_Locales::kLabelPayLabelsColor(), 13},
    };
    for (const auto &w : wells) {
        w.well = colourWell(w.name);
        layout->addLayout(widgetRow({w.well, staticText(w.label, w.index)}));
    }
    layout->addStretch(1);
    return page;
}

// Fills the controls from the state's values. Setting them one by one fires their signals; without
// m_showing the first change would run takeValues, which would read controls not yet filled and
// write their old content into the state.
void PrefsDialog::showValues()
{
    m_showing = true;
    const PrefsDialogState::Values &v = m_state.values();
    DefaultTaxRate->setText(PrefsDialogState::taxRateText(v.DefaultTaxRate));
    // FinYearStarts counts months from 1, the popup's rows from 0: a value of 4 shows row 3, and
    // takeValues adds the 1 back.
    MonthPopup->setCurrentIndex(v.FinYearStarts - 1);
    DisableAutocomplete_CheckBox->setChecked(v.DisableAutocomplete);
    AutoItemFillIn_CheckBox->setChecked(v.FillInAutoItems);
    AutoItemConfirm_CheckBox->setChecked(v.FillInAutoItemsConfirm);
    LoadFileOnStartup_CheckBox->setChecked(v.LoadFileOnStartup);
    m_path->setText(v.startupPath);
    CheckVersion_CheckBox->setChecked(v.CheckVersionOnStartup);
    Font_PopupMenu->setCurrentIndex(m_state.fontNames().indexOf(v.DefaultStyleGridFont));
    // A size that is not among the rows gives -1, which can empty the text, so the number is put
    // in afterwards; the reverse order would lose it.
    FontSizeComboBox->setCurrentIndex(
        int(PrefsDialogState::fontSizeRows().indexOf(QString::number(v.DefaultStyleGridFontSize))));
    FontSizeComboBox->setEditText(QString::number(v.DefaultStyleGridFontSize));
    ColorRows_CheckBox->setChecked(v.ColorRows);
    Row_ColorWell->ButtonColor(v.RowColor);
    DateTypePopup->setCurrentIndex(v.DateType);
    DateAllEntries_CheckBox->setChecked(v.DateAllEntries);
    DateStyleBold_CheckBox->setChecked(v.DateStyleBold);
    DateStyleItalics_CheckBox->setChecked(v.DateStyleItalic);
    DateStyleUnderline_CheckBox->setChecked(v.DateStyleUnderline);
    Date_ColorWell->ButtonColor(v.DateColor);
    ShowMonthlyTotals_CheckBox->setChecked(v.ShowMonthlyTotals);
    AbbreviateYearLabels_CheckBox->setChecked(v.YrSum_AbbreviateMonthLabels);
    Totals_ColorWell->ButtonColor(v.CategoryTotalsColor);
    Expenses_ColorWell->ButtonColor(v.CategoryExpensesColor);
    Income_ColorWell->ButtonColor(v.CategoryIncomeColor);
    BankAccount_ColorWell->ButtonColor(v.CategoryBankAccountsColor);
    Payment_ColorWell->ButtonColor(v.PaymentColor);

    // The dependent controls follow their check boxes.
    AutoItemConfirm_CheckBox->setEnabled(v.FillInAutoItems);
    m_buttons.at(0)->setEnabled(v.LoadFileOnStartup);
    GroupBox1->setEnabled(v.LoadFileOnStartup);
    Row_ColorWell->setEnabled(v.ColorRows);
    // Cleared last: a return added above would leave the flag set, and takeValues would then
    // ignore each later change.
    m_showing = false;
}

// One slot serves many controls, so it reads them all again rather than finding out which one
// changed.
void PrefsDialog::takeValues()
{
    if (m_showing)
        return;
    // Starts from a copy of the state's values, since the tax rate, the font size and the startup
    // path are not read below: they reach the state by their own ways and must be kept here.
    PrefsDialogState::Values v = m_state.values();
    v.FinYearStarts = MonthPopup->currentIndex() + 1;
    v.DisableAutocomplete = DisableAutocomplete_CheckBox->isChecked();
    v.FillInAutoItems = AutoItemFillIn_CheckBox->isChecked();
    v.FillInAutoItemsConfirm = AutoItemConfirm_CheckBox->isChecked();
    v.LoadFileOnStartup = LoadFileOnStartup_CheckBox->isChecked();
    v.CheckVersionOnStartup = CheckVersion_CheckBox->isChecked();
    v.DefaultStyleGridFont = Font_PopupMenu->currentText();
    v.ColorRows = ColorRows_CheckBox->isChecked();
    v.RowColor = Row_ColorWell->ButtonColor();
    v.DateType = DateTypePopup->currentIndex();
    v.DateAllEntries = DateAllEntries_CheckBox->isChecked();
    v.DateStyleBold = DateStyleBold_CheckBox->isChecked();
    v.DateStyleItalic = DateStyleItalics_CheckBox->isChecked();
    v.DateStyleUnderline = DateStyleUnderline_CheckBox->isChecked();
    v.DateColor = Date_ColorWell->ButtonColor();
    v.ShowMonthlyTotals = ShowMonthlyTotals_CheckBox->isChecked();
    v.YrSum_AbbreviateMonthLabels = AbbreviateYearLabels_CheckBox->isChecked();
    v.CategoryTotalsColor = Totals_ColorWell->ButtonColor();
    v.CategoryExpensesColor = Expenses_ColorWell->ButtonColor();
    v.CategoryIncomeColor = Income_ColorWell->ButtonColor();
    v.CategoryBankAccountsColor = BankAccount_ColorWell->ButtonColor();
    v.PaymentColor = Payment_ColorWell->ButtonColor();
    // Showing anew after the edit lets dependent controls follow, such as the row colour well,
    // which is enabled once ColorRows is ticked. It also writes the tax rate and font size back
    // from the state.
    m_state.edit(v);
    showValues();
}

void PrefsDialog::accept()
{
    if (m_state.pressOK())
        QDialog::accept();
    else
        showValues(); // a size typed only half-way shows the size kept
}

// Cancel, Escape and the close box all arrive here, as QDialog sends the last two to reject. The
// state hears of it before the window's loop ends.
void PrefsDialog::reject()
{
    m_state.pressCancel();
    QDialog::reject();
}
