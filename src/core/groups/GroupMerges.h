#pragma once

#include "core/document/NameChange.h"
#include "core/groups/SummaryPosition.h"

#include <QString>

class Document;

// The one path of renaming and merging a group, category or payment: from is
// folded into to. The working database changes first, in one transaction
// (with addTo, to is added as a new name first: a rename), so a failure there
// changes nothing; then the undo group undoName is opened with its items,
// every entry and scheduled item of from is refiled under to, and the yearly
// summary gets the refiled entries' amounts in the rows a change of that
// kind can move. Undo and redo of the items give back the same summary a
// full recalculation would. Throws on failure (the caller reports).
namespace GroupMerges {

struct Fold
{
    NameChange::Kind kind = NameChange::Kind::Group;
    QString from;
    QString to;
    bool addTo = false;
    QString catType; // a category's type word
    QString group; // a category's group
};

// The usage result of the refiling (NameSearch's form).
QString fold(Document &doc, const SummaryPosition &at, const Fold &fold, const QString &undoName);

} // namespace GroupMerges
