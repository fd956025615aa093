// The name search's way to the field search, which lives above it.
#include "core/document/Document.h"
#include "core/find/FindEngine.h"

QString Document::Find(const FindCall &call)
{
    return FindEngine::Find(*this, call, nullptr);
}
