#include "core/document/WorkingSchema.h"

#include "core/document/SqliteStatement.h"

#include <QByteArray>

#include <sqlite3.h>

#include <memory>

namespace WorkingSchema {

namespace {

constexpr const char *kSchema[] = {
    "create table Entries(Entry_Date date, Type VarChar, Grp VarChar, Cat VarChar, "
    "Name VarChar, Entry_Amount double, Tax double, Payment VarChar, Status VarChar, "
    "Custom1 VarChar, Custom2 VarChar, IconType Integer)",
    "create table AutoItems(Name VarChar, Frequency VarChar, Type VarChar, Category "
    "VarChar, Item_Amount double, Tax double, Payment VarChar, Grp VarChar, "
    "FrequencyIdx VarChar, Mon boolean)",
    "create table Group_List(Grp VarChar, SortPriority Integer)",
    "create table Category_List(Grp VarChar, Type VarChar, Cat VarChar, SortPriority "
    "Integer)",
    "create table Payment_List(Payment VarChar)",
    // Tot has no type, so SQLite keeps a total as given: an integer of
    // ten-thousandths, or the digits of one too wide for 64 bits.
    "create table YrSum(Grp VarChar, Cat VarChar, Type VarChar, Year Integer, Month "
    "Integer, Tot)",
    "create index YrSum_idx on YrSum(Grp, Cat, Year)",
    // Adding a group checks its total lines against those already there:
    // without the index each check reads every category.
    "create index Category_List_idx on Category_List(Grp, Type, Cat)",
    "INSERT INTO Group_List VALUES ('Totals', 0)"};

struct Closer
{
    void operator()(sqlite3 *connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

Connection openScratch()
{
    sqlite3 *connection = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection owned(connection);
    return opened == SQLITE_OK ? std::move(owned) : Connection();
}

// The schema's database file, as bytes; empty when it could not be made.
QByteArray makeImage()
{
    const Connection scratch = openScratch();
    if (!scratch)
        return {};
    for (const char *statement : kSchema) {
        if (sqlite3_exec(scratch.get(), statement, nullptr, nullptr, nullptr) != SQLITE_OK)
            return {};
    }
    sqlite3_int64 size = 0;
    unsigned char *bytes = sqlite3_serialize(scratch.get(), "main", &size, 0);
    QByteArray image(reinterpret_cast<const char *>(bytes), qsizetype(bytes ? size : 0));
    sqlite3_free(bytes);
    return image;
}

} // namespace

bool copyInto(const QSqlDatabase &db)
{
    static const QByteArray image = makeImage();
    sqlite3 *target = sqliteConnection(db);
    if (target == nullptr || image.isEmpty())
        return false;
    const Connection source = openScratch();
    // Read-only, so SQLite reads the image in place and never writes to it.
    if (!source
        || sqlite3_deserialize(source.get(), "main",
                               reinterpret_cast<unsigned char *>(const_cast<char *>(image.data())),
                               image.size(), image.size(), SQLITE_DESERIALIZE_READONLY)
            != SQLITE_OK)
        return false;
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source.get(), "main");
    if (backup == nullptr)
        return false;
    const bool copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    return sqlite3_backup_finish(backup) == SQLITE_OK && copied;
}

} // namespace WorkingSchema
