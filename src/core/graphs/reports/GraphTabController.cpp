/*
 * Turns the report chosen in the list and the rows chosen in the filter popups into the series,
 * axis labels and title of the chart. A list selection first settles the popups from the report's
 * first series and then draws; a popup choice goes straight to drawing, except that a group choice
 * refills the category popup first. Drawing reads the popups back, so they must be settled before
 * it runs. Two flags keep code-made popup changes from drawing: DontUpdate for the controller's
 * own popups, and the document's YearChangeAllowed for the year popup. Failures are caught at the
 * operations' edges by reportFailures, under the operation's name.
 */
#include "core/graphs/reports/GraphTabController.h"
#include "core/document/GraphTabState.h"

#include "core/base/FinancialYears.h"
#include "core/document/Document.h"
#include "core/document/FinYearMenu.h"
#include "core/document/WorkingQueries.h"
#include "core/graphs/drawing/GraphChart.h"
#include "core/graphs/reports/ChartLook.h"
#include "core/graphs/reports/GraphSummary.h"
#include "core/graphs/reports/GraphTypes.h"
#include "core/graphs/reports/Undo_GraphReports.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/KXGraphClass_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"

#include <QLocale>

#include <stdexcept>

namespace {

// These two are untranslated keys for the queries and the summary. The translated "All Groups"
// label has to be turned into kTotals before it is used as a group.
const QString kTotals = QStringLiteral("Totals");
const QString kPayment = QStringLiteral("Payment");

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString labelText(const QString &label)
{
    return label + u':';
}

} // namespace

GraphTabController::GraphTabController(Document &doc, GraphChart &chart, QObject *parent)
    : QObject(parent), m_doc(doc), m_chart(chart)
{
    // The list's callbacks are set here, before any row exists, because filling the list relies on
    // them: expanding a folder is what adds its report rows.
    Graph_StaticText3 = labelText(App_Locales::kLabelCategory());
    Graph_ReportList.onExpand = [this](int row) {
        Graph_ReportList_ExpandRow(row);
    };
    Graph_ReportList.onChange = [this] {
        Graph_ReportList_Change();
    };
}

PopupRows &GraphTabController::Graph_YearPopupMenu()
{
    // The rows belong to the document, so entries added or removed through this reference change
    // the document's own popup.
    return m_doc.popups.Graph_YearPopupMenu;
}

const PopupRows &GraphTabController::Graph_YearPopupMenu() const
{
    return m_doc.popups.Graph_YearPopupMenu;
}

const GraphReports &GraphTabController::reportAt(qint64 index) const
{
    // Folder rows carry the tag -1, so a folder handed in here ends in the exception. The check
    // comes before at(), which does no range checking of its own in a release build. The reference
    // returned points into the document's list and must not be kept across a change to that list.
    if (index < 0 || index >= m_doc.ArrGraphReports.size())
        throw std::out_of_range("the report list row names no graph report");
    return m_doc.ArrGraphReports.at(index);
}

int GraphTabController::selectedReportIndex() const
{
    const qint64 index = Graph_ReportList.CellTag(Graph_ReportList.ListIndex());
    // Called for its range check alone; the narrowing to int below relies on it.
    reportAt(index);
    return int(index);
}

std::optional<int> GraphTabController::documentShown()
{
    reportFailures(QStringLiteral("Graph_Init Method"), 1, [&] {
        DontUpdate = true;
        // The type rows do not depend on the document, so they are filled first and under
        // DontUpdate: no report is listed yet that a change could draw.
        Graph_TypePopupMenu.Populate(GraphTypes::GetGraphTypes(), {}, QString());
        Graph_TypePopupMenu.rows.chosen = Graph_TypePopupMenu.count() > 0 ? 0 : -1;
        DontUpdate = false;
    });
    Graph_Init();
    // A document shown afresh has no report chosen yet.
    Graph_ReportList.DeleteAllRows();
    const std::optional<GraphTabState> saved =
        GraphTabState::fromFields(m_doc.Graph_Sett, m_doc.LoadedVersion, m_doc.ArrGraphReports);
    // Without a saved state the empty name makes the refresh fall back on the list's own text. The
    // rows were deleted above so that no report of an earlier document is picked up there.
    if (saved)
        restore(*saved);
    else
        Graph_RefreshReportList(QString());
    emit tabChanged();
    return saved ? std::optional<int>(saved->splitter) : std::nullopt;
}

void GraphTabController::restore(const GraphTabState &state)
{
    // A row the popup does not have (a damaged file) leaves its choice.
    const auto selectRow = [](PopupRows &rows, int row) {
        // -1 is a valid saved value and means no row chosen. With twelve months the accepted rows
        // are -1 to 11; a saved 12 changes nothing.
        if (row >= -1 && row < rows.count())
            rows.chosen = row;
    };
    DontUpdate = true;
    Graph_RefreshReportList(state.report);
    // Selecting the report runs Graph_EnablePopupMenus, which leaves DontUpdate false when it
    // ends, so the flag has to be raised again before the next popup is touched.
    DontUpdate = true;
    selectRow(Graph_MonthPopupMenu.rows, state.month);
    GraphPopup::SelectItem(Graph_YearPopupMenu(), state.year, 0, 0);
    selectRow(Graph_GroupPopupMenu.rows, state.group);
    // The fourth popup's rows for that group (or the payments of a payment
    // report) before its row is chosen: a refill with categories alone would
    // lose a payment report's choice.
    Graph_EnablePopupMenus();
    // Raised once more for the same reason: the call above has just cleared it.
    DontUpdate = true;
    selectRow(Graph_CatPayPopupMenu.rows, state.catPay);
    selectRow(Graph_TypePopupMenu.rows, state.type);
    // The second call puts back what the report itself fixes. A saved type row, for instance, is
    // overruled when the series names its own chart type.
    Graph_EnablePopupMenus();
    // Needed although Graph_EnablePopupMenus clears the flag too: with a folder or nothing
    // selected that method returns before touching it, and the popup handlers would stay silent.
    DontUpdate = false;
    Graph_Create();
}

GraphTabState GraphTabController::savedState(int splitterPosition) const
{
    GraphTabState state;
    // The report and the year are saved by their text, the other popups by row number. The row
    // numbers make sense only against the same fill order, which is why restore refills the popups
    // before it applies them.
    state.report = Graph_ReportList.Text();
    state.splitter = splitterPosition;
    state.month = Graph_MonthPopupMenu.rows.chosen;
    state.year = Graph_YearPopupMenu().text();
    state.group = Graph_GroupPopupMenu.rows.chosen;
    state.catPay = Graph_CatPayPopupMenu.rows.chosen;
    state.type = Graph_TypePopupMenu.rows.chosen;
    return state;
}

void GraphTabController::Graph_Init()
{
    reportFailures(QStringLiteral("Graph_Init Method"), 1, [&] {
        ChartLook::prepareChart(m_chart);
        UntitledReportCount = 1;
        PopupRows &years = Graph_YearPopupMenu();
        if (years.chosen == -1) {
            // The year popup's handler looks at this flag and not at DontUpdate, so it is lowered
            // around the preset to keep that from drawing a chart.
            m_doc.popups.YearChangeAllowed = false;
            years.chosen = years.count() > 0 ? 0 : -1;
            m_doc.popups.YearChangeAllowed = true;
        }
        // Entry 0 of MonthList is left out, so popup row 0 is month 1 of the financial year. Code
        // that reads the month adds 1 to the chosen row.
        Graph_MonthPopupMenu.Populate(m_doc.MonthList.mid(1), {}, QString());
    });
}

void GraphTabController::Graph_FollowFinYears()
{
    // The same month by name: its row moves with the financial year's start.
    Graph_MonthPopupMenu.Populate(m_doc.MonthList.mid(1), {}, Graph_MonthPopupMenu.text());
    emit tabChanged();
}

void GraphTabController::Graph_BuildCatMenus(GraphPopup &cat, const QString &groupText,
                                             bool keepRows)
{
    reportFailures(QStringLiteral("Graph_BuildCatMenus Method"), 1, [&] {
        buildCategoryRows(m_doc, cat, groupText, keepRows);
        // The payment branch of Graph_EnablePopupMenus changes this label, so it is set back
        // whenever categories fill the popup again.
        Graph_StaticText3 = labelText(App_Locales::kLabelCategory());
    });
}

void GraphTabController::buildCategoryRows(const Document &doc, GraphPopup &cat,
                                           const QString &groupText, bool keepRows)
{
    // Read before the rows are deleted, since the text comes from the chosen row.
    const QString remembered = cat.text();
    if (!keepRows)
        cat.DeleteAllRows();
    // The queries know the all-groups case by its key "Totals", not by the translated label the
    // popup shows.
    const QString group = same(groupText, App_Locales::kLabelAllGroups()) ? kTotals : groupText;
    const QSqlDatabase db = doc.db ? doc.db->database() : QSqlDatabase();
    const QString types[] = {kTotals, QStringLiteral("Expenses"), QStringLiteral("Income"),
                             QStringLiteral("Accounts")};
    for (const QString &type : types) {
        const QStringList names = WorkingQueries::Generate_GroupCatPayArray(
            QStringLiteral("Categories"), db, group, type, QString());
        for (const QString &name : names) {
            // The tag is the untranslated type. buildChart reads it back as the kind of the chosen
            // category, so it must stay one of the four words above.
            cat.AddRow(name, type);
            // A name found under two types ends on the later one: with "Other" under both Expenses
            // and Income, the Income row is chosen.
            if (!remembered.isEmpty() && same(name, remembered))
                cat.rows.chosen = cat.count() - 1;
        }
        // One Totals row, three Expenses, two Income and two Accounts give 1, 3, separator, 2,
        // separator, 2: the lone Totals row gets no separator, and Accounts ends the list.
        if (names.size() >= 2 && type != types[3])
            cat.AddSeparator();
    }
}

void GraphTabController::Graph_EnablePopupMenus()
{
    // The steps below follow their dependencies: the month and year first, then the group, then
    // the fourth popup, whose categories are queried for the group now shown. Changing that order
    // would list the categories of the previous group.
    const GraphReportList &list = Graph_ReportList;
    if (list.ListCount() == 0 || list.ListIndex() < 0 || list.isFolder(list.ListIndex()))
        return;
    // The popups' handlers stay quiet while the popups are set, and speak
    // again afterwards also when a step fails.
    struct Quiet
    {
        bool &flag;
        explicit Quiet(bool &f) : flag(f) { flag = true; }
        // Sets false whatever the flag was before. A caller that wants quiet beyond this method
        // must set DontUpdate again, or have read it beforehand.
        ~Quiet() { flag = false; }
    };
    reportFailures(QStringLiteral("Graph_EnableMenus Method"), 1, [&] {
        const GraphReports &report = reportAt(list.CellTag(list.ListIndex()));
        if (report.ArrGraph.isEmpty())
            throw std::out_of_range("the graph report has no data series");
        // The first series alone decides the popups. Its fields hold a plain value or a code: "-1"
        // leaves the choice to the popup. "-2" means all twelve months for Month, comparing years
        // for Year, a payment series for Category and no payment for Payment. Category "-3" to
        // "-6" stand for Expenses, Income, Accounts and Totals.
        const GraphSettings s = report.ArrGraph.first();
        const Quiet quiet(DontUpdate);
        const QString compareYears = App_Locales::kLabelCompareYears();
        const QString minus1 = QStringLiteral("-1");
        const QString minus2 = QStringLiteral("-2");

        // A type fixed by the report is still shown in its disabled popup, under its translated
        // name.
        Graph_TypePopupMenu.enabled = s.GraphType == minus1;
        if (!Graph_TypePopupMenu.enabled)
            Graph_TypePopupMenu.SelectItem(GraphTypes::GetGraphTypes_Translate(s.GraphType, true),
                                           0, 0);

        Graph_MonthPopupMenu.enabled = s.Month == minus1;
        if (Graph_MonthPopupMenu.enabled) {
            if (Graph_MonthPopupMenu.rows.chosen < 0 && Graph_MonthPopupMenu.count() > 0)
                Graph_MonthPopupMenu.rows.chosen = 0;
        } else {
            Graph_MonthPopupMenu.SelectItem(s.Month, 0, -1);
        }

        PopupRows &years = Graph_YearPopupMenu();
        yearPopupEnabled = s.Year == minus1 || s.Year == minus2;
        if (s.Year == minus2)
            GraphPopup::SelectItem(years, compareYears, 0, 0);
        else if (s.Year != minus1)
            GraphPopup::SelectItem(
                years, FinancialYears::shownLabel(s.Year, FinYearMenu::startMonthOf(m_doc)), 0, 0);

        // The comparison entry, when present, is the last row with a separator just above it. On
        // an empty popup value(-1) gives an empty string.
        const QString last = years.rows.value(years.count() - 1);
        // Comparing is offered to a report of one series whose month is not picked by the user,
        // and when the popup has more than one row to compare.
        if (!same(last, compareYears) && s.Month != minus1 && years.count() > 1
            && report.ArrGraph.size() == 1) {
            years.rows.append(PopupRows::separator());
            years.rows.append(compareYears);
        } else if (same(last, compareYears) && s.Month == minus1) {
            if (same(years.text(), compareYears)) {
                m_doc.popups.YearChangeAllowed = false;
                // Moves the choice from the comparison entry over the separator to the last year
                // before both rows go. With three years in rows 0 to 2 the entry is row 4, and 4 -
                // 2 = 2.
                years.chosen -= 2;
                m_doc.popups.YearChangeAllowed = true;
            }
            // Two removals, because the entry and its separator were added as a pair.
            years.rows.removeLast();
            years.rows.removeLast();
            if (years.chosen >= years.count())
                years.chosen = -1;
        }

        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        const QStringList groups =
            m_doc.db ? WorkingQueries::listedGroups(*m_doc.db) : QStringList();
        // These reports show the categories of one kind within a group, so "All Groups" is not
        // offered for them. A "-6" report keeps it.
        const bool everyKind = s.Category == QStringLiteral("-3")
            || s.Category == QStringLiteral("-4") || s.Category == QStringLiteral("-5");
        Graph_GroupPopupMenu.Populate(
            groups, everyKind ? QStringList() : QStringList {App_Locales::kLabelAllGroups()},
            Graph_GroupPopupMenu.text());
        if (Graph_GroupPopupMenu.rows.chosen < 0 && Graph_GroupPopupMenu.count() > 0)
            Graph_GroupPopupMenu.rows.chosen = 0;
        Graph_GroupPopupMenu.enabled = s.Group == minus1;
        // An empty group in the series leaves the row chosen above as it is.
        if (!Graph_GroupPopupMenu.enabled && !s.Group.isEmpty())
            Graph_GroupPopupMenu.SelectItem(s.Group, 0, 0);

        if (s.Category != minus2) {
            Graph_CatPayPopupMenu.enabled = s.Category == minus1;
            // The rows are made for the group popup's present text, so any group fixed by the
            // report must already be selected.
            Graph_BuildCatMenus(Graph_CatPayPopupMenu, Graph_GroupPopupMenu.text(), false);
            if (!Graph_CatPayPopupMenu.enabled) {
                Graph_CatPayPopupMenu.SelectItem(s.Category, 0, -1);
            } else if (Graph_CatPayPopupMenu.rows.chosen < 0) {
                // A category chosen by the user is needed to draw anything:
                // the first one is offered.
                for (int row = 0; row < Graph_CatPayPopupMenu.count(); ++row) {
                    // Category rows carry their type as tag; a row without one, such as a
                    // separator, cannot supply the kind that drawing needs and is passed over.
                    if (!Graph_CatPayPopupMenu.tags.value(row).isEmpty()) {
                        Graph_CatPayPopupMenu.rows.chosen = row;
                        break;
                    }
                }
            }
        } else if (s.Payment != minus2) {
            // Payments are listed without a group or type. The group popup is therefore emptied
            // and disabled below, and a later category report chooses its first group again.
            const QStringList payments = WorkingQueries::Generate_GroupCatPayArray(
                QStringLiteral("Payments"), db, {}, {}, {});
            Graph_CatPayPopupMenu.Populate(payments, {}, Graph_CatPayPopupMenu.text());
            Graph_StaticText3 = labelText(App_Locales::kLabelPayment());
            Graph_GroupPopupMenu.enabled = false;
            Graph_GroupPopupMenu.rows.chosen = -1;
            Graph_CatPayPopupMenu.enabled = s.Payment == minus1;
            if (Graph_CatPayPopupMenu.enabled && Graph_CatPayPopupMenu.rows.chosen < 0
                && Graph_CatPayPopupMenu.count() > 0)
                Graph_CatPayPopupMenu.rows.chosen = 0;
        }
    });
    // Sent outside the guarded block, so the window also shows what was set before a step failed.
    emit tabChanged();
}

void GraphTabController::Graph_Create()
{
    // buildChart throws on a tag that names no report; here that becomes a reported failure and
    // the caller carries on.
    reportFailures(QStringLiteral("Graph_Create Method"), 1, [&] { buildChart(); });
}

void GraphTabController::buildChart()
{
    const GraphReportList &list = Graph_ReportList;
    if (list.ListIndex() < 0 || list.isFolder(list.ListIndex())) {
        // Clearing still has to be followed by chartRefreshed, or the window would keep showing
        // the earlier report.
        m_chart.deleteAllDataSeries();
        emit chartRefreshed();
        return;
    }
    const qint64 index = list.CellTag(list.ListIndex());
    if (index <= -1)
        return;
    // Looked up before the chart is cleared, so a tag that names no report leaves the present
    // chart standing.
    const GraphReports &report = reportAt(index);
    m_chart.deleteAllDataSeries();
    ChartModel &m = m_chart.model();

    const QLocale locale;
    // Series and legends name the years as the popups do.
    const QStringList years =
        FinancialYears::shownLabels(m_doc.FinYearList, FinYearMenu::startMonthOf(m_doc));
    const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
    const QString minus1 = QStringLiteral("-1");
    const QString minus2 = QStringLiteral("-2");
    const bool comparing = same(Graph_YearPopupMenu().text(), App_Locales::kLabelCompareYears());
    const QList<QColor> &palette = report.DefaultGraphColors;

    bool built = false; // a series pass found data to show
    QStringList seriesNames;
    // What the last series pass resolved, for the year comparison.
    QString lastType, lastGroup, lastName, lastKind;
    bool lastBuilt = false;
    for (qsizetype i = 0; i < report.ArrGraph.size(); ++i) {
        const GraphSettings &s = report.ArrGraph.at(i);
        // The axis labels and names start anew in every pass: two twelve-month series leave 12
        // labels on the axis, not 24.
        m.Xlabels.Labels.clear();
        seriesNames.clear();
        // The year is an index into the financial years, the popup's row when the user chooses and
        // the stored year's position otherwise.
        int yearIndex = yearPopupEnabled ? Graph_YearPopupMenu().chosen
                                         : FinancialYears::yearIndexOf(m_doc.FinYearList, s.Year);
        // Popup rows count from 0 and months from 1, so row 0 reads month 1 of the financial year,
        // not January.
        const int month = Graph_MonthPopupMenu.rows.chosen + 1;
        const QString type = Graph_TypePopupMenu.enabled
            ? Graph_TypePopupMenu.text()
            : GraphTypes::GetGraphTypes_Translate(s.GraphType, true);
        const QStringList payments =
            WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Payments"), db, {}, {}, {});

        QString group;
        QString kind;
        if (s.Payment == minus1) {
            group = kPayment;
            kind = kPayment;
        } else {
            group = s.Group == minus1 ? Graph_GroupPopupMenu.text() : s.Group;
        }
        // Applies to a group from the popup and to one stored in the report alike; the summary is
        // asked for the key.
        if (same(group, App_Locales::kLabelAllGroups()))
            group = kTotals;
        const bool paymentSeries = s.Category == minus2;
        if (paymentSeries) {
            group = kPayment;
            kind = kPayment;
        } else if (s.Category == QStringLiteral("-3")) {
            kind = QStringLiteral("Expenses");
        } else if (s.Category == QStringLiteral("-4")) {
            kind = QStringLiteral("Income");
        } else if (s.Category == QStringLiteral("-5")) {
            kind = QStringLiteral("Accounts");
        } else if (s.Category == QStringLiteral("-6")) {
            kind = kTotals;
        } else {
            // The chosen row's tag is the type buildCategoryRows gave it. This also serves a
            // category fixed by the report, since Graph_EnablePopupMenus has selected its row in
            // the disabled popup.
            kind = Graph_CatPayPopupMenu.tag();
        }
        // The pass itself draws the first year; the other years follow after the loop, starting at
        // index 1.
        if (comparing)
            yearIndex = 0;

        QStringList categories;
        QString name;
        if (!paymentSeries) {
            categories = WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Categories"), db,
                                                                   group, kind, QString());
            name = Graph_CatPayPopupMenu.enabled ? Graph_CatPayPopupMenu.text()
                                                 : m_doc.TranslateReverse_Cat(s.Category);
        } else {
            name = s.Payment == minus1 ? Graph_CatPayPopupMenu.text() : s.Payment;
        }
        // Kept before the test that may skip the series. lastBuilt tells afterwards whether these
        // values belong to a series that was drawn.
        lastType = type;
        lastGroup = group;
        lastName = name;
        lastKind = kind;
        lastBuilt = false;

        // A series is drawn when what it reads exists: a payment series needs
        // payments, a category series the kind of its category.
        const bool twelveMonths = s.Month == minus2;
        if (paymentSeries ? payments.isEmpty() : kind.isEmpty())
            continue;

        SeriesValues values = std::make_shared<QList<double>>();
        if (twelveMonths) {
            if (comparing)
                seriesNames.append(years.value(0));
            else if (s.Category == minus1)
                seriesNames.append(Graph_CatPayPopupMenu.text());
            else if (!paymentSeries && Graph_GroupPopupMenu.enabled)
                seriesNames.append(m_doc.TranslateReverse_Cat(s.Category));
            else if (!paymentSeries)
                seriesNames.append(s.Group + QStringLiteral("'s ")
                                   + m_doc.TranslateReverse_Cat(s.Category));
            else if (s.Payment == minus1)
                seriesNames.append(Graph_CatPayPopupMenu.text());
            else
                seriesNames.append(s.Payment);
            *values = GraphSummary::yearMonths(db, yearIndex, group, name, kind);
            // k counts in financial-year order, the same order as the totals, and the lookup turns
            // it into a calendar month. With a year starting in April, k = 1 gives 4 and k = 10
            // gives 1.
            for (int k = 1; k <= 12; ++k)
                m.Xlabels.Labels.append(
                    locale.monthName(m_doc.MonthNumLookup.value(k), QLocale::ShortFormat));
        } else {
            QString seriesName = Graph_MonthPopupMenu.text();
            const QString label = years.value(yearIndex);
            if (!label.isEmpty()) {
                const bool firstYear =
                    m_doc.MonthNumLookup.value(1) <= m_doc.MonthNumLookup.value(month);
                // A financial year can span two calendar years, and the label starts with one and
                // ends with the other. Starting in April, month 9 is December: 4 <= 12, so the
                // first four characters are taken. Month 10 is January: 4 <= 1 fails, so the last
                // four are.
                seriesName += u' ' + (firstYear ? label.left(4) : label.right(4));
            }
            seriesNames.append(seriesName);
            const QStringList &rowNames = paymentSeries ? payments : categories;
            const QHash<QString, double> totals =
                GraphSummary::monthByName(db, month, yearIndex, group, kind);
            for (const QString &row : rowNames) {
                // The name list decides the order, since a hash has none, and a name without a
                // stored total adds 0. Values and labels are appended together so that they stay
                // the same length.
                values->append(totals.value(row, 0.0));
                m.Xlabels.Labels.append(row);
            }
        }
        m.Xlabels.Refresh(m_chart.metrics());
        const QColor colour = s.GraphColor ? *s.GraphColor : report.seriesColour(i);
        // A pie names and colours its slices one by one, so it gets the axis labels and the whole
        // palette. Other types get the series name and a single colour.
        if (same(type, KXGraphClass_Locales::kGraphPie()))
            m_chart.addDataSeries(type, values, m.Xlabels.Labels, palette, 2, 6, 3);
        else
            m_chart.addDataSeries(type, values, seriesNames, colour, 2, 6, 3);
        built = true;
        lastBuilt = true;
    }

    // Year 0 is already in the chart from the loop, and one read brings the rest. A year beyond
    // those returned gets twelve zeros: with four years shown and two returned, y = 1 is read
    // while y = 2 and 3 are zeros.
    if (report.ArrGraph.size() == 1 && comparing && lastBuilt) {
        const QList<QList<double>> allYears =
            GraphSummary::allYearMonths(db, lastGroup, lastName, lastKind);
        for (qsizetype y = 1; y < years.size(); ++y) {
            auto values =
                std::make_shared<QList<double>>(allYears.value(y, QList<double>(12, 0.0)));
            m_chart.addDataSeries(lastType, values, {years.at(y)}, report.seriesColour(y), 2, 6, 3);
        }
    }

    if (built)
        ChartLook::applyLook(m_chart, report);
    // The report's own title wins. The automatic one is built from the popups' texts, so it names
    // what they show at this moment.
    m.Title_Main.Text = report.GraphTitleStyle.Text.isEmpty() ? Graph_Create_AutoDesc(int(index))
                                                              : report.GraphTitleStyle.Text;
    emit chartRefreshed();
}

QString GraphTabController::Graph_Create_AutoDesc(int index)
{
    return reportFailures(QStringLiteral("Graph_Create_AutoDesc Method"), 1, QString(), [&] {
        const GraphReports &report = reportAt(index);
        if (report.ArrGraph.isEmpty())
            throw std::out_of_range("the graph report has no data series");
        const GraphSettings &s = report.ArrGraph.first();
        const QString separator = QStringLiteral(" - ");
        const bool comparing =
            same(Graph_YearPopupMenu().text(), App_Locales::kLabelCompareYears());
        QString d;
        // A twelve-month report reads like "Home - Food per month in" followed by the year's
        // label. The group is left out when the payment is the user's choice, and the year while
        // years are compared.
        if (same(s.Month, QStringLiteral("-2"))) {
            if (!same(s.Payment, QStringLiteral("-1")))
                d = Graph_GroupPopupMenu.text() + separator;
            d += Graph_CatPayPopupMenu.text() + QStringLiteral(" per month");
            if (!comparing)
                d += QStringLiteral(" in ") + Graph_YearPopupMenu().text();
            return d;
        }
        if (same(s.Payment, QStringLiteral("-2")))
            d = Graph_GroupPopupMenu.text() + separator;
        const struct
        {
            bool holds;
            QString label;
        } labels[] = {
            {same(s.Category, QStringLiteral("-3")), App_Locales::kLabelMonthlyExpenses()},
            {same(s.Category, QStringLiteral("-4")), App_Locales::kLabelMonthlyIncome()},
            {same(s.Category, QStringLiteral("-5")), App_Locales::kLabelMonthlyBankAccounts()},
            {same(s.Category, QStringLiteral("-6")), App_Locales::kLabelMonthlyTotals()},
            {s.Payment.isEmpty(), App_Locales::kLabelMonthlyPayments()},
        };
        // The first row that holds wins, so the order of the table matters. When none holds, the
        // title goes on with the month alone.
        for (const auto &row : labels) {
            if (row.holds) {
                d += row.label + QStringLiteral(" for ");
                break;
            }
        }
        d += Graph_MonthPopupMenu.text();
        // While years are compared no one year is shown: the month stands alone.
        if (!comparing) {
            // YearSearch is given a calendar month, so the popup row is converted first: in a year
            // starting in April, row 9 is month 10, which is January, 1.
            const int month = m_doc.MonthNumLookup.value(Graph_MonthPopupMenu.rows.chosen + 1);
            d += u' '
                + QString::number(FinYearMenu::YearSearch(m_doc, month, Graph_YearPopupMenu()));
        }
        return d;
    });
}

void GraphTabController::Graph_RefreshReportList(const QString &name)
{
    reportFailures(QStringLiteral("Graph_RefreshReportList Method"), 1, [&] {
        GraphReportList &list = Graph_ReportList;
        // Taken before the rows go, because the list's text is that of its selected row.
        const QString target = !name.isEmpty() ? name : list.Text();
        list.DeleteAllRows();
        const QStringList &labels = App_Locales::GraphReportListLabels();
        list.AddFolder(labels.value(0));
        // Expanding calls back into Graph_RefreshReportItems, which adds the built-in reports at
        // once. The custom folder must be added after that to end up below them.
        list.setExpanded(0, true);
        list.setCellTag(0, -1);
        list.AddFolder(labels.value(1));
        // The folder's row depends on how many reports were added above it: with five built-in
        // reports in rows 1 to 5 it is row 6.
        const int custom = list.ListCount() - 1;
        // The custom folder always shows its reports.
        list.setExpanded(custom, true);
        list.setCellTag(custom, -1);
        Graph_ReportList_SelectItem(target);
        // Row 0 is the built-in folder, so row 1 holds its first report.
        if (list.ListIndex() < 0)
            list.setListIndex(1);
    });
    emit tabChanged();
}

void GraphTabController::Graph_RefreshReportItems(bool builtIn)
{
    reportFailures(QStringLiteral("Graph_RefreshReportItems Method"), 1, [&] {
        for (qsizetype i = 0; i < m_doc.ArrGraphReports.size(); ++i) {
            if (m_doc.ArrGraphReports.at(i).BuiltIn == builtIn) {
                // The tag is the index in the document's whole report list, not the place within
                // the folder. A custom report at index 5 is tagged 5 even as the first row of its
                // folder.
                Graph_ReportList.setCellTag(
                    Graph_ReportList.AddRow(m_doc.ArrGraphReports.at(i).Name), i);
            }
        }
    });
}

void GraphTabController::Graph_ReportList_SelectItem(const QString &name)
{
    reportFailures(QStringLiteral("Graph_ReportList_SelectItem Method"), 1, [&] {
        // Of several report rows with the name the last ends selected; a
        // folder is never a report, whatever a report is called.
        int found = -1;
        for (int i = 0; i < Graph_ReportList.ListCount(); ++i) {
            if (!Graph_ReportList.isFolder(i) && same(Graph_ReportList.List(i), name))
                found = i;
        }
        if (found >= 0)
            Graph_ReportList.setListIndex(found);
    });
}

void GraphTabController::refreshCustomFolder()
{
    GraphReportList &list = Graph_ReportList;
    int custom = -1;
    // Row 0 is the built-in folder, so the next folder found is the custom one. Both must already
    // be in the list.
    for (int row = 1; row < list.ListCount(); ++row) {
        if (list.isFolder(row)) {
            custom = row;
            break;
        }
    }
    list.setExpanded(custom, false);
    list.setExpanded(custom, true);
    emit tabChanged();
}

bool GraphTabController::removeButtonEnabled() const
{
    const GraphReportList &list = Graph_ReportList;
    if (list.ListIndex() < 0 || list.isFolder(list.ListIndex()))
        return false;
    const qint64 index = list.CellTag(list.ListIndex());
    // Answers false for a tag outside the reports where selectedReportIndex would throw, so it can
    // be asked in any state of the list.
    return index >= 0 && index < m_doc.ArrGraphReports.size()
        && !m_doc.ArrGraphReports.at(index).BuiltIn;
}

void GraphTabController::Graph_ReportList_Change()
{
    reportFailures(QStringLiteral("Change Event in Graph_ReportsList "), 1, [&] {
        // A report chosen while its popups are being restored is drawn once
        // they are, by the restorer.
        const bool restoring = DontUpdate;
        // This call leaves DontUpdate false when it ends, so the flag had to be read before it;
        // read afterwards, a restore would draw with half-set popups.
        Graph_EnablePopupMenus();
        if (!restoring)
            Graph_Create();
    });
    emit tabChanged();
}

void GraphTabController::Graph_ReportList_ExpandRow(int row)
{
    // Row 0 is the built-in folder; any other row that expands is taken as the custom one.
    Graph_RefreshReportItems(row == 0);
}

bool GraphTabController::Graph_Delete()
{
    return reportFailures(QStringLiteral("Graph_Delete Method"), 1, false, [&] {
        m_doc.openUndoGroup(UndoNames::commandName(UndoNames::Command::DeleteGraphReport));
        const int i = selectedReportIndex();
        // Recorded while the report is still in the list, because the undo step is given its
        // contents and its index from there.
        m_doc.recordUndo(std::make_unique<Undo_GraphReports>(Undo_GraphReports::Kind::Delete, i,
                                                             m_doc.ArrGraphReports.at(i),
                                                             m_doc.ArrGraphReports.at(i)));
        m_doc.removeGraphReport(i);
        Graph_ReportList.RemoveRow(Graph_ReportList.ListIndex());
        // Every row below the removed one now shows the report one index
        // lower: the custom rows are tagged afresh, in order.
        QList<qint64> custom;
        // With built-in reports at 0 to 4 and custom ones at 5, 6 and 7, deleting 6 moves the last
        // to 6. This list becomes 5, 6, and the two rows left under the folder are tagged with
        // those.
        for (qsizetype r = 0; r < m_doc.ArrGraphReports.size(); ++r) {
            if (!m_doc.ArrGraphReports.at(r).BuiltIn)
                custom.append(r);
        }
        int folder = -1;
        for (int row = 1; row < Graph_ReportList.ListCount(); ++row) {
            if (Graph_ReportList.isFolder(row)) {
                folder = row;
                break;
            }
        }
        // Relies on the custom rows standing directly below their folder in the order of the
        // document's list, as Graph_RefreshReportItems adds them.
        for (qsizetype k = 0;
             folder >= 0 && k < custom.size() && folder + 1 + k < Graph_ReportList.ListCount(); ++k)
            Graph_ReportList.setCellTag(int(folder + 1 + k), custom.at(k));
        // The report before the deleted one is selected next, by name. For i = 0, value(-1) gives
        // a default report instead of failing.
        Graph_ReportList_SelectItem(m_doc.ArrGraphReports.value(i - 1).Name);
        emit tabChanged();
        return true;
    });
}

void GraphTabController::Graph_MonthPopupMenu_Change()
{
    if (!DontUpdate)
        Graph_Create();
}

void GraphTabController::Graph_YearPopupMenu_Change()
{
    // The popup is the document's, so the document's flag decides here; DontUpdate has no effect
    // on this handler.
    if (m_doc.popups.YearChangeAllowed)
        Graph_Create();
}

void GraphTabController::Graph_GroupPopupMenu_Change()
{
    if (DontUpdate)
        return;
    DontUpdate = true;
    // The fourth popup is refilled before drawing, because buildChart takes the category's name
    // and kind from it.
    Graph_BuildCatMenus(Graph_CatPayPopupMenu, Graph_GroupPopupMenu.text(), false);
    DontUpdate = false;
    emit tabChanged();
    Graph_Create();
}

void GraphTabController::Graph_CatPayPopupMenu_Change()
{
    if (!DontUpdate)
        Graph_Create();
}

void GraphTabController::Graph_TypePopupMenu_Change()
{
    if (!DontUpdate)
        Graph_Create();
}
