#include "core/about/CreditsMarkup.h"

#include <QRegularExpression>

namespace {

// Removes the first occurrence of the tag; returns whether there was one.
bool takeFirst(QString &text, QLatin1StringView tag)
{
    const qsizetype at = text.indexOf(tag, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    text.remove(at, tag.size());
    return true;
}

// A style tag styles the whole line; its closing tag is removed only here,
// so a closing tag on a line without the opening one shows as text.
bool takeStyle(QString &text, QLatin1StringView open, QLatin1StringView close)
{
    if (!takeFirst(text, open))
        return false;
    takeFirst(text, close);
    return true;
}

} // namespace

CreditsMarkup::Line CreditsMarkup::Apply(const QString &line, State &state)
{
    Line result;
    result.text = line;
    if (!state.centreBlockOpen)
        state.alignment = Left;

    result.bold = takeStyle(result.text, QLatin1StringView("<B>"), QLatin1StringView("</B>"));
    result.underline = takeStyle(result.text, QLatin1StringView("<U>"), QLatin1StringView("</U>"));
    result.italic = takeStyle(result.text, QLatin1StringView("<I>"), QLatin1StringView("</I>"));
    if (takeFirst(result.text, QLatin1StringView("<ALIGN=CENTER>")))
        state.alignment = Centred;
    if (takeFirst(result.text, QLatin1StringView("<ALIGN=RIGHT>")))
        state.alignment = Right;
    if (takeFirst(result.text, QLatin1StringView("<CENTER>"))) {
        state.alignment = Centred;
        state.centreBlockOpen = true;
    }
    if (takeFirst(result.text, QLatin1StringView("</CENTER>")))
        state.centreBlockOpen = false;

    result.alignment = state.alignment;
    return result;
}

QList<CreditsMarkup::Line> CreditsMarkup::Parse(const QString &credits)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    State state;
    QList<Line> lines;
    for (const QString &line : credits.split(lineEnd))
        lines.append(Apply(line, state));
    return lines;
}
