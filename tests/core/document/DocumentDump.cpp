/*
 * Writes the state of a Document as plain text, one labelled line after another in a fixed order,
 * so that two states can be compared as strings. dumpDocument goes through the records in memory,
 * then queries the document's database for groups, categories, payments and totals, and ends with
 * selections, layouts and settings. The helpers above it replace what would vary between machines,
 * such as the system font, and render lists compactly. The document is only read.
 */
#include "DocumentDump.h"

#include "DocumentTestSupport.h"

#include "core/base/CommonHelpers.h"
#include "core/document/Document.h"
#include "core/document/GraphReportText.h"

#include <QRegularExpression>

namespace {

// Gives one digit per element from index "from" on: true, false, true becomes "101" from 0 and
// "01" from 1. A start at or past the end gives an empty text.
QString flags(const auto &list, qsizetype from)
{
    QString text;
    for (qsizetype i = from; i < qsizetype(list.size()); ++i)
        text += list[i] ? u'1' : u'0';
    return text;
}

// "|" before each width, as the file's positional texts once were.
QString widths(const GridLayout &grid)
{
    QString text;
    // The leading bar is part of the format: widths 40 and 60 give "|40|60".
    for (const int width : grid.widths)
        text += u'|' + QString::number(width);
    return text;
}

// A report's file text with the system font's name and size (which differ
// between machines) named, not spelt out.
QString reportText(const GraphReports &report)
{
    // Built once, on the first call, and kept for the whole process. The font name is escaped
    // because it may hold characters with a meaning in a pattern, and the commas around name and
    // size stop a size of 9 from matching the start of 95.
    static const QRegularExpression systemFont(
        u","_qs + QRegularExpression::escape(CommonHelpers::GetSystemFontName())
        + u",(true|false),"_qs + QString::number(CommonHelpers::GetSystemFontSize()) + u","_qs);
    // \1 puts the captured true or false back, so ",Sans,true,9," becomes ",<system
    // font>,true,<system size>," when Sans at 9 is the system font. Other fonts stay spelt out.
    return GraphReportText::Graph_GraphReportToString(report).replace(
        systemFont, u",<system font>,\\1,<system size>,"_qs);
}

void entries(QStringList &out, const char *name, const EntryList &list)
{
    for (const EntryRecord &entry : list) {
        // Keeps only the first fieldCount fields, so the dump also shows how many a record counts.
        // That must be at least two, because the date is written into index 1 below.
        QStringList fields = entry.fields().mid(0, entry.fieldCount);
        fields[1] = entry.date.toString(Qt::ISODate);
        out.append(QString::fromLatin1(name) + u' ' + fields.join(u'|'));
    }
}

} // namespace

// Gives the place, the position and the content, such as "income after 3: text". Lines among the
// categories also name the group they belong to.
QString describeKept(const UnreadLine &line)
{
    using Place = UnreadLine::Place;
    const char *place = "";
    // There is no default, so a compiler can warn about a Place without a case; its name would
    // stay empty in the dump.
    switch (line.place) {
    case Place::Expenses:
        place = "expenses";
        break;
    case Place::Income:
        place = "income";
        break;
    case Place::BankAccounts:
        place = "bank";
        break;
    case Place::ScheduledItems:
        place = "scheduled";
        break;
    case Place::Groups:
        place = "groups";
        break;
    case Place::Categories:
        place = "categories";
        break;
    case Place::Payments:
        place = "payments";
        break;
    case Place::GraphReports:
        place = "reports";
        break;
    case Place::AfterAll:
        place = "after all";
        break;
    case Place::CutShort:
        place = "cut short";
        break;
    }
    QString text = QString::fromLatin1(place) + u" after "_qs + QString::number(line.position);
    // Only this place reads the group. It is either the index of a group that was itself kept
    // unread or a group's name; std::get throws if it holds neither of these two.
    if (line.place == Place::Categories) {
        if (const auto *kept = std::get_if<UnreadLine::KeptGroup>(&line.group))
            text += u" of kept group "_qs + QString::number(kept->index);
        else
            text += u" of "_qs + std::get<QString>(line.group);
    }
    // Bytes that are not UTF-8 would read as U+FFFD: shown as they are.
    if (!QByteArrayView(line.bytes).isValidUtf8())
        return text + u" (not UTF-8): "_qs
            + QString::fromLatin1(line.bytes.toPercentEncoding(" ,;\"'#"));
    return text + u": "_qs + QString::fromUtf8(line.bytes);
}

QString dumpDocument(const Document &doc)
{
    QStringList out;
    // Each arg call fills the lowest marker still left, so the order of the calls must follow %1
    // to %4.
    out.append(u"version %1.%2 last digit %3, unsaved %4"_qs.arg(doc.LoadedVersion.major)
                   .arg(doc.LoadedVersion.minor)
                   .arg(doc.LoadedVersion.lastDigit)
                   .arg(doc.unsaved() ? u"yes"_qs : u"no"_qs));
    entries(out, "expense", doc.ArrExpenses);
    entries(out, "income", doc.ArrIncome);
    for (const UnreadLine &line : doc.UnreadLines)
        out.append(u"unread "_qs + describeKept(line));
    entries(out, "bank", doc.ArrBank);
    entries(out, "wish", doc.ArrWish);
    for (const ScheduledRecord &item : doc.ArrAutoItems)
        out.append(u"scheduled "_qs + item.toRecordText());
    for (const FillInStop &stop : doc.FillInStopped)
        out.append(u"fill-in stopped "_qs + stop.day.toString(Qt::ISODate) + u" at item "_qs
                   + QString::number(stop.next));

    const QSqlDatabase db = doc.db->database();
    // The ORDER BY in this and the following queries fixes the order of the lines, which SQL
    // otherwise leaves open. SELECT * takes in each column, so a changed table layout changes the
    // dump.
    for (const QString &row : rows(db, u"SELECT * FROM Group_List ORDER BY SortPriority, Grp"_qs))
        out.append(u"group "_qs + row);
    for (const QString &row :
         rows(db, u"SELECT * FROM Category_List ORDER BY Grp, SortPriority, Cat"_qs))
        out.append(u"category "_qs + row);
    for (const QString &row : rows(db, u"SELECT * FROM Payment_List ORDER BY Payment"_qs))
        out.append(u"payment "_qs + row);
    // Tot counts ten-thousandths, so 123400 is written as 12.34; dividing by 10000.0 instead of
    // 10000 keeps the fraction. Zero totals are left out here but still count in the summary cells
    // below.
    for (const QString &row : rows(db,
                                   u"SELECT Grp, Cat, Type, Year, Month, Tot / 10000.0 FROM YrSum "
                                   u"WHERE Tot <> 0 ORDER BY Grp, Cat, Type, Year, Month"_qs))
        out.append(u"total "_qs + row);
    // Every cell the summary stores (a zero month is stored only where an edit
    // left it), and how many distinct keys they have: two cells of one key
    // show as fewer keys than cells.
    out.append(u"summary cells "_qs + scalar(db, u"SELECT count(*) FROM YrSum"_qs).toString()
               + u", keys "_qs
               + scalar(db,
                        u"SELECT count(*) FROM (SELECT DISTINCT Grp, Cat, Type, Year, Month "
                        u"FROM YrSum)"_qs)
                     .toString());

    out.append(u"current CURRENTREC|"_qs + doc.CurrentRec.toFields().join(u'|'));
    out.append(u"selection expenses "_qs + doc.Selection_Expenses.join(u'|'));
    out.append(u"selection income "_qs + doc.Selection_Income.join(u'|'));
    out.append(u"selection bank "_qs + doc.Selection_BankAccount.join(u'|'));
    out.append(u"selection summary "_qs + doc.Selection_YrSum.join(u'|'));
    out.append(u"selection scheduled "_qs + doc.Selection_AutoItems);
    out.append(u"window %1 %2 %3 %4"_qs.arg(doc.WindowSize.height)
                   .arg(doc.WindowSize.width)
                   .arg(doc.WindowSize.left)
                   .arg(doc.WindowSize.top));
    out.append(u"widths expenses "_qs + widths(doc.ExpensesLayout));
    out.append(u"widths income "_qs + widths(doc.IncomeLayout));
    out.append(u"widths bank "_qs + widths(doc.BankAccountLayout));
    out.append(u"widths summary "_qs + widths(doc.YearlySummaryLayout));
    out.append(u"widths scheduled "_qs + widths(doc.AutoItemsLayout));
    // One line holds the sort columns of four grids in the order expenses, income, bank,
    // scheduled; the yearly summary is not among them.
    QStringList sort;
    for (const GridLayout *grid :
         {&doc.ExpensesLayout, &doc.IncomeLayout, &doc.BankAccountLayout, &doc.AutoItemsLayout})
        sort.append(QString::number(grid->sortColumn));
    out.append(u"sort "_qs + sort.join(u'|'));
    // The position in this array is the register number printed below: 0 for expenses, 1 for
    // income, 2 for bank accounts.
    const GridLayout *registers[] = {&doc.ExpensesLayout, &doc.IncomeLayout,
                                     &doc.BankAccountLayout};
    for (int list = 0; list < 3; ++list)
        out.append(u"fitted rows register %1 "_qs.arg(list)
                   + flags(registers[list]->fittedRows, 0));
    out.append(u"fitted rows summary "_qs + flags(doc.YearlySummaryLayout.fittedRows, 0));
    out.append(u"fitted rows scheduled "_qs + flags(doc.AutoItemsLayout.fittedRows, 0));
    out.append(u"optional %1 %2"_qs.arg(doc.OptionalItems_Expenses).arg(doc.OptionalItems_Income));
    out.append(u"graph settings "_qs + doc.Graph_Sett.join(u'|'));
    // Built-in reports get a label of their own, so a report that changes from one kind to the
    // other shows up even if its text is the same.
    for (const GraphReports &report : doc.ArrGraphReports)
        out.append((report.BuiltIn ? u"graph report built in "_qs : u"graph report "_qs)
                   + reportText(report));
    out.append(u"graph defaults "_qs + reportText(doc.DefaultGraphReport));
    // The setups are raw bytes, so they are written as Base64. Its alphabet has no "|", which
    // keeps the four parts apart even when some are empty.
    out.append(u"page setups "_qs + QString::fromLatin1(doc.pageSetupSettings.toBase64()) + u'|'
               + QString::fromLatin1(doc.pageSetupSettings_Graph.toBase64()) + u'|'
               + QString::fromLatin1(doc.pageSetupSettings_YrSum.toBase64()) + u'|'
               + QString::fromLatin1(doc.pageSetupSettings_AutoItem.toBase64()));
    // Seventeen significant digits tell any two different doubles apart, so the smallest change of
    // the rate is visible; 0.1 is written as 0.10000000000000001.
    out.append(u"tax rate "_qs + QString::number(doc.TaxRate, 'g', 17));
    out.append(u"status choices "_qs + doc.ArrStatus.join(u'|'));
    // join puts breaks only between lines, so the last one gets its own.
    return out.join(u'\n') + u'\n';
}
