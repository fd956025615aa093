// The preferences file itself: where it lives, opening or making it, putting
// a damaged one aside, and what the machine refuses of it. Its values are
// read and written in PrefsDatabaseValues.cpp.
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
