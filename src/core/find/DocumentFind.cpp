// Document's field search and name-usage search; the work is done by
// FindEngine and NameSearch.
#include "core/document/Document.h"
#include "core/document/NameSearch.h"
#include "core/find/FindEngine.h"

QString Document::Find(const FindCall &call, RegisterView *view)
{
    return FindEngine::Find(*this, call, view);
}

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
