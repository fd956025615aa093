/*
 * Cuts a delimited text into fields, one per call of next(), without copying: a field's content is
 * a view into the text, which must outlive it, and text() makes the copy. next() finds where the
 * field at m_at ends, then finish() stores the raw span, moves m_at past the separator or line end
 * and sets m_done once nothing is left.
 */
#include "core/importexport/DelimitedFields.h"

#include "core/importexport/CharacterRuns.h"

#include <algorithm>

namespace {

constexpr QChar kQuote = u'"';

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The text with its doubled quotes made one, at most `most` characters.
void appendUnquoted(QString &out, QStringView text, qsizetype most)
{
    if (!text.contains(kQuote)) {
        out += text.first(std::min(text.size(), most - out.size()));
        return;
    }
    // The limit counts characters written, not read: a""b with most 2 gives a and one quote.
    for (qsizetype k = 0; k < text.size() && out.size() < most; ++k) {
        out += text[k];
        if (text[k] == kQuote && k + 1 < text.size() && text[k + 1] == kQuote)
            ++k;
    }
}

} // namespace

QString DelimitedFields::Field::text(qsizetype most) const
{
    // raw spans both content and after, so its length is a limit that cuts nothing.
    if (most < 0)
        most = raw.size();
    if (!quoted)
        return content.first(std::min(content.size(), most)).toString();
    QString out;
    appendUnquoted(out, content, most);
    out += after.first(std::min(after.size(), most - out.size()));
    return out;
}

// m_highest is the bound for skipping whole runs: no line end or separator start lies above it. A
// comma (44) raises it to 44; a tab (9) leaves it at 13, for CR.
DelimitedFields::DelimitedFields(QStringView text, QStringView separator, qsizetype from)
    : m_text(text), m_separator(separator),
      m_highest(std::max<char16_t>(u'\r', separator.isEmpty() ? 0 : separator.front().unicode())),
      m_at(from)
{
}

bool DelimitedFields::separatorAt(qsizetype i) const
{
    return !m_separator.isEmpty() && m_text[i] == m_separator.front()
        && m_text.sliced(i).startsWith(m_separator);
}

// A tab that is itself the separator is no blank; otherwise empty fields in tab-separated text
// would be skipped.
bool DelimitedFields::isBlank(qsizetype i) const
{
    return (m_text[i] == u' ' || m_text[i] == u'\t') && !separatorAt(i);
}

qsizetype DelimitedFields::afterLineEnd(qsizetype i) const
{
    return m_text[i] == u'\r' && i + 1 < m_text.size() && m_text[i + 1] == u'\n' ? i + 2 : i + 1;
}

void DelimitedFields::finish(Field &field, qsizetype start, qsizetype end)
{
    field.raw = m_text.sliced(start, end - start);
    if (end == m_text.size()) {
        field.endsRecord = true;
        m_done = true;
    } else if (isLineEnd(m_text[end])) {
        field.endsRecord = true;
        m_at = afterLineEnd(end);
        // A line end at the very end starts nothing more.
        m_done = m_at == m_text.size();
    } else {
        // m_done stays unset even when the separator ends the text, so "a," still yields an empty
        // last field.
        m_at = end + m_separator.size();
    }
}

bool DelimitedFields::next(Field &field)
{
    if (m_done)
        return false;
    const qsizetype n = m_text.size();
    const qsizetype start = m_at;
    field = Field();
    const QChar *const text = m_text.data();
    const auto endOfUnquoted = [&](qsizetype from) {
        while (from < n) {
            from = CharacterRuns::skipRunsAbove(text, from, n, m_highest);
            for (const qsizetype to = std::min(n, from + CharacterRuns::kRun); from < to; ++from) {
                const char16_t c = text[from].unicode();
                if (c <= m_highest && (c == u'\r' || c == u'\n' || separatorAt(from)))
                    return from;
            }
        }
        return n;
    };
    qsizetype open = start;
    while (open < n && isBlank(open))
        ++open;
    if (open == n || m_text[open] != kQuote) {
        // The scan restarts at start, not open, so an unquoted field keeps its leading blanks.
        const qsizetype end = endOfUnquoted(start);
        field.content = m_text.sliced(start, end - start);
        finish(field, start, end);
        return true;
    }
    field.quoted = true;
    qsizetype close = -1;
    for (qsizetype k = open + 1; close < 0 && k < n;) {
        // Quote, CR and LF are the only characters that matter here.
        k = CharacterRuns::skipRunsAbove(text, k, n, u'"');
        for (const qsizetype to = std::min(n, k + CharacterRuns::kRun); k < to; ++k) {
            const QChar c = text[k];
            if (c.unicode() > u'"')
                continue;
            if (c == kQuote) {
                if (k + 1 < n && m_text[k + 1] == kQuote) {
                    // Together with the loop's own step this passes both quotes of a pair, so
                    // neither is taken as the closing one.
                    ++k;
                    continue;
                }
                close = k;
                break;
            }
            if (isLineEnd(c)) {
                ++field.lineEnds;
                // Stops on the last character of the line end, since the loop adds one; CR LF thus
                // counts as one line end.
                k = afterLineEnd(k) - 1;
            }
        }
    }
    if (close >= 0) {
        qsizetype past = close + 1;
        while (past < n && isBlank(past))
            ++past;
        const bool atEnd = past == n || isLineEnd(m_text[past]) || separatorAt(past);
        // Text after the closing quote is accepted only if the quoted part stayed on one line. For
        // "a" b, the content is a, after is b with its leading space, and text() joins them. With
        // a line end inside, the field is treated as unclosed.
        if (atEnd || field.lineEnds == 0) {
            const qsizetype end = atEnd ? past : endOfUnquoted(past);
            field.content = m_text.sliced(open + 1, close - open - 1);
            if (!atEnd)
                field.after = m_text.sliced(close + 1, end - close - 1);
            finish(field, start, end);
            return true;
        }
    }
    field.unclosed = true;
    field.lineEnds = 0;
    field.content = m_text.sliced(open + 1);
    // Ending at n takes in all the remaining text, so this is the last field and further calls
    // return false.
    finish(field, start, n);
    return true;
}
