// Document's name-usage search; the work is done by NameSearch.
#include "core/document/Document.h"
#include "core/find/NameSearch.h"

QString Document::FindInAllArrays(int kind, const QString &value, int field,
                                  const QString &replacement, bool replaceAll, bool recordUndo,
                                  const QString &group)
{
    return NameSearch::FindInAllArrays(*this, kind, value, field, replacement, replaceAll,
                                       recordUndo, group);
}

QString Document::FindReturnMessage(const QString &result)
{
    return NameSearch::FindReturnMessage(result);
}
