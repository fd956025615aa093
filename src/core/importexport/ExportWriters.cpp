/*
 * Builds the lines of QIF, delimited and OFX files from entries. The QIF and OFX writers work on
 * ExportedEntry views, and their EntryRecord overloads only make those views and pass them on. The
 * delimited writers instead go through appendRow, since they carry the fields an entry holds and
 * not just the few in ExportedEntry. QIF and OFX take the sign of an amount from the list tag,
 * while delimited rows keep the amount field as held. Nothing is kept between calls.
 */
#include "core/importexport/ExportWriters.h"

#include "core/base/ShortDate.h"
#include "core/base/StringUtils.h"
#include "core/document/EntryFileLine.h"
#include "core/document/NumberText.h"
#include "core/importexport/ExportOptions.h"

#include <QLocale>
#include <QSet>

#include <utility>

namespace ImportExportData {

namespace {

QString oneLine(QString text)
{
    // The pair goes first: replaced one by one, "\r\n" would leave two blanks instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const char16_t lineBreak : {u'\r', u'\n', u'\u2028', u'\u2029'})
        text.replace(QChar(lineBreak), u' ');
    return text;
}

QString signedAmount(const ExportedEntry &entry)
{
    // A debit is formatted from its negated value, so its held text is not used: 125000
    // ten-thousandths (12.5) comes out negative, and a refund held as -125000 comes out positive.
    // Other entries keep their text as held where they have one.
    if (isDebitTag(entry.tag))
        return NumberText::formatTenThousandths(-entry.amount);
    return entry.amountText ? entry.amountText->toString()
                            : NumberText::formatTenThousandths(entry.amount);
}

// mark and the text, on one line.
QString marked(QChar mark, QStringView text)
{
    // Looks for a break before building anything, so that the usual text without one is appended
    // straight into the reserved line and only the rare one pays for oneLine's copies.
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029')
            return mark + oneLine(text.toString());
    }
    QString line;
    line.reserve(text.size() + 1);
    line += mark;
    line += text;
    return line;
}

QString qifHeader(const QString &kind)
{
    static const char *const headers[] = {"!Type:Bank", "!Type:Cash", "!Type:CCard", "!Type:Oth A",
                                          "!Type:Oth L"};
    // The kind is compared as text, so "0" to "4" match and an empty text, "5" or "00" falls
    // through to no header.
    for (int i = 0; i < 5; ++i) {
        if (kind == QString::number(i))
            return QLatin1StringView(headers[i]);
    }
    return QString();
}

QString ofxDate(const QDate &date)
{
    return date.toString(u"yyyyMMdd");
}

QString ofxText(QStringView text)
{
    QString escaped = oneLine(text.toString());
    // The ampersand must be escaped first; after the others it would turn "&lt;" into "&amp;lt;".
    escaped.replace(u'&', QStringLiteral("&amp;"));
    escaped.replace(u'<', QStringLiteral("&lt;"));
    escaped.replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

// One entry's row appended: "D", the tag, the date, then the fields the
// entry holds (a record that ends early gives only the fields it has).
template<typename Field>
void appendRow(QString &row, QStringView tag, const QString &date, int fieldCount,
               QStringView extraText, Field &&field, const QString &separator)
{
    StringUtils::appendQuoted(row, u"D", separator);
    const auto put = [&](QStringView text) {
        row += separator;
        StringUtils::appendQuotedField(row, text, separator);
    };
    put(tag);
    put(date);
    const int count =
        fieldCount < EntryRecord::namedFields ? qMax(fieldCount, 2) : EntryRecord::namedFields;
    // Fields 0 and 1 are the tag and date already put above, so the loop starts at 2: a record of
    // four fields adds fields 2 and 3, and one of two or fewer adds nothing.
    for (int i = 2; i < count; ++i)
        put(field(i));
    // Fields past the named ones are held together as raw text. They are split and quoted afresh,
    // so that each suits the separator of this file.
    if (fieldCount > EntryRecord::namedFields) {
        for (const QString &extra : EntryFileLine::splitRaw(extraText))
            put(extra);
    }
}

} // namespace

QString exportDate(const QDate &date)
{
    const QLocale locale;
    return locale.toString(date,
                           ShortDate::fourDigitFormat(locale.dateFormat(QLocale::ShortFormat)));
}

ExportedEntry ExportedEntry::of(const EntryRecord &entry)
{
    return {entry.tag,      entry.date,           entry.item,
            entry.category, entry.amount.value(), QStringView(entry.amount.text())};
}

ExportedEntry ExportedEntry::of(const EntryView &entry)
{
    // Field 3 is the item and field 2 the category; the struct lists them the other way round from
    // the row.
    return {entry.tag(),   entry.date(),        entry.text(3),
            entry.text(2), entry.amountValue(), entry.amountTextKept()};
}

namespace {

bool isBankTag(QStringView tag)
{
    // The tag matches in any letter case, with or without one leading "#", as in isDebitTag.
    return (tag.startsWith(u'#') ? tag.sliced(1) : tag).compare(u"BANK", Qt::CaseInsensitive) == 0;
}

} // namespace

// "EXP", "#exp" and "Expenses" all count; any other tag, an empty one included, is treated as
// money coming in. Both the sign of amounts and the "E" or "I" of the QIF category list rest on
// this test, so the two agree.
bool isDebitTag(QStringView tag)
{
    QStringView bare(tag);
    if (bare.startsWith(u'#'))
        bare = bare.sliced(1);
    return bare.compare(u"EXP", Qt::CaseInsensitive) == 0
        || bare.compare(u"Expenses", Qt::CaseInsensitive) == 0;
}

namespace {

// The views point into the texts of entries, so the list must not outlive them; the callers use it
// up within one call.
QList<ExportedEntry> exported(const QList<EntryRecord> &entries)
{
    QList<ExportedEntry> views;
    views.reserve(entries.size());
    for (const EntryRecord &entry : entries)
        views.append(ExportedEntry::of(entry));
    return views;
}

} // namespace

QStringList ExportLines_QIF(const QList<EntryRecord> &entries, const ExportOptions &options)
{
    return ExportLines_QIF(exported(entries), options);
}

QStringList ExportLines_QIF(const QList<ExportedEntry> &entries, const ExportOptions &options)
{
    QStringList lines;
    // Twelve lines is the longest entry: D, P, M, T, six A, L and "^". The extra one is the
    // account-kind header; the category lists come on top.
    lines.reserve(entries.size() * 12 + 1);
    // The category list tells a reader which list each category is of, so
    // an entry whose sign is not its list's (a refund filed as a negative
    // expense, a negative income) goes back to its own list.
    // A bank-account category is an account, listed as QIF lists accounts
    // (of the kind the options name), so it reads back as one.
    const QString header = qifHeader(options.qifKind);
    if (options.includeCategories) {
        QSet<QStringView> accounts;
        for (const ExportedEntry &entry : entries) {
            if (!isBankTag(entry.tag) || accounts.contains(entry.category))
                continue;
            // An empty set means that no account has been written yet, so this check must come
            // before the insert. The opening lines then appear once, and not at all without a
            // bank-account category.
            if (accounts.isEmpty())
                lines << QStringLiteral("!Option:AutoSwitch") << QStringLiteral("!Account");
            accounts.insert(entry.category);
            lines.append(marked(u'N', entry.category));
            // sliced(6) drops "!Type:", so "!Type:CCard" gives "TCCard".
            lines.append(u'T' + (header.isEmpty() ? QStringLiteral("Bank") : header.sliced(6)));
            lines.append(QStringLiteral("^"));
        }
        if (!accounts.isEmpty())
            lines.append(QStringLiteral("!Clear:AutoSwitch"));
        // The key holds the list as well as the name: a category used by both an expense and an
        // income is listed twice, once with "E" and once with "I".
        QSet<std::pair<QStringView, bool>> listed;
        for (const ExportedEntry &entry : entries) {
            const bool expense = isDebitTag(entry.tag);
            if (isBankTag(entry.tag) || listed.contains({entry.category, expense}))
                continue;
            if (listed.isEmpty())
                lines.append(QStringLiteral("!Type:Cat"));
            listed.insert({entry.category, expense});
            lines.append(marked(u'N', entry.category));
            lines.append(expense ? QStringLiteral("E") : QStringLiteral("I"));
            lines.append(QStringLiteral("^"));
        }
    }
    if (!header.isEmpty())
        lines.append(header);
    const QString noAddress = QStringLiteral("A");
    // Dates come in runs of one day, each written once.
    QDate day;
    QString date;
    for (const ExportedEntry &entry : entries) {
        // The test for an empty text covers a first entry whose date is invalid: it equals the
        // unset day, and without the test its date line would lack even the "D".
        if (entry.date != day || date.isEmpty()) {
            day = entry.date;
            date = u'D' + exportDate(entry.date);
        }
        lines.append(date);
        lines.append(marked(u'P', entry.item));
        // The bare memo and the address lines hold no data, but isQifRecord knows the program's
        // own files by them, so they must change together.
        lines.append(QStringLiteral("M"));
        lines.append(u'T' + signedAmount(entry));
        for (int i = 0; i < OwnExport::kQifAddressLines; ++i)
            lines.append(noAddress);
        if (options.includeCategories)
            lines.append(marked(u'L', entry.category));
        lines.append(QStringLiteral("^"));
    }
    return lines;
}

QString delimitedHeader(const QString &separator)
{
    // The commas stand for the separator and are all replaced, so no column name may contain one.
    // The "I" fills the column where entry rows carry "D".
    return QStringLiteral("I,Type,Date,Category,Item,Cost,Tax,Group,Payment,Display_Icon")
        .replace(u',', separator);
}

bool OwnExport::isDelimitedHeader(QStringView line, QStringView separator)
{
    // The whole line must match, letter case included, so renaming a column here also stops files
    // with the former header from being recognised.
    return line == delimitedHeader(separator.toString());
}

bool OwnExport::isQifRecord(bool bareMemo, int bareAddresses)
{
    return bareMemo && bareAddresses == kQifAddressLines;
}

QString delimitedRow(const EntryRecord &entry, const QString &separator)
{
    QString row;
    appendRow(
        row, entry.tag, exportDate(entry.date), entry.fieldCount, entry.extraText,
        [&entry](int i) { return QStringView(entry.namedField(i)); }, separator);
    return row;
}

void appendDelimitedRow(QString &row, const EntryView &entry, const QString &date,
                        const QString &separator)
{
    // Appends only: row is not cleared and no line end is added. The date comes as text, so a
    // caller can format it once for a run of entries of one day.
    appendRow(
        row, entry.tag(), date, entry.fieldCount(), entry.extraText(),
        [&entry](int i) { return entry.namedField(i); }, separator);
}

QStringList ExportLines_Delimited(const QList<EntryRecord> &entries, const QString &separator)
{
    QStringList lines;
    lines.reserve(entries.size() + 1);
    lines.append(delimitedHeader(separator));
    for (const EntryRecord &entry : entries)
        lines.append(delimitedRow(entry, separator));
    return lines;
}

QStringList ExportCreateFile_OFX(const QList<EntryRecord> &entries, const QDate &start,
                                 const QDate &end, const QString &accountId, const QDate &today,
                                 const QString &currencyCode)
{
    return ExportCreateFile_OFX(exported(entries), start, end, accountId, today, currencyCode);
}

QStringList ExportCreateFile_OFX(const QList<ExportedEntry> &entries, const QDate &start,
                                 const QDate &end, const QString &accountId, const QDate &today,
                                 const QString &currencyCode)
{
    const QString now = ofxDate(today);
    QStringList lines {
        QStringLiteral("OFXHEADER:100"),
        QStringLiteral("DATA:OFXSGML"),
        QStringLiteral("VERSION:102"),
        QStringLiteral("SECURITY:NONE"),
        QStringLiteral("ENCODING:USASCII"),
        QStringLiteral("CHARSET:1252"),
        QStringLiteral("COMPRESSION:NONE"),
        QStringLiteral("OLDFILEUID:NONE"),
        QStringLiteral("NEWFILEUID:NONE"),
        QStringLiteral("<OFX>"),
        QStringLiteral("<SIGNONMSGSRSV1>"),
        QStringLiteral("<SONRS>"),
        QStringLiteral("<STATUS>"),
        QStringLiteral("<CODE>0"),
        QStringLiteral("<SEVERITY>INFO"),
        QStringLiteral("</STATUS>"),
        QStringLiteral("<DTSERVER>") + now,
        QStringLiteral("<LANGUAGE>ENG"),
        QStringLiteral("<DTPROFUP>") + now,
        QStringLiteral("<DTACCTUP>") + now,
        QStringLiteral("</SONRS>"),
        QStringLiteral("</SIGNONMSGSRSV1>"),
        QStringLiteral("<BANKMSGSRSV1>"),
        QStringLiteral("<STMTTRNRS>"),
        QStringLiteral("<TRNUID>1"),
        QStringLiteral("<STATUS>"),
        QStringLiteral("<CODE>0"),
        QStringLiteral("<SEVERITY>INFO"),
        QStringLiteral("</STATUS>"),
        QStringLiteral("<STMTRS>"),
        QStringLiteral("<CURDEF>")
            + (currencyCode.isEmpty() ? QStringLiteral("USD") : ofxText(currencyCode)),
        QStringLiteral("<BANKACCTFROM>"),
        QStringLiteral("<BANKID>Download"),
        QStringLiteral("<ACCTID>") + ofxText(accountId),
        QStringLiteral("<ACCTTYPE>SAVINGS"),
        QStringLiteral("</BANKACCTFROM>"),
        QStringLiteral("<BANKTRANLIST>"),
        QStringLiteral("<DTSTART>") + ofxDate(start),
        QStringLiteral("<DTEND>") + ofxDate(end),
    };
    // Seven lines per entry and the nine that close the statement.
    lines.reserve(lines.size() + entries.size() * 7 + 9);
    QString asOf = now;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ExportedEntry &entry = entries.at(i);
        const bool debit = isDebitTag(entry.tag);
        // Reformatted only when the day changes. After the loop asOf still holds the last entry's
        // date for DTASOF; with no entries it keeps today.
        if (i == 0 || entry.date != entries.at(i - 1).date)
            asOf = ofxDate(entry.date);
        lines.append(QStringLiteral("<STMTTRN>"));
        lines.append(debit ? QStringLiteral("<TRNTYPE>DEBIT") : QStringLiteral("<TRNTYPE>CREDIT"));
        lines.append(QStringLiteral("<DTPOSTED>") + asOf);
        // The amount may be the entry's text as held and not freshly formatted digits, so it is
        // escaped like the other texts.
        lines.append(QStringLiteral("<TRNAMT>") + ofxText(signedAmount(entry)));
        // The number is the position in this list: unique within the file, but the same entry gets
        // another number when the exported range starts elsewhere.
        lines.append(QStringLiteral("<FITID>") + QString::number(i));
        lines.append(QStringLiteral("<MEMO>") + ofxText(entry.item));
        lines.append(QStringLiteral("</STMTTRN>"));
    }
    lines << QStringLiteral("</BANKTRANLIST>") << QStringLiteral("<LEDGERBAL>")
          << QStringLiteral("<BALAMT>0") << QStringLiteral("<DTASOF>") + asOf
          << QStringLiteral("</LEDGERBAL>") << QStringLiteral("</STMTRS>")
          << QStringLiteral("</STMTTRNRS>") << QStringLiteral("</BANKMSGSRSV1>")
          << QStringLiteral("</OFX>");
    return lines;
}

} // namespace ImportExportData
