#pragma once

#include <QList>
#include <QString>

// The mark-up of the About box credits. Each line may carry the tags <B>, <U>,
// <I> (the whole line bold, underlined, italic), <ALIGN=CENTER>, <ALIGN=RIGHT>,
// and <CENTER> ... </CENTER> (a block of centred lines). Tags are found without
// regard to letter case; only the first occurrence of a tag is removed, so a
// repeated or unmatched tag stays as text. Styles never reach the next line.
class CreditsMarkup
{
public:
    enum Alignment { Left = 0, Centred = 1, Right = -1 };

    struct Line
    {
        QString text; // what is left once the tags are removed
        bool bold = false;
        bool underline = false;
        bool italic = false;
        int alignment = Left;
    };

    // What one line hands to the next: inside an open centre block a line
    // without an alignment tag keeps the alignment of the line before it.
    struct State
    {
        bool centreBlockOpen = false;
        int alignment = Left;
    };

    static Line Apply(const QString &line, State &state);

    // Splits the credits at CR, LF or CRLF (consecutive separators give empty
    // lines) and applies the mark-up line by line from a fresh state.
    static QList<Line> Parse(const QString &credits);
};
