#include "core/document/DocumentFileReader.h"

#include "core/document/DatabaseLinesReader.h"
#include "core/document/DefaultStyles.h"
#include "core/document/DocumentFileError.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentProperties.h"
#include "core/document/EntryFileLine.h"
#include "core/document/GraphReportText.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/TotalLabels.h"
#include "core/document/ViewLinesReader.h"
#include "core/platform/ProgressReport.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

DocumentFileReader::DocumentFileReader(DocumentProperties &doc) : m_doc(doc) { }

namespace {

bool startsWithKey(QByteArrayView line, QByteArrayView key)
{
    return line.size() > key.size() && line[key.size()] == ','
        && qstrnicmp(line.data(), key.data(), key.size()) == 0;
}

// A GRAPH_REPORTS line appends its report, the GRAPH_DEFAULTS line becomes the
// default look of every built-in report; false when the line holds no report.
bool readGraphReport(DocumentProperties &doc, const QString &line, bool defaults)
{
    auto report = GraphReportText::Graph_StringToGraphReport(line, false);
    if (!report)
        return false;
    if (!defaults) {
        doc.ArrGraphReports.append(std::move(*report));
        return true;
    }
    doc.DefaultGraphReport = std::move(*report);
    for (GraphReports &builtIn : doc.ArrGraphReports) {
        if (builtIn.BuiltIn)
            builtIn.CopySettings(doc.DefaultGraphReport);
    }
    return true;
}

bool canHoldAll(std::initializer_list<QStringView> names)
{
    return std::all_of(names.begin(), names.end(), DatabaseLinesReader::canHold);
}

qsizetype customReportCount(const QList<GraphReports> &reports)
{
    return std::count_if(reports.cbegin(), reports.cend(),
                         [](const GraphReports &report) { return !report.BuiltIn; });
}

} // namespace

void DocumentFileReader::read(QList<QByteArray> blocks, ProgressReport *progress)
{
    if (!m_doc.db || !m_doc.db->isOpen())
        throw DocumentFileError(QStringLiteral("The working database is not open."));
    DocumentFileFormat::LineDecoder decoder(DocumentFileFormat::encodingOf(blocks));

    // Room for every entry at once, and some: the lists hold most of a file.
    qsizetype expenses = 0, income = 0, bank = 0;
    qsizetype lineCount = 0;
    DocumentFileFormat::LineWalker counting(blocks, false);
    for (QByteArrayView line; counting.next(line); ++lineCount) {
        expenses += startsWithKey(line, "EXP");
        income += startsWithKey(line, "INC");
        bank += startsWithKey(line, "BANK");
    }
    // Every line the writer writes ends with a line break. A file that ends
    // inside a line was cut short there (a copy interrupted, a full disk),
    // unless that line is its TAXRATE line, the last the writer writes,
    // after which nothing can be missing.
    const auto lastBlock = std::find_if(blocks.crbegin(), blocks.crend(),
                                        [](const QByteArray &block) { return !block.isEmpty(); });
    const bool endsInsideLine =
        lastBlock != blocks.crend() && !lastBlock->endsWith('\n') && !lastBlock->endsWith('\r');
    m_doc.ArrExpenses.reserve(m_doc.ArrExpenses.size() + expenses);
    m_doc.ArrIncome.reserve(m_doc.ArrIncome.size() + income);
    m_doc.ArrBank.reserve(m_doc.ArrBank.size() + bank);
    // The lists name the same groups and payments.
    for (EntryList *list : {&m_doc.ArrIncome, &m_doc.ArrBank}) {
        if (list->isEmpty())
            list->shareTextsWith(m_doc.ArrExpenses);
    }

    const QSqlDatabase &db = m_doc.db->database();
    SqlSavepoint savepoint(db);
    DatabaseLinesReader database(db);
    ViewLinesReader view(m_doc);

    // Lines read into the document, and lines that hold anything at all.
    qsizetype read = 0;
    qsizetype written = 0;
    // A line of no known kind among the entry lines is written back among
    // them: after the entries of the list the lines before it end in.
    int lastList = 0;
    bool amongEntries = true;
    // The entry list of a list number (0 expenses, 1 income, 2 bank accounts).
    const auto entryList = [this](int number) -> EntryList & {
        return number == 0 ? m_doc.ArrExpenses : number == 1 ? m_doc.ArrIncome : m_doc.ArrBank;
    };
    // Each block is let go once read: the file is not held beside all its entries.
    DocumentFileFormat::LineWalker lines(blocks, true);
    QByteArrayView bytesOfLine;
    // Kept as the bytes the file holds, to be written back at its place.
    const auto keep = [&](UnreadLine line) {
        line.bytes = bytesOfLine.toByteArray();
        m_doc.UnreadLines.append(std::move(line));
    };
    // A line of no known kind, or of a kind without a list, is kept among
    // the entry lines when it stands among them, else after all.
    const auto placeApart = [&] {
        return amongEntries
            ? UnreadLine::at(UnreadLine::entries(lastList), entryList(lastList).size())
            : UnreadLine::at(UnreadLine::Place::AfterAll);
    };
    const auto keepApart = [&](QList<qsizetype> &told, qsizetype n) {
        keep(placeApart());
        told.append(n + 1);
    };
    // A run of lines of no known kind kept at one place is held as one, its
    // lines joined by the line end the save writes after each: it writes the
    // same bytes, and ten million short lines do not cost an allocation each.
    qsizetype unknownRun = -1; // the index in UnreadLines of the run
    const auto keepUnknown = [&](qsizetype n) {
        const UnreadLine place = placeApart();
        m_findings.unknownLines.append(n + 1);
        if (unknownRun >= 0 && unknownRun == m_doc.UnreadLines.size() - 1) {
            UnreadLine &run = m_doc.UnreadLines.last();
            if (run.place == place.place && run.position == place.position) {
                run.bytes += '\n';
                run.bytes += bytesOfLine;
                return;
            }
        }
        keep(place);
        unknownRun = m_doc.UnreadLines.size() - 1;
    };
    // The bar moves on a few hundred times, however many lines there are.
    const int step = int(std::max<qsizetype>(1, lineCount / 256));
    if (progress != nullptr)
        progress->setMaximum(int(std::min<qsizetype>(lineCount, INT_MAX)));
    for (qsizetype n = 0; lines.next(bytesOfLine); ++n) {
        if (progress != nullptr && n < INT_MAX)
            progress->Tick(int(n), step);
        QStringView line = decoder.decode(bytesOfLine);
        if (line.isEmpty())
            continue;
        ++written;
        if (endsInsideLine && n == lineCount - 1) {
            const qsizetype comma = line.indexOf(u',');
            if (line.first(comma < 0 ? line.size() : comma).compare(u"TAXRATE", Qt::CaseInsensitive)
                != 0) {
                keep(UnreadLine::at(UnreadLine::Place::CutShort));
                m_findings.cutLine = n + 1;
                continue;
            }
        }
        // A line that is not UTF-8 is never read: it is kept where its kind
        // is written.
        const bool broken = decoder.damaged();
        QList<qsizetype> &refused = broken ? m_findings.brokenLines : m_findings.refusedNameLines;
        QString unescaped; // only a line that carries a line break is copied
        if (line.contains(QChar(u'\u2028'))) {
            unescaped = DocumentFileFormat::unescapeLineBreaks(line.toString());
            line = unescaped;
        }
        const qsizetype semicolon = line.indexOf(u';');
        if (line.first(semicolon < 0 ? line.size() : semicolon)
                .compare(u"AUTO", Qt::CaseInsensitive)
            == 0) {
            amongEntries = false;
            ScheduledRecord item = ScheduledRecord::fromFileLine(line.toString());
            if (broken || !canHoldAll({item.field(3), item.field(7), item.field(8)})) {
                keep(UnreadLine::at(UnreadLine::Place::ScheduledItems, m_doc.ArrAutoItems.size()));
                refused.append(n + 1);
                continue;
            }
            m_doc.ArrAutoItems.append(std::move(item));
            ++read;
            continue;
        }
        const qsizetype comma = line.indexOf(u',');
        const QStringView key = comma < 0 ? line : line.first(comma);
        const auto is = [key](const char *name) {
            return key.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
        };
        // Entry lines split their own fields, quotes and all.
        if (is("EXP") || is("INC") || is("BANK")) {
            const int number = is("EXP") ? 0 : is("INC") ? 1 : 2;
            EntryList &list = entryList(number);
            lastList = number;
            amongEntries = true;
            const UnreadLine place = UnreadLine::at(UnreadLine::entries(number), list.size());
            if (broken) {
                keep(place);
                refused.append(n + 1);
                continue;
            }
            bool refusedName = false;
            if (!list.appendFileLine(line, nullptr, &refusedName)) {
                keep(place);
                m_findings.undatedLines.append(n + 1);
                continue;
            }
            if (refusedName) {
                list.removeAt(list.size() - 1);
                keep(place);
                refused.append(n + 1);
                continue;
            }
            ++read;
            continue;
        }
        // Every line after the entry lines but the header and the version
        // ends them; the header, CAT and WISH lines are of kinds no load reads.
        const bool entriesBefore = amongEntries;
        if (!is("TYPE") && !is("FB_VERSION") && !is("WISH"))
            amongEntries = false;
        const bool names = is("GROUP") || is("CAT1") || is("PAYMENT");
        const bool report = is("GRAPH_REPORTS") || is("GRAPH_DEFAULTS");
        if (broken && !names && !report) {
            amongEntries = entriesBefore;
            keepApart(refused, n);
            continue;
        }
        if (is("TYPE") || is("CAT") || is("WISH"))
            continue;
        if (report) {
            if (!broken && readGraphReport(m_doc, line.toString(), is("GRAPH_DEFAULTS"))) {
                ++read;
                continue;
            }
            keep(UnreadLine::at(UnreadLine::Place::GraphReports,
                                customReportCount(m_doc.ArrGraphReports)));
            (broken ? m_findings.brokenLines : m_findings.unreadReportLines).append(n + 1);
            continue;
        }
        if (is("GRAPH_FONTSTYLES")) {
            DefaultStyles::LoadDefaultStyles(line.toString(), m_doc.DefaultGraphReport,
                                             m_doc.ArrGraphReports);
            ++read;
            continue;
        }
        const auto fields = [line](qsizetype most) {
            return DocumentFileFormat::splitFields(line, most);
        };
        try {
            if (is("FB_VERSION")) {
                m_version = FileVersion::parse(fields(2).value(1));
                database.setTotalLabelCount(m_version.isBelow(1, 8) ? TotalLabels::kCountBefore18
                                                                    : TotalLabels::kCount);
                view.setVersion(m_version);
            } else if (names) {
                // Quoted as the entry lines quote: a quoted name holding ","
                // is one name, which no list can hold.
                const QStringList split = EntryFileLine::splitRaw(line);
                const auto kept = is("GROUP") ? database.readGroup(split, !broken)
                    : is("CAT1")              ? database.readCategory(split, !broken)
                                              : database.readPayment(split, !broken);
                if (kept) {
                    keep(*kept);
                    if (is("GROUP") && database.lastGroupReserved()) {
                        m_findings.damagedLines.append(n + 1);
                        m_findings.damageReasons.append(
                            QStringLiteral("it lists the group \"Totals\", which holds only the "
                                           "total lines"));
                    } else {
                        refused.append(n + 1);
                    }
                    continue;
                }
                if (is("GROUP") && database.lastGroupJoined())
                    m_findings.repeatedGroupLines.append(n + 1);
            } else if (is("YRSUM")) {
                database.readSummary(line);
            } else if (is("FILLIN_STOP")) {
                const auto stop = FillInStop::fromFileLine(line);
                if (!stop)
                    throw std::invalid_argument("the line names no day of a budget and position");
                // A repeated day takes the later line's position.
                placeStop(m_doc.FillInStopped, *stop);
            } else if (!view.read(key, line)) {
                // A line the reader cannot place (a damaged key, a line of
                // another program) is kept as the file holds it.
                amongEntries = entriesBefore;
                keepUnknown(n);
                continue;
            }
            ++read;
        } catch (const std::invalid_argument &damage) {
            // A line of a known kind that lacks what its kind holds is kept
            // as it is and told, like any other line the load cannot read.
            amongEntries = entriesBefore;
            keepApart(m_findings.damagedLines, n);
            m_findings.damageReasons.append(QString::fromUtf8(damage.what()));
        }
    }
    // A file cut short, or damaged otherwise, lost lines that list names its
    // entries use; they are added, so the entries stand in the document like
    // any other and a save writes a whole file.
    // The scheduled items too: the fill-in at open makes entries of them.
    database.addMissingNames({&m_doc.ArrExpenses, &m_doc.ArrIncome, &m_doc.ArrBank},
                             m_doc.ArrAutoItems, m_findings);
    database.finish();
    m_summaryYears = database.summaryYears();
    m_findings.positionMissing = !view.positionRead();
    m_findings.widthsMissing = view.widthsUnread();
    // An empty file is an empty document; one that holds only what no
    // document holds is another kind of file, which a save would overwrite.
    if (read == 0 && written > 0)
        throw DocumentFileError(DocumentFileError::Refusal::NotADocument);
}
