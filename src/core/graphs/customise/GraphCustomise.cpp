#include "core/graphs/customise/GraphCustomise.h"

#include "core/base/FinancialYears.h"
#include "core/document/Document.h"
#include "core/document/FLK_Query.h"
#include "core/document/NumberText.h"
#include "core/graphs/reports/GraphReportsClass.h"
#include "core/graphs/reports/GraphTypes.h"
#include "core/platform/Alerts.h"
#include "core/platform/PlatformFeatures.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/GraphCustomise_Locales.h"
#include "core/texts/KXGraphClass_Locales.h"
#include "core/texts/Locales.h"
#include "core/yearsummary/FinYearMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kMinus1 = QStringLiteral("-1");
const QString kMinus2 = QStringLiteral("-2");

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The arrows read a field's number with its fraction; a result is cut
// towards zero and held within int.
int cutToWhole(double value)
{
    const double cut = std::trunc(value);
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return int(std::clamp(cut, low, high));
}

void resizeColours(QList<QColor> &colours, qsizetype size)
{
    if (colours.size() > size)
        colours.resize(size);
    while (colours.size() < size)
        colours.append(QColor(0, 0, 0));
}

constexpr std::size_t index(auto which)
{
    return std::size_t(which);
}

} // namespace

QStringList GraphCustomise::fontSizeRows()
{
    return {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("16"),
            QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"),
            QStringLiteral("30"), QStringLiteral("36")};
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
    return App_Locales::kLabelDataSeries() + u' ' + QString::number(index + 1);
}

bool GraphCustomise::sizeFieldShown()
{
    return PlatformFeatures::IsMacClassic();
}

GraphCustomise::GraphCustomise(GraphReports report, bool editingDefaults, bool validateName,
                               const Document &doc, QObject *parentWindow, int editedIndex)
    : m_report(std::move(report)), m_editingDefaults(editingDefaults), m_validateName(validateName),
      m_doc(doc), m_parentWindow(parentWindow), m_editedIndex(editedIndex)
{
    // The controls as they are created, before the report is loaded.
    m_labelsEnabled.fill(true);
    m_labelsEnabled[22] = false;
    for (Well w : {Well::Background1, Well::Background2, Well::LegendBackground1,
                   Well::LegendBackground2, Well::Gridline})
        wellRef(w).enabled = false;

    // The rows that do not depend on the report.
    const QStringList kinds = {GraphCustomise_Locales::kBackgroundType1(),
                               GraphCustomise_Locales::kBackgroundType2(),
                               GraphCustomise_Locales::kBackgroundType3()};
    for (const QString &kind : kinds) {
        popupRef(Popup::BackgroundType).AddRow(kind);
        popupRef(Popup::LegendBackgroundType).AddRow(kind);
    }
    for (const QString &place : {KXGraphClass_Locales::kGraphLegendLocRHSCenter(),
                                 KXGraphClass_Locales::kGraphLegendLocRHSTop(),
                                 KXGraphClass_Locales::kGraphLegendLocRHSBott(),
                                 KXGraphClass_Locales::kGraphLegendLocBottomCent(),
                                 KXGraphClass_Locales::kGraphLegendLocBottomLeft(),
                                 KXGraphClass_Locales::kGraphLegendLocBottomRight(),
                                 KXGraphClass_Locales::kGraphLegendLocTopCenter(),
                                 KXGraphClass_Locales::kGraphLegendLocTopLeft(),
                                 KXGraphClass_Locales::kGraphLegendLocTopRight()})
        popupRef(Popup::LegendLocation).AddRow(place);
    for (const QString &style :
         {GraphCustomise_Locales::kLabelGraphTitle(), GraphCustomise_Locales::kLabelLegendTitle(),
          GraphCustomise_Locales::kLabelXAxisTitle(), GraphCustomise_Locales::kLabelYAxisTitle(),
          GraphCustomise_Locales::kLabelAxisLabels(), GraphCustomise_Locales::kLabelDataCaption()})
        popupRef(Popup::FontStyleType).AddRow(style);
    for (const QString &size : fontSizeRows())
        popupRef(Popup::FontSize).AddRow(size);

    // The legend boxes' enabling, made while both are clear.
    legendShowBindings();
    legendBorderBindings();

    load();
}

std::optional<GraphReports> GraphCustomise::Setup(GraphReports report, bool editingDefaults,
                                                  bool validateName, const Document &doc,
                                                  QObject *parentWindow, int editedIndex)
{
    return reportFailures(
        QStringLiteral("Setup Method in GraphCustomise"), 1, std::optional<GraphReports>(), [&] {
            GraphCustomise dialog(std::move(report), editingDefaults, validateName, doc,
                                  parentWindow, editedIndex);
            Prompter::current().runGraphCustomise(dialog);
            if (!dialog.isClosed())
                dialog.pressCancel();
            return dialog.accepted() ? std::optional<GraphReports>(std::move(dialog.m_report))
                                     : std::nullopt;
        });
}

void GraphCustomise::load()
{
    if (!m_editingDefaults) {
        popupRef(Popup::GraphType)
            .Populate(GraphTypes::GetGraphTypes(), {App_Locales::kLabelAny()}, QString());
        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        popupRef(Popup::Group)
            .Populate(FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Group"), db, {}, {}, {}),
                      {App_Locales::kLabelAny(), App_Locales::kLabelAllGroups()}, QString());
        PopulateCatPayMenu();
        // The years as the window's year popups show them.
        popupRef(Popup::Year)
            .Populate(
                FinancialYears::shownLabels(m_doc.FinYearList, FinYearMenu::startMonthOf(m_doc)),
                {App_Locales::kLabelAny(), App_Locales::kLabelCompareYears()}, QString());
        fillMonthPopup(true);
        setFieldText(Field::ReportName, m_report.Name);
        UpdateDataSeriesPopupMenu(QString());
    }

    setFieldText(Field::MainTitle, m_report.GraphTitleStyle.Text);
    setFieldText(Field::XaxisTitle, m_report.XaxisTitle.Text);
    setFieldText(Field::YaxisTitle, m_report.YaxisTitle.Text);
    setFieldText(Field::XRotation, QString::number(m_report.X_Rotation));
    setFieldText(Field::YRotation, QString::number(m_report.Y_Rotation));
    setCheckValue(Check::DataCaptions, m_report.DataCaptions_Show);
    setCheckValue(Check::GridlineX, m_report.GridLines_X);
    setCheckValue(Check::GridlineY, m_report.Gridlines_Y);
    wellRef(Well::Gridline).colour = m_report.Gridlines_Color;
    // The wells first: the kind's handler then sizes the list and enables
    // the wells it uses, which already show the report's colours.
    const auto loadBackground = [this](const QList<QColor> &colours, Well first, Well second,
                                       Popup kind) {
        if (!colours.isEmpty())
            wellRef(first).colour = colours.at(0);
        if (colours.size() >= 2)
            wellRef(second).colour = colours.at(1);
        selectRow(kind, int(std::min<qsizetype>(colours.size(), Gradient)));
    };
    loadBackground(m_report.BackgroundColor, Well::Background1, Well::Background2,
                   Popup::BackgroundType);
    setCheckValue(Check::LegendShow, m_report.LegendShow);
    selectRow(Popup::LegendLocation, m_report.LegendLocation);
    setCheckValue(Check::LegendShowBorder, m_report.LegendBorderShow);
    wellRef(Well::LegendBorder).colour = m_report.LegendBorderColor;
    loadBackground(m_report.LegendBackgroundColor, Well::LegendBackground1, Well::LegendBackground2,
                   Popup::LegendBackgroundType);

    selectRow(Popup::FontStyleType, 0);

    const QStringList pages = Labels_GraphCustomList();
    for (int k = 0; k < pages.size(); ++k) {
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
    return label >= 0 && label < int(m_labelsEnabled.size()) && m_labelsEnabled.at(label);
}

GraphSettings *GraphCustomise::shownSeries()
{
    if (m_editingDefaults || m_currentDSselected < 0
        || m_currentDSselected >= m_report.ArrGraph.size())
        return nullptr;
    return &m_report.ArrGraph[m_currentDSselected];
}

StyleRun &GraphCustomise::StyleTemp(int row)
{
    switch (row) {
    case 1:
        return m_report.LegendStyle;
    case 2:
        return m_report.XaxisTitle;
    case 3:
        return m_report.YaxisTitle;
    case 4:
        return m_report.AxisLabelStyle;
    case 5:
        return m_report.DataCaptions_Style;
    default:
        return m_report.GraphTitleStyle;
    }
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
    if (p.rows.chosen == row)
        return;
    p.rows.chosen = row;
    popupChanged(which);
}

void GraphCustomise::selectItem(Popup which, const QString &text, int from, int fallback)
{
    PopupRows found = popupRef(which).rows;
    GraphPopup::SelectItem(found, text, from, fallback);
    selectRow(which, found.chosen);
}

void GraphCustomise::setFieldText(Field which, const QString &text)
{
    QString &field = m_fields.at(index(which));
    if (field == text)
        return;
    field = text;
    fieldChanged(which);
}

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
    m_pageListRow = row >= 0 && row < m_listLabels.size() ? row : int(m_listLabels.size() - 1);
    SelectPagePanel();
}

void GraphCustomise::SelectPagePanel()
{
    const int page = int(Labels_GraphCustomList().indexOf(m_listLabels.at(m_pageListRow)));
    if (page >= 0)
        m_page = Page(page);
}

void GraphCustomise::choose(Popup which, int row)
{
    const GraphPopup &p = popup(which);
    if (!p.enabled || row < 0 || row >= p.count() || p.rows.rows.at(row) == PopupRows::separator())
        return;
    if (which == Popup::FontSize) {
        // Choosing a size writes it into the box's text.
        popupRef(which).rows.chosen = row;
        setFieldText(Field::FontSize, p.rows.rows.at(row));
        return;
    }
    selectRow(which, row);
}

void GraphCustomise::setText(Field which, const QString &text)
{
    if (which == Field::FontSize) {
        GraphPopup &sizes = popupRef(Popup::FontSize);
        sizes.rows.chosen = int(sizes.rows.rows.indexOf(text));
    }
    setFieldText(which, text);
}

void GraphCustomise::arrowUp(Field which)
{
    if (which != Field::XRotation && which != Field::YRotation && which != Field::FontSize)
        return;
    setText(which, NumberText::formatDouble(NumberText::toDouble(text(which)) + 1));
}

void GraphCustomise::arrowDown(Field which)
{
    const int lower = cutToWhole(NumberText::toDouble(text(which)) - 1);
    switch (which) {
    case Field::XRotation:
    case Field::YRotation:
        setText(which, lower >= 0 ? QString::number(lower) : QStringLiteral("359"));
        break;
    case Field::FontSize:
        setText(which, lower > 5 ? QString::number(lower) : QStringLiteral("6"));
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
    w.colour = colour;
    // The lists' wells write only elements the kind gave the list.
    const auto setElement = [&colour](QList<QColor> &colours, qsizetype element) {
        if (element < colours.size())
            colours[element] = colour;
    };
    switch (which) {
    case Well::Background1:
        setElement(m_report.BackgroundColor, 0);
        break;
    case Well::Background2:
        setElement(m_report.BackgroundColor, 1);
        break;
    case Well::LegendBackground1:
        setElement(m_report.LegendBackgroundColor, 0);
        break;
    case Well::LegendBackground2:
        setElement(m_report.LegendBackgroundColor, 1);
        break;
    case Well::FontText:
        StyleTemp(popup(Popup::FontStyleType).rows.chosen).TextColor = colour;
        break;
    case Well::SeriesColour:
        if (GraphSettings *s = shownSeries())
            s->GraphColor = colour;
        break;
    case Well::Gridline:
        m_report.Gridlines_Color = colour;
        break;
    case Well::LegendBorder:
        m_report.LegendBorderColor = colour;
        break;
    }
}

void GraphCustomise::setPaletteColour(int paletteIndex, const QColor &colour)
{
    if (paletteIndex < 0 || paletteIndex >= m_report.DefaultGraphColors.size() || !colour.isValid())
        return;
    m_report.DefaultGraphColors[paletteIndex] = colour;
}

void GraphCustomise::setInstalledFonts(const QStringList &fonts)
{
    m_fonts = fonts;
    GraphPopup &list = popupRef(Popup::Font);
    list.DeleteAllRows();
    for (qsizetype i = 1; i < m_fonts.size(); ++i)
        list.AddRow(m_fonts.at(i));
    StyleRuntoDialog(StyleTemp(popup(Popup::FontStyleType).rows.chosen));
}

// ---- Handlers ----

void GraphCustomise::popupChanged(Popup which)
{
    const GraphPopup &p = popup(which);
    const QString chosen = p.text();
    GraphSettings *s = shownSeries();
    switch (which) {
    case Popup::DataSeries:
        GraphData_DataSeriesPopup_Change();
        break;
    case Popup::GraphType:
        if (s)
            s->GraphType = same(chosen, App_Locales::kLabelAny())
                ? kMinus1
                : GraphTypes::GetGraphTypes_Translate(chosen, false);
        wellRef(Well::SeriesColour).enabled = !same(chosen, KXGraphClass_Locales::kGraphPie());
        break;
    case Popup::Group:
        if (s)
            s->Group = same(chosen, App_Locales::kLabelAny())  ? kMinus1
                : same(chosen, App_Locales::kLabelAllGroups()) ? QStringLiteral("Totals")
                                                               : chosen;
        PopulateCatPayMenu();
        break;
    case Popup::CatPay:
        GraphData_CatPayPopup_Change();
        break;
    case Popup::Year:
        if (s)
            s->Year = same(chosen, App_Locales::kLabelAny())      ? kMinus1
                : same(chosen, App_Locales::kLabelCompareYears()) ? kMinus2
                                                                  : chosen;
        break;
    case Popup::Month:
        if (s)
            s->Month = same(chosen, App_Locales::kLabelAny())  ? kMinus1
                : same(chosen, App_Locales::kLabelAllMonths()) ? kMinus2
                                                               : chosen;
        break;
    case Popup::BackgroundType:
    case Popup::LegendBackgroundType:
        backgroundKindChanged(which);
        break;
    case Popup::LegendLocation:
        m_report.LegendLocation = p.rows.chosen;
        break;
    case Popup::FontStyleType:
        StyleRuntoDialog(StyleTemp(p.rows.chosen));
        break;
    case Popup::Font:
        StyleTemp(popup(Popup::FontStyleType).rows.chosen).Font = chosen;
        break;
    case Popup::FontSize:
        setFieldText(Field::FontSize, chosen);
        break;
    }
}

void GraphCustomise::fieldChanged(Field which)
{
    const QString &value = m_fields.at(index(which));
    switch (which) {
    case Field::ReportName:
        m_report.Name = value;
        m_validateReportName = true;
        break;
    case Field::MainTitle:
        m_report.GraphTitleStyle.Text = value;
        break;
    case Field::XaxisTitle:
        m_report.XaxisTitle.Text = value;
        break;
    case Field::YaxisTitle:
        m_report.YaxisTitle.Text = value;
        break;
    case Field::XRotation:
        m_report.X_Rotation = NumberText::toWhole(value);
        break;
    case Field::YRotation:
        m_report.Y_Rotation = NumberText::toWhole(value);
        break;
    case Field::FontSize:
        StyleTemp(popup(Popup::FontStyleType).rows.chosen).Size = NumberText::toWhole(value);
        break;
    }
}

void GraphCustomise::checkChanged(Check which)
{
    const bool ticked = check(which).ticked;
    StyleRun &style = StyleTemp(popup(Popup::FontStyleType).rows.chosen);
    switch (which) {
    case Check::DataCaptions:
        m_report.DataCaptions_Show = ticked;
        break;
    case Check::GridlineX:
        m_report.GridLines_X = ticked;
        gridlinesChanged();
        break;
    case Check::GridlineY:
        m_report.Gridlines_Y = ticked;
        gridlinesChanged();
        break;
    case Check::LegendShow:
        m_report.LegendShow = ticked;
        legendShowBindings();
        break;
    case Check::LegendShowBorder:
        m_report.LegendBorderShow = ticked;
        legendBorderBindings();
        break;
    case Check::Bold:
        style.Bold = ticked;
        break;
    case Check::Italic:
        style.Italic = ticked;
        break;
    case Check::Underline:
        style.Underline = ticked;
        break;
    }
}

void GraphCustomise::UpdateDataSeriesPopupMenu(const QString &label)
{
    reportFailures(QStringLiteral("UpdateDataSeries Method in GraphCustomise"), 1, [&] {
        popupRef(Popup::DataSeries).DeleteAllRows();
        for (qsizetype i = 0; i < m_report.ArrGraph.size(); ++i) {
            const QString row = paletteRowLabel(int(i));
            popupRef(Popup::DataSeries).AddRow(row);
            if (same(row, label))
                selectRow(Popup::DataSeries, int(i));
        }
        if (label.isEmpty() && !m_report.ArrGraph.isEmpty())
            selectRow(Popup::DataSeries, 0);
        GraphPopup &series = popupRef(Popup::DataSeries);
        series.AddSeparator();
        series.AddRow(App_Locales::kLabelNewDataSeries());
        if (m_report.ArrGraph.size() >= 2)
            series.AddRow(App_Locales::kLabelRemoveDataSeries());
    });
}

void GraphCustomise::GraphData_DataSeriesPopup_Change()
{
    const GraphPopup &series = popup(Popup::DataSeries);
    const QString chosen = series.text();
    if (chosen.isEmpty())
        return;
    if (same(chosen, App_Locales::kLabelNewDataSeries())) {
        m_report.ArrGraph.append(
            GraphSettings(kMinus1, std::nullopt, kMinus1, kMinus1, kMinus1, kMinus1, kMinus2));
        UpdateDataSeriesPopupMenu(paletteRowLabel(int(m_report.ArrGraph.size() - 1)));
        m_currentDSselected = series.rows.chosen;
    } else if (same(chosen, App_Locales::kLabelRemoveDataSeries())) {
        // The last series is never removed: the row is offered for two or more.
        if (m_report.ArrGraph.size() < 2 || m_currentDSselected < 0
            || m_currentDSselected >= m_report.ArrGraph.size())
            return;
        m_report.ArrGraph.removeAt(m_currentDSselected);
        m_currentDSselected = std::max(m_currentDSselected - 1, 0);
        UpdateDataSeriesPopupMenu(paletteRowLabel(m_currentDSselected));
    } else {
        m_currentDSselected = series.rows.chosen;
    }
    UpdateDataSeriesSettings();
}

void GraphCustomise::UpdateDataSeriesSettings()
{
    reportFailures(QStringLiteral("UpdateDataSeriesSettings Method in GraphCustomise"), 1, [&] {
        // Each step reads the series afresh: the handlers of the steps before
        // may have written into it.
        const auto s = [this]() -> const GraphSettings * {
            return shownSeries();
        };
        if (!s())
            return;
        if (s()->GraphType == kMinus1)
            selectRow(Popup::GraphType, 0);
        else
            selectItem(Popup::GraphType, GraphTypes::GetGraphTypes_Translate(s()->GraphType, true),
                       1, 0);

        if (s()->Group == kMinus1)
            selectRow(Popup::Group, 0);
        else if (s()->Group == QStringLiteral("Totals"))
            selectRow(Popup::Group, 1);
        else
            selectItem(Popup::Group, s()->Group, 2, 0);

        if (!s())
            return;
        // A whole kind reshapes the month popup from what it showed before,
        // which is not this series' month: the month is taken from before.
        const QString month = s()->Month;
        if (s()->Payment == kMinus2) {
            const QString category = s()->Category;
            const QStringList codes = {kMinus1,
                                       QString(),
                                       QStringLiteral("-3"),
                                       QStringLiteral("-4"),
                                       QStringLiteral("-5"),
                                       QStringLiteral("-6")};
            const qsizetype row = category.isEmpty() ? -1 : codes.indexOf(category);
            if (row >= 0)
                selectRow(Popup::CatPay, int(row));
            else
                selectItem(Popup::CatPay, m_doc.TranslateReverse_Cat(category), 2, 0);
        } else if (s()->Payment == kMinus1) {
            selectRow(Popup::CatPay, 1);
        } else if (s()->Payment.isEmpty()) {
            selectRow(Popup::CatPay, 6);
        } else {
            selectItem(Popup::CatPay, s()->Payment, 2, 0);
        }

        if (!s())
            return;
        if (s()->Year == kMinus1)
            selectRow(Popup::Year, 0);
        else if (s()->Year == kMinus2)
            selectRow(Popup::Year, 1);
        else
            selectItem(Popup::Year,
                       FinancialYears::shownLabel(s()->Year, FinYearMenu::startMonthOf(m_doc)), 2,
                       0);

        if (!s())
            return;
        const QString shownMonth = popup(Popup::Month).enabled ? month : s()->Month;
        if (shownMonth == kMinus1)
            selectRow(Popup::Month, 0);
        else if (shownMonth == kMinus2)
            selectRow(Popup::Month, 1);
        else
            selectItem(Popup::Month, shownMonth, 2, 0);

        if (!s())
            return;
        WellState &colour = wellRef(Well::SeriesColour);
        if (same(s()->GraphType, QStringLiteral("Pie"))) {
            colour.enabled = false;
            return;
        }
        colour.enabled = true;
        colour.colour =
            s()->GraphColor ? *s()->GraphColor : m_report.seriesColour(m_currentDSselected);
    });
}

void GraphCustomise::PopulateCatPayMenu()
{
    // The popup's own handler stays out of the refill, also when it fails.
    struct Quiet
    {
        bool &flag;
        explicit Quiet(bool &f) : flag(f) { flag = true; }
        ~Quiet() { flag = false; }
    };
    const Quiet quiet(m_dontUpdate);
    reportFailures(QStringLiteral("PopulateCatPayMenu Method in GraphCustomise"), 1, [&] {
        GraphPopup &catPay = popupRef(Popup::CatPay);
        catPay.DeleteAllRows();
        for (const QString &label : Labels_AllCatPay())
            catPay.AddRow(label);
        catPay.AddSeparator();
        const QString group = popup(Popup::Group).text();
        GraphReportsClass::buildCategoryRows(m_doc, catPay, group, true);
        if (!same(group, App_Locales::kLabelAllGroups()))
            catPay.AddSeparator();
        m_paymentStart = catPay.count();
        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        for (const QString &payment :
             FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Payments"), db, {}, {}, {}))
            catPay.AddRow(payment);
    });
}

void GraphCustomise::GraphData_CatPayPopup_Change()
{
    if (m_dontUpdate)
        return;
    GraphSettings *s = shownSeries();
    if (!s)
        return;
    const GraphPopup &catPay = popup(Popup::CatPay);
    const QString chosen = catPay.text();
    // Category and Payment of the seven label rows, in their order.
    static const std::array<std::pair<const char *, const char *>, 7> codes = {{
        {"-1", "-2"},
        {"-2", "-1"},
        {"-3", "-2"},
        {"-4", "-2"},
        {"-5", "-2"},
        {"-6", "-2"},
        {"-2", ""},
    }};
    const QStringList labels = Labels_AllCatPay();
    const auto label = std::find_if(labels.cbegin(), labels.cend(),
                                    [&chosen](const QString &l) { return same(l, chosen); });
    bool wholeKind = false;
    if (label != labels.cend()) {
        const auto [category, payment] = codes.at(std::size_t(label - labels.cbegin()));
        s->Category = QString::fromLatin1(category);
        s->Payment = QString::fromLatin1(payment);
        wholeKind = label - labels.cbegin() >= 2;
    } else if (catPay.rows.chosen < m_paymentStart) {
        s->Category = chosen;
        s->Payment = kMinus2;
    } else {
        s->Payment = chosen;
        s->Category = kMinus2;
    }

    if (!wholeKind) {
        fillMonthPopup(true);
        selectItem(Popup::Month, App_Locales::kLabelAllMonths(), 0, 1);
        popupRef(Popup::Month).enabled = false;
    } else {
        const QString remembered = popup(Popup::Month).text();
        fillMonthPopup(false);
        selectItem(Popup::Month,
                   same(remembered, App_Locales::kLabelAllMonths()) ? App_Locales::kLabelAny()
                                                                    : remembered,
                   0, 0);
        popupRef(Popup::Month).enabled = true;
    }
}

void GraphCustomise::fillMonthPopup(bool allMonthsRow)
{
    QStringList top = {App_Locales::kLabelAny()};
    if (allMonthsRow)
        top.append(App_Locales::kLabelAllMonths());
    popupRef(Popup::Month).Populate(m_doc.MonthList.mid(1), top, QString());
}

void GraphCustomise::backgroundKindChanged(Popup which)
{
    const bool legend = which == Popup::LegendBackgroundType;
    QList<QColor> &colours = legend ? m_report.LegendBackgroundColor : m_report.BackgroundColor;
    WellState &first = wellRef(legend ? Well::LegendBackground1 : Well::Background1);
    WellState &second = wellRef(legend ? Well::LegendBackground2 : Well::Background2);
    const int kind = std::clamp(popup(which).rows.chosen, int(NoColor), int(Gradient));
    first.enabled = kind >= SingleColor;
    second.enabled = kind == Gradient;
    resizeColours(colours, kind);
}

void GraphCustomise::legendShowBindings()
{
    const bool on = check(Check::LegendShow).ticked;
    popupRef(Popup::LegendLocation).enabled = on;
    m_labelsEnabled[14] = on;
    checkRef(Check::LegendShowBorder).enabled = on;
    m_labelsEnabled[13] = on;
    wellRef(Well::LegendBorder).enabled = on;
    m_labelsEnabled[15] = on;
    popupRef(Popup::LegendBackgroundType).enabled = on;
    // The legend background wells only where their element exists.
    wellRef(Well::LegendBackground1).enabled = on && !m_report.LegendBackgroundColor.isEmpty();
    wellRef(Well::LegendBackground2).enabled = on && m_report.LegendBackgroundColor.size() >= 2;
}

void GraphCustomise::legendBorderBindings()
{
    const bool on = check(Check::LegendShowBorder).ticked;
    m_labelsEnabled[13] = on;
    wellRef(Well::LegendBorder).enabled = on;
}

void GraphCustomise::gridlinesChanged()
{
    const bool any = check(Check::GridlineX).ticked || check(Check::GridlineY).ticked;
    wellRef(Well::Gridline).enabled = any;
    m_labelsEnabled[22] = any;
}

void GraphCustomise::StyleRuntoDialog(const StyleRun &shown)
{
    // The controls' handlers write into the style shown: work from a copy.
    const StyleRun run = shown;
    reportFailures(QStringLiteral("StyleRuntoDialog Method in GraphCustomise"), 1, [&] {
        setCheckValue(Check::Bold, run.Bold);
        setCheckValue(Check::Italic, run.Italic);
        setCheckValue(Check::Underline, run.Underline);
        const QString size = QString::number(run.Size);
        GraphPopup &sizes = popupRef(Popup::FontSize);
        const int row = sizeFieldShown() ? -1 : int(sizes.rows.rows.indexOf(size));
        sizes.rows.chosen = row;
        setFieldText(Field::FontSize, size);
        for (qsizetype i = 1; i < m_fonts.size(); ++i) {
            if (same(m_fonts.at(i), run.Font))
                selectRow(Popup::Font, int(i - 1));
        }
        wellRef(Well::FontText).colour = run.TextColor;
    });
}

// ---- OK and Cancel ----

QString GraphCustomise::validationText() const
{
    QString explanation;
    if (m_validateReportName) {
        for (qsizetype i = 0; i < m_doc.ArrGraphReports.size(); ++i) {
            if (i != m_editedIndex && same(m_doc.ArrGraphReports.at(i).Name, m_report.Name))
                explanation = App_Locales::kDialogValidationFailedText1();
        }
    }
    const QList<GraphSettings> &series = m_report.ArrGraph;
    if (series.size() >= 2) {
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
    m_closed = true;
    m_accepted = false;
}
