// The preferences file's values: one transaction for a write, the items,
// the lists kept as numbered rows, colours as text.
#include "core/prefs/PrefsDatabase.h"

#include "core/base/DatabaseUtils.h"
#include "core/platform/FileFailure.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsKeys.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// A list item's row name: list name, a blank, then digits only. The three
// placeholders take the prefix length, the prefix, the prefix length and the
// position after the prefix.
const QString kListRowCondition = QStringLiteral(
    "substr(Name, 1, ?) = ? and length(Name) > ? and ltrim(substr(Name, ?), '0123456789') = ''");

// Completes the name a failure is reported under: "ReadPrefItem" gives "ReadPrefItem Method in the
// PrefsDB_Class".
QString label(const char *operation)
{
    return QString::fromLatin1(operation) + QStringLiteral(" Method in the PrefsDB_Class");
}

// Local time to the second, with no zone. storeList asks for it once, so the rows of one list
// carry the same stamp.
QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The database may hand a stored value back as text or as bytes (BLOB).
QString fieldText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

// The row's Type column alone decides the result. A colour row with unreadable text gives black,
// not a failure, because StringToRGBColor has no error result.
QVariant storedValue(const QString &type, const QString &text)
{
    if (type == PrefsKeys::TypeColor)
        return QVariant::fromValue(PrefsDatabase::StringToRGBColor(text));
    return text;
}

// Fills the four placeholders of kListRowCondition in their order, so a query's further
// placeholders must be bound after this call. For a list "Font" the prefix "Font " binds 5, "Font
// ", 5 and 6: "Font 03" matches, while "Font 3b" does not, since the "b" survives ltrim.
void bindListRowCondition(QSqlQuery &query, const QString &prefix)
{
    const auto length = static_cast<int>(prefix.size());
    query.addBindValue(length);
    query.addBindValue(prefix);
    query.addBindValue(length);
    query.addBindValue(length + 1);
}

// The number at the start of a colour component: leading blanks and a sign
// allowed, a fraction cut off, anything else ends it; no number gives 0.
int leadingInteger(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int value = 0;
    // The cap inside the loop keeps the number from overflowing however many digits follow.
    // "-12.7" gives -12, as the point ends the loop.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i].unicode() - u'0'), 100000);
    return negative ? -value : value;
}

} // namespace

// The outermost call alone begins, commits or rolls back. The read and write helpers below report
// nothing themselves: they throw, and here the exception turns into a rollback and one report.
bool PrefsDatabase::writeInOneTransaction(const QString &where, const std::function<void()> &writes)
{
    // An inner call does not catch, so its failure reaches the outer call and undoes everything.
    // True means here only that the writes ran; the outer commit is still to come.
    if (m_transactionDepth > 0) {
        writes();
        return true;
    }
    if (!m_available)
        return false;
    // The second argument asks for the connection as it stands, without an attempt to open it.
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // The depth must return to 0 on failure too. Left at 1, every later write would pass for an
    // inner call and run without a transaction or a commit of its own.
    const auto rollBack = [&] {
        m_transactionDepth = 0;
        db.rollback();
    };
    m_lastWriteRefused = false;
    // What was held back goes with this write, before it, so the later
    // writes win.
    const QHash<QString, LaterList> later = std::exchange(m_later, {});
    // Nothing is held back any more, so a running timer has no work left; the next
    // WritePref_ArrayLater starts it again.
    if (m_laterTimer)
        m_laterTimer->stop();
    try {
        // Set before writes() runs, so that a WritePrefItem called in there joins this
        // transaction; SQLite cannot begin a second one inside the first.
        m_transactionDepth = 1;
        if (!db.transaction())
            failedStep(db.lastError(), QStringLiteral("The preferences file cannot be written."),
                       true);
        for (auto list = later.cbegin(); list != later.cend(); ++list)
            storeList(list.key(), list->type, list->version, list->items);
        writes();
        // A commit can fail although each statement succeeded, so it is checked like any other
        // step, and only after it may the call return true.
        if (!db.commit())
            failedStep(db.lastError(), QStringLiteral("The preferences file cannot be written."),
                       true);
        m_transactionDepth = 0;
        return true;
    } catch (const std::exception &error) {
        rollBack();
        // Separates a refusal by the machine from other errors. PrefsDialogState::pressOK relies
        // on it: after a refusal it keeps the new values for the run, after another error it puts
        // the old ones back.
        if (dynamic_cast<const FileFailure *>(&error) != nullptr)
            m_lastWriteRefused = true;
        reportFailure(where, error);
    } catch (...) {
        rollBack();
        Failures::reportCurrentException(where, 1);
    }
    return false;
}

// The value becomes text inside the transaction call, so a failure there is reported like one of
// the database. No result is returned; lastWriteRefused() tells of a refusal.
void PrefsDatabase::WritePrefItem(const QString &name, const QString &type, double version,
                                  const QVariant &value)
{
    writeInOneTransaction(label("WritePrefItem"),
                          [&] { storeValue(name, type, version, valueText(type, value)); });
}

void PrefsDatabase::WritePref_Array(const QString &name, const QString &type, double version,
                                    const QStringList &items)
{
    writeInOneTransaction(label("WritePref_Array"), [&] { storeList(name, type, version, items); });
}

// Holds one list per name: a second call for the same name replaces the first, and only the newer
// list is stored.
void PrefsDatabase::WritePref_ArrayLater(const QString &name, const QString &type, double version,
                                         const QStringList &items)
{
    if (!m_available)
        return;
    m_later.insert(name, LaterList {type, version, items});
    // The timer is made at first use and belongs to this object, so its callback cannot outlive
    // it. Each call starts the wait afresh: calls at 0 ms and 200 ms lead to one store at 450 ms.
    if (!m_laterTimer) {
        m_laterTimer = std::make_unique<QTimer>();
        m_laterTimer->setSingleShot(true);
        m_laterTimer->callOnTimeout([this] { flushLaterWrites(); });
    }
    // Long enough for the window to draw what the act changed first.
    m_laterTimer->start(250);
}

bool PrefsDatabase::flushLaterWrites()
{
    if (m_later.isEmpty())
        return true;
    // The empty function is enough, because writeInOneTransaction stores the held lists before it
    // runs the writes it was given.
    return writeInOneTransaction(label("WritePref_Array"), [] {});
}

void PrefsDatabase::Write_OpenRecentList(double version)
{
    // What is stored stays until the list has been read: this run's list
    // would replace the user's ten files with the few opened since.
    if (m_recentListUnread)
        return;
    writeInOneTransaction(label("Write_OpenRecentList"), [&] {
        // Thrown inside the transaction, so the usual path rolls back and reports it.
        if (OpenRecentItems.size() > PrefsKeys::RecentItemSlots)
            throw Failure(QStringLiteral("The Open Recent list holds more than ten files."),
                          QString::number(OpenRecentItems.size()));
        QStringList slotTexts = OpenRecentItems;
        // Three files become three paths and seven empty texts. Read_OpenRecentList skips the
        // empty ones.
        while (slotTexts.size() < PrefsKeys::RecentItemSlots)
            slotTexts.append(QString());
        storeList(PrefsKeys::RecentItemList.toString(), PrefsKeys::TypeFolderItem.toString(),
                  version, slotTexts);
    });
}

// The default stands for three cases: no usable file, no such row and a failed read. Only the
// failed read is reported.
QVariant PrefsDatabase::ReadPrefItem(const QString &name, const QVariant &defaultValue) const
{
    if (!m_available)
        return defaultValue;
    try {
        return loadValue(name, defaultValue);
    } catch (const std::exception &error) {
        reportFailure(label("ReadPrefItem"), error);
    }
    return defaultValue;
}

QStringList PrefsDatabase::ReadPref_StringArray(const QString &name) const
{
    if (!m_available)
        return {};
    // A list held back is newer than its rows in the file, so it is answered from memory; without
    // this a reader would see the old list until the timer fires.
    if (const auto later = m_later.constFind(name); later != m_later.cend())
        return later->items;
    try {
        return loadList(name);
    } catch (const std::exception &error) {
        reportFailure(label("ReadPref_Array"), error);
    }
    return {};
}

bool PrefsDatabase::Read_OpenRecentList()
{
    OpenRecentItems.clear();
    if (!m_available)
        return false;
    try {
        for (const QString &path : loadList(PrefsKeys::RecentItemList.toString())) {
            const QFileInfo file(path);
            // A relative path would depend on the current folder, so it is dropped along with
            // empty slots and files that are gone.
            if (!path.isEmpty() && file.isAbsolute() && file.isFile())
                OpenRecentItems.append(path);
            // Stopping at the slot count keeps the list within what Write_OpenRecentList accepts,
            // even if the table holds more rows.
            if (OpenRecentItems.size() == PrefsKeys::RecentItemSlots)
                break;
        }
        // A successful read lifts the bar on Write_OpenRecentList; the failure branch below sets
        // it.
        m_recentListUnread = false;
        return true;
    } catch (const std::exception &error) {
        OpenRecentItems.clear();
        m_recentListUnread = true;
        reportFailure(label("Read_OpenRecentList"), error);
    }
    return false;
}

// Tries an update first and inserts only when no row has the name. It opens no transaction and
// throws on failure, so it has to run inside writeInOneTransaction.
void PrefsDatabase::storeValue(const QString &name, const QString &type, double version,
                               const QString &text)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString stamp = now();
    // A name normally has one row; where it has several, the first is its own.
    QSqlQuery update(db);
    prepare(update,
            QStringLiteral("update Prefs set Value = ?, LastModified = ? where rowid = "
                           "(select min(rowid) from Prefs where Name = ?)"));
    update.addBindValue(text);
    update.addBindValue(stamp);
    update.addBindValue(name);
    exec(update, "A preference cannot be stored.");
    // SQLite counts matched rows even when the value is unchanged, so storing the same value twice
    // adds no second row. For an unknown name min(rowid) is null, which matches nothing and leads
    // to the insert.
    if (update.numRowsAffected() > 0)
        return;
    QSqlQuery insert(db);
    prepare(insert,
            QStringLiteral("insert into Prefs (Name, Type, Version, Value, LastModified) "
                           "values (?, ?, ?, ?, ?)"));
    insert.addBindValue(name);
    insert.addBindValue(type);
    insert.addBindValue(version);
    insert.addBindValue(text);
    insert.addBindValue(stamp);
    exec(insert, "A preference cannot be stored.");
}

// The list's rows are replaced as a whole, so a shorter write leaves no rows
// of a longer one behind and item order is row order.
void PrefsDatabase::storeList(const QString &name, const QString &type, double version,
                              const QStringList &items)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // The blank is part of the prefix, so the list "Font" never touches rows of a list "Fonts".
    const QString prefix = name + QLatin1Char(' ');
    QSqlQuery remove(db);
    prepare(remove, QStringLiteral("delete from Prefs where ") + kListRowCondition);
    bindListRowCondition(remove, prefix);
    exec(remove, "A preference list cannot be stored.");

    const qsizetype count = items.size();
    // Positions start at 0, so ten items need one digit (0 to 9) and eleven need two (00 to 10).
    // Beyond 1000 items the numbers simply grow longer, which loadList bears because it sorts by
    // number.
    const int width = count <= 10 ? 1 : count <= 100 ? 2 : 3;
    const QString stamp = now();
    QSqlQuery insert(db);
    prepare(insert,
            QStringLiteral("insert into Prefs (Name, Type, Version, Value, LastModified) "
                           "values (?, ?, ?, ?, ?)"));
    // The statement is prepared once and run per item; binding by position replaces the values of
    // the round before.
    for (qsizetype i = 0; i < count; ++i) {
        insert.bindValue(0, prefix + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')));
        insert.bindValue(1, type);
        insert.bindValue(2, version);
        insert.bindValue(3, items.at(i));
        insert.bindValue(4, stamp);
        exec(insert, "A preference list cannot be stored.");
    }
}

QStringList PrefsDatabase::loadList(const QString &name) const
{
    const QString prefix = name + QLatin1Char(' ');
    QSqlQuery select(QSqlDatabase::database(m_connectionName, false));
    // Of rows with the same name only the first counts. Sorting by number puts "2" before "10",
    // which text order would not, and rowid settles ties such as "7" and "07".
    prepare(select,
            QStringLiteral("select Value from Prefs where rowid in (select min(rowid) "
                           "from Prefs where ")
                + kListRowCondition
                + QStringLiteral(" group by Name) order by cast(substr(Name, ?) as "
                                 "integer), rowid"));
    bindListRowCondition(select, prefix);
    // The fifth placeholder, in the sort clause: where the digits begin, one past the prefix.
    select.addBindValue(static_cast<int>(prefix.size()) + 1);
    exec(select, "A preference list cannot be read.");
    return DatabaseUtils::StringArray(select, QStringLiteral("Value"), QStringConverter::Utf8);
}

// Picks the lowest rowid, the same row storeValue updates. The default is for a missing row only;
// a stored empty text comes back as empty.
QVariant PrefsDatabase::loadValue(const QString &name, const QVariant &defaultValue) const
{
    QSqlQuery select(QSqlDatabase::database(m_connectionName, false));
    prepare(select,
            QStringLiteral("select Type, Value from Prefs where Name = ? order by rowid limit 1"));
    select.addBindValue(name);
    exec(select, "A preference cannot be read.");
    if (!select.next())
        return defaultValue;
    return storedValue(select.value(0).toString(), fieldText(select.value(1)));
}

QHash<QString, QVariant> PrefsDatabase::readAllItems() const
{
    // Throws where ReadPrefItem would give a default, so the caller can tell unknown values from
    // absent ones.
    if (!m_available)
        throw Failure(QStringLiteral("The preferences file is not available."), filePath());
    QSqlQuery select(QSqlDatabase::database(m_connectionName, false));
    prepare(select, QStringLiteral("select Name, Type, Value from Prefs order by rowid"));
    exec(select, "The preferences cannot be read.");
    QHash<QString, QVariant> values;
    while (select.next()) {
        const QString name = select.value(0).toString();
        // Rows arrive in rowid order, so keeping the first of a name agrees with loadValue.
        if (!values.contains(name))
            values.insert(name,
                          storedValue(select.value(1).toString(), fieldText(select.value(2))));
    }
    return values;
}

// Missing parts stay 0, further ones are ignored and each is held to 0 to 255: "213,300" gives
// 213, 255, 0. The result is a valid colour for any text.
QColor PrefsDatabase::StringToRGBColor(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    std::array<int, 3> rgb {0, 0, 0};
    for (qsizetype i = 0; i < 3 && i < fields.size(); ++i)
        rgb[static_cast<size_t>(i)] = std::clamp(leadingInteger(fields.at(i)), 0, 255);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// Transparency is not stored, and an invalid colour comes out as "0,0,0".
QString PrefsDatabase::RGBColorToString(const QColor &colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString PrefsDatabase::valueText(const QString &type, const QVariant &value)
{
    // Text meant for a colour row is parsed and written anew, so "213, 225" is stored as
    // "213,225,0". A QColor takes this form whatever the row type.
    if (type == PrefsKeys::TypeColor || value.typeId() == QMetaType::QColor) {
        const QColor colour = value.typeId() == QMetaType::QColor
            ? value.value<QColor>()
            : StringToRGBColor(fieldText(value));
        return RGBColorToString(colour);
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    default:
        return fieldText(value);
    }
}
