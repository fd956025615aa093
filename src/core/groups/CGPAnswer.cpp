/*
 * Writes and reads a dialog's answer as one line of text: a code, a semicolon, then fields joined
 * by commas. The static builders make the line, fromText splits it, and field reads it by
 * position.
 */
#include "core/groups/CGPAnswer.h"

namespace {

QString joined(QChar code, const QStringList &fields)
{
    return QString(code) + u';' + fields.join(u',');
}

} // namespace

QString CGPAnswer::cancelled()
{
    return joined(u'0', {QString(), QString(), QString(), QString(), QString()});
}

// With "Expense", "Food" and "Home" the line is "1;,Expense,Food,Home,", so the name is field 3.
QString CGPAnswer::accepted(const QString &typeWord, const QString &name, const QString &group)
{
    return joined(u'1', {QString(), typeWord, name, group, QString()});
}

QString CGPAnswer::merge(const QString &typeWord, const QString &existingName)
{
    return joined(u'2', {QString(), typeWord, existingName});
}

QString CGPAnswer::choice(const QString &text, const QString &chosenRow)
{
    return joined(u'1', {QString(), text, chosenRow});
}

CGPAnswer CGPAnswer::fromText(const QString &line)
{
    CGPAnswer answer;
    // Without a semicolon the whole line is the code and there are no fields.
    const qsizetype split = line.indexOf(u';');
    const QString code = split < 0 ? line : line.left(split);
    if (code == u"0")
        answer.m_code = Code::Cancelled;
    else if (code == u"1")
        answer.m_code = Code::Accepted;
    else if (code == u"2")
        answer.m_code = Code::Merge;
    if (split >= 0)
        answer.m_fields = line.mid(split + 1).split(u',');
    return answer;
}

// Counts from 1; a number outside the fields gives an empty string.
QString CGPAnswer::field(int n) const
{
    return n >= 1 && n <= m_fields.size() ? m_fields.at(n - 1) : QString();
}
