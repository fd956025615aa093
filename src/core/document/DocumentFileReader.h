#pragma once

#include "core/document/FileVersion.h"

#include <QByteArray>
#include <QList>

struct DocumentProperties;

// Reads the lines of a document file into a document's properties and working
// database, which must be freshly set up (InitDocument's state, yearly summary
// emptied). Each line is dispatched on its key, letter case ignored: AUTO
// (text before the first ";"), FB_VERSION, EXP / INC / BANK, the database
// lines, the graph report lines, the view and layout lines; WISH and CAT lines, the header and
// unknown keys are passed over. Entry lines keep the file's order. The key is found before anything
// is copied, and each kind splits only the fields it reads.
//
// A line the load cannot go on from throws DocumentFileError naming the line;
// the properties are then half filled and must be thrown away. An entry line
// whose date names no calendar date is kept unread in UnreadLines and its
// number noted. A GRAPH_REPORTS line adds a custom report; GRAPH_DEFAULTS
// replaces the default look and GRAPH_FONTSTYLES changes its styles, both
// then giving the look to every built-in report; a report line from which no
// report can be read is left out and its number kept. A file with lines of which none could be read
// (another program's file, a picture) is no document: DocumentFileError::notADocument.
class DocumentFileReader
{
public:
    explicit DocumentFileReader(DocumentProperties &doc);

    // The file's blocks (DocumentFileFormat::readBlocks, or the whole file as
    // one), each let go once its lines are read.
    void read(QList<QByteArray> blocks);

    const FileVersion &version() const { return m_version; }
    // Lines (counted from 1) kept unread.
    const QList<qsizetype> &unreadLines() const { return m_unread; }
    // GRAPH_REPORTS and GRAPH_DEFAULTS lines (counted from 1) left out because
    // no report could be read from them.
    const QList<qsizetype> &unreadReportLines() const { return m_unreadReports; }
    // The years of yearly summary the file's lines stored.
    int summaryYears() const { return m_summaryYears; }

private:
    DocumentProperties &m_doc;
    FileVersion m_version;
    QList<qsizetype> m_unread;
    QList<qsizetype> m_unreadReports;
    int m_summaryYears = 0;
};
