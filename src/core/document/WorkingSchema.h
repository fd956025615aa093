#pragma once

#include <QSqlDatabase>

// The working database's tables and indexes, with the group 'Totals'. They
// are made once a process on a scratch database and copied page by page into
// each new working database: compiling the schema's statements costs several
// times what copying its few pages does, and every open and new document
// makes one.
namespace WorkingSchema {

// Makes db, which must be empty and have no transaction open, hold the
// schema. False when it could not be copied.
bool copyInto(const QSqlDatabase &db);

} // namespace WorkingSchema
