#pragma once

#include "core/graphs/customise/GraphCustomise.h"

struct GraphSettings;

// The General page of the Customise Graph dialog: the report's name and its
// data series. The series popup chooses the series shown (CurrentDSselected),
// adds one or removes the one shown; the type, group, category and payment,
// year and month popups and the colour well edit the series shown. Not loaded
// when the document's default look is edited.
class GraphCustomiseSeries
{
public:
    explicit GraphCustomiseSeries(GraphCustomise &dialog) : m_dialog(dialog) { }

    void load();
    // A popup of this page changed: DataSeries, GraphType, Group, CatPay,
    // Year or Month.
    void popupChanged(GraphCustomise::Popup which);
    void nameChanged();
    void colourPicked(const QColor &colour);

private:
    using Popup = GraphCustomise::Popup;

    // A popup row as the series stores it: "Any" as -1, the popup's second
    // fixed row as secondCode, a name as itself.
    static QString seriesCode(const QString &chosen, const QString &secondRow,
                              const QString &secondCode);
    // The series shown, or null (defaults edited, or no series).
    GraphSettings *shownSeries();
    void UpdateDataSeriesPopupMenu(const QString &label);
    void UpdateDataSeriesSettings();
    void GraphData_DataSeriesPopup_Change();
    void PopulateCatPayMenu();
    void GraphData_CatPayPopup_Change();
    void fillMonthPopup(bool allMonthsRow);

    GraphCustomise &m_dialog;
};
