// Document's operations on single entry lines: their fields, finding one in a
// list, and storing one with its undo item.
#include "core/base/StringUtils.h"
#include "core/document/Document.h"
#include "core/document/UndoHistory.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/Undo_Entry.h"
#include "core/yearsummary/YearSummary.h"

#include <memory>
#include <stdexcept>

QStringList Document::SplitIntoArray(const QString &line, int n)
{
    return reportFailures(QStringLiteral("SplitIntoArray Method"), 1, QStringList(), [&] {
        QStringList fields = StringUtils::SplitQuoted(line, QStringLiteral(","), true);
        while (fields.size() < n + 1)
            fields.append(QString());
        return fields;
    });
}

qsizetype Document::FindInArray(const EntryList &list, int field, const QString &value)
{
    return reportFailures(QStringLiteral("FindInArray Method"), 1, qsizetype(-1), [&] {
        for (qsizetype i = 0; i < list.size(); ++i) {
            const EntryView entry = list.view(i);
            // Fields are read quote-aware, so an item holding "," or a double
            // quote does not shift the fields after it.
            const QString text = field < 0 ? entry.record().toRecordText()
                : field == 0               ? QString()
                                           : entry.field(field - 1);
            if (text.compare(value, Qt::CaseInsensitive) == 0)
                return i;
        }
        return qsizetype(-1);
    });
}

qsizetype Document::InsertEntry(const EntryRecord &entry, qsizetype position,
                                const QString &undoTitle, bool record)
{
    return reportFailures(QStringLiteral("InsertEntry Method"), 1, qsizetype(-1), [&] {
        const int list = YearSummary::listOfTag(entry.tag);
        if (list < 0)
            throw std::invalid_argument("the entry's tag names no entry list");
        const qsizetype index = insertEntry(list, position, entry);
        if (record) {
            // A fill-in right after opening has no group to join yet.
            if (undoHistory().UndoItems().empty())
                openUndoGroup(undoTitle);
            recordUndo(std::make_unique<Undo_Entry>(Undo_Entry::Change::Add, entry, EntryRecord(),
                                                    undoTitle, Undo_Entry::Places {index}));
        }
        return index;
    });
}
