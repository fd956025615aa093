#include "core/document/DocumentFileWriter.h"

#include "core/base/CommonHelpers.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/DocumentProperties.h"
#include "core/document/GraphReportText.h"
#include "core/document/GraphTabState.h"
#include "core/document/NumberText.h"
#include "core/document/WorkingQueries.h"

#include <limits>
#include <stdexcept>

namespace DocumentFileWriter {

namespace {

// The lines the load kept unread at one place, each written back as its
// bytes before the item it preceded (or last, when the list has since become
// shorter).
class KeptLines
{
public:
    KeptLines(const QList<UnreadLine> &unread, UnreadLine::Place place, DocumentLineWriter &out)
        : m_next(unread.cbegin()), m_end(unread.cend()), m_place(place), m_out(out)
    {
    }
    // Those kept after the first `position` items.
    void upTo(qsizetype position)
    {
        for (; m_next != m_end; ++m_next) {
            if (m_next->place != m_place)
                continue;
            if (m_next->position > position)
                break;
            m_out.appendBytes(m_next->bytes);
            m_out.endLine();
        }
    }
    void rest() { upTo(std::numeric_limits<qsizetype>::max()); }

private:
    QList<UnreadLine>::const_iterator m_next;
    QList<UnreadLine>::const_iterator m_end;
    UnreadLine::Place m_place;
    DocumentLineWriter &m_out;
};

void writeEntries(const EntryList &list, UnreadLine::Place place, const QList<UnreadLine> &unread,
                  const QString &key, DocumentLineWriter &out)
{
    KeptLines kept(unread, place, out);
    for (qsizetype i = 0; i < list.size(); ++i) {
        kept.upTo(i);
        // Written straight into the encoded buffer: no text per entry line.
        list.writeFileLine(i, out, key);
        out.endLine();
    }
    kept.rest();
}

// key + "," + each field (fields from position 1 on), as the line was read.
QString fieldsLine(const QString &key, const QStringList &fields)
{
    QString line = key;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        line += u',';
        line += fields.at(i);
    }
    return line;
}

// One flag per column, each followed by ",".
QString flagsLine(const QString &key, const GridLayout &grid)
{
    QString line = key + u',';
    for (const bool fitted : grid.fittedRows) {
        line += CommonHelpers::BoolStr(fitted);
        line += u',';
    }
    return line;
}

// key + "," + each column's width.
QString widthsLine(const QString &key, const GridLayout &grid)
{
    QString line = key;
    for (const int width : grid.widths) {
        line += u',';
        line += QString::number(width);
    }
    return line;
}

// The graph tab of a document that has not stored one: the first report
// selected, the splitter where the window puts it, the month popup without a
// row (the first built-in report fixes all months), the year popup's first
// row, the All Groups row, the first total line and the first chart type.
QStringList newGraphTab(const DocumentProperties &doc)
{
    GraphTabState tab;
    tab.report = doc.ArrGraphReports.isEmpty() ? QString() : doc.ArrGraphReports.first().Name;
    tab.splitter = 157;
    return tab.toFields();
}

QString quoted(QString text)
{
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

} // namespace

void write(const DocumentProperties &doc, DocumentLineWriter &out)
{
    if (!doc.db || !doc.db->isOpen())
        throw std::runtime_error("the document has no working database");

    out.writeLine(DocumentFileFormat::header());
    out.writeLine(QStringLiteral("FB_VERSION,") + DocumentFileFormat::writerVersion());

    using Place = UnreadLine::Place;
    writeEntries(doc.ArrExpenses, Place::Expenses, doc.UnreadLines, QStringLiteral("EXP"), out);
    writeEntries(doc.ArrIncome, Place::Income, doc.UnreadLines, QStringLiteral("INC"), out);
    writeEntries(doc.ArrBank, Place::BankAccounts, doc.UnreadLines, QStringLiteral("BANK"), out);
    writeEntries(doc.ArrWish, Place::Expenses, {}, QStringLiteral("WISH"), out);
    KeptLines keptScheduled(doc.UnreadLines, Place::ScheduledItems, out);
    for (qsizetype i = 0; i < doc.ArrAutoItems.size(); ++i) {
        keptScheduled.upTo(i);
        out.writeLine(doc.ArrAutoItems.at(i).toFileLine());
    }
    keptScheduled.rest();
    for (const FillInStop &stop : doc.FillInStopped)
        out.writeLine(stop.fileLine());

    // The kept GROUP, CAT1 and PAYMENT lines go among those the database
    // gives, numbered with them.
    WorkingQueries::exportWorkingDatabase(doc.db->database(), out, doc.UnreadLines);

    out.writeLine(QStringLiteral("CURRENTREC,") + doc.CurrentRec.toFields().join(u','));
    const QString comma = QStringLiteral(",");
    out.writeLine(QStringLiteral("SELECTION_EXPENSES,") + doc.Selection_Expenses.join(comma));
    out.writeLine(QStringLiteral("SELECTION_INCOME,") + doc.Selection_Income.join(comma));
    out.writeLine(QStringLiteral("SELECTION_BANK,") + doc.Selection_BankAccount.join(comma));
    out.writeLine(QStringLiteral("SELECTION_YRSUM,") + doc.Selection_YrSum.join(comma));
    out.writeLine(QStringLiteral("SELECTION_AUTO,") + doc.Selection_AutoItems);
    const WindowBounds &w = doc.WindowSize;
    out.writeLine(
        QStringLiteral("WINDOWSIZE,%1,%2,%3,%4").arg(w.height).arg(w.width).arg(w.left).arg(w.top));

    out.writeLine(widthsLine(QStringLiteral("EXPENSESCOL"), doc.ExpensesLayout));
    out.writeLine(widthsLine(QStringLiteral("INCOMECOL"), doc.IncomeLayout));
    out.writeLine(widthsLine(QStringLiteral("BANKACCOUNTCOL"), doc.BankAccountLayout));
    out.writeLine(widthsLine(QStringLiteral("YRSUMMARYCOL"), doc.YearlySummaryLayout));
    out.writeLine(widthsLine(QStringLiteral("AUTOITEMSCOL"), doc.AutoItemsLayout));

    QString sort = QStringLiteral("GRIDCOLSORT,");
    for (const GridLayout *grid :
         {&doc.ExpensesLayout, &doc.IncomeLayout, &doc.BankAccountLayout, &doc.AutoItemsLayout})
        sort += QString::number(grid->sortColumn) + u',';
    out.writeLine(sort);

    out.writeLine(flagsLine(QStringLiteral("EXPENSES_ROWHEIGHT"), doc.ExpensesLayout));
    out.writeLine(flagsLine(QStringLiteral("INCOME_ROWHEIGHT"), doc.IncomeLayout));
    out.writeLine(flagsLine(QStringLiteral("BANKACCOUNT_ROWHEIGHT"), doc.BankAccountLayout));
    out.writeLine(flagsLine(QStringLiteral("YRSUM_ROWHEIGHT"), doc.YearlySummaryLayout));
    out.writeLine(flagsLine(QStringLiteral("AUTOITEMS_ROWHEIGHT"), doc.AutoItemsLayout));
    out.writeLine(QStringLiteral("OPTIONALITEMS,")
                  + CommonHelpers::BoolStr(doc.OptionalItems_Expenses) + u','
                  + CommonHelpers::BoolStr(doc.OptionalItems_Income));

    const QStringList graphTab = doc.Graph_Sett.size() >= 2 ? doc.Graph_Sett : newGraphTab(doc);
    out.writeLine(QStringLiteral("GRAPH_SETTINGS,") + quoted(graphTab.at(1))
                  + fieldsLine(QString(), graphTab.mid(1)));
    KeptLines keptReports(doc.UnreadLines, Place::GraphReports, out);
    GraphReportText::SaveCustomReports(doc.ArrGraphReports, out,
                                       [&](qsizetype i) { keptReports.upTo(i); });
    keptReports.rest();
    out.writeLine(QStringLiteral("GRAPH_DEFAULTS,")
                  + GraphReportText::Graph_GraphReportToString(doc.DefaultGraphReport));

    const auto base64 = [](const QByteArray &bytes) {
        return QString::fromLatin1(bytes.toBase64());
    };
    out.writeLine(QStringLiteral("PGSET,") + base64(doc.pageSetupSettings));
    out.writeLine(QStringLiteral("PGSET_GRAPH,") + base64(doc.pageSetupSettings_Graph));
    out.writeLine(QStringLiteral("PGSET_YRSUM,") + base64(doc.pageSetupSettings_YrSum));
    out.writeLine(QStringLiteral("PGSET_AUTOITEM,") + base64(doc.pageSetupSettings_AutoItem));
    out.writeLine(QStringLiteral("TAXRATE,") + NumberText::formatDouble(doc.TaxRate));

    // Lines of no known kind, or not UTF-8, read after the entry lines; then
    // the line a file cut short ended inside, still without its end, so that
    // the next load keeps it unread too.
    KeptLines(doc.UnreadLines, Place::AfterAll, out).rest();
    for (const UnreadLine &line : doc.UnreadLines) {
        if (line.place == Place::CutShort)
            out.appendBytes(line.bytes);
    }
}

} // namespace DocumentFileWriter
