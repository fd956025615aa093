/*
 * Reacts to picks in the group, category and payment menus, including the row that adds a new
 * name. A handler that finds the add row chosen asks for a name through askName, then either
 * refills the menu with the accepted name or clears the choice. Both routes go through fill or
 * select, which can call the same handler again, this time with the add row no longer chosen.
 * Accepted names are kept in m_new, and the two category builders merge m_new.category into what
 * the document's database returns.
 */
#include "core/entryeditor/EditCreateAutoItem.h"

#include "core/document/Document.h"
#include "core/document/FLK_Query.h"
#include "core/document/ListKind.h"
#include "core/groups/AddEditCGP_Window.h"
#include "core/groups/AddRows.h"
#include "core/groups/CGPAnswer.h"
#include "core/platform/ReportFailures.h"

namespace {

// Takes its own copy, so the caller's list keeps its order. Case is ignored: "rent", "Gas" becomes
// "Gas", "rent". Duplicates stay.
QStringList sorted(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

// Returns the dialog's raw text; callers pass it to CGPAnswer::fromText and use a name only when
// the code is Accepted. Only the category caller passes a real typeIndex, the others pass 0.
QString EditCreateAutoItem::askName(int mode, int typeIndex, const QStringList &list,
                                    const QString &group)
{
    return AddEditCGP_Window::Setup(AddEditCGP_Window::Design::Plain, mode, typeIndex, QString(),
                                    list, m_doc, group);
}

void EditCreateAutoItem::GroupPopupMenu_Change()
{
    if (sameText(m_c.GroupPopupMenu.text(), AddRows::group())) {
        const CGPAnswer answer =
            CGPAnswer::fromText(askName(AddEditCGP_Window::AddGroup, 0, m_lists.groups, QString()));
        if (answer.code() == CGPAnswer::Code::Accepted) {
            const QString name = answer.name();
            // m_lists must hold the new name before the fills below, because they build their rows
            // from it.
            m_lists.groups = sorted(m_lists.groups << name);
            // "Totals" has to stay first: CategoryPopupMenu_Change reads a chosen row above 0 as a
            // real group.
            m_lists.allGroups = QStringList {QStringLiteral("Totals")} + m_lists.groups;
            // Refilled without a bottom row, so the add row is not offered again here. Selecting
            // the new name re-enters this handler, which then takes the else branch and rebuilds
            // the categories.
            fill(m_c.GroupPopupMenu, m_lists.groups, {}, name,
                 &EditCreateAutoItem::GroupPopupMenu_Change);
            fill(m_c.TotalFwdGroupPopupMenu, m_lists.allGroups, {},
                 m_c.TotalFwdGroupPopupMenu.text(),
                 &EditCreateAutoItem::TotalFwdGroupPopupMenu_Change);
            // Must follow the group fill, whose nested handler call has just filled this menu
            // through UpdateCategoryMenu. This leaves the add row alone, with nothing selected.
            fill(m_c.CategoryPopupMenu, {}, {AddRows::category()}, QString(),
                 &EditCreateAutoItem::CategoryPopupMenu_Change);
            m_new.group = name;
        } else {
            // Closed without an answer is a Cancel too: the add row is no name.
            select(m_c.GroupPopupMenu, -1, &EditCreateAutoItem::GroupPopupMenu_Change);
        }
    } else {
        UpdateCategoryMenu(m_cat);
    }
    // Reached after a cancelled dialog too, so any change of group unlocks both menus.
    // chooseCategory and choosePayment ignore picks until then.
    m_c.categoryEnabled = true;
    m_c.paymentEnabled = true;
    Validate();
}

void EditCreateAutoItem::CategoryPopupMenu_Change()
{
    if (sameText(m_c.CategoryPopupMenu.text(), AddRows::category())) {
        // The dialog needs an index of at least 0, so a lookup result of -1 becomes 0.
        const int typeIndex = qMax(0, ListKinds::listOfCategoryType(m_entryType));
        const CGPAnswer answer = CGPAnswer::fromText(
            askName(AddEditCGP_Window::AddCategory, typeIndex, {}, m_c.GroupPopupMenu.text()));
        if (answer.code() == CGPAnswer::Code::Accepted) {
            // Read before the refill, which replaces the menu's rows and its chosen row.
            const QString previous = m_c.TotalFwdCategoryPopupMenu.text();
            fill(m_c.TotalFwdCategoryPopupMenu, m_lists.categoryTotals, {}, previous,
                 &EditCreateAutoItem::UpdateDetails);
            // m_new has to be set before UpdateCategoryMenu and PopulateAllCategoriesPopup run,
            // since both read it to list the new category.
            m_new.category = answer.name();
            m_new.categoryGroup = answer.group();
            m_cat = answer.name();
            UpdateCategoryMenu(answer.name());
            // Row 0 is "Totals", for which the categoryTotals filled above are enough; a real
            // group needs its own categories listed instead.
            if (m_c.TotalFwdGroupPopupMenu.chosen > 0)
                PopulateAllCategoriesPopup(previous);
        } else {
            select(m_c.CategoryPopupMenu, -1, &EditCreateAutoItem::CategoryPopupMenu_Change);
        }
    }
    Validate();
}

void EditCreateAutoItem::PaymentPopupMenu_Change()
{
    if (sameText(m_c.PaymentPopupMenu.text(), AddRows::payment())) {
        const CGPAnswer answer = CGPAnswer::fromText(
            askName(AddEditCGP_Window::AddPayment, 0, m_lists.payments, m_c.GroupPopupMenu.text()));
        if (answer.code() == CGPAnswer::Code::Accepted) {
            // A single new payment is remembered; the refill below has no add row, and its nested
            // call just validates.
            m_new.payment = answer.name();
            m_lists.payments = sorted(m_lists.payments << answer.name());
            fill(m_c.PaymentPopupMenu, m_lists.payments, {}, answer.name(),
                 &EditCreateAutoItem::PaymentPopupMenu_Change);
        } else {
            select(m_c.PaymentPopupMenu, -1, &EditCreateAutoItem::PaymentPopupMenu_Change);
        }
    }
    Validate();
}

// Rebuilds the category menu for the chosen group and m_entryType. An empty selected means no
// preference.
void EditCreateAutoItem::UpdateCategoryMenu(const QString &selected)
{
    reportFailures(place("UpdateCategory"), 1, [&] {
        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        const QString group = m_c.GroupPopupMenu.text();
        QStringList names = FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Categories"), db,
                                                                 group, m_entryType, QString());
        QStringList bottom {AddRows::category()};
        // A new category without a group fits any group. Once it is listed the add row is dropped:
        // stored "Rent" plus new "Gas" gives "Gas", "Rent" and nothing below.
        if (!m_new.category.isEmpty()
            && (m_new.categoryGroup.isEmpty() || m_new.categoryGroup == group)) {
            names = sorted(names << m_new.category);
            bottom.clear();
        }
        QString toSelect = selected;
        // A lone category is picked for the user, but only when the caller named none.
        if (toSelect.isEmpty() && names.size() == 1)
            toSelect = names.first();
        fill(m_c.CategoryPopupMenu, names, bottom, toSelect,
             &EditCreateAutoItem::CategoryPopupMenu_Change);
    });
}

// Lists the categories of all three types for the carried-forward group: type 0 on top, type 1 in
// the middle, type 2 at the bottom.
void EditCreateAutoItem::PopulateAllCategoriesPopup(const QString &selected)
{
    reportFailures(place("PopulateAllCategories"), 1, [&] {
        const QSqlDatabase db = m_doc.db ? m_doc.db->database() : QSqlDatabase();
        const QString group = m_c.TotalFwdGroupPopupMenu.text();
        QStringList lists[3];
        const QString types[] = {ListKinds::categoryType(0), ListKinds::categoryType(1),
                                 ListKinds::categoryType(2)};
        for (int i = 0; i < 3; ++i) {
            lists[i] = FLK_Query::Generate_GroupCatPayArray(QStringLiteral("Categories"), db, group,
                                                            types[i], QString());
            // The new category belongs to the type being edited, so it joins at most the list
            // whose type equals m_entryType.
            if (!m_new.category.isEmpty() && m_entryType == types[i]
                && (m_new.categoryGroup.isEmpty() || m_new.categoryGroup == group))
                lists[i] = sorted(lists[i] << m_new.category);
        }
        fill(m_c.TotalFwdCategoryPopupMenu, lists[1], lists[2], selected,
             &EditCreateAutoItem::UpdateDetails, lists[0]);
    });
}
