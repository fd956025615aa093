#pragma once

#include "core/document/FileVersion.h"
#include "core/document/LoadFindings.h"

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
// the properties are then half filled and must be thrown away. Kept unread in
// UnreadLines as their bytes, their numbers noted: an entry line whose date
// names no calendar date, a GROUP, CAT1 or PAYMENT line, or an entry or
// scheduled-item line, naming a group, category or payment that holds "," or
// ";" (DatabaseLinesReader::canHold; GROUP, CAT1 and PAYMENT lines split
// with the entry lines' quote rules), a graph report line from which no
// report can be read, a line that is not UTF-8 in a UTF-8 file
// (DocumentFileFormat::encodingOf), a line of no known kind (a damaged key),
// and the line a file ends inside (it was cut short), unless that is its
// TAXRATE line; each with the place a save writes it back at (UnreadLine).
// Names the
// entries and scheduled items use that the file does not list are added and
// noted. A GRAPH_REPORTS line adds a custom report; GRAPH_DEFAULTS replaces
// the default look and GRAPH_FONTSTYLES changes its styles, both then giving
// the look to every built-in report. A file with lines of which none could be read
// (another program's file, a picture) is no document: DocumentFileError::notADocument.
class ProgressReport;

class DocumentFileReader
{
public:
    explicit DocumentFileReader(DocumentProperties &doc);

    // The file's blocks (DocumentFileFormat::readBlocks, or the whole file as
    // one), each let go once its lines are read. A progress report given
    // (which may be inactive) shows the lines read out of all of them.
    void read(QList<QByteArray> blocks, ProgressReport *progress = nullptr);

    const FileVersion &version() const { return m_version; }
    // What the user is told of: the lines kept unread and names the file
    // does not list.
    const LoadFindings &findings() const { return m_findings; }
    // The years of yearly summary the file's lines stored.
    int summaryYears() const { return m_summaryYears; }

private:
    DocumentProperties &m_doc;
    FileVersion m_version;
    LoadFindings m_findings;
    int m_summaryYears = 0;
};
