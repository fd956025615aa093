#pragma once

#include "core/document/NameChange.h"

#include <QList>
#include <QString>

class Document;

// Groups, categories and payments in a document's working database
// (GroupStore): the one way they are added, renamed and deleted with their
// yearly-summary rows. Entries and scheduled items are not touched. Each marks
// the document changed and announces the names; a kept CAT1 line follows its
// group's rename.
namespace NameChanges {

// One change, in one transaction that a failure takes back whole; the failure
// is reported ("AddEditDeleteGroupCatPayment Method", severity 1) and the
// answer is false. A category added with an empty group goes to every group
// but "Totals". With recordUndo the change's undo items join the open undo
// group, which must have been made (one item per group a category went to; a
// group item keeps selectedRows, the summary grid's view state).
bool apply(Document &doc, const NameChange &change, bool recordUndo,
           const QString &selectedRows = QString());

// Several changes applied in order as one: all of them or, when one fails,
// none (it throws then). Records nothing.
void applyAll(Document &doc, const QList<NameChange> &changes);

} // namespace NameChanges
