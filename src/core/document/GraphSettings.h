#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <utility>

// One data series of a graph report: how it is drawn and which figures of the
// yearly summary it plots. Every field but the colour holds a fixed value (a
// chart type's internal name, a month, a financial year, a group, category or
// payment name) or a selector code: "-1" takes the value from the graph tab's
// popup; "-2" is all months (Month), compare years (Year), no category
// (Category, a payment series) or no payment (Payment, a category series);
// "-3" to "-6" in Category are every expense, income, bank-account category
// and every total line. An empty Payment beside Category "-2" is every
// payment; an empty Group names no group. The "Totals" label in Group is all
// groups together. GraphColor empty: the series takes a palette colour.
struct GraphSettings
{
    GraphSettings() = default;
    // The arguments in the program's order: type and colour, month and year,
    // then group, category and payment.
    GraphSettings(QString graphType, std::optional<QColor> graphColor, QString month, QString year,
                  QString group, QString category, QString payment)
        : GraphColor(std::move(graphColor)), GraphType(std::move(graphType)),
          Group(std::move(group)), Category(std::move(category)), Payment(std::move(payment)),
          Month(std::move(month)), Year(std::move(year))
    {
    }

    std::optional<QColor> GraphColor;
    QString GraphType;
    QString Group;
    QString Category;
    QString Payment;
    QString Month;
    QString Year;

    bool operator==(const GraphSettings &) const = default;
};
