#pragma once

#include "core/document/NameChange.h"
#include "core/document/UndoableChange.h"

#include <QString>

// The undo items of group, category and payment names, one family: each
// remembers one name added, renamed or deleted (the action it records; its
// Task, "Add", "Edit" or "Delete", is only that action's title) and replays it
// through NameChanges::apply with recording off: undo with
// the inverse change, redo with the same one. A failure is reported ("UndoItem
// in Undo_Group", ...) and the replay goes on with the next item.
//
// After an undo, an item that holds a selection puts it back through the
// window (UndoView): the group item re-shows SelectedItem in the group popup
// and restores the summary grid's view state SelectedRows; the category and
// payment items refill the summary and restore SelectedRows. An empty
// SelectedItem (group) or SelectedRows (category, payment) leaves the
// selection pass to the next item.
class Undo_GroupCatPay : public UndoableChange
{
protected:
    Undo_GroupCatPay(NameChange::Action action, NameChange::Kind kind, const char *className);

    // The change as recorded (the new and old names, a category's type and group).
    virtual NameChange recorded() const = 0;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    void replay(Document &doc, bool undo) const;

    const NameChange::Action m_action;
    const NameChange::Kind m_kind;
    const char *const m_className;
};

class Undo_Group final : public Undo_GroupCatPay
{
public:
    Undo_Group(QString newName, QString oldName, NameChange::Action action, QString selectedItem,
               QString selectedRows);

    const QString NewGroup;
    const QString OldGroup;
    const QString SelectedItem;
    const QString SelectedRows;

private:
    NameChange recorded() const override;
    bool UpdateSelectionItem(Document &doc, UndoView *view) override;
};

class Undo_Category final : public Undo_GroupCatPay
{
public:
    Undo_Category(QString newName, QString oldName, NameChange::Action action, QString catType,
                  QString catGroup, QString selectedRows);

    const QString NewCategory;
    const QString OldCategory;
    const QString CatType;
    const QString CatGroup;
    const QString SelectedRows;

private:
    NameChange recorded() const override;
    bool UpdateSelectionItem(Document &doc, UndoView *view) override;
};

class Undo_Payment final : public Undo_GroupCatPay
{
public:
    Undo_Payment(QString newName, QString oldName, NameChange::Action action, QString selectedRows);

    const QString NewPayment;
    const QString OldPayment;
    const QString SelectedRows;

private:
    NameChange recorded() const override;
    bool UpdateSelectionItem(Document &doc, UndoView *view) override;
};

// The task text of a change: "Add", "Edit" or "Delete".
QString nameTask(NameChange::Action action);
