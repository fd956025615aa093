/*
 * Replays an added, renamed or deleted group, category or payment name for undo and redo. The
 * subclasses supply their names through recorded(), and replay() picks the forward or the inverse
 * change from the stored action and hands it to NameChanges::apply. UpdateSelectionItem works on
 * the window alone; its result says whether the item held a selection, not whether there was a
 * view to show it.
 */
#include "core/groups/Undo_GroupCatPay.h"
#include "core/document/NameChange.h"

#include "core/document/Document.h"
#include "core/groups/NameChanges.h"
#include "core/platform/ReportFailures.h"
#include "core/undo/UndoView.h"

#include <utility>

QString nameTask(NameChange::Action action)
{
    switch (action) {
    case NameChange::Action::Add:
        return QStringLiteral("Add");
    case NameChange::Action::Edit:
        return QStringLiteral("Edit");
    case NameChange::Action::Delete:
        break;
    }
    return QStringLiteral("Delete");
}

// The title comes from the parameter because the base is constructed before m_action. className is
// kept as a bare pointer and must outlive the item; the subclasses pass string literals.
Undo_GroupCatPay::Undo_GroupCatPay(NameChange::Action action, NameChange::Kind kind,
                                   const char *className)
    : UndoableChange(nameTask(action)), m_action(action), m_kind(kind), m_className(className)
{
}

// Which recorded name counts depends on the action: an addition is read from name, a deletion from
// oldName, a rename from both. A deletion must therefore be constructed with its name as oldName.
void Undo_GroupCatPay::replay(Document &doc, bool undo) const
{
    const NameChange r = recorded();
    NameChange change;
    switch (m_action) {
    case NameChange::Action::Add:
        change = undo ? NameChange::remove(m_kind, r.name, r.catType, r.catGroup)
                      : NameChange::add(m_kind, r.name, r.catType, r.catGroup);
        break;
    case NameChange::Action::Edit:
        // The resulting name goes first and the one it replaces second, so undo swaps them. With
        // Food renamed to Groceries, undo builds edit(Food, Groceries) and redo edit(Groceries,
        // Food).
        change = undo ? NameChange::edit(m_kind, r.oldName, r.name, r.catType, r.catGroup)
                      : NameChange::edit(m_kind, r.name, r.oldName, r.catType, r.catGroup);
        break;
    case NameChange::Action::Delete:
        // Bringing a deleted category back needs its type and group as well as its name; with an
        // empty group the check below drops the change.
        change = undo ? NameChange::add(m_kind, r.oldName, r.catType, r.catGroup)
                      : NameChange::remove(m_kind, r.oldName, r.catType, r.catGroup);
        break;
    }
    // The store reports its own failures; a category recorded for one group
    // never spreads to every group on replay.
    if (change.kind == NameChange::Kind::Category && change.catGroup.isEmpty())
        return;
    NameChanges::apply(doc, change, false);
}

void Undo_GroupCatPay::UndoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("UndoItem in ") + QString::fromLatin1(m_className), 1,
                   [&] { replay(doc, true); });
}

void Undo_GroupCatPay::RedoItem(Document &doc, UndoView *)
{
    reportFailures(QStringLiteral("RedoItem in ") + QString::fromLatin1(m_className), 1,
                   [&] { replay(doc, false); });
}

Undo_Group::Undo_Group(QString newName, QString oldName, NameChange::Action action,
                       QString selectedItem, QString selectedRows)
    : Undo_GroupCatPay(action, NameChange::Kind::Group, "Undo_Group"), NewGroup(std::move(newName)),
      OldGroup(std::move(oldName)), SelectedItem(std::move(selectedItem)),
      SelectedRows(std::move(selectedRows))
{
}

NameChange Undo_Group::recorded() const
{
    return NameChange::edit(NameChange::Kind::Group, NewGroup, OldGroup);
}

// SelectedItem alone decides: with empty SelectedRows the group is still reselected. A null view
// skips the display but still returns true.
bool Undo_Group::UpdateSelectionItem(Document &, UndoView *view)
{
    if (SelectedItem.isEmpty())
        return false;
    if (view)
        view->reselectGroup(SelectedItem, SelectedRows);
    return true;
}

Undo_Category::Undo_Category(QString newName, QString oldName, NameChange::Action action,
                             QString catType, QString catGroup, QString selectedRows)
    : Undo_GroupCatPay(action, NameChange::Kind::Category, "Undo_Category"),
      NewCategory(std::move(newName)), OldCategory(std::move(oldName)), CatType(std::move(catType)),
      CatGroup(std::move(catGroup)), SelectedRows(std::move(selectedRows))
{
}

NameChange Undo_Category::recorded() const
{
    return NameChange::edit(NameChange::Kind::Category, NewCategory, OldCategory, CatType,
                            CatGroup);
}

bool Undo_Category::UpdateSelectionItem(Document &, UndoView *view)
{
    if (SelectedRows.isEmpty())
        return false;
    if (view)
        view->refillSummary(SelectedRows);
    return true;
}

Undo_Payment::Undo_Payment(QString newName, QString oldName, NameChange::Action action,
                           QString selectedRows)
    : Undo_GroupCatPay(action, NameChange::Kind::Payment, "Undo_Payment"),
      NewPayment(std::move(newName)), OldPayment(std::move(oldName)),
      SelectedRows(std::move(selectedRows))
{
}

// No type or group is given here, and the empty-group check in replay() applies to categories
// alone, so it does not stop a payment.
NameChange Undo_Payment::recorded() const
{
    return NameChange::edit(NameChange::Kind::Payment, NewPayment, OldPayment);
}

bool Undo_Payment::UpdateSelectionItem(Document &, UndoView *view)
{
    if (SelectedRows.isEmpty())
        return false;
    if (view)
        view->refillSummary(SelectedRows);
    return true;
}
