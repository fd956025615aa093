#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

// The preferences file: an SQLite database "Fundlark Preferences v2" with one
// table Prefs, one row per named preference, value stored as text.
//
// Opening: a missing folder is created; a missing file is created with its
// table and counts as "no preferences yet" (startedWithoutPreferences), as does
// a database without the Prefs table. A file that is not a readable database is
// reported, renamed aside (".damaged", never overwritten) and replaced by a new
// one, which also counts as no preferences yet. A file locked by another
// program is reported and left alone; wasUnreadableAtOpen() then tells the
// reader that stored values are unknown. When no usable file can be had at all,
// the object runs without one: reads give their defaults, writes store nothing.
//
// Every operation catches its own failures and reports them through
// Failures::report with its own label and severity 1; what the machine refuses
// (a folder or file that cannot be made, opened, read or written, a file in use
// or damaged, a full disk) goes as a FileFailure naming the file and the
// reason, told once in a run: the preferences then live in memory, and later
// refusals say nothing more. All SQL binds its values. Writes made inside
// writeInOneTransaction share one transaction.
class QSqlError;
class QTimer;
class QSqlQuery;

class PrefsDatabase
{
public:
    // The program's configuration folder.
    static QString defaultFolder();

    explicit PrefsDatabase(const QString &folder = defaultFolder());
    virtual ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase &) = delete;
    PrefsDatabase &operator=(const PrefsDatabase &) = delete;

    // Plain data stored by PrefsSettings under its keys.
    bool CheckVersionOnStartup = true;
    double LastUsedVersion = 0;
    QString DefaultFile; // absolute path of the start-up document; empty for none

    // The Open Recent list as absolute file paths, most recent first, at most
    // ten. Read_OpenRecentList fills it, Write_OpenRecentList stores it.
    QStringList OpenRecentItems;

    // Value texts: "Color" rows hold "R,G,B" (any colour or colour text given
    // is turned into that), Booleans "True"/"False", integers decimal digits,
    // doubles the shortest text that reads back as the same number, texts
    // themselves. The first write of a name inserts it with type and version;
    // later writes change only Value and LastModified.
    void WritePrefItem(const QString &name, const QString &type, double version,
                       const QVariant &value);
    // The stored value (a QColor for a "Color" row, else the text), or the
    // default when there is no row or it cannot be read.
    QVariant ReadPrefItem(const QString &name, const QVariant &defaultValue) const;

    // Replaces the whole list: afterwards a read gives exactly these items.
    void WritePref_Array(const QString &name, const QString &type, double version,
                         const QStringList &items);
    QStringList ReadPref_StringArray(const QString &name) const;
    // Replaces the whole list as WritePref_Array does, but stores it a moment
    // later, with the next write or flushLaterWrites, or when the object goes,
    // so an act that ends in it (the entry editor's OK) does not wait on the
    // disk; reads give the new list at once. A crash in between loses this
    // list's change, and no other.
    void WritePref_ArrayLater(const QString &name, const QString &type, double version,
                              const QStringList &items);
    // Stores what WritePref_ArrayLater holds back; true when nothing is left.
    bool flushLaterWrites();

    // Reads the stored list, keeps the paths that still name an existing file
    // (not a folder), in stored order. Returns false when the list could not
    // be read (reported); OpenRecentItems is then empty.
    bool Read_OpenRecentList();
    // Stores OpenRecentItems as ten "Recent Item" rows, empty slots empty. A
    // list of more than ten is reported and nothing is stored. While the
    // stored list is unknown (the file was locked at open, or reading the
    // list failed and no read has succeeded since) nothing is stored: a list
    // that could not be read is never written over.
    void Write_OpenRecentList(double version);

    static QColor StringToRGBColor(const QString &text);
    static QString RGBColorToString(const QColor &colour);
    // The text a value of the given row type is stored as.
    static QString valueText(const QString &type, const QVariant &value);

    // Runs writes (calls of the write operations above) in one transaction:
    // the first failure rolls all of them back and is reported once under
    // label. Returns true when everything was committed; false (silently) when
    // there is no usable file. Calls nest: an inner call joins the outer one.
    bool writeInOneTransaction(const QString &label, const std::function<void()> &writes);

    QString folder() const { return m_folder; }
    QString filePath() const;
    bool isAvailable() const { return m_available; }
    // No stored preferences existed when the object was built (first start,
    // damaged file set aside, or no Prefs table).
    bool startedWithoutPreferences() const { return m_startedWithoutPreferences; }
    // The file existed but could not be read at start (locked): stored values
    // are unknown and must not be written over unless changed.
    bool wasUnreadableAtOpen() const { return m_unreadableAtOpen; }
    // The machine refused the last write (a read-only file or folder, a full
    // disk): what it held lives in memory for this run.
    bool lastWriteRefused() const { return m_lastWriteRefused; }

    // A failed file or SQL step; details go out as the report's error data.
    class Failure : public std::runtime_error
    {
    public:
        Failure(const QString &what, const QString &details);
        QString details() const { return m_details; }

    private:
        QString m_details;
    };

protected:
    // Reports a failure under where. What the machine refused (FileFailure)
    // is told once in a run, at its first time; later refusals, which would
    // only say the same, are passed over.
    void reportFailure(const QString &where, const std::exception &error, int severity = 1) const;
    // The stored list could not be read with the other values.
    void markRecentListUnread() { m_recentListUnread = true; }
    // Every single row's stored value (as ReadPrefItem gives it), the first row
    // of each name, in one query. Throws Failure.
    QHash<QString, QVariant> readAllItems() const;

private:
    enum class FileState { Ready, Damaged, Locked };

    void openExisting();
    void CreatePrefsDB();
    bool openConnection();
    // Why the connection did not open, in the database's words.
    QString connectionError() const;
    void closeConnection();
    bool looksLikeDatabase() const;
    FileState checkFile();
    QString setDamagedFileAside();
    void ensureTable();

    // A failed SQL step of a read or a write: FileFailure when SQLite passes
    // on what the machine refused, else Failure. Throws.
    [[noreturn]] void failedStep(const QSqlError &error, const QString &what, bool writing) const;
    void exec(QSqlQuery &query, const char *what) const;
    void prepare(QSqlQuery &query, const QString &sql) const;

    void storeValue(const QString &name, const QString &type, double version, const QString &text);
    void storeList(const QString &name, const QString &type, double version,
                   const QStringList &items);
    QStringList loadList(const QString &name) const;
    QVariant loadValue(const QString &name, const QVariant &defaultValue) const;

    // A list whose store WritePref_ArrayLater held back.
    struct LaterList
    {
        QString type;
        double version = 0;
        QStringList items;
    };

    QString m_folder;
    QString m_connectionName;
    QHash<QString, LaterList> m_later;
    std::unique_ptr<QTimer> m_laterTimer;
    bool m_available = false;
    bool m_startedWithoutPreferences = false;
    bool m_unreadableAtOpen = false;
    bool m_recentListUnread = false;
    int m_transactionDepth = 0;
    bool m_lastWriteRefused = false;
    mutable bool m_refusalTold = false;
};
