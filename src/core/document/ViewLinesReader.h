#pragma once

#include "core/document/FileVersion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct DocumentProperties;
struct GridLayout;

// Reads a document file's view, layout, graph-tab, page-setup and tax lines into
// the document's properties, converting the file's positional texts into the
// typed view state (GridLayout, CurrentPosition); nothing is applied to a
// window here.
//
// Register column widths follow the version: below 1.3 and at 1.3 the older
// layouts; after 1.3 every width the line holds, up to the list's columns. In
// every layout an empty or missing value keeps the width the column has. Lines whose values are
// read by position must hold them all (SELECTION_YRSUM 2, SELECTION_AUTO 1, WINDOWSIZE 4,
// OPTIONALITEMS 2, GRIDCOLSORT 4, YRSUMMARYCOL 13, AUTOITEMSCOL 8, and after 1.3 EXPENSESCOL 7,
// INCOMECOL 6, BANKACCOUNTCOL 5), and a fitted-row line may not hold more flags than its grid has
// columns (a register line up to ten, the ones past its columns passed over); read() throws
// std::invalid_argument, with the reason, for such a line.
class ViewLinesReader
{
public:
    explicit ViewLinesReader(DocumentProperties &doc);

    void setVersion(const FileVersion &version) { m_version = version; }
    // True when the key (the line's text before its first ",") is one of these
    // line kinds, letter case ignored; the line has then been read. Any other
    // line is left alone, not even copied.
    bool read(QStringView key, QStringView line);

    // Whether a CURRENTREC line was read.
    bool positionRead() const { return m_positionRead; }
    // The lists (ColumnWidths codes: 0, 1, 2 registers, 4 yearly summary, 5
    // scheduled items) no width line was read for.
    QList<int> widthsUnread() const;

private:
    void readRegisterWidths(GridLayout &grid, const QStringList &fields, int list);

    DocumentProperties &m_doc;
    FileVersion m_version;
    bool m_positionRead = false;
    QList<int> m_widthsRead;
};
