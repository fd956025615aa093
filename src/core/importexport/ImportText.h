#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>

// Text handling shared by the import readers: turning a file's bytes into
// text, cutting it up, and making imported names and item texts keep the
// record rules.
namespace ImportText {

// A file's bytes as text, and the lines (numbered from 1, at CR, LF or CRLF)
// that are not UTF-8 in a file that otherwise is.
struct DecodedText
{
    QString text;
    QList<qsizetype> brokenLines;
};

// A file's bytes as text. A byte-order mark decides the encoding (UTF-8,
// UTF-16 or UTF-32, either byte order) and is dropped; without one the bytes
// are UTF-8 when they are valid UTF-8. A file that is not, but holds a
// character written in UTF-8 (or begins with UTF-8's mark), is UTF-8 with
// damage: each stretch of valid UTF-8 is read as UTF-8 and only the bytes
// outside one as Windows-1252 (Windows1252::decodeMixed), and the lines
// holding such bytes are told. Any other file is Windows-1252 (the character
// set older banking programs write). So every byte sequence gives some text.
DecodedText decodeTelling(const QByteArray &bytes);
inline QString decode(const QByteArray &bytes)
{
    return decodeTelling(bytes).text;
}

// The most characters a field of a statement may hold as the file writes it:
// an entry's item is a line of a register, and a field of megabytes would
// only cost memory and time. A longer field is refused with its transaction.
constexpr qsizetype kLongestField = 65536;

// The text's lines without their ends (CR, LF or CRLF). A line end at the very
// end starts no further line; an empty text gives one empty line.
QStringList lines(const QString &text);
// The same lines as views into the text, which must outlive them.
QList<QStringView> lineViews(QStringView text);
// The records of a delimited file one at a time, its fields read as
// DelimitedFields reads them. A record ends at the first line end outside a
// quoted field: a quoted field may hold line ends up to its closing quote (as
// banks write memos of several lines). A record with an unclosed quoted field
// would swallow the lines after it: its first line alone is given, as
// unclosed, and the next record starts on the line after it. A line end at
// the very end starts no further record; an empty text gives one empty
// record. The text must outlive the walker.
class DelimitedRecords
{
public:
    struct Record
    {
        QStringView text; // without the line end that ends it
        qsizetype line = 0; // the number of its first line, from 1
        bool unclosed = false;
        bool ofSeveralLines = false; // a quoted field in it holds a line end
    };

    DelimitedRecords(QStringView text, QStringView separator);

    // Sets record to the next record; false once the last has been given.
    bool next(Record &record);

private:
    QStringView m_text;
    QStringView m_separator;
    qsizetype m_start = 0;
    qsizetype m_line = 1;
    bool m_done = false;
};

// How many of a delimited text's first records show its shape: the separator
// its fields are cut at, its widest line (a table's header).
constexpr qsizetype kShapeLines = 50;

// The separator other than `separator` that the fields of a delimited text
// seem to be cut at (";" or a tab for a comma-separated text, ";" or "," for
// a tab-separated one), or "" for none. A first line "sep=;", as spreadsheet
// programs write, names it; otherwise it is the one that cuts most of the
// text's first kShapeLines records that are not blank into three fields
// or more, and into more fields than `separator` does.
QString seemingSeparator(QStringView text, QStringView separator);
// The same of a text's records as DelimitedRecords gave them, from its first;
// only the first kShapeLines that are not blank are looked at.
QString seemingSeparator(const QList<DelimitedRecords::Record> &records, QStringView separator);

// The text with every CRLF and CR made an LF, the one line end the readers of
// whole texts look for.
QString unifyLineEnds(QString text);

// The first occurrence of the needle at or after `from`, letter case ignored;
// -1 when there is none. Needles that begin with a character without case ("<",
// "!", a line end), as the readers' tags do, are found by an exact search for
// that character, which is many times faster than folding every character.
qsizetype indexOf(QStringView text, QStringView needle, qsizetype from = 0);

// The first occurrence of the character at or after `from` (not negative);
// -1 when there is none. Inline: the readers look for "<" at every tag, a few characters apart,
// where a call into the library's general search costs more than the search.
inline qsizetype indexOfChar(QStringView text, QChar c, qsizetype from = 0)
{
    if (from >= text.size())
        return -1;
    const QChar *const found = std::find(text.begin() + from, text.end(), c);
    return found == text.end() ? -1 : found - text.begin();
}

// Whether the text begins with the prefix, letter case ignored.
bool startsWithCaseInsensitive(QStringView text, QStringView prefix);

// The pieces of the text between occurrences of the separator, letter case
// ignored; a text without it gives one piece, the whole text.
QList<QStringView> splitCaseInsensitive(QStringView text, QStringView separator);

// The same pieces one at a time, for a reader that needs no list of them all.
class Pieces
{
public:
    Pieces(QStringView text, QStringView separator) : m_text(text), m_separator(separator) { }

    // Sets piece to the next piece; false once the last has been given.
    bool next(QStringView &piece);

private:
    QStringView m_text;
    QStringView m_separator;
    qsizetype m_start = 0;
    bool m_done = false;
};

// The first letter of each word upper case, its other letters lower case.
// Words are runs of letters, digits and apostrophes ("O'BRIEN'S" gives
// "O'brien's"; "SMITH-JONES" gives "Smith-Jones").
QString titleCase(const QString &text);

// A group, category or payment name made to keep the name rules: control
// characters, "," and ";" become a blank (none where a blank stands beside
// them), double quotes go, and so do blanks at both ends and leading "#". *changed is set when
// more than blanks at the ends went (it is left alone otherwise).
QString cleanName(const QString &name, bool *changed = nullptr);

// An item text made to keep the record rules: control characters (but a line
// break) become blanks. A double quote stays: the record quotes its fields.
QString cleanItem(const QString &item, bool *changed = nullptr);

// An item or memo ready to stand as one field of an import line: cleaned,
// wrapped in double quotes when it holds a comma or a double quote (those
// inside doubled, as StringUtils::JoinQuoted writes them), then put into
// title case when asked.
QString itemField(const QString &text, bool titleCase, bool *changed = nullptr);

// The item field of each distinct text of a file, made once: statements
// repeat their payees many times. The texts are views into the file's text,
// which must outlive the cache.
class ItemFields
{
public:
    explicit ItemFields(bool titleCase) : m_titleCase(titleCase) { }

    // itemField(toText(raw)); toText turns the text as the file holds it into
    // the item text (decoding what the file's format escapes).
    template<typename ToText> QString field(QStringView raw, bool *changed, ToText toText)
    {
        auto known = m_fields.constFind(raw);
        if (known == m_fields.cend()) {
            Field made;
            made.text = itemField(toText(raw), m_titleCase, &made.changed);
            known = m_fields.insert(raw, made);
        }
        if (changed && known->changed)
            *changed = true;
        return known->text;
    }
    QString field(QStringView raw, bool *changed)
    {
        return field(raw, changed, [](QStringView text) { return text.toString(); });
    }

private:
    struct Field
    {
        QString text;
        bool changed = false;
    };
    bool m_titleCase;
    QHash<QStringView, Field> m_fields;
};

} // namespace ImportText
