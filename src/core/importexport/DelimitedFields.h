#pragma once

#include <QString>
#include <QStringView>

// The fields of a comma- or tab-separated file, read one way wherever the
// import reads them: the record walker (ImportText::DelimitedRecords), the
// reader's fields and the options dialog's preview all cut here, so a line
// splits alike whether its memo spans one line or two.
//
// A field begins at the text's start, just after a separator or just after a
// line end. Blanks there are passed over to see whether it is quoted (banks
// write `2024-03-05, "Order 1234", -20.00`). A quoted field runs to its
// closing quote and may hold separators and line ends; a doubled quote inside
// it stands for one quote. Blanks after the closing quote are passed over;
// other text after it (`"12" tyre`, on one line) belongs to the field as
// written. An unquoted field runs to the next separator or line end, and a
// quote inside it (`12" tyre`) is a character like any other.
//
// A quoted field is unclosed when no quote closes it, or when the quote that
// would close it stands after a line end and is followed by more text: that
// quote opened a field of a later line. An unclosed field is the rest of the
// text. Line ends are CR, LF or CRLF; an empty separator is never found. The
// text must outlive the walker and its fields.
class DelimitedFields
{
public:
    struct Field
    {
        QStringView raw; // as written, without the separator or line end after it
        bool quoted = false;
        bool unclosed = false;
        bool endsRecord = false; // a line end or the text's end follows it
        qsizetype lineEnds = 0; // inside its quotes
        QStringView content; // inside the quotes (the whole raw text when unquoted)
        QStringView after; // after the closing quote

        // The field's text: quotes taken off, doubled quotes made one, at most
        // `most` characters of it (all when negative). Blanks around an
        // unquoted field stay.
        QString text(qsizetype most = -1) const;
    };

    DelimitedFields(QStringView text, QStringView separator, qsizetype from = 0);

    // Sets field to the next field; false once the text's last has been given.
    bool next(Field &field);
    // Where the next field begins.
    qsizetype position() const { return m_at; }

private:
    bool separatorAt(qsizetype i) const;
    bool isBlank(qsizetype i) const;
    // The end of the line end at i (CR, LF or CRLF).
    qsizetype afterLineEnd(qsizetype i) const;
    // Ends the field at end, where a separator, a line end or the text's end stands.
    void finish(Field &field, qsizetype start, qsizetype end);

    QStringView m_text;
    QStringView m_separator;
    // Above it no character ends an unquoted field (a line end or the
    // separator's first): most characters are passed over by one comparison.
    char16_t m_highest;
    qsizetype m_at = 0;
    bool m_done = false;
};
