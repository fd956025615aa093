#include "core/base/StringUtils.h"

#include <QLocale>
#include <QStringView>

namespace StringUtils {

namespace {

const QChar kQuote = u'"';

// Quoting any element that holds a character of a longer separator keeps a
// separator from being matched across the edge of an element (":" before "::").
bool needsQuotes(QStringView element, QStringView separator)
{
    if (element.contains(kQuote))
        return true;
    for (const QChar c : separator) {
        if (element.contains(c))
            return true;
    }
    return false;
}

} // namespace

QString StripQuotes(QStringView field)
{
    if (!field.startsWith(kQuote))
        return field.toString();
    QString inner = field.sliced(1).toString();
    if (inner.endsWith(kQuote))
        inner.chop(1);
    inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return inner;
}

QString ThousandsSeparator()
{
    return QLocale().groupSeparator();
}

QString DecimalSeparator()
{
    return QLocale().decimalPoint();
}

int InStrQuoted(int start, const QString &text, const QString &find)
{
    if (find.isEmpty())
        return 0;
    const QStringView findView(find);
    const qsizetype last = text.size() - find.size();
    bool inQuotes = false;
    // An occurrence counts when it begins outside a quoted stretch; one that
    // begins with the opening quote itself opens the stretch instead.
    for (qsizetype i = qMax(start, 1) - 1; i < text.size(); ++i) {
        if (text.at(i) == kQuote) {
            inQuotes = !inQuotes;
            continue;
        }
        if (!inQuotes && i <= last && QStringView(text).sliced(i, find.size()) == findView)
            return static_cast<int>(i + 1);
    }
    return 0;
}

QuotedFields::QuotedFields(QStringView text, QStringView separator)
    : m_text(text), m_separator(separator), m_quote(text.indexOf(kQuote))
{
}

bool QuotedFields::next(QStringView &field)
{
    if (m_done)
        return false;
    // A separator ends the field when no quoted stretch holds it: the quotes
    // before it, from the field's start, pair up. A separator holds no quote.
    qsizetype from = m_start;
    while (!m_separator.isEmpty()) {
        const qsizetype found = m_text.indexOf(m_separator, from);
        if (found < 0)
            break;
        if (m_quote >= 0 && m_quote < from)
            m_quote = m_text.indexOf(kQuote, from);
        if (m_quote < 0 || m_quote > found) {
            field = m_text.sliced(m_start, found - m_start);
            m_start = found + m_separator.size();
            return true;
        }
        const qsizetype closing = m_text.indexOf(kQuote, m_quote + 1);
        // An unclosed quote hides every later separator.
        if (closing < 0)
            break;
        from = closing + 1;
    }
    field = m_text.sliced(m_start);
    m_done = true;
    return true;
}

QStringList SplitQuoted(const QString &text, const QString &separator, bool stripQuotes)
{
    QStringList fields;
    if (separator.isEmpty() || !text.contains(separator)) {
        fields.append(text);
    } else if (!text.contains(kQuote)) {
        fields = text.split(separator, Qt::KeepEmptyParts);
    } else {
        QuotedFields walker(text, separator);
        for (QStringView field; walker.next(field);)
            fields.append(field.toString());
    }
    if (stripQuotes) {
        for (QString &field : fields)
            field = StripQuotes(field);
    }
    return fields;
}

QString JoinQuoted(const QStringList &elements, const QString &separator)
{
    if (separator.isEmpty())
        return elements.join(separator);
    QString joined;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (i > 0)
            joined += separator;
        appendQuoted(joined, elements.at(i), separator);
    }
    return joined;
}

namespace {

void appendInQuotes(QString &out, QStringView element)
{
    out += kQuote;
    qsizetype from = 0;
    for (qsizetype at = element.indexOf(kQuote); at >= 0; at = element.indexOf(kQuote, from)) {
        out += element.sliced(from, at + 1 - from);
        out += kQuote;
        from = at + 1;
    }
    out += element.sliced(from);
    out += kQuote;
}

} // namespace

void appendQuoted(QString &out, QStringView element, QStringView separator)
{
    if (needsQuotes(element, separator))
        appendInQuotes(out, element);
    else
        out += element;
}

void appendQuotedField(QString &out, QStringView element, QStringView separator)
{
    if (needsQuotes(element, separator) || element.contains(u'\n') || element.contains(u'\r'))
        appendInQuotes(out, element);
    else
        out += element;
}

} // namespace StringUtils
