/*
 * Translates the graph tab's state between the split fields of its line and the struct. Both
 * directions work by position, so a field moved in toFields must move in fromFields too.
 */
#include "core/document/GraphTabState.h"

#include "core/document/GraphReports.h"
#include "core/document/NumberText.h"

std::optional<GraphTabState> GraphTabState::fromFields(const QStringList &fields,
                                                       const FileVersion &version,
                                                       const QList<GraphReports> &reports)
{
    // The size test makes fields 1 to 7 below valid to read.
    if (version.isBelow(1, 5) || fields.size() < 8)
        return std::nullopt;
    const auto whole = [&fields](qsizetype i) {
        return NumberText::toWhole(fields.at(i));
    };
    GraphTabState state;
    state.report = fields.at(1);
    // Files up to 1.7.1 named the report by its place in the list.
    if (version.isBelow(1, 7) || (version.is(1, 7) && version.lastDigit <= 1)) {
        // A text without a number reads as 0 and so picks the first report. The list must already
        // hold the file's reports when this runs.
        const int index = whole(1);
        if (index > -1 && index < reports.size())
            state.report = reports.at(index).Name;
    }
    state.splitter = whole(2);
    state.month = whole(3);
    state.year = fields.at(4);
    state.group = whole(5);
    state.catPay = whole(6);
    state.type = whole(7);
    return state;
}

QStringList GraphTabState::toFields() const
{
    return {QStringLiteral("GRAPH_SETTINGS"),
            report,
            QString::number(splitter),
            QString::number(month),
            year,
            QString::number(group),
            QString::number(catPay),
            QString::number(type),
            QString()};
}
