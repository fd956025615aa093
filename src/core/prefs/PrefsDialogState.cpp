/*
 * Holds the preferences dialog's values apart from the settings, so that nothing the user changes
 * reaches PrefsSettings before OK. Run builds the state, has the Prompter show it and returns
 * whether it was confirmed. The constructor copies the settings into m_values, replacing what the
 * controls cannot show; the edits, the file choice and Revert then work on that copy. pressOK
 * copies it back and writes the file, restoring the old settings if the write fails for a reason
 * other than a refusal by the machine. Once m_closed is set, further edits and button presses
 * change nothing.
 */
#include "core/prefs/PrefsDialogState.h"

#include "core/base/FileTypes.h"
#include "core/base/FinancialYears.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsSettings.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The dialog's own set, which Revert puts into the controls.
constexpr int kRevertFinYearStarts = 7;
// A fraction, as in the settings; the control shows it as the percentage "10".
constexpr double kRevertTaxRate = 0.1;
const QColor kBlack {0, 0, 0};
const QColor kRevertRowColor {213, 225, 255};

} // namespace

bool PrefsDialogState::Run(PrefsSettings &prefs, const QStringList &fonts,
                           const QString &systemFont, int systemFontSize)
{
    return reportFailures(QStringLiteral("Open event in the PrefsDialog"), 1, false, [&] {
        PrefsDialogState dialog(prefs, fonts, systemFont, systemFontSize);
        // The state lives only for this call, so the showing must be over, and no reference to the
        // state kept, when runPrefsDialog returns.
        Prompter::current().runPrefsDialog(dialog);
        // Whatever ended the showing without OK is Cancel.
        if (!dialog.isClosed())
            dialog.closeBox();
        return dialog.confirmed();
    });
}

PrefsDialogState::PrefsDialogState(PrefsSettings &prefs, const QStringList &fonts,
                                   const QString &systemFont, int systemFontSize)
    : m_prefs(prefs), m_fonts(fonts), m_systemFont(systemFont), m_systemFontSize(systemFontSize)
{
    // An empty name means "no font chosen" in the values, so it must not be among the fonts on
    // offer.
    m_fonts.removeAll(QString());
    std::sort(m_fonts.begin(), m_fonts.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // This comparison minds case, unlike the sort above: "Arial" and "arial" both stay, while
    // exact repeats go.
    m_fonts.removeDuplicates();
    // Comes last because it checks the stored font against the finished m_fonts.
    prefs2dialog();
}

// Built once and handed out by reference. prefs2dialog and pressRevert take only sizes listed
// here, whereas setFontSizeText takes any whole number within the limits, listed or not.
const QStringList &PrefsDialogState::fontSizeRows()
{
    static const QStringList rows {u"8"_s,  u"9"_s,  u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s,
                                   u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"24"_s, u"30"_s, u"36"_s};
    return rows;
}

QStringList PrefsDialogState::monthRows()
{
    // The names list keeps an unused first place, as the month lookups do.
    return FinancialYears::monthNames(FinancialYears::monthNumbers(1)).mid(1);
}

// Four texts, to match the DateType range of 0 to 3 that prefs2dialog and edit accept.
QStringList PrefsDialogState::dateTypeRows()
{
    return {App_Locales::kLabelDateType1(), App_Locales::kLabelDateType2(),
            App_Locales::kLabelDateType3(), App_Locales::kLabelDateType4()};
}

// In binary, 0.07 * 100 is 7.000000000000001; fifteen digits round that tail away, where seventeen
// would show it.
QString PrefsDialogState::taxRateText(double rate)
{
    // Shortest text that reads back as the same percentage: 0.07 shows "7".
    return QString::number(rate * 100, 'g', 15);
}

// Turns a typed percentage into a fraction, "7.5" into 0.075. No value means the text is refused,
// which is different from 0.
std::optional<double> PrefsDialogState::taxRateFromText(const QString &text)
{
    // Digits with at most one point, so signs, blanks and exponents are refused, while half-typed
    // texts such as "7." pass.
    static const QRegularExpression form(QStringLiteral("^[0-9]*(\\.[0-9]*)?$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    if (text.isEmpty() || text == u'.')
        return 0.0;
    bool ok = false;
    const double percent = text.toDouble(&ok);
    // A long enough row of digits passes the pattern yet exceeds what a double can hold, so the
    // conversion is checked as well as the upper limit.
    if (!ok || !std::isfinite(percent) || percent > kMaxTaxRatePercent)
        return std::nullopt;
    return percent / 100;
}

std::optional<int> PrefsDialogState::fontSizeFromText(const QString &text)
{
    // Four digits at most, so toInt cannot overflow; the real limits are checked after it. Blanks
    // around the number are allowed.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!digits.match(text.trimmed()).hasMatch())
        return std::nullopt;
    const int size = text.trimmed().toInt();
    if (size < kMinFontSize || size > kMaxFontSize)
        return std::nullopt;
    return size;
}

// Takes a copy of the settings, used both to fill the dialog and as the way back in pressOK. A new
// setting must be added here and in store, or a failed OK would not restore it.
PrefsDialogState::Values PrefsDialogState::valuesOf(const PrefsSettings &prefs)
{
    Values v;
    v.DateType = prefs.DateType;
    v.DateAllEntries = prefs.DateAllEntries;
    v.DateStyleBold = prefs.DateStyleBold;
    v.DateStyleItalic = prefs.DateStyleItalic;
    v.DateStyleUnderline = prefs.DateStyleUnderline;
    v.DateColor = prefs.DateColor;
    v.ShowMonthlyTotals = prefs.ShowMonthlyTotals;
    v.FillInAutoItems = prefs.FillInAutoItems;
    v.DefaultTaxRate = prefs.DefaultTaxRate;
    v.FinYearStarts = prefs.FinYearStarts;
    v.FillInAutoItemsConfirm = prefs.FillInAutoItemsConfirm;
    v.ColorRows = prefs.ColorRows;
    v.RowColor = prefs.RowColor;
    v.CategoryTotalsColor = prefs.CategoryTotalsColor;
    v.CategoryExpensesColor = prefs.CategoryExpensesColor;
    v.CategoryIncomeColor = prefs.CategoryIncomeColor;
    v.CategoryBankAccountsColor = prefs.CategoryBankAccountsColor;
    // There is no stored tick: a path that is not empty means on.
    v.LoadFileOnStartup = !prefs.DefaultFile.isEmpty();
    v.startupPath = prefs.DefaultFile;
    v.DefaultStyleGridFont = prefs.DefaultStyleGridFont;
    v.DefaultStyleGridFontSize = prefs.DefaultStyleGridFontSize;
    v.DisableAutocomplete = prefs.DisableAutocomplete;
    v.PaymentColor = prefs.PaymentColor;
    v.YrSum_AbbreviateMonthLabels = prefs.YrSum_AbbreviateMonthLabels;
    v.CheckVersionOnStartup = prefs.CheckVersionOnStartup;
    return v;
}

// The reverse of valuesOf, in memory only; PrefsSettings::Write puts the values in the file.
// LoadFileOnStartup is not copied, since the path alone carries it.
void PrefsDialogState::store(const Values &v, PrefsSettings &prefs)
{
    prefs.DateType = v.DateType;
    prefs.DateAllEntries = v.DateAllEntries;
    prefs.DateStyleBold = v.DateStyleBold;
    prefs.DateStyleItalic = v.DateStyleItalic;
    prefs.DateStyleUnderline = v.DateStyleUnderline;
    prefs.DateColor = v.DateColor;
    prefs.ShowMonthlyTotals = v.ShowMonthlyTotals;
    prefs.FillInAutoItems = v.FillInAutoItems;
    prefs.DefaultTaxRate = v.DefaultTaxRate;
    prefs.FinYearStarts = v.FinYearStarts;
    prefs.FillInAutoItemsConfirm = v.FillInAutoItemsConfirm;
    prefs.ColorRows = v.ColorRows;
    prefs.RowColor = v.RowColor;
    prefs.CategoryTotalsColor = v.CategoryTotalsColor;
    prefs.CategoryExpensesColor = v.CategoryExpensesColor;
    prefs.CategoryIncomeColor = v.CategoryIncomeColor;
    prefs.CategoryBankAccountsColor = v.CategoryBankAccountsColor;
    prefs.DefaultFile = v.startupPath;
    prefs.DefaultStyleGridFont = v.DefaultStyleGridFont;
    prefs.DefaultStyleGridFontSize = v.DefaultStyleGridFontSize;
    prefs.DisableAutocomplete = v.DisableAutocomplete;
    prefs.PaymentColor = v.PaymentColor;
    prefs.YrSum_AbbreviateMonthLabels = v.YrSum_AbbreviateMonthLabels;
    prefs.CheckVersionOnStartup = v.CheckVersionOnStartup;
}

void PrefsDialogState::prefs2dialog()
{
    reportFailures(QStringLiteral("prefs2dialog method in the PrefsDialog"), 1, [&] {
        // The checks work on a local copy that is assigned at the end, so an exception on the way
        // leaves m_values as it was.
        Values loaded = valuesOf(m_prefs);
        // A font that is not installed is not offered: no row is chosen.
        if (!m_fonts.contains(loaded.DefaultStyleGridFont, Qt::CaseInsensitive))
            loaded.DefaultStyleGridFont.clear();
        // A size the box does not list leaves the box at its first choice.
        if (!fontSizeRows().contains(QString::number(loaded.DefaultStyleGridFontSize)))
            loaded.DefaultStyleGridFontSize = kInitialFontSize;
        // Values the preferences never hold once read are taken as they stand
        // only where the controls can show them.
        if (loaded.DateType < 0 || loaded.DateType > 3)
            loaded.DateType = 0;
        if (loaded.FinYearStarts < 1 || loaded.FinYearStarts > 12)
            loaded.FinYearStarts = 1;
        // Tests the rate by the text the control would show. A rate of -0.05 gives "-5", which
        // taxRateFromText refuses for its sign, so 0.1 takes its place.
        if (!taxRateFromText(taxRateText(loaded.DefaultTaxRate)))
            loaded.DefaultTaxRate = kRevertTaxRate;
        m_values = loaded;
    });
}

void PrefsDialogState::dialog2prefs()
{
    reportFailures(QStringLiteral("dialog2prefs method in the PrefsDialog"), 1,
                   [&] { store(m_values, m_prefs); });
}

// Takes a whole set of values but judges each field alone: one that is out of range keeps its
// present value and the others still go through.
void PrefsDialogState::edit(const Values &values)
{
    if (m_closed)
        return;
    Values next = values;
    // What the controls cannot hold is not taken.
    if (next.DateType < 0 || next.DateType > 3)
        next.DateType = m_values.DateType;
    if (next.FinYearStarts < 1 || next.FinYearStarts > 12)
        next.FinYearStarts = m_values.FinYearStarts;
    // The limits decide here, not the listed rows, because setFontSizeText may have set a size
    // between two rows.
    if (next.DefaultStyleGridFontSize < kMinFontSize
        || next.DefaultStyleGridFontSize > kMaxFontSize)
        next.DefaultStyleGridFontSize = m_values.DefaultStyleGridFontSize;
    // The finite test is needed for NaN, which compares false with everything and would slip past
    // both limits.
    if (!std::isfinite(next.DefaultTaxRate) || next.DefaultTaxRate < 0
        || next.DefaultTaxRate * 100 > kMaxTaxRatePercent)
        next.DefaultTaxRate = m_values.DefaultTaxRate;
    // An empty name passes, as it stands for no chosen row.
    if (!next.DefaultStyleGridFont.isEmpty() && !m_fonts.contains(next.DefaultStyleGridFont))
        next.DefaultStyleGridFont = m_values.DefaultStyleGridFont;
    for (QColor *colour :
         {&next.DateColor, &next.RowColor, &next.CategoryTotalsColor, &next.CategoryExpensesColor,
          &next.CategoryIncomeColor, &next.CategoryBankAccountsColor, &next.PaymentColor}) {
        if (!colour->isValid())
            *colour = kBlack;
        else
            *colour = colour->toRgb();
        // Colours are stored as "R,G,B" without transparency, so they are made opaque now and the
        // dialog shows what a later read will give.
        colour->setAlpha(255);
    }
    // Only a change of the tick touches the path: ticking brings in the file chooseFile
    // remembered, unticking empties it, and a path passed along with that change is overruled.
    // With the tick unchanged, the given path is taken.
    if (next.LoadFileOnStartup != m_values.LoadFileOnStartup)
        next.startupPath = next.LoadFileOnStartup ? m_tempDefaultFilePath : QString();
    m_values = next;
}

// False leaves the rate as it was. An empty text is accepted and sets it to 0.
bool PrefsDialogState::setTaxRateText(const QString &text)
{
    const std::optional<double> rate = taxRateFromText(text);
    if (!rate || m_closed)
        return false;
    m_values.DefaultTaxRate = *rate;
    return true;
}

bool PrefsDialogState::setFontSizeText(const QString &text)
{
    const std::optional<int> size = fontSizeFromText(text);
    if (!size || m_closed)
        return false;
    m_values.DefaultStyleGridFontSize = *size;
    return true;
}

// Goes through edit so that the path follows the tick.
void PrefsDialogState::setLoadFileOnStartup(bool on)
{
    Values next = m_values;
    next.LoadFileOnStartup = on;
    edit(next);
}

void PrefsDialogState::chooseFile(QObject *parent)
{
    if (m_closed)
        return;
    FileRequest request;
    request.title = Locales::RemoveSpecialChars(Locales::kMenuFileOpenText());
    request.filters = {FileTypes::FundlarkDocument().filter()};
    request.folder = FileRequest::folderNear(m_values.startupPath);
    request.parentWindow = parent;
    const QString picked = Prompter::current().chooseOpenFile(request);
    // An empty answer means no file was picked, and the present path stays.
    if (picked.isEmpty())
        return;
    // Remembered apart from the value, so that unticking and ticking again in this dialog brings
    // the same file back.
    m_tempDefaultFilePath = picked;
    m_values.startupPath = picked;
}

void PrefsDialogState::pressRevert()
{
    if (m_closed)
        return;
    // Starts from the present values because the font and its size are replaced only under a
    // condition below.
    Values v = m_values;
    v.DefaultTaxRate = kRevertTaxRate;
    v.FinYearStarts = kRevertFinYearStarts;
    v.DisableAutocomplete = false;
    v.FillInAutoItems = true;
    v.FillInAutoItemsConfirm = false;
    // The values are set here without edit, so the path has to be emptied by hand along with the
    // tick.
    v.LoadFileOnStartup = false;
    v.startupPath.clear();
    v.CheckVersionOnStartup = true;
    // A system font that is not on offer, or a size that is not a listed row, leaves the user's
    // present choice in place.
    if (m_fonts.contains(m_systemFont))
        v.DefaultStyleGridFont = m_systemFont;
    if (fontSizeRows().contains(QString::number(m_systemFontSize)))
        v.DefaultStyleGridFontSize = m_systemFontSize;
    v.ColorRows = true;
    v.RowColor = kRevertRowColor;
    v.DateType = 0;
    v.DateAllEntries = false;
    v.DateStyleBold = false;
    v.DateStyleItalic = false;
    v.DateStyleUnderline = false;
    v.DateColor = kBlack;
    v.ShowMonthlyTotals = true;
    v.YrSum_AbbreviateMonthLabels = false;
    v.CategoryTotalsColor = kBlack;
    v.CategoryExpensesColor = kBlack;
    v.CategoryIncomeColor = kBlack;
    v.CategoryBankAccountsColor = kBlack;
    v.PaymentColor = kBlack;
    // Only the dialog's copy changes; the settings keep their values until OK, and Cancel still
    // drops the revert.
    m_values = v;
}

bool PrefsDialogState::pressOK()
{
    if (m_closed)
        return false;
    // Must be taken before dialog2prefs writes over the settings, as it is the only copy of the
    // old values.
    const Values before = valuesOf(m_prefs);
    dialog2prefs();
    // Without a preferences file (reported at start), or where the machine
    // refuses to write it (told once), the values live for this run only.
    if (!m_prefs.Write() && m_prefs.isAvailable() && !m_prefs.lastWriteRefused()) {
        // The file keeps the old values (Write reported why), so the object
        // does too; the user's entries stay in the dialog.
        store(before, m_prefs);
        // m_closed stays false, so the user can change something and press OK again, or cancel.
        return false;
    }
    // The only place that confirms, so Run gives true only after an accepted OK.
    m_confirmed = true;
    m_closed = true;
    return true;
}

// There is nothing to undo: the settings were not touched, or a failed OK has already put them
// back.
void PrefsDialogState::pressCancel()
{
    m_closed = true;
}
