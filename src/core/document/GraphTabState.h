#pragma once

#include "core/document/FileVersion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class GraphReports;

// The graph tab's state as a document file keeps it (the GRAPH_SETTINGS
// line): the selected report list row's text, the splitter's position, the
// month, group, category-or-payment and type popups' rows and the year
// popup's text.
struct GraphTabState
{
    QString report;
    int splitter = 0;
    int month = -1;
    QString year;
    int group = 0;
    int catPay = 0;
    int type = 0;

    // The line's fields (key first, as the reader splits them) as a file of
    // that version means them; nullopt when the tab is not to be restored:
    // files before 1.5, or fewer than eight fields. Up to 1.7.1 the report is
    // named by its index in reports; an index outside them is taken as a name.
    static std::optional<GraphTabState> fromFields(const QStringList &fields,
                                                   const FileVersion &version,
                                                   const QList<GraphReports> &reports);
    // The fields as the reader gives them back for the written line: key
    // first, an empty field last.
    QStringList toFields() const;

    bool operator==(const GraphTabState &) const = default;
};
