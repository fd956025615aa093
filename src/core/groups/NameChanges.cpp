/*
 * Applies name changes to the working database and brings the document in step with them. apply
 * serves a single request: it checks it, splits a category into one change per group, hands these
 * to applyAll and then records undo items if asked. applyAll holds the savepoint, moves the unread
 * category lines of a renamed group and announces the whole list once. Failures leave applyAll as
 * exceptions, while apply reports them and answers false.
 */
#include "core/groups/NameChanges.h"

#include "core/document/Document.h"
#include "core/document/SqlSavepoint.h"
#include "core/document/UndoHistory.h"
#include "core/groups/GroupStore.h"
#include "core/groups/Undo_GroupCatPay.h"
#include "core/platform/ReportFailures.h"

#include <memory>
#include <stdexcept>
#include <variant>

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

void NameChanges::applyAll(Document &doc, const QList<NameChange> &changes)
{
    if (!doc.db || !doc.db->isOpen())
        throw std::runtime_error("the working database is not open");
    {
        SqlSavepoint savepoint(doc.db->database());
        try {
            // targets is asked inside the loop, after the earlier changes took effect, so a
            // category meant for all groups also reaches a group added just before it.
            for (const NameChange &change : changes)
                GroupStore::apply(doc.db->database(), doc.summaryYears(), change,
                                  GroupStore::targets(doc.db->database(), change));
        } catch (...) {
            savepoint.rollback();
            throw;
        }
    }
    // A CAT1 line kept unread stays with its group under the group's new name.
    for (const NameChange &change : changes) {
        if (change.kind != NameChange::Kind::Group || change.action != NameChange::Action::Edit)
            continue;
        // Changes are followed in order, so A to B and then B to C takes a line from A to C. A
        // line holding a KeptGroup does not match, because variants holding different types are
        // unequal.
        for (UnreadLine &line : doc.UnreadLines) {
            if (line.place == UnreadLine::Place::Categories
                && line.group == std::variant<QString, UnreadLine::KeptGroup>(change.oldName))
                line.group = change.name;
        }
    }
    doc.markChanged({DocumentChange::Names | DocumentChange::YearlySummary,
                     std::nullopt,
                     {},
                     namesOf(changes)});
}

bool NameChanges::apply(Document &doc, const NameChange &change, bool recordUndo,
                        const QString &selectedRows)
{
    return reportFailures(QStringLiteral("AddEditDeleteGroupCatPayment Method"), 1, false, [&] {
        // Checked before the database is touched, so that a missing undo group cannot leave a
        // change that undo knows nothing of.
        if (recordUndo && doc.undoHistory().UndoItems().empty())
            throw std::logic_error("a change of names is recorded in an open undo group");
        if (!doc.db || !doc.db->isOpen())
            throw std::runtime_error("the working database is not open");
        const QStringList targets = GroupStore::targets(doc.db->database(), change);
        // Having no group to work on is a success without a change, for instance when each group
        // already has the category.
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
        // Undo items are recorded after this succeeds; if it throws, the undo group stays as it
        // was.
        applyAll(doc, changes);
        if (!recordUndo)
            return true;
        for (const NameChange &one : changes) {
            switch (one.kind) {
            case NameChange::Kind::Group:
                doc.recordUndo(std::make_unique<Undo_Group>(one.name, one.oldName, change.action,
                                                            one.name, selectedRows));
                break;
            case NameChange::Kind::Category:
                doc.recordUndo(std::make_unique<Undo_Category>(
                    one.name, one.oldName, change.action, one.catType, one.catGroup, QString()));
                break;
            case NameChange::Kind::Payment:
                doc.recordUndo(std::make_unique<Undo_Payment>(one.name, one.oldName, change.action,
                                                              QString()));
                break;
            }
        }
        return true;
    });
}
