/*
 * Counts the uses of one value across several lists, and with replaceAll renames them, by running
 * the engine's field search once for each list and adding up the answers. The outcome travels as
 * one text of fields split by semicolons, which FindReturnMessage and isUsed take apart by
 * position. The order of the counts, the text and both readers must therefore change together.
 */
#include "core/search/NameSearch.h"

#include "core/document/Document.h"
#include "core/platform/ReportFailures.h"
#include "core/search/FindCall.h"
#include "core/search/FindEngine.h"

#include <array>

namespace NameSearch {

namespace {

// The lists a kind scans, in scanning order.
QList<ListKind> listsOf(int kind)
{
    switch (kind) {
    case 1:
        return {ListKind::Expenses};
    case 2:
        return {ListKind::Income};
    case 3:
        return {ListKind::BankAccounts};
    case 4:
        return {ListKind::ScheduledItems};
    case 10:
        return {ListKind::Expenses, ListKind::Income, ListKind::BankAccounts,
                ListKind::ScheduledItems};
    case 11:
        return {ListKind::Expenses, ListKind::ScheduledItems};
    case 12:
        return {ListKind::Income, ListKind::ScheduledItems};
    case 13:
        return {ListKind::BankAccounts, ListKind::ScheduledItems};
    default:
        return {};
    }
}

// A list's place in the counts, and so in the result text. There are four places, so the entry
// lists' numbers must stay within 0 to 2.
size_t slotOf(ListKind list)
{
    return list == ListKind::ScheduledItems ? 3 : size_t(ListKinds::toNumber(list));
}

// An empty or absent field counts as 0, so "-1;;;;", which splits into only five fields, can still
// be asked for field 5.
int countAt(const QStringList &fields, int i)
{
    bool ok = false;
    const int n = fields.value(i).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

QString FindInAllArrays(Document &doc, int kind, const QString &value, int field,
                        const QString &replacement, bool replaceAll, bool recordUndo,
                        const QString &group)
{
    return reportFailures(QStringLiteral("FindInAllArrays Method"), 1, QString(), [&] {
        std::array<int, 4> counts {};
        FindCall call;
        call.find = value;
        call.field = field;
        call.replacement = replacement;
        call.replaceAll = replaceAll;
        call.exact = true;
        call.recordUndo = recordUndo;
        call.group = group;
        for (const ListKind list : listsOf(kind)) {
            // The one call serves each list in turn, so what differs between lists is set anew
            // here: with kind 12 the income pass gets scheduledType -1 and the scheduled pass 1
            // (12 - 11). An answer "1;3;;" adds 3.
            call.list = list;
            // A category is one of its type: only scheduled items of that
            // type use it.
            call.scheduledType =
                list == ListKind::ScheduledItems && kind >= 11 && kind <= 13 ? kind - 11 : -1;
            // A list whose search failed (reported) counts nothing.
            counts[slotOf(list)] = FindEngine::Find(doc, call).section(u';', 1, 1).toInt();
        }
        const int total = counts[0] + counts[1] + counts[2] + counts[3];
        if (total < 1)
            return QStringLiteral("-1;;;;");
        // Counts of 2, 1, 0 and 1 give "1;4;2;1;0;1;".
        QString result = QStringLiteral("1;") + QString::number(total) + u';';
        for (const int count : counts)
            result += QString::number(count) + u';';
        return result;
    });
}

QString FindReturnMessage(const QString &result)
{
    const QStringList fields = result.split(u';');
    const int e = countAt(fields, 2);
    const int i = countAt(fields, 3);
    const int b = countAt(fields, 4);
    const int a = countAt(fields, 5);
    QStringList parts;
    if (e != 0)
        parts.append(QString::number(e) + QStringLiteral(" Expense"));
    if (i != 0)
        parts.append(QString::number(i) + QStringLiteral(" Income"));
    if (b != 0)
        parts.append(QString::number(b) + QStringLiteral(" Bank Account"));
    // The noun follows the sum of the three, so one expense and one income read "1 Expense, 1
    // Income entries".
    const int entries = e + i + b;
    QString phrase = parts.join(QStringLiteral(", "));
    if (entries > 0)
        phrase += entries == 1 ? QStringLiteral(" entry") : QStringLiteral(" entries");
    if (a != 0) {
        if (entries > 0)
            phrase += QStringLiteral(" and ");
        phrase += QString::number(a) + QStringLiteral(" Auto Item");
        if (a > 1)
            phrase += u's';
    }
    return phrase;
}

bool isUsed(const QString &result)
{
    // An empty text converts to 0 and would pass the first test, so it is refused separately.
    return result.section(u';', 0, 0).toInt() > -1 && !result.isEmpty();
}

} // namespace NameSearch
