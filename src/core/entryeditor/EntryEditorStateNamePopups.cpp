/*
 * Handles the popups that offer a row for adding a new name. Choosing that row opens the name
 * dialog; an accepted name is kept in m_new, put into the popup and selected, while any other
 * answer clears the selection. A group change rebuilds the category list, and a new category also
 * reaches the carried-forward category popup. Because fill and select run the change handlers,
 * these methods can re-enter themselves, then with a real name or no row chosen instead of the add
 * row.
 */
#include "core/entryeditor/EntryEditorState.h"

#include "core/document/Document.h"
#include "core/document/ListKind.h"
#include "core/document/WorkingQueries.h"
#include "core/groups/AddRows.h"
#include "core/groups/NameDialogAnswer.h"
#include "core/groups/NameDialogState.h"
#include "core/platform/ReportFailures.h"

namespace {

// Takes its list by value, so the caller's list changes only where the result is assigned back.
QStringList sorted(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

QString EntryEditorState::askName(int mode, int typeIndex, const QStringList &list,
                                  const QString &group)
{
    return NameDialogState::Setup(NameDialogState::Design::Plain, mode, typeIndex, QString(), list,
                                  m_doc, group);
}

void EntryEditorState::GroupPopupMenu_Change()
{
    if (sameText(m_c.GroupPopupMenu.text(), AddRows::group())) {
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            askName(NameDialogState::AddGroup, 0, m_lists.groups, QString()));
        if (answer.code() == NameDialogAnswer::Code::Accepted) {
            const QString name = answer.name();
            m_lists.groups = sorted(m_lists.groups << name);
            // "Totals" goes first, so row 0 means no particular group and a chosen row above 0
            // means a real one. Other handlers rely on this with their chosen > 0 tests.
            m_lists.allGroups = QStringList {QStringLiteral("Totals")} + m_lists.groups;
            // The popup is refilled without its add row. Selecting the new name runs this handler
            // again, which then takes the branch for an ordinary group.
            fill(m_c.GroupPopupMenu, m_lists.groups, {}, name,
                 &EntryEditorState::GroupPopupMenu_Change);
            // The selection is carried over by text because the new name can shift rows: with Food
            // and Rent, Rent is row 2 after "Totals", and adding Gifts moves it to row 3.
            fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {},
                 m_c.TotalFwdGroupPopupMenu.text(),
                 &EntryEditorState::TotalFwdGroupPopupMenu_Change);
            // Comes after the group fill, whose nested handler call has just built a category
            // list. The new group starts with nothing but the add row.
            fill(m_c.CategoryPopupMenu, {}, {AddRows::category()}, QString(),
                 &EntryEditorState::CategoryPopupMenu_Change);
            m_new.group = name;
        } else {
            // Closed without an answer is a Cancel too: the add row is no name.
            select(m_c.GroupPopupMenu, -1, &EntryEditorState::GroupPopupMenu_Change);
        }
    } else {
        // Asks for m_cat again, so the loaded or last added category is selected when the new
        // group has it too.
        UpdateCategoryMenu(m_cat);
    }
    m_c.categoryEnabled = true;
    m_c.paymentEnabled = true;
    Validate();
}

void EntryEditorState::CategoryPopupMenu_Change()
{
    if (sameText(m_c.CategoryPopupMenu.text(), AddRows::category())) {
        // A type without a category list gives a negative index, which is raised to 0 for the
        // dialog.
        const int typeIndex = qMax(0, ListKinds::listOfCategoryType(m_entryType));
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            askName(NameDialogState::AddCategory, typeIndex, {}, m_c.GroupPopupMenu.text()));
        if (answer.code() == NameDialogAnswer::Code::Accepted) {
            // Read before the refill below, which can clear the selection.
            const QString previous = m_c.TotalFwdCategoryPopupMenu.text();
            fill(m_c.TotalFwdCategoryPopupMenu, m_lists.categoryTotals, {}, previous,
                 &EntryEditorState::UpdateDetails);
            // m_new must be filled before UpdateCategoryMenu, which merges the new category into
            // the list from there.
            m_new.category = answer.name();
            m_new.categoryGroup = answer.group();
            m_cat = answer.name();
            UpdateCategoryMenu(answer.name());
            // Only a real group has categories of its own to list; for "Totals" the totals filled
            // above are enough.
            if (m_c.TotalFwdGroupPopupMenu.chosen > 0)
                PopulateAllCategoriesPopup(previous);
        } else {
            select(m_c.CategoryPopupMenu, -1, &EntryEditorState::CategoryPopupMenu_Change);
        }
    }
    Validate();
}

void EntryEditorState::PaymentPopupMenu_Change()
{
    if (sameText(m_c.PaymentPopupMenu.text(), AddRows::payment())) {
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            askName(NameDialogState::AddPayment, 0, m_lists.payments, m_c.GroupPopupMenu.text()));
        if (answer.code() == NameDialogAnswer::Code::Accepted) {
            m_new.payment = answer.name();
            m_lists.payments = sorted(m_lists.payments << answer.name());
            // Filled without the add row. The nested handler call finds the new name chosen and
            // goes straight to Validate.
            fill(m_c.PaymentPopupMenu, m_lists.payments, {}, answer.name(),
                 &EntryEditorState::PaymentPopupMenu_Change);
        } else {
            select(m_c.PaymentPopupMenu, -1, &EntryEditorState::PaymentPopupMenu_Change);
        }
    }
    Validate();
}

// Lists the categories of the chosen group and the current entry type, and selects the given one.
void EntryEditorState::UpdateCategoryMenu(const QString &selected)
{
    reportFailures(place("UpdateCategory"), 1, [&] {
        // Without an open document database, a default-constructed connection is passed on.
        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        const QString group = m_c.GroupPopupMenu.text();
        QStringList names = WorkingQueries::Generate_GroupCatPayArray(
            QStringLiteral("Categories"), db, group, m_entryType, QString());
        QStringList bottom {AddRows::category()};
        // A category added in this editor joins the list if it was given no group or this very
        // group. The add row is then dropped.
        if (!m_new.category.isEmpty()
            && (m_new.categoryGroup.isEmpty() || m_new.categoryGroup == group)) {
            names = sorted(names << m_new.category);
            bottom.clear();
        }
        QString toSelect = selected;
        // With no category asked for, a sole category is selected. The count includes one just
        // merged in.
        if (toSelect.isEmpty() && names.size() == 1)
            toSelect = names.first();
        fill(m_c.CategoryPopupMenu, names, bottom, toSelect,
             &EntryEditorState::CategoryPopupMenu_Change);
    });
}

// Fills the carried-forward categories of one group for all three category types: type 0 as the
// top rows, type 1 as the middle and type 2 as the bottom.
void EntryEditorState::PopulateAllCategoriesPopup(const QString &selected)
{
    reportFailures(place("PopulateAllCategories"), 1, [&] {
        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        const QString group = m_c.TotalFwdGroupPopupMenu.text();
        QStringList lists[3];
        const QString types[] = {ListKinds::categoryType(0), ListKinds::categoryType(1),
                                 ListKinds::categoryType(2)};
        for (int i = 0; i < 3; ++i) {
            lists[i] = WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Categories"), db,
                                                                 group, types[i], QString());
            // The new category goes only into the list of the entry type being edited, and under
            // the same group condition as in UpdateCategoryMenu.
            if (!m_new.category.isEmpty() && m_entryType == types[i]
                && (m_new.categoryGroup.isEmpty() || m_new.categoryGroup == group))
                lists[i] = sorted(lists[i] << m_new.category);
        }
        fill(m_c.TotalFwdCategoryPopupMenu, lists[1], lists[2], selected,
             &EntryEditorState::UpdateDetails, lists[0]);
    });
}
