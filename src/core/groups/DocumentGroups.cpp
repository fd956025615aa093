// Document's store of group, category and payment names; the SQL is
// GroupStore's.
#include "core/base/FinancialYears.h"
#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/UndoHistory.h"
#include "core/groups/GroupStore.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/Undo_GroupCatPay.h"

#include <memory>
#include <stdexcept>

namespace {

QStringList namesOf(const QList<NameChange> &changes)
{
    QStringList names;
    for (const NameChange &change : changes) {
        for (const QString &name : {change.name, change.oldName}) {
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
    }
    return names;
}

} // namespace

int Document::summaryYears() const
{
    return std::max<int>(1, int(FinancialYears::labels(FinYearList).size()));
}

void Document::changeNames(const QList<NameChange> &changes)
{
    if (!db || !db->isOpen())
        throw std::runtime_error("the working database is not open");
    {
        SqlSavepoint savepoint(db->database());
        try {
            for (const NameChange &change : changes)
                GroupStore::apply(db->database(), summaryYears(), change,
                                  GroupStore::targets(db->database(), change));
        } catch (...) {
            savepoint.rollback();
            throw;
        }
    }
    // A CAT1 line kept unread stays with its group under the group's new name.
    for (const NameChange &change : changes) {
        if (change.kind != NameChange::Kind::Group || change.action != NameChange::Action::Edit)
            continue;
        for (UnreadLine &line : UnreadLines) {
            if (line.place == UnreadLine::Place::Categories
                && line.group == std::variant<QString, UnreadLine::KeptGroup>(change.oldName))
                line.group = change.name;
        }
    }
    setUnsaved(true);
    emit changed({DocumentChange::Names | DocumentChange::YearlySummary,
                  std::nullopt,
                  {},
                  namesOf(changes)});
}

bool Document::AddEditDeleteGroupCatPayment(const NameChange &change, bool recordUndo,
                                            const QString &selectedRows)
{
    return reportFailures(QStringLiteral("AddEditDeleteGroupCatPayment Method"), 1, false, [&] {
        if (recordUndo && undoHistory().UndoItems().empty())
            throw std::logic_error("a change of names is recorded in an open undo group");
        if (!db || !db->isOpen())
            throw std::runtime_error("the working database is not open");
        const QStringList targets = GroupStore::targets(db->database(), change);
        if (change.kind == NameChange::Kind::Category && targets.isEmpty())
            return true;
        // One category change per group, so its undo item names the group.
        QList<NameChange> changes;
        for (const QString &target : targets) {
            NameChange one = change;
            if (change.kind == NameChange::Kind::Category)
                one.catGroup = target;
            changes.append(one);
        }
        changeNames(changes);
        if (!recordUndo)
            return true;
        for (const NameChange &one : changes) {
            switch (one.kind) {
            case NameChange::Kind::Group:
                Document::recordUndo(std::make_unique<Undo_Group>(
                    one.name, one.oldName, change.action, one.name, selectedRows));
                break;
            case NameChange::Kind::Category:
                Document::recordUndo(std::make_unique<Undo_Category>(
                    one.name, one.oldName, change.action, one.catType, one.catGroup, QString()));
                break;
            case NameChange::Kind::Payment:
                Document::recordUndo(std::make_unique<Undo_Payment>(one.name, one.oldName,
                                                                    change.action, QString()));
                break;
            }
        }
        return true;
    });
}
