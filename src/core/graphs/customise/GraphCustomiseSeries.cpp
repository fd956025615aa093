/*
 * Links the series popups to the report's list of series. A popup change arrives in popupChanged,
 * which writes a code or name into the series that shownSeries() finds through
 * m_currentDSselected. Choosing another series runs UpdateDataSeriesSettings, which turns the
 * stored codes back into chosen rows. Those selections can run the same handlers again, so the
 * order of the steps matters: the group rebuilds the category and payment popup, and that popup
 * reshapes the month popup.
 */
#include "core/graphs/customise/GraphCustomiseSeries.h"

#include "core/base/FinancialYears.h"
#include "core/document/Document.h"
#include "core/document/FinYearMenu.h"
#include "core/document/WorkingQueries.h"
#include "core/graphs/customise/GraphCustomisePalette.h"
#include "core/graphs/reports/GraphTabController.h"
#include "core/graphs/reports/GraphTypes.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/KXGraphClass_Locales.h"

#include <algorithm>

void GraphCustomiseSeries::load()
{
    GraphCustomise &d = m_dialog;
    const Document &doc = d.m_doc;
    d.popupRef(Popup::GraphType)
        .Populate(GraphTypes::GetGraphTypes(), {App_Locales::kLabelAny()}, QString());
    // Without a document database a default, invalid connection is handed on, so the page can
    // still be loaded.
    const QSqlDatabase db = doc.db ? doc.db->database() : QSqlDatabase();
    d.popupRef(Popup::Group)
        .Populate(
            WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Group"), db, {}, {}, {}),
            {App_Locales::kLabelAny(), App_Locales::kLabelAllGroups()}, QString());
    // Comes after the group popup is filled, because the category rows are built from the group
    // shown there.
    PopulateCatPayMenu();
    // The years as the window's year popups show them.
    d.popupRef(Popup::Year)
        .Populate(FinancialYears::shownLabels(doc.FinYearList, FinYearMenu::startMonthOf(doc)),
                  {App_Locales::kLabelAny(), App_Locales::kLabelCompareYears()}, QString());
    fillMonthPopup(true);
    d.setFieldText(GraphCustomise::Field::ReportName, d.m_report.Name);
    // Stays last: the empty label selects the first series, and showing that series needs the rows
    // of all the other popups in place.
    UpdateDataSeriesPopupMenu(QString());
}

// The pointer leads into the report's list. Adding or removing a series can move the elements, so
// fetch it again after either and don't keep it.
GraphSettings *GraphCustomiseSeries::shownSeries()
{
    GraphCustomise &d = m_dialog;
    if (d.m_editingDefaults || d.m_currentDSselected < 0
        || d.m_currentDSselected >= d.m_report.ArrGraph.size())
        return nullptr;
    return &d.m_report.ArrGraph[d.m_currentDSselected];
}

void GraphCustomiseSeries::popupChanged(Popup which)
{
    GraphCustomise &d = m_dialog;
    const QString chosen = d.popup(which).text();
    GraphSettings *s = shownSeries();
    switch (which) {
    case Popup::DataSeries:
        GraphData_DataSeriesPopup_Change();
        break;
    case Popup::GraphType:
        // The popup shows translated names, while the series stores the untranslated type; the
        // false argument asks for that direction, and UpdateDataSeriesSettings passes true for the
        // way back.
        if (s)
            s->GraphType = GraphCustomise::same(chosen, App_Locales::kLabelAny())
                ? GraphCustomise::kMinus1
                : GraphTypes::GetGraphTypes_Translate(chosen, false);
        // The well follows the row chosen even when there is no series to write to.
        d.wellRef(GraphCustomise::Well::SeriesColour).enabled =
            !GraphCustomise::same(chosen, KXGraphClass_Locales::kGraphPie());
        break;
    case Popup::Group:
        if (s)
            s->Group = seriesCode(chosen, App_Locales::kLabelAllGroups(), QStringLiteral("Totals"));
        // The categories offered depend on the group, so they are rebuilt at once.
        PopulateCatPayMenu();
        break;
    case Popup::CatPay:
        GraphData_CatPayPopup_Change();
        break;
    case Popup::Year:
        if (s)
            s->Year =
                seriesCode(chosen, App_Locales::kLabelCompareYears(), GraphCustomise::kMinus2);
        break;
    case Popup::Month:
        if (s)
            s->Month = seriesCode(chosen, App_Locales::kLabelAllMonths(), GraphCustomise::kMinus2);
        break;
    default:
        break;
    }
}

// For the group popup the second row is stored as "Totals", for years and months as kMinus2; a
// group name passes through unchanged.
QString GraphCustomiseSeries::seriesCode(const QString &chosen, const QString &secondRow,
                                         const QString &secondCode)
{
    return GraphCustomise::same(chosen, App_Locales::kLabelAny()) ? GraphCustomise::kMinus1
        : GraphCustomise::same(chosen, secondRow)                 ? secondCode
                                                                  : chosen;
}

void GraphCustomiseSeries::nameChanged()
{
    GraphCustomise &d = m_dialog;
    d.m_report.Name = d.text(GraphCustomise::Field::ReportName);
    // Raised on each change, without comparing the new name with the old.
    d.m_validateReportName = true;
}

void GraphCustomiseSeries::colourPicked(const QColor &colour)
{
    // From now on the series has a colour of its own, which UpdateDataSeriesSettings shows in
    // place of the report's seriesColour.
    if (GraphSettings *s = shownSeries())
        s->GraphColor = colour;
}

// Rebuilds the popup with the series first, so that a row number is also the index in ArrGraph;
// the separator and the commands must stay below them. The label names the series to choose, and
// an empty one stands for the first.
void GraphCustomiseSeries::UpdateDataSeriesPopupMenu(const QString &label)
{
    GraphCustomise &d = m_dialog;
    reportFailures(QStringLiteral("UpdateDataSeries Method in GraphCustomise"), 1, [&] {
        d.popupRef(Popup::DataSeries).DeleteAllRows();
        for (qsizetype i = 0; i < d.m_report.ArrGraph.size(); ++i) {
            const QString row = GraphCustomisePalette::rowLabel(int(i));
            d.popupRef(Popup::DataSeries).AddRow(row);
            if (GraphCustomise::same(row, label))
                d.selectRow(Popup::DataSeries, int(i));
        }
        if (label.isEmpty() && !d.m_report.ArrGraph.isEmpty())
            d.selectRow(Popup::DataSeries, 0);
        GraphPopup &series = d.popupRef(Popup::DataSeries);
        series.AddSeparator();
        series.AddRow(App_Locales::kLabelNewDataSeries());
        // Removal is offered from two series on, so a report with one series keeps it.
        if (d.m_report.ArrGraph.size() >= 2)
            series.AddRow(App_Locales::kLabelRemoveDataSeries());
    });
}

// The last rows of this popup are commands, not series. They are told apart by their text, carried
// out, and followed by a refill that puts the popup back on a real series.
void GraphCustomiseSeries::GraphData_DataSeriesPopup_Change()
{
    GraphCustomise &d = m_dialog;
    const GraphPopup &series = d.popup(Popup::DataSeries);
    const QString chosen = series.text();
    if (chosen.isEmpty())
        return;
    QList<GraphSettings> &all = d.m_report.ArrGraph;
    int &current = d.m_currentDSselected;
    if (GraphCustomise::same(chosen, App_Locales::kLabelNewDataSeries())) {
        // The new series has no colour of its own, so the well shows the report's colour for its
        // position.
        all.append(GraphSettings(GraphCustomise::kMinus1, std::nullopt, GraphCustomise::kMinus1,
                                 GraphCustomise::kMinus1, GraphCustomise::kMinus1,
                                 GraphCustomise::kMinus1, GraphCustomise::kMinus2));
        UpdateDataSeriesPopupMenu(GraphCustomisePalette::rowLabel(int(all.size() - 1)));
        // The refill has moved the choice, and series refers to the live popup. With two series
        // before, the new one is "Data Series 3", so row 2 becomes current.
        current = series.rows.chosen;
    } else if (GraphCustomise::same(chosen, App_Locales::kLabelRemoveDataSeries())) {
        // The last series is never removed: the row is offered for two or more.
        if (all.size() < 2 || current < 0 || current >= all.size())
            return;
        all.removeAt(current);
        // Set before the refill, which needs the new index for its label. Removing index 2 of
        // three moves to index 1, "Data Series 2"; removing index 0 stays at 0, where the next
        // series has moved up.
        current = std::max(current - 1, 0);
        UpdateDataSeriesPopupMenu(GraphCustomisePalette::rowLabel(current));
    } else {
        current = series.rows.chosen;
    }
    UpdateDataSeriesSettings();
}

// Shows the current series in the popups from top to bottom. Group comes before category and
// payment, and those before month, since each handler can rebuild the popup that follows; in
// another order a choice already made would be lost.
void GraphCustomiseSeries::UpdateDataSeriesSettings()
{
    GraphCustomise &d = m_dialog;
    reportFailures(QStringLiteral("UpdateDataSeriesSettings Method in GraphCustomise"), 1, [&] {
        // Each step reads the series afresh: the handlers of the steps before
        // may have written into it.
        const auto s = [this]() -> const GraphSettings * {
            return shownSeries();
        };
        const QString &kMinus1 = GraphCustomise::kMinus1;
        const QString &kMinus2 = GraphCustomise::kMinus2;
        if (!s())
            return;
        if (s()->GraphType == kMinus1)
            d.selectRow(Popup::GraphType, 0);
        else
            d.selectItem(Popup::GraphType,
                         GraphTypes::GetGraphTypes_Translate(s()->GraphType, true), 1, 0);

        if (s()->Group == kMinus1)
            d.selectRow(Popup::Group, 0);
        else if (s()->Group == QStringLiteral("Totals"))
            d.selectRow(Popup::Group, 1);
        else
            d.selectItem(Popup::Group, s()->Group, 2, 0);

        if (!s())
            return;
        // A whole kind reshapes the month popup from what it showed before,
        // which is not this series' month: the month is taken from before.
        const QString month = s()->Month;
        // kMinus2 in Payment means that Category holds the choice. The list of codes mirrors the
        // popup's first rows, so a code's position is its row: "-4" is at 3 and selects row 3. Row
        // 1 has only an empty placeholder, because that choice is stored with Payment as kMinus1
        // and handled below.
        if (s()->Payment == kMinus2) {
            const QString category = s()->Category;
            const QStringList codes = {kMinus1,
                                       QString(),
                                       QStringLiteral("-3"),
                                       QStringLiteral("-4"),
                                       QStringLiteral("-5"),
                                       QStringLiteral("-6")};
            // An empty category would match the placeholder at row 1, so it is kept out of the
            // search.
            const qsizetype row = category.isEmpty() ? -1 : codes.indexOf(category);
            if (row >= 0)
                d.selectRow(Popup::CatPay, int(row));
            else
                d.selectItem(Popup::CatPay, d.m_doc.TranslateReverse_Cat(category), 2, 0);
        } else if (s()->Payment == kMinus1) {
            d.selectRow(Popup::CatPay, 1);
        } else if (s()->Payment.isEmpty()) {
            // An empty Payment is the code of the seventh label, as written by
            // GraphData_CatPayPopup_Change.
            d.selectRow(Popup::CatPay, 6);
        } else {
            d.selectItem(Popup::CatPay, s()->Payment, 2, 0);
        }

        if (!s())
            return;
        if (s()->Year == kMinus1)
            d.selectRow(Popup::Year, 0);
        else if (s()->Year == kMinus2)
            d.selectRow(Popup::Year, 1);
        else
            d.selectItem(Popup::Year,
                         FinancialYears::shownLabel(s()->Year, FinYearMenu::startMonthOf(d.m_doc)),
                         2, 0);

        if (!s())
            return;
        // The category handler leaves the popup enabled only for a whole kind, and then the month
        // saved above is chosen again. Otherwise it has set the popup to all months and disabled
        // it, so the series is read afresh.
        const QString shownMonth = d.popup(Popup::Month).enabled ? month : s()->Month;
        if (shownMonth == kMinus1)
            d.selectRow(Popup::Month, 0);
        else if (shownMonth == kMinus2)
            d.selectRow(Popup::Month, 1);
        else
            d.selectItem(Popup::Month, shownMonth, 2, 0);

        if (!s())
            return;
        GraphCustomise::WellState &colour = d.wellRef(GraphCustomise::Well::SeriesColour);
        // This tests the stored type, not the translated label that popupChanged compares. A pie
        // leaves the well's colour as it was and only disables it.
        if (GraphCustomise::same(s()->GraphType, QStringLiteral("Pie"))) {
            colour.enabled = false;
            return;
        }
        colour.enabled = true;
        colour.colour =
            s()->GraphColor ? *s()->GraphColor : d.m_report.seriesColour(d.m_currentDSselected);
    });
}

void GraphCustomiseSeries::PopulateCatPayMenu()
{
    GraphCustomise &d = m_dialog;
    // The popup's own handler stays out of the refill, also when it fails.
    struct Quiet
    {
        bool &flag;
        explicit Quiet(bool &f) : flag(f) { flag = true; }
        ~Quiet() { flag = false; }
    };
    // Declared outside the guarded call so that it lasts for the whole refill. Its end clears the
    // flag instead of restoring it, so two of them must not be nested.
    const Quiet quiet(d.m_dontUpdate);
    reportFailures(QStringLiteral("PopulateCatPayMenu Method in GraphCustomise"), 1, [&] {
        GraphPopup &catPay = d.popupRef(Popup::CatPay);
        catPay.DeleteAllRows();
        for (const QString &label : GraphCustomise::Labels_AllCatPay())
            catPay.AddRow(label);
        catPay.AddSeparator();
        const QString group = d.popup(Popup::Group).text();
        GraphTabController::buildCategoryRows(d.m_doc, catPay, group, true);
        if (!GraphCustomise::same(group, App_Locales::kLabelAllGroups()))
            catPay.AddSeparator();
        // Marks where payments begin; it is taken after the last separator and before the first
        // payment. With a value of 12, a chosen row 10 is stored as a category and row 12 as a
        // payment. Rows added above must come before this line.
        d.m_paymentStart = catPay.count();
        const QSqlDatabase db = d.m_doc.db ? d.m_doc.db->database() : QSqlDatabase();
        for (const QString &payment :
             WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Payments"), db, {}, {}, {}))
            catPay.AddRow(payment);
    });
}

// Stores the chosen row as a pair in which Category and Payment together tell the kind of choice.
// The fixed labels are looked up first, then the row's position against m_paymentStart decides
// between a category and a payment. The month popup is adapted last.
void GraphCustomiseSeries::GraphData_CatPayPopup_Change()
{
    GraphCustomise &d = m_dialog;
    if (d.m_dontUpdate)
        return;
    GraphSettings *s = shownSeries();
    if (!s)
        return;
    const GraphPopup &catPay = d.popup(Popup::CatPay);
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
    const QStringList labels = GraphCustomise::Labels_AllCatPay();
    const auto label = std::find_if(labels.cbegin(), labels.cend(), [&chosen](const QString &l) {
        return GraphCustomise::same(l, chosen);
    });
    bool wholeKind = false;
    if (label != labels.cend()) {
        // The label's position picks the pair, so the table and Labels_AllCatPay must keep the
        // same order. A label beyond the seventh would make at() throw.
        const auto [category, payment] = codes.at(std::size_t(label - labels.cbegin()));
        s->Category = QString::fromLatin1(category);
        s->Payment = QString::fromLatin1(payment);
        // Labels 2 to 6 are whole kinds, which may be narrowed to a month. The label at 2 gives
        // "-3" and "-2" and leaves the month popup enabled; the label at 1 does not.
        wholeKind = label - labels.cbegin() >= 2;
    } else if (catPay.rows.chosen < d.m_paymentStart) {
        s->Category = chosen;
        // The unused half gets kMinus2, by which UpdateDataSeriesSettings finds the half that
        // holds the name.
        s->Payment = GraphCustomise::kMinus2;
    } else {
        s->Payment = chosen;
        s->Category = GraphCustomise::kMinus2;
    }

    if (!wholeKind) {
        // The row for all months must be back in the popup before it can be chosen.
        fillMonthPopup(true);
        d.selectItem(Popup::Month, App_Locales::kLabelAllMonths(), 0, 1);
        d.popupRef(Popup::Month).enabled = false;
    } else {
        // Read before the refill replaces the rows. The new rows lack all months, so that choice
        // becomes "Any", while a named month is looked for again.
        const QString remembered = d.popup(Popup::Month).text();
        fillMonthPopup(false);
        d.selectItem(Popup::Month,
                     GraphCustomise::same(remembered, App_Locales::kLabelAllMonths())
                         ? App_Locales::kLabelAny()
                         : remembered,
                     0, 0);
        d.popupRef(Popup::Month).enabled = true;
    }
}

void GraphCustomiseSeries::fillMonthPopup(bool allMonthsRow)
{
    QStringList top = {App_Locales::kLabelAny()};
    if (allMonthsRow)
        top.append(App_Locales::kLabelAllMonths());
    // The first entry of MonthList is left out. An empty list gives just the fixed rows.
    m_dialog.popupRef(Popup::Month).Populate(m_dialog.m_doc.MonthList.mid(1), top, QString());
}
