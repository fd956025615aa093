#include "core/prefs/PrefsDatabase.h"

#include "core/base/DatabaseUtils.h"
#include "core/platform/FileFailure.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/PrefsKeys.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <unistd.h>

namespace {

const QString kCreateTable = QStringLiteral("create table Prefs(Name VarChar, Type VarChar, "
                                            "Version Double, Value Blob, LastModified date)");

// Another instance writing its preferences holds the file for milliseconds; a
// longer wait would only stall start-up or quit.
const QString kConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000");

// SQLite's primary result codes that decide what a failed check means.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

// Result codes by which SQLite passes on what the machine refused: no
// permission, a read-only file or folder, a file in use, a failing or full
// disk, a file that cannot be opened or is damaged.
constexpr int kSqlitePerm = 3;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;

bool refusedByMachine(const QSqlError &error)
{
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case kSqlitePerm:
    case kSqliteBusy:
    case kSqliteLocked:
    case kSqliteReadOnly:
    case kSqliteIoError:
    case kSqliteCorrupt:
    case kSqliteFull:
    case kSqliteCantOpen:
    case kSqliteNotADatabase:
        return true;
    default:
        return false;
    }
}

// The system's own words for what it will not let this user write, where
// SQLite only says it cannot open or write the file.
QString writeRefusal(const QString &path)
{
    const QFileInfo file(path);
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("its folder \"%1\" cannot be written: %2")
            .arg(QDir::toNativeSeparators(file.absolutePath()), qt_error_string(errno));
    if (file.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return QStringLiteral("it cannot be written: %1").arg(qt_error_string(errno));
    return {};
}

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<QStringView, 3> kCompanionSuffixes = {u"-journal", u"-wal", u"-shm"};

// A list item's row name: list name, a blank, then digits only. The three
// placeholders take the prefix length, the prefix, the prefix length and the
// position after the prefix.
const QString kListRowCondition = QStringLiteral(
    "substr(Name, 1, ?) = ? and length(Name) > ? and ltrim(substr(Name, ?), '0123456789') = ''");

QString label(const char *operation)
{
    return QString::fromLatin1(operation) + QStringLiteral(" Method in the PrefsDB_Class");
}

// The machine refused the preferences file or folder: an ordinary alert, no
// error report (FileFailure). The path goes with the report as its data too.
class Refused final : public FileFailure
{
public:
    Refused(const QString &what, const QString &path, const QString &reason)
        : FileFailure(App_Locales::kAlertPrefsFailedTitle(),
                      Locales::TextReplace(App_Locales::kAlertPrefsFailedInfo(), what,
                                           QDir::toNativeSeparators(path), reason)),
          m_path(path)
    {
    }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// Why a folder cannot be made: a file in the way of it or of a folder above it.
QString folderRefusal(const QString &folder)
{
    for (QFileInfo at(folder); !at.isRoot() && !at.filePath().isEmpty();
         at = QFileInfo(at.absolutePath())) {
        if (at.exists() && !at.isDir())
            return QStringLiteral("\"%1\" is a file, not a folder")
                .arg(QDir::toNativeSeparators(at.absoluteFilePath()));
        if (at.exists())
            break;
    }
    return QStringLiteral("the system refused to make it");
}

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

QVariant storedValue(const QString &type, const QString &text)
{
    if (type == PrefsKeys::TypeColor)
        return QVariant::fromValue(PrefsDatabase::StringToRGBColor(text));
    return text;
}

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
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i].unicode() - u'0'), 100000);
    return negative ? -value : value;
}

} // namespace

void PrefsDatabase::reportFailure(const QString &where, const std::exception &error,
                                  int severity) const
{
    QString data;
    if (const auto *failure = dynamic_cast<const Failure *>(&error)) {
        data = failure->details();
    } else if (const auto *refusal = dynamic_cast<const Refused *>(&error)) {
        if (std::exchange(m_refusalTold, true))
            return;
        data = refusal->path();
    } else if (dynamic_cast<const FileFailure *>(&error) != nullptr) {
        if (std::exchange(m_refusalTold, true))
            return;
    }
    Failures::report(where, error, data, severity);
}

void PrefsDatabase::failedStep(const QSqlError &error, const QString &what, bool writing) const
{
    if (!refusedByMachine(error))
        throw Failure(what, error.text());
    const int code = error.nativeErrorCode().toInt() & 0xff;
    QString reason;
    if (code == kSqliteReadOnly || code == kSqliteCantOpen || code == kSqlitePerm)
        reason = writeRefusal(filePath());
    if (reason.isEmpty())
        reason = FileFailure::reasonIn(error.databaseText());
    throw Refused(writing ? QStringLiteral("The preferences cannot be stored. Changes to them last "
                                           "until the program quits.")
                          : QStringLiteral("The preferences cannot be read."),
                  filePath(), reason);
}

void PrefsDatabase::exec(QSqlQuery &query, const char *what) const
{
    if (!query.exec())
        failedStep(query.lastError(), QString::fromLatin1(what), m_transactionDepth > 0);
}

void PrefsDatabase::prepare(QSqlQuery &query, const QString &sql) const
{
    if (!query.prepare(sql))
        failedStep(query.lastError(), QStringLiteral("A preferences query cannot be prepared."),
                   m_transactionDepth > 0);
}

PrefsDatabase::Failure::Failure(const QString &what, const QString &details)
    : std::runtime_error(what.toStdString()), m_details(details)
{
}

QString PrefsDatabase::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

PrefsDatabase::PrefsDatabase(const QString &folder)
    : m_folder(folder), m_connectionName(QStringLiteral("FundlarkPrefs-")
                                         + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    try {
        if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
            throw Refused(QStringLiteral("The preferences folder cannot be created."), m_folder,
                          m_folder.isEmpty() ? QStringLiteral("the system names no such folder")
                                             : folderRefusal(m_folder));
        if (QFileInfo::exists(filePath()))
            openExisting();
        else
            CreatePrefsDB();
    } catch (const std::exception &error) {
        closeConnection();
        reportFailure(QStringLiteral("PrefsDB_Class constructor"), error);
    }
}

PrefsDatabase::~PrefsDatabase()
{
    flushLaterWrites();
    closeConnection();
}

QString PrefsDatabase::filePath() const
{
    return QDir(m_folder).filePath(PrefsKeys::FileName.toString());
}

void PrefsDatabase::openExisting()
{
    FileState state = FileState::Damaged;
    // Only a regular file is opened: a pipe would wait for a writer forever.
    if (QFileInfo(filePath()).isFile() && looksLikeDatabase()) {
        if (!openConnection())
            throw Refused(QStringLiteral("The preferences file cannot be opened."), filePath(),
                          connectionError());
        state = checkFile();
    }
    switch (state) {
    case FileState::Ready:
        ensureTable();
        m_available = true;
        return;
    case FileState::Locked:
        // Leave it alone: it may be fine, and writes may succeed later.
        m_available = true;
        m_unreadableAtOpen = true;
        m_recentListUnread = true;
        reportFailure(QStringLiteral("PrefsDB_Class constructor"),
                      Refused(QStringLiteral("The preferences file is in use by another program; "
                                             "its settings were not read."),
                              filePath(), QStringLiteral("it is locked")));
        return;
    case FileState::Damaged: {
        closeConnection();
        const QString aside = setDamagedFileAside();
        reportFailure(
            QStringLiteral("PrefsDB_Class constructor"),
            Refused(QStringLiteral("The preferences file was damaged. It was set aside and "
                                   "new preferences were started."),
                    aside, QStringLiteral("it is no readable preferences file")));
        CreatePrefsDB();
        return;
    }
    }
}

void PrefsDatabase::CreatePrefsDB()
{
    m_startedWithoutPreferences = true;
    if (!openConnection()) {
        const QString refusal = writeRefusal(filePath());
        throw Refused(QStringLiteral("The preferences file cannot be created."), filePath(),
                      refusal.isEmpty() ? connectionError() : refusal);
    }
    QSqlQuery create(QSqlDatabase::database(m_connectionName, false));
    if (!create.exec(kCreateTable))
        throw Refused(QStringLiteral("The preferences file cannot be created."), filePath(),
                      create.lastError().text());
    m_available = true;
}

bool PrefsDatabase::openConnection()
{
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(filePath());
    db.setConnectOptions(kConnectOptions);
    return db.open();
}

QString PrefsDatabase::connectionError() const
{
    return FileFailure::reasonIn(
        QSqlDatabase::database(m_connectionName, false).lastError().text());
}

void PrefsDatabase::closeConnection()
{
    m_available = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

// A file that does not even begin like an SQLite database is judged before
// SQLite touches it (and, say, a journal lying beside it).
bool PrefsDatabase::looksLikeDatabase() const
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw Refused(QStringLiteral("The preferences file cannot be opened."), filePath(),
                      FileFailure::reasonOf(file));
    const QByteArray header = file.read(16);
    return header.isEmpty() || header == QByteArray("SQLite format 3\0", 16);
}

// The SQLite driver opens any file without complaint; only a first statement
// shows whether it is a database at all.
PrefsDatabase::FileState PrefsDatabase::checkFile()
{
    QSqlQuery check(QSqlDatabase::database(m_connectionName, false));
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        const int code = check.lastError().nativeErrorCode().toInt() & 0xff;
        if (code == kSqliteCorrupt || code == kSqliteNotADatabase)
            return FileState::Damaged;
        if (code == kSqliteBusy || code == kSqliteLocked)
            return FileState::Locked;
        throw Refused(QStringLiteral("The preferences file cannot be read."), filePath(),
                      check.lastError().text());
    }
    QStringList findings;
    while (check.next())
        findings << check.value(0).toString();
    return findings == QStringList {QStringLiteral("ok")} ? FileState::Ready : FileState::Damaged;
}

// Renames the file (and its journal files) to a name not in use, so nothing
// the user had is ever overwritten. Returns the new path.
QString PrefsDatabase::setDamagedFileAside()
{
    const QString path = filePath();
    const auto taken = [](const QString &candidate) {
        return QFileInfo::exists(candidate)
            || std::any_of(kCompanionSuffixes.begin(), kCompanionSuffixes.end(),
                           [&](QStringView suffix) {
                               return QFileInfo::exists(candidate + suffix.toString());
                           });
    };
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; taken(aside); ++n)
        aside = path + QStringLiteral(".damaged-") + QString::number(n);
    if (!QFile::rename(path, aside))
        throw Refused(QStringLiteral("The damaged preferences file cannot be set aside."), path,
                      QStringLiteral("it cannot be renamed"));
    for (const QStringView suffix : kCompanionSuffixes) {
        const QString companion = path + suffix.toString();
        if (QFileInfo::exists(companion) && !QFile::rename(companion, aside + suffix.toString()))
            throw Refused(QStringLiteral("The damaged preferences file cannot be set aside."),
                          companion, QStringLiteral("it cannot be renamed"));
    }
    return aside;
}

// An SQLite file without our table (say an empty file) holds no preferences.
void PrefsDatabase::ensureTable()
{
    QSqlQuery find(QSqlDatabase::database(m_connectionName, false));
    if (!find.exec(QStringLiteral(
            "select count(*) from sqlite_master where type = 'table' and name = 'Prefs'"))
        || !find.next())
        failedStep(find.lastError(), QStringLiteral("The preferences file cannot be read."), false);
    if (find.value(0).toInt() > 0)
        return;
    QSqlQuery create(QSqlDatabase::database(m_connectionName, false));
    if (!create.exec(kCreateTable))
        failedStep(create.lastError(), QStringLiteral("The preferences table cannot be created."),
                   true);
    m_startedWithoutPreferences = true;
}

bool PrefsDatabase::writeInOneTransaction(const QString &where, const std::function<void()> &writes)
{
    if (m_transactionDepth > 0) {
        writes();
        return true;
    }
    if (!m_available)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const auto rollBack = [&] {
        m_transactionDepth = 0;
        db.rollback();
    };
    m_lastWriteRefused = false;
    // What was held back goes with this write, before it, so the later
    // writes win.
    const QHash<QString, LaterList> later = std::exchange(m_later, {});
    if (m_laterTimer)
        m_laterTimer->stop();
    try {
        m_transactionDepth = 1;
        if (!db.transaction())
            failedStep(db.lastError(), QStringLiteral("The preferences file cannot be written."),
                       true);
        for (auto list = later.cbegin(); list != later.cend(); ++list)
            storeList(list.key(), list->type, list->version, list->items);
        writes();
        if (!db.commit())
            failedStep(db.lastError(), QStringLiteral("The preferences file cannot be written."),
                       true);
        m_transactionDepth = 0;
        return true;
    } catch (const std::exception &error) {
        rollBack();
        if (dynamic_cast<const FileFailure *>(&error) != nullptr)
            m_lastWriteRefused = true;
        reportFailure(where, error);
    } catch (...) {
        rollBack();
        Failures::reportCurrentException(where, 1);
    }
    return false;
}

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

void PrefsDatabase::WritePref_ArrayLater(const QString &name, const QString &type, double version,
                                         const QStringList &items)
{
    if (!m_available)
        return;
    m_later.insert(name, LaterList {type, version, items});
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
    return writeInOneTransaction(label("WritePref_Array"), [] {});
}

void PrefsDatabase::Write_OpenRecentList(double version)
{
    // What is stored stays until the list has been read: this run's list
    // would replace the user's ten files with the few opened since.
    if (m_recentListUnread)
        return;
    writeInOneTransaction(label("Write_OpenRecentList"), [&] {
        if (OpenRecentItems.size() > PrefsKeys::RecentItemSlots)
            throw Failure(QStringLiteral("The Open Recent list holds more than ten files."),
                          QString::number(OpenRecentItems.size()));
        QStringList slotTexts = OpenRecentItems;
        while (slotTexts.size() < PrefsKeys::RecentItemSlots)
            slotTexts.append(QString());
        storeList(PrefsKeys::RecentItemList.toString(), PrefsKeys::TypeFolderItem.toString(),
                  version, slotTexts);
    });
}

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
            if (!path.isEmpty() && file.isAbsolute() && file.isFile())
                OpenRecentItems.append(path);
            if (OpenRecentItems.size() == PrefsKeys::RecentItemSlots)
                break;
        }
        m_recentListUnread = false;
        return true;
    } catch (const std::exception &error) {
        OpenRecentItems.clear();
        m_recentListUnread = true;
        reportFailure(label("Read_OpenRecentList"), error);
    }
    return false;
}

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
    const QString prefix = name + QLatin1Char(' ');
    QSqlQuery remove(db);
    prepare(remove, QStringLiteral("delete from Prefs where ") + kListRowCondition);
    bindListRowCondition(remove, prefix);
    exec(remove, "A preference list cannot be stored.");

    const qsizetype count = items.size();
    const int width = count <= 10 ? 1 : count <= 100 ? 2 : 3;
    const QString stamp = now();
    QSqlQuery insert(db);
    prepare(insert,
            QStringLiteral("insert into Prefs (Name, Type, Version, Value, LastModified) "
                           "values (?, ?, ?, ?, ?)"));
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
    prepare(select,
            QStringLiteral("select Value from Prefs where rowid in (select min(rowid) "
                           "from Prefs where ")
                + kListRowCondition
                + QStringLiteral(" group by Name) order by cast(substr(Name, ?) as "
                                 "integer), rowid"));
    bindListRowCondition(select, prefix);
    select.addBindValue(static_cast<int>(prefix.size()) + 1);
    exec(select, "A preference list cannot be read.");
    return DatabaseUtils::StringArray(select, QStringLiteral("Value"), QStringConverter::Utf8);
}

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
    if (!m_available)
        throw Failure(QStringLiteral("The preferences file is not available."), filePath());
    QSqlQuery select(QSqlDatabase::database(m_connectionName, false));
    prepare(select, QStringLiteral("select Name, Type, Value from Prefs order by rowid"));
    exec(select, "The preferences cannot be read.");
    QHash<QString, QVariant> values;
    while (select.next()) {
        const QString name = select.value(0).toString();
        if (!values.contains(name))
            values.insert(name,
                          storedValue(select.value(1).toString(), fieldText(select.value(2))));
    }
    return values;
}

QColor PrefsDatabase::StringToRGBColor(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    std::array<int, 3> rgb {0, 0, 0};
    for (qsizetype i = 0; i < 3 && i < fields.size(); ++i)
        rgb[static_cast<size_t>(i)] = std::clamp(leadingInteger(fields.at(i)), 0, 255);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QString PrefsDatabase::RGBColorToString(const QColor &colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString PrefsDatabase::valueText(const QString &type, const QVariant &value)
{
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
