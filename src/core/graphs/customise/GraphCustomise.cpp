/*
 * Keeps the state of the graph dialog's controls and routes each change to the class that handles
 * it. The setters selectRow, setFieldText and setCheckValue store a value that differs, then call
 * popupChanged, fieldChanged or checkChanged, which pass the event to a page class. Page objects
 * are made anew for a single call on the dialog, so all lasting state, the report included, stays
 * in the dialog itself. Setup runs one dialog from loading to OK or Cancel and hands the edited
 * report back only when it was accepted.
 */
#include "core/graphs/customise/GraphCustomise.h"

#include "core/document/Document.h"
#include "core/document/NumberText.h"
#include "core/graphs/customise/GraphCustomiseBackgroundLegend.h"
#include "core/graphs/customise/GraphCustomiseFonts.h"
#include "core/graphs/customise/GraphCustomisePalette.h"
#include "core/graphs/customise/GraphCustomiseSeries.h"
#include "core/graphs/customise/GraphCustomiseSettings.h"
#include "core/platform/Alerts.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The arrows read a field's number with its fraction; a result is cut
// towards zero and held within int.
int cutToWhole(double value)
{
    // The range is applied before the conversion, since converting a double beyond int's range is
    // undefined: 2.7 gives 2, -2.7 gives -2, and 3000000000 is held at 2147483647.
    const double cut = std::trunc(value);
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return int(std::clamp(cut, low, high));
}

// An enumerator's value is its array position, so the enums must run from 0 without gaps and stay
// within the header's array sizes; at() throws for a position outside.
constexpr std::size_t index(auto which)
{
    return std::size_t(which);
}

} // namespace

// Codes are held as text, so checks such as the one on GraphType in validationText compare
// strings, not numbers.
const QString GraphCustomise::kMinus1 = QStringLiteral("-1");
const QString GraphCustomise::kMinus2 = QStringLiteral("-2");

bool GraphCustomise::same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList GraphCustomise::fontSizeRows()
{
    return GraphCustomiseFonts::sizeRows();
}

QStringList GraphCustomise::Labels_GraphCustomList()
{
    return {App_Locales::kLabelGraphCustomList1(), App_Locales::kLabelGraphCustomList2(),
            App_Locales::kLabelGraphCustomList3(), App_Locales::kLabelGraphCustomList4(),
            App_Locales::kLabelGraphCustomList5()};
}

QStringList GraphCustomise::Labels_AllCatPay()
{
    return {App_Locales::kLabelAllCatPayPopup1(), App_Locales::kLabelAllCatPayPopup2(),
            App_Locales::kLabelAllCatPayPopup3(), App_Locales::kLabelAllCatPayPopup4(),
            App_Locales::kLabelAllCatPayPopup5(), App_Locales::kLabelAllCatPayPopup6(),
            App_Locales::kLabelAllCatPayPopup7()};
}

QString GraphCustomise::paletteRowLabel(int index)
{
    return GraphCustomisePalette::rowLabel(index);
}

bool GraphCustomise::sizeFieldShown()
{
    return GraphCustomiseFonts::sizeFieldShown();
}

GraphCustomise::GraphCustomise(GraphReports report, bool editingDefaults, bool validateName,
                               const Document &doc, QObject *parentWindow, int editedIndex)
    : m_report(std::move(report)), m_editingDefaults(editingDefaults), m_validateName(validateName),
      m_doc(doc), m_parentWindow(parentWindow), m_editedIndex(editedIndex)
{
    // The controls as they are created, before the report is loaded.
    m_labelsEnabled.fill(true);
    // The popups need their rows before load, because selectRow turns a row the popup does not
    // have into -1. The labels are filled before this, as create switches some of them off.
    GraphCustomiseSettings(*this).create();
    GraphCustomiseBackgroundLegend(*this).create();
    GraphCustomiseFonts(*this).create();
    load();
}

std::optional<GraphReports> GraphCustomise::Setup(GraphReports report, bool editingDefaults,
                                                  bool validateName, const Document &doc,
                                                  QObject *parentWindow, int editedIndex)
{
    // A failure inside the lambda, loading included, gives the empty optional passed here, the
    // same result as Cancel.
    return reportFailures(
        QStringLiteral("Setup Method in GraphCustomise"), 1, std::optional<GraphReports>(), [&] {
            GraphCustomise dialog(std::move(report), editingDefaults, validateName, doc,
                                  parentWindow, editedIndex);
            Prompter::current().runGraphCustomise(dialog);
            // A prompter that returns with neither OK nor Cancel pressed counts as Cancel.
            if (!dialog.isClosed())
                dialog.pressCancel();
            return dialog.accepted() ? std::optional<GraphReports>(std::move(dialog.m_report))
                                     : std::nullopt;
        });
}

void GraphCustomise::load()
{
    if (!m_editingDefaults)
        GraphCustomiseSeries(*this).load();
    GraphCustomiseSettings(*this).load();
    GraphCustomiseBackgroundLegend(*this).load();
    GraphCustomiseFonts(*this).load();

    const QStringList pages = Labels_GraphCustomList();
    for (int k = 0; k < pages.size(); ++k) {
        // Defaults leave out rows 0 and 1, General and Graph Settings, so their row 0 is page 2.
        // The settings controls are loaded all the same.
        if (k >= 2 || !m_editingDefaults)
            m_listLabels.append(pages.at(k));
    }
    choosePageRow(0);
    m_validateReportName = m_validateName;
}

// ---- State ----

GraphPopup &GraphCustomise::popupRef(Popup which)
{
    return m_popups.at(index(which));
}

const GraphPopup &GraphCustomise::popup(Popup which) const
{
    return m_popups.at(index(which));
}

QString GraphCustomise::text(Field which) const
{
    return m_fields.at(index(which));
}

const GraphCustomise::CheckState &GraphCustomise::check(Check which) const
{
    return m_checks.at(index(which));
}

const GraphCustomise::WellState &GraphCustomise::well(Well which) const
{
    return m_wells.at(index(which));
}

bool GraphCustomise::labelEnabled(int label) const
{
    // Labels run from 0 to 22; a number outside reads as disabled instead of making at() throw.
    return label >= 0 && label < int(m_labelsEnabled.size()) && m_labelsEnabled.at(label);
}

// ---- Setting controls from code ----

void GraphCustomise::selectRow(Popup which, int row)
{
    GraphPopup &p = popupRef(which);
    if (row < 0 || row >= p.count())
        row = -1;
    // A separator cannot be chosen; the first row stands in for it.
    else if (p.rows.rows.at(row) == PopupRows::separator())
        row = p.count() > 0 && p.rows.rows.at(0) != PopupRows::separator() ? 0 : -1;
    // An unchanged row runs no handler. A handler that selects the same row again therefore ends
    // here instead of recursing.
    if (p.rows.chosen == row)
        return;
    p.rows.chosen = row;
    popupChanged(which);
}

void GraphCustomise::selectItem(Popup which, const QString &text, int from, int fallback)
{
    // The search works on a copy. Were it to change the popup's own chosen row, selectRow would
    // see no difference and skip the handler.
    PopupRows found = popupRef(which).rows;
    GraphPopup::SelectItem(found, text, from, fallback);
    selectRow(which, found.chosen);
}

void GraphCustomise::setFieldText(Field which, const QString &text)
{
    QString &field = m_fields.at(index(which));
    if (field == text)
        return;
    // Stored before the handler runs, because fieldChanged passes on only which field changed, not
    // its new text.
    field = text;
    fieldChanged(which);
}

// Does not look at the enabled flag, unlike setChecked, so loading can tick a box that is
// currently disabled.
void GraphCustomise::setCheckValue(Check which, bool ticked)
{
    CheckState &box = checkRef(which);
    if (box.ticked == ticked)
        return;
    box.ticked = ticked;
    checkChanged(which);
}

// ---- The user's acts ----

void GraphCustomise::choosePageRow(int row)
{
    if (m_listLabels.isEmpty())
        return;
    // With five rows, both -1 and 7 choose row 4.
    m_pageListRow = row >= 0 && row < m_listLabels.size() ? row : int(m_listLabels.size() - 1);
    SelectPagePanel();
}

void GraphCustomise::SelectPagePanel()
{
    // The page is found by its label in the full list, since the row number alone is not enough:
    // row 0 of the defaults' list is page 2. This needs the five labels to differ in every
    // language.
    const int page = int(Labels_GraphCustomList().indexOf(m_listLabels.at(m_pageListRow)));
    if (page >= 0)
        m_page = Page(page);
}

void GraphCustomise::choose(Popup which, int row)
{
    const GraphPopup &p = popup(which);
    if (!p.enabled || row < 0 || row >= p.count() || p.rows.rows.at(row) == PopupRows::separator())
        return;
    // A size row goes to the font page rather than to selectRow, as the size is also held as text
    // in Field::FontSize.
    if (which == Popup::FontSize)
        GraphCustomiseFonts(*this).sizeRowChosen(row);
    else
        selectRow(which, row);
}

void GraphCustomise::setText(Field which, const QString &text)
{
    // The font page gets the typed size before setFieldText stores it; sizeChanged follows only if
    // the stored text then differs.
    if (which == Field::FontSize)
        GraphCustomiseFonts(*this).sizeTyped(text);
    setFieldText(which, text);
}

void GraphCustomise::arrowUp(Field which)
{
    if (which != Field::XRotation && which != Field::YRotation && which != Field::FontSize)
        return;
    // Adds to the number without the cut that arrowDown makes, and goes through setText so that a
    // size step is handled like typing.
    setText(which, NumberText::formatDouble(NumberText::toDouble(text(which)) + 1));
}

void GraphCustomise::arrowDown(Field which)
{
    // One is subtracted before the cut: 2.5 becomes 1.5 and then 1, and 0.5 becomes -0.5 and then
    // 0. The number is handed to the page, not stored here.
    const int lower = cutToWhole(NumberText::toDouble(text(which)) - 1);
    switch (which) {
    case Field::XRotation:
    case Field::YRotation:
        GraphCustomiseSettings(*this).rotationArrowDown(which, lower);
        break;
    case Field::FontSize:
        GraphCustomiseFonts(*this).sizeArrowDown(lower);
        break;
    default:
        break;
    }
}

void GraphCustomise::setChecked(Check which, bool ticked)
{
    if (check(which).enabled)
        setCheckValue(which, ticked);
}

void GraphCustomise::wellPressed(Well which, const QColor &colour)
{
    WellState &w = wellRef(which);
    if (!w.enabled || !colour.isValid())
        return;
    // Unlike the setters, this makes no comparison: picking the colour already shown still reaches
    // the page.
    w.colour = colour;
    switch (which) {
    case Well::Background1:
    case Well::Background2:
    case Well::LegendBackground1:
    case Well::LegendBackground2:
    case Well::LegendBorder:
        GraphCustomiseBackgroundLegend(*this).colourPicked(which, colour);
        break;
    case Well::FontText:
        GraphCustomiseFonts(*this).colourPicked(colour);
        break;
    case Well::SeriesColour:
        GraphCustomiseSeries(*this).colourPicked(colour);
        break;
    case Well::Gridline:
        GraphCustomiseSettings(*this).gridlineColourPicked(colour);
        break;
    }
}

void GraphCustomise::setPaletteColour(int paletteIndex, const QColor &colour)
{
    GraphCustomisePalette(*this).setColour(paletteIndex, colour);
}

void GraphCustomise::setInstalledFonts(const QStringList &fonts)
{
    GraphCustomiseFonts(*this).setInstalledFonts(fonts);
}

// ---- Handlers: each control's page ----

void GraphCustomise::popupChanged(Popup which)
{
    // There is no default case here or in the next two handlers, so a compiler that warns about
    // unhandled enumerators can point out a new control without a page.
    switch (which) {
    case Popup::DataSeries:
    case Popup::GraphType:
    case Popup::Group:
    case Popup::CatPay:
    case Popup::Year:
    case Popup::Month:
        GraphCustomiseSeries(*this).popupChanged(which);
        break;
    case Popup::BackgroundType:
    case Popup::LegendLocation:
    case Popup::LegendBackgroundType:
        GraphCustomiseBackgroundLegend(*this).popupChanged(which);
        break;
    case Popup::FontStyleType:
    case Popup::Font:
    case Popup::FontSize:
        GraphCustomiseFonts(*this).popupChanged(which);
        break;
    }
}

void GraphCustomise::fieldChanged(Field which)
{
    switch (which) {
    case Field::ReportName:
        GraphCustomiseSeries(*this).nameChanged();
        break;
    case Field::MainTitle:
    case Field::XaxisTitle:
    case Field::YaxisTitle:
    case Field::XRotation:
    case Field::YRotation:
        GraphCustomiseSettings(*this).fieldChanged(which);
        break;
    case Field::FontSize:
        GraphCustomiseFonts(*this).sizeChanged();
        break;
    }
}

void GraphCustomise::checkChanged(Check which)
{
    switch (which) {
    case Check::DataCaptions:
    case Check::GridlineX:
    case Check::GridlineY:
        GraphCustomiseSettings(*this).checkChanged(which);
        break;
    case Check::LegendShow:
    case Check::LegendShowBorder:
        GraphCustomiseBackgroundLegend(*this).checkChanged(which);
        break;
    case Check::Bold:
    case Check::Italic:
    case Check::Underline:
        GraphCustomiseFonts(*this).checkChanged(which);
        break;
    }
}

// ---- OK and Cancel ----

QString GraphCustomise::validationText() const
{
    QString explanation;
    if (m_validateReportName) {
        for (qsizetype i = 0; i < m_doc.ArrGraphReports.size(); ++i) {
            // An edited index of -1 equals no position, so the whole list is compared. The text is
            // assigned, not appended, so several equal names still give one line.
            if (i != m_editedIndex && same(m_doc.ArrGraphReports.at(i).Name, m_report.Name))
                explanation = App_Locales::kDialogValidationFailedText1();
        }
    }
    const QList<GraphSettings> &series = m_report.ArrGraph;
    if (series.size() >= 2) {
        // Either all series use the "any" type or none does, so comparing the others with the
        // first is enough: -1 with -1 passes, 2 with 3 passes, -1 with 2 fails. A single series
        // cannot be mixed.
        const bool firstAny = series.first().GraphType == kMinus1;
        const bool mixed =
            std::any_of(series.cbegin() + 1, series.cend(), [firstAny](const GraphSettings &s) {
                return (s.GraphType == kMinus1) != firstAny;
            });
        if (mixed) {
            if (!explanation.isEmpty())
                explanation += u'\n';
            explanation += App_Locales::kDialogValidationFailedText2();
        }
    }
    return explanation;
}

bool GraphCustomise::pressOK()
{
    // A failure during the check counts as not valid, so the dialog stays open with its edits
    // kept.
    const bool valid =
        reportFailures(QStringLiteral("Validate Method in GraphCustomise"), 1, false, [this] {
            const QString explanation = validationText();
            if (explanation.isEmpty())
                return true;
            Alerts::StandardAlert(0, App_Locales::kDialogValidationFailedTitle(), explanation,
                                  Locales::kButtonOKCaption(), QString(), QString(), 1, 2, nullptr);
            return false;
        });
    if (valid) {
        m_closed = true;
        m_accepted = true;
    }
    return valid;
}

void GraphCustomise::pressCancel()
{
    // The edits stay in m_report and are dropped only because Setup returns no report without
    // acceptance. Setup calls this just for a dialog still open, as it would also take back an
    // earlier OK.
    m_closed = true;
    m_accepted = false;
}
