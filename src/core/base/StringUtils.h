#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The user's number separators, and splitting and joining of delimited text
// whose fields may be wrapped in double quotes (entry records, delimited import
// and export files).
//
// Quoting rule: JoinQuoted wraps an element in double quotes when it holds the
// separator (for a separator of several characters: any of its characters) or
// a double quote, and doubles every double quote inside it.
// SplitQuoted with stripping takes the outer quotes off a field that begins
// with a double quote and turns each doubled quote inside it back into one;
// a field that does not begin with a quote is returned as written. So
// SplitQuoted(JoinQuoted(list, sep), sep, true) == list for every list with at
// least one element, and older texts that never doubled quotes read as before
// unless a quoted field held "" itself. A separator never holds a double quote.
//
// An empty separator or find text is never found: one field, nothing quoted,
// position 0. Separators and find texts match case-sensitively.
namespace StringUtils {

// The default locale's digit-group and decimal separators (one character;
// follows QLocale::setDefault, else the user's settings).
QString ThousandsSeparator();
QString DecimalSeparator();

// 1-based position of the first occurrence of `find` at or after `start` that
// lies outside double quotes; 0 if none. A double quote opens a quoted stretch
// wherever it stands and the next one closes it; an unclosed quote hides every
// later occurrence. A start below 1 counts as 1.
int InStrQuoted(int start, const QString &text, const QString &find);

// Fields of `text` at every separator outside double quotes (n separators give
// n + 1 fields; the empty text gives one empty field).
QStringList SplitQuoted(const QString &text, const QString &separator, bool stripQuotes);

// The fields of a text one at a time, cut as SplitQuoted cuts them and not
// stripped: a reader that needs a few fields of a long line copies nothing
// and stops where it likes. The text must outlive the walker.
class QuotedFields
{
public:
    QuotedFields(QStringView text, QStringView separator);

    // Sets field to the next field; false once the last has been given.
    bool next(QStringView &field);

private:
    QStringView m_text;
    QStringView m_separator;
    qsizetype m_start = 0;
    qsizetype m_quote = -1; // the first double quote at or after m_start, -1 none
    bool m_done = false;
};

// One field as SplitQuoted with stripping gives it.
QString StripQuotes(QStringView field);

// The elements joined by the separator, quoted as described above.
QString JoinQuoted(const QStringList &elements, const QString &separator);
// One element appended to out as JoinQuoted writes it (separator not empty).
void appendQuoted(QString &out, QStringView element, QStringView separator);
// The same for a field of a delimited file, which is also quoted when it
// holds a line break (RFC 4180), so the break stays inside its record.
void appendQuotedField(QString &out, QStringView element, QStringView separator);

} // namespace StringUtils
