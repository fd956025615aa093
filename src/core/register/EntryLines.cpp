/*
 * Splits record texts, searches entry lists and inserts entries with their undo. Each function
 * runs its work inside reportFailures, so an exception becomes a report and a fallback value (no
 * fields, or -1) that callers must check for.
 */
#include "core/register/EntryLines.h"

#include "core/base/StringUtils.h"
#include "core/document/Document.h"
#include "core/document/UndoHistory.h"
#include "core/document/YearSummary.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/Undo_Entry.h"

#include <memory>
#include <stdexcept>

namespace EntryLines {

QStringList fields(const QString &line, int n)
{
    return reportFailures(QStringLiteral("SplitIntoArray Method"), 1, QStringList(), [&] {
        QStringList split = StringUtils::SplitQuoted(line, QStringLiteral(","), true);
        // Only short results are padded: n = 12 gives at least 13 texts, and longer ones are not
        // cut.
        while (split.size() < n + 1)
            split.append(QString());
        return split;
    });
}

qsizetype indexOf(const EntryList &list, int field, const QString &value)
{
    return reportFailures(QStringLiteral("FindInArray Method"), 1, qsizetype(-1), [&] {
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Field 1 reads entry.field(0), as the view counts from 0. Field 0 reads as empty, so
            // an empty value matches the first entry of a list that has one.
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

qsizetype insert(Document &doc, const EntryRecord &entry, qsizetype position,
                 const QString &undoTitle, bool record)
{
    return reportFailures(QStringLiteral("InsertEntry Method"), 1, qsizetype(-1), [&] {
        const int list = YearSummary::listOfTag(entry.tag);
        if (list < 0)
            throw std::invalid_argument("the entry's tag names no entry list");
        // The insert comes before the undo item, so a failure here records nothing. The returned
        // index is the one recorded, since position may be -1 for the end.
        const qsizetype index = doc.insertEntry(list, position, entry);
        if (record) {
            // A fill-in right after opening has no group to join yet.
            if (doc.undoHistory().UndoItems().empty())
                doc.openUndoGroup(undoTitle);
            doc.recordUndo(std::make_unique<Undo_Entry>(Undo_Entry::Change::Add, entry,
                                                        EntryRecord(), undoTitle,
                                                        Undo_Entry::Places {index}));
        }
        return index;
    });
}

} // namespace EntryLines
