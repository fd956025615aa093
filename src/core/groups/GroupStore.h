#pragma once

#include "core/document/NameChange.h"

#include <QSqlDatabase>
#include <QStringList>

// The SQL of adding, renaming and deleting groups, categories and payments in
// a document's working database: their list rows (a new group with its five
// total lines) and their yearly-summary rows. Every value is bound. It
// validates no name (the dialog and the commands do), except that a
// category's type must be one of the three category types.
//
// apply() checks every statement and throws std::runtime_error (or
// std::invalid_argument for an unknown category type) at the first failure;
// the caller holds the savepoint that takes the change back then.
namespace GroupStore {

// The groups one change works on: the category's group, or for an Add with
// an empty group every group but "Totals" in popup order; "Payment" for a
// payment; the name itself for a group.
QStringList targets(const QSqlDatabase &db, const NameChange &change);

// Applies change to targets. An Add inserts the list rows and a zero
// yearly-summary row for every year index below years and every month. Edit
// and Delete find the rows by their exact name (a category also by its group
// and type): the first list row, for a group every row of its categories and
// total lines, and every yearly-summary row; Edit renames them keeping their
// totals, Delete removes them. A name not found changes nothing.
void apply(const QSqlDatabase &db, int years, const NameChange &change, const QStringList &targets);

// The stored spelling of a name equal to name ignoring letter case, or an
// empty text: a group, a payment, or a category of that group and type.
QString storedName(const QSqlDatabase &db, NameChange::Kind kind, const QString &name,
                   const QString &catType = QString(), const QString &catGroup = QString());

} // namespace GroupStore
