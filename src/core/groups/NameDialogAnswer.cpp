/*
 * Writes and reads the one-line text in which the name dialog hands back its result, so that
 * callers work with fields and not with separators.
 */
#include "core/groups/NameDialogAnswer.h"

namespace {

// The empty first field each caller passes gives the leading comma: accepted with Income, Salary
// and Home yields 1;,Income,Salary,Home, with a closing comma from the empty last field.
QString joined(QChar code, const QStringList &fields)
{
    return QString(code) + u';' + fields.join(u',');
}

} // namespace

QString NameDialogAnswer::cancelled()
{
    return joined(u'0', {QString(), QString(), QString(), QString(), QString()});
}

QString NameDialogAnswer::accepted(const QString &typeWord, const QString &name,
                                   const QString &group)
{
    return joined(u'1', {QString(), typeWord, name, group, QString()});
}

QString NameDialogAnswer::merge(const QString &typeWord, const QString &existingName)
{
    return joined(u'2', {QString(), typeWord, existingName});
}

QString NameDialogAnswer::choice(const QString &text, const QString &chosenRow)
{
    return joined(u'1', {QString(), text, chosenRow});
}

// An unknown code leaves Code::None, and a line without a semicolon has no fields. In
// 2;,Expenses,Food field 2 is Expenses and field 3 is Food.
NameDialogAnswer NameDialogAnswer::fromText(const QString &line)
{
    NameDialogAnswer answer;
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

QString NameDialogAnswer::field(int n) const
{
    return n >= 1 && n <= m_fields.size() ? m_fields.at(n - 1) : QString();
}
