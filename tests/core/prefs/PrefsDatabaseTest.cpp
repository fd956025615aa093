/*
 * Exercises PrefsDatabase on real SQLite files in temporary folders: opening and replacing files,
 * single values, lists, the recent files, and failures. Tests act through PrefsDatabase and check
 * the stored rows through RawPrefsFile, a separate view of the same file that is also used to lock
 * it, change rows or drop the table. Failures do not reach the caller as exceptions but as entries
 * in the fixture's reports, which a test takes and counts. Since taking them empties the
 * collection, a later check sees just what came after.
 */
#include "PrefsFolderTest.h"
#include "RawPrefsFile.h"
#include "TestFiles.h"

#include "core/prefs/PrefsDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The number is part of the text, so a lost, repeated or reordered item shows up when whole lists
// are compared: numbered("x", 2) gives "x item 0" and "x item 1".
QStringList numbered(const QString &list, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(list + QStringLiteral(" item ") + QString::number(i));
    return items;
}

// Adds nothing to its base; GoogleTest names a suite after its fixture class, so this gives these
// tests a suite of their own.
class PrefsDatabaseTest : public PrefsFolderTest
{
protected:
};

// ---- Opening and creating the file ----

TEST_F(PrefsDatabaseTest, FirstStartCreatesFolderAndTableAndSeesNoPreferences)
{
    // Neither of the two folder levels exists yet, so the constructor has to create both.
    const QString folder = temp.filePath(QStringLiteral("config/Fundlark"));
    {
        PrefsDatabase prefs(folder);
        EXPECT_TRUE(prefs.isAvailable());
        EXPECT_TRUE(prefs.startedWithoutPreferences());
        EXPECT_EQ(prefs.filePath(), QDir(folder).filePath(kFileName));
        // For a missing name the default comes back as it was passed, here still a number and not
        // a text.
        EXPECT_EQ(prefs.ReadPrefItem(QStringLiteral("Date Type"), 5), QVariant(5));
    }
    RawPrefsFile raw(QDir(folder).filePath(kFileName));
    EXPECT_EQ(raw.tableStatement(),
              QStringLiteral("CREATE TABLE Prefs(Name VarChar, Type VarChar, Version Double, "
                             "Value Blob, LastModified date)"));
    EXPECT_TRUE(raw.rows().isEmpty()) << "a read of a missing name writes nothing";

    // The table now exists but has no rows. That is enough for the file to count as present, so an
    // import tied to this flag would not run a second time.
    PrefsDatabase again(folder);
    EXPECT_FALSE(again.startedWithoutPreferences());
}

TEST_F(PrefsDatabaseTest, EmptyFileIsTakenAsNoPreferencesAndGetsItsTable)
{
    // SQLite accepts a file of zero bytes as an empty database, so this case must be recognised
    // without an error to go by.
    TestFiles::write(file(), QByteArray());
    PrefsDatabase prefs(temp.path());
    EXPECT_TRUE(prefs.isAvailable());
    EXPECT_TRUE(prefs.startedWithoutPreferences());
    prefs.WritePrefItem(QStringLiteral("Fin Year Starts"), QStringLiteral("Short"), 1.0, 4);
    // The value was written as a number but returns as text, because what is stored is the text
    // "4".
    EXPECT_EQ(prefs.ReadPrefItem(QStringLiteral("Fin Year Starts"), 1),
              QVariant(QStringLiteral("4")));
}

// One kind of damage. The folder is passed in because a case may need room to build its bytes from
// a real preferences file.
struct DamagedCase
{
    const char *name;
    std::function<QByteArray(const QString &folder)> contents;
};

// A real preferences file with its second half overwritten.
QByteArray damagedDatabase(const QString &folder)
{
    // The real file is built in a subfolder, so it does not take the place where the damaged one
    // will be written.
    const QString scratch = QDir(folder).filePath(QStringLiteral("scratch"));
    {
        // The object must end before the bytes are read, so that its writes are in the file and
        // the file is closed.
        PrefsDatabase prefs(scratch);
        prefs.WritePref_Array(QStringLiteral("Autocomplete List"), QStringLiteral("String"), 1.5,
                              numbered(QStringLiteral("Name"), 400));
    }
    QByteArray bytes = TestFiles::readAll(QDir(scratch).filePath(kFileName));
    // More than 8192 bytes puts the midpoint beyond byte 4096. The 100-byte SQLite header
    // therefore survives, and the damage has to be found in later pages. A fatal assertion cannot
    // be used in a function that returns a value.
    EXPECT_GT(bytes.size(), 8192);
    for (qsizetype i = bytes.size() / 2; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

TEST_F(PrefsDatabaseTest, DamagedFileIsReportedSetAsideAndReplacedByNewPreferences)
{
    const DamagedCase cases[] = {
        {"text file",
         [](const QString &) {
             return QByteArray("Date Type=2\n").repeated(300);
         }},
        {"damaged pages", damagedDatabase},
        {"header only",
         [](const QString &) {
             // The size of 16 keeps the zero byte that ends the SQLite signature; without it the
             // text would stop after 15 bytes. With the 84 filler bytes the result is exactly the
             // 100 bytes of a database header.
             return QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x07');
         }},
    };
    for (const DamagedCase &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString path = folder.filePath(kFileName);
        // The bytes are kept so that the file set aside can be compared with them, byte for byte.
        const QByteArray original = c.contents(folder.path());
        TestFiles::write(path, original);

        PrefsDatabase prefs(folder.path());

        const auto taken = reports.take();
        // A fatal check, because the lines below index the first report.
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken[0].where, QStringLiteral("PrefsDB_Class constructor"));
        EXPECT_EQ(taken[0].severity, 1);
        EXPECT_EQ(taken[0].data, path + QStringLiteral(".damaged"));
        EXPECT_EQ(TestFiles::readAll(path + QStringLiteral(".damaged")), original)
            << "the damaged file is kept as it was";
        EXPECT_TRUE(prefs.isAvailable());
        EXPECT_TRUE(prefs.startedWithoutPreferences());
        // A write and a read back show that the replacement is a working database and not just a
        // new file.
        prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("Short"), 1.0, 3);
        EXPECT_EQ(prefs.ReadPrefItem(QStringLiteral("Date Type"), 0),
                  QVariant(QStringLiteral("3")));
        // The single name also shows that no rows of the damaged file were carried over.
        EXPECT_EQ(RawPrefsFile(path).names(), QStringList {QStringLiteral("Date Type")});
    }
}

// A pipe in the file's place would hold start-up until something wrote to it;
// it and a folder are set aside as a damaged file is, without being opened.
TEST_F(PrefsDatabaseTest, WhatIsNoRegularFileIsSetAsideUnopened)
{
    const struct
    {
        const char *name;
        // Creates the odd entry at the given path and tells whether that worked; on failure the
        // test stops before it opens anything.
        std::function<bool(const QString &)> make;
    } cases[] = {
        {"pipe",
         [](const QString &path) {
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
        {"folder",
         [](const QString &path) {
             return QDir().mkpath(path);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString path = folder.filePath(kFileName);
        ASSERT_TRUE(c.make(path));
        // Should the program wait on the pipe, a writer lets it go on and the test fails.
        std::atomic<bool> opened {false};
        // Both flags are shared between the test and the watchdog thread, hence atomic.
        std::atomic<bool> blocked {false};
        // Waits up to 100 times 50 ms, about 5 seconds, for the constructor to return. The thread
        // uses local variables by reference, so it must be joined before they go out of scope.
        std::thread watchdog([&] {
            for (int i = 0; i < 100 && !opened; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (opened)
                return;
            blocked = true;
            // Opening a pipe for writing releases a reader that is blocked in its own open.
            // O_NONBLOCK makes the call fail at once when there is no reader, so the watchdog
            // cannot hang itself.
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        {
            PrefsDatabase prefs(folder.path());
            // This line is reached only after the constructor has returned, which is what the
            // watchdog waits for.
            opened = true;
            // Joining first makes the value of blocked final before it is checked. Nothing between
            // the start of the thread and this line may leave the test early, since destroying a
            // thread that was not joined ends the whole process.
            watchdog.join();
            EXPECT_FALSE(blocked) << "start-up waited on the preferences file";
            EXPECT_TRUE(prefs.isAvailable());
            EXPECT_TRUE(prefs.startedWithoutPreferences());
        }
        const auto taken = reports.take();
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken[0].data, path + QStringLiteral(".damaged"));
        EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".damaged")));
        EXPECT_TRUE(QFileInfo(path).isFile()) << "new preferences were started";
    }
}

TEST_F(PrefsDatabaseTest, SecondDamagedFileDoesNotOverwriteTheFirstOneSetAside)
{
    TestFiles::write(file(), "first damaged file");
    // SQLite would take a journal of this name as belonging to the database beside it, so leaving
    // it behind could affect the new preferences.
    TestFiles::write(file() + QStringLiteral("-journal"), "its journal");
    {
        // Constructing and ending the object is all that is needed: the check and the move happen
        // in the constructor.
        PrefsDatabase prefs(temp.path());
    }
    TestFiles::write(file(), "second damaged file");
    {
        PrefsDatabase prefs(temp.path());
    }

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 2);
    // The first file already holds the plain ".damaged" name, so the second one gets the number 2.
    EXPECT_EQ(taken[1].data, file() + QStringLiteral(".damaged-2"));
    EXPECT_EQ(TestFiles::readAll(file() + QStringLiteral(".damaged")),
              QByteArray("first damaged file"));
    EXPECT_EQ(TestFiles::readAll(file() + QStringLiteral(".damaged-journal")),
              QByteArray("its journal"))
        << "a journal beside the damaged file moves with it and never reaches the new file";
    EXPECT_EQ(TestFiles::readAll(file() + QStringLiteral(".damaged-2")),
              QByteArray("second damaged file"));
}

TEST_F(PrefsDatabaseTest, FileLockedByAnotherProgramIsReportedAndLeftAlone)
{
    {
        PrefsDatabase first(temp.path());
        first.WritePrefItem(QStringLiteral("Fin Year Starts"), QStringLiteral("Short"), 1.0, 7);
    }
    // Keep this read ahead of the lock. On POSIX systems, closing any descriptor of a file drops
    // the locks the process holds on it, so reading the file later could release the lock under
    // test.
    const QByteArray before = TestFiles::readAll(file());
    RawPrefsFile other(file());
    // An exclusive transaction keeps other connections from reading as well as writing, so the
    // constructor cannot even look at the table.
    other.exec(QStringLiteral("begin exclusive"));

    PrefsDatabase prefs(temp.path());

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, QStringLiteral("PrefsDB_Class constructor"));
    EXPECT_TRUE(prefs.wasUnreadableAtOpen());
    // Taking the locked file for a new one would allow an import or fresh defaults to overwrite
    // preferences that are still good.
    EXPECT_FALSE(prefs.startedWithoutPreferences()) << "a locked file is not a new one";
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".damaged")));
    // The lock must be gone before the file is read here and by the last check, which uses the
    // same object and so shows that it recovers without being reopened.
    other.exec(QStringLiteral("rollback"));
    EXPECT_EQ(TestFiles::readAll(file()), before);
    EXPECT_EQ(prefs.ReadPrefItem(QStringLiteral("Fin Year Starts"), 1),
              QVariant(QStringLiteral("7")))
        << "once the lock is gone the file works";
}

TEST_F(PrefsDatabaseTest, WithoutAUsableFolderReadsGiveDefaultsAndWritesStoreNothing)
{
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the tests run with.
    const QString blocker = makeFile(QStringLiteral("not a folder"));
    PrefsDatabase prefs(blocker + QStringLiteral("/Fundlark"));

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, QStringLiteral("PrefsDB_Class constructor"));
    EXPECT_FALSE(prefs.isAvailable());
    // The calls from here on have no database to work with; they must return their defaults or
    // empty results and add no reports.
    prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("Short"), 1.0, 2);
    prefs.WritePref_Array(QStringLiteral("Autocomplete List"), QStringLiteral("String"), 1.5,
                          {QStringLiteral("Food")});
    EXPECT_EQ(prefs.ReadPrefItem(QStringLiteral("Date Type"), 1), QVariant(1));
    EXPECT_TRUE(prefs.ReadPref_StringArray(QStringLiteral("Autocomplete List")).isEmpty());
    EXPECT_FALSE(prefs.Read_OpenRecentList());
    EXPECT_TRUE(reports.take().isEmpty()) << "the missing file is reported once, at start";
}

// What the machine refuses of the writes (here a folder where SQLite keeps
// its journal, which refuses root too) is its refusal, naming the file, and
// is told once in a run: the writes and reads after it say nothing more.
// Once the machine lets the file be written again, writes store again.
TEST_F(PrefsDatabaseTest, WritesTheMachineRefusesAreToldOnceAsItsRefusal)
{
    PrefsDatabase prefs(temp.path());
    // This write succeeds first, so the file and its table are in order and the refusal below has
    // just one cause.
    prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("Short"), 1.0, 2);
    const QString journal = file() + QStringLiteral("-journal");
    // SQLite has to create its rollback journal under this name before it changes the file, and a
    // folder in that place makes that fail.
    ASSERT_TRUE(QDir().mkpath(journal));

    prefs.OpenRecentItems = {makeFile(QStringLiteral("a.fdl"))};
    prefs.Write_OpenRecentList(1.5);
    // The flag is checked after the first refused write and again after a read, which must not
    // reset it.
    EXPECT_TRUE(prefs.lastWriteRefused());
    prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("Short"), 1.0, 3);
    prefs.WritePref_Array(QStringLiteral("Autocomplete List"), QStringLiteral("String"), 1.5,
                          {QStringLiteral("Food")});
    // Reading a missing name gives the default and adds no report, even while writes are being
    // refused.
    EXPECT_EQ(prefs.ReadPrefItem(QStringLiteral("Fin Year Starts"), 1), QVariant(1));
    EXPECT_TRUE(prefs.lastWriteRefused());

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1) << "told once";
    EXPECT_TRUE(taken[0].refused) << "the machine's refusal, not a fault of the program";
    EXPECT_EQ(taken[0].where, QStringLiteral("Write_OpenRecentList Method in the PrefsDB_Class"));
    // Just the beginning is compared, up to the colon after the file's path; the reason that
    // follows it is left open.
    EXPECT_TRUE(taken[0].error.startsWith(
        QStringLiteral(
            "The preferences cannot be stored. Changes to them last until the program quits.\r\"")
        + QDir::toNativeSeparators(file()) + QStringLiteral("\": ")))
        << taken[0].error.toStdString();

    // With the folder gone SQLite can create its journal again. The write after this must succeed
    // on the same object and clear the flag.
    ASSERT_TRUE(QDir(journal).removeRecursively());
    prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("Short"), 1.0, 4);
    EXPECT_FALSE(prefs.lastWriteRefused());
    EXPECT_EQ(prefs.ReadPrefItem(QStringLiteral("Date Type"), 1), QVariant(QStringLiteral("4")));
}

// A fault of the program's own SQL is no refusal of the machine: each is
// reported as the fault it is, however often it comes.
TEST_F(PrefsDatabaseTest, FaultsOfTheProgramAreNotToldAsRefusals)
{
    PrefsDatabase prefs(temp.path());
    // Dropping the table behind the open object makes its statements fail as SQL, while the file
    // itself stays writable.
    RawPrefsFile(file()).exec(QStringLiteral("drop table Prefs"));
    // Two rounds show that such a fault is reported each time, unlike a refusal, which is told
    // once.
    for (int i = 0; i < 2; ++i) {
        prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("Short"), 1.0, i);
        const auto taken = reports.take();
        ASSERT_EQ(taken.size(), 1);
        EXPECT_FALSE(taken[0].refused);
        EXPECT_FALSE(prefs.lastWriteRefused());
    }
}

// ---- Typed rows ----

TEST_F(PrefsDatabaseTest, ValuesAreStoredAsTheirTextsAndReadBackByType)
{
    // Stored is the text expected in the Value column, and readBack is what ReadPrefItem should
    // make of it. Colours return as QColor; the other types return as their texts, so true comes
    // back as "True".
    struct Case
    {
        const char *type;
        QVariant value;
        QString stored;
        QVariant readBack;
    };
    // The colour given as "9,8" is stored as "9,8,0", which shows that a text is converted to a
    // colour and back before it is written.
    const Case cases[] = {
        {"Color", QColor(237, 243, 254), QStringLiteral("237,243,254"), QColor(237, 243, 254)},
        {"Color", QStringLiteral("9,8"), QStringLiteral("9,8,0"), QColor(9, 8, 0)},
        {"Boolean", true, QStringLiteral("True"), QStringLiteral("True")},
        {"Boolean", false, QStringLiteral("False"), QStringLiteral("False")},
        {"Short", 7, QStringLiteral("7"), QStringLiteral("7")},
        {"Short", -3, QStringLiteral("-3"), QStringLiteral("-3")},
        {"Double", 0.1, QStringLiteral("0.1"), QStringLiteral("0.1")},
        {"Double", 0.075, QStringLiteral("0.075"), QStringLiteral("0.075")},
        {"String", QStringLiteral("Grüße, \"quoted\" 'n' 100%"),
         QStringLiteral("Grüße, \"quoted\" 'n' 100%"),
         QStringLiteral("Grüße, \"quoted\" 'n' 100%")},
        {"FolderItem", QStringLiteral("/home/me/Budget 2024.fdl"),
         QStringLiteral("/home/me/Budget 2024.fdl"), QStringLiteral("/home/me/Budget 2024.fdl")},
    };
    PrefsDatabase prefs(temp.path());
    int n = 0;
    for (const Case &c : cases) {
        // Each case gets a name of its own, since a second write to the same name would keep the
        // type and version of the first.
        const QString name = QStringLiteral("Key ") + QString::number(n++);
        SCOPED_TRACE(name.toStdString() + " " + c.type);
        prefs.WritePrefItem(name, QString::fromLatin1(c.type), 1.2, c.value);
        const auto row = RawPrefsFile(file()).row(name);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value, c.stored);
        EXPECT_EQ(row->type, QString::fromLatin1(c.type));
        EXPECT_EQ(row->version, 1.2);
        EXPECT_FALSE(row->lastModified.isEmpty());
        // No type is passed to the read, so the result has to follow the type stored in the row.
        // The invalid default would stand out if the row were not found.
        EXPECT_EQ(prefs.ReadPrefItem(name, QVariant()), c.readBack);
    }
}

TEST_F(PrefsDatabaseTest, DoublesReadBackAsTheSameNumber)
{
    PrefsDatabase prefs(temp.path());
    // The values are ones that a short number format would spoil: 123456789.125 needs 12 digits,
    // and 1.0 / 3.0 needs more than 15 to return as the same double.
    for (const double value : {0.1, 1.0 / 3.0, 1e-7, 123456789.125, 1.8, -2.5e300}) {
        prefs.WritePrefItem(QStringLiteral("Default Tax Rate"), QStringLiteral("Double"), 1.0,
                            value);
        bool ok = false;
        // The comparison is exact on purpose; a near match would hide digits lost in the stored
        // text.
        EXPECT_EQ(
            prefs.ReadPrefItem(QStringLiteral("Default Tax Rate"), 0).toString().toDouble(&ok),
            value);
        EXPECT_TRUE(ok);
    }
}

TEST_F(PrefsDatabaseTest, LaterWritesChangeOnlyValueAndLastModified)
{
    PrefsDatabase prefs(temp.path());
    prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("Short"), 1.0, 1);
    RawPrefsFile raw(file());
    // An old fixed time makes the change visible even when both writes fall within the same
    // second.
    raw.exec(QStringLiteral("update Prefs set LastModified = '2001-01-01 00:00:00'"));

    // Type and version differ from the first write, so the checks below can tell that both are
    // ignored for a row that exists.
    prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("String"), 2.5, 3);

    const auto rows = raw.rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].type, QStringLiteral("Short"));
    EXPECT_EQ(rows[0].version, 1.0);
    EXPECT_EQ(rows[0].value, QStringLiteral("3"));
    EXPECT_NE(rows[0].lastModified, QStringLiteral("2001-01-01 00:00:00"));
}

TEST_F(PrefsDatabaseTest, WhereANameHasSeveralRowsTheFirstIsReadAndWritten)
{
    PrefsDatabase prefs(temp.path());
    RawPrefsFile raw(file());
    // Rows are inserted directly, because writing the same name twice through PrefsDatabase
    // changes the existing row and would not give a second one.
    const QString insert =
        QStringLiteral("insert into Prefs (Name, Type, Version, Value) values (?, ?, ?, ?)");
    raw.exec(
        insert,
        {QStringLiteral("Fin Year Starts"), QStringLiteral("Short"), 1.0, QStringLiteral("4")});
    raw.exec(
        insert,
        {QStringLiteral("Fin Year Starts"), QStringLiteral("Short"), 1.0, QStringLiteral("9")});

    EXPECT_EQ(prefs.ReadPrefItem(QStringLiteral("Fin Year Starts"), 1),
              QVariant(QStringLiteral("4")));
    // The second row must keep its 9: a write changes the row that a read would return and no
    // other.
    prefs.WritePrefItem(QStringLiteral("Fin Year Starts"), QStringLiteral("Short"), 1.0, 5);
    const auto rows = raw.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value, QStringLiteral("5"));
    EXPECT_EQ(rows[1].value, QStringLiteral("9"));
}

TEST_F(PrefsDatabaseTest, NamesWithQuotesAndWildcardsAreValuesNotSql)
{
    PrefsDatabase prefs(temp.path());
    // The names hold a quote, both LIKE wildcards and a complete SQL statement. They work as plain
    // names only when they are passed as values and compared for equality.
    const QStringList names = {QStringLiteral("O'Brien"), QStringLiteral("100%_done"),
                               QStringLiteral("x'; drop table Prefs; --")};
    for (const QString &name : names)
        prefs.WritePrefItem(name, QStringLiteral("String"), 1.0, name + QStringLiteral(" value"));
    for (const QString &name : names)
        EXPECT_EQ(prefs.ReadPrefItem(name, QVariant()), QVariant(name + QStringLiteral(" value")));
    // The table still exists and holds exactly these three names, so the drop in the last one was
    // not carried out.
    EXPECT_EQ(RawPrefsFile(file()).names(), names);
}

TEST_F(PrefsDatabaseTest, ColourTextsConvertBothWays)
{
    struct Case
    {
        const char *text;
        QColor colour;
    };
    // Missing or unreadable parts count as 0 and a fourth part is ignored. Of each part the
    // leading whole number is used, so "12abc" and "12.9" both give 12, and results are held
    // within 0 to 255, so "300,-4,255" gives 255, 0, 255.
    const Case cases[] = {
        {"237,243,254", QColor(237, 243, 254)}, {"", QColor(0, 0, 0)},
        {"garbage", QColor(0, 0, 0)},           {"1,2", QColor(1, 2, 0)},
        {"1,2,3,4", QColor(1, 2, 3)},           {"12abc, 7 ,x9", QColor(12, 7, 0)},
        {"12.9,0,0", QColor(12, 0, 0)},         {"300,-4,255", QColor(255, 0, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrefsDatabase::StringToRGBColor(QString::fromLatin1(c.text)), c.colour);
    }
    EXPECT_EQ(PrefsDatabase::RGBColorToString(QColor(0, 0, 128)), QStringLiteral("0,0,128"));
    EXPECT_EQ(PrefsDatabase::RGBColorToString(QColor(237, 243, 254)),
              QStringLiteral("237,243,254"));
}

// ---- Lists ----

TEST_F(PrefsDatabaseTest, ListRowNumbersWidenWithTheItemCount)
{
    struct Case
    {
        int count;
        QString first;
        QString last;
    };
    // The width is that of the highest number, which is one less than the count: 10 items end at 9
    // and need one digit, 11 end at 10 and need two, and 101 end at 100 and need three.
    const Case cases[] = {
        {1, QStringLiteral("L 0"), QStringLiteral("L 0")},
        {10, QStringLiteral("L 0"), QStringLiteral("L 9")},
        {11, QStringLiteral("L 00"), QStringLiteral("L 10")},
        {100, QStringLiteral("L 00"), QStringLiteral("L 99")},
        {101, QStringLiteral("L 000"), QStringLiteral("L 100")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        TempFolder folder;
        PrefsDatabase prefs(folder.path());
        prefs.WritePref_Array(QStringLiteral("L"), QStringLiteral("String"), 1.5,
                              numbered(QStringLiteral("x"), c.count));
        const auto rows = RawPrefsFile(folder.filePath(kFileName)).rows();
        // Fatal, because front() and back() below need at least one row.
        ASSERT_EQ(rows.size(), c.count);
        EXPECT_EQ(rows.front().name, c.first);
        EXPECT_EQ(rows.back().name, c.last);
        EXPECT_EQ(rows.back().type, QStringLiteral("String"));
        EXPECT_EQ(rows.back().version, 1.5);
    }
    PrefsDatabase prefs(temp.path());
    // An empty list leaves no trace in the file, so a later read cannot tell it from a list that
    // was never written.
    prefs.WritePref_Array(QStringLiteral("L"), QStringLiteral("String"), 1.5, {});
    EXPECT_TRUE(RawPrefsFile(file()).rows().isEmpty());
}

TEST_F(PrefsDatabaseTest, ListReadGivesExactlyTheLastWriteWhenListsShrinkAndGrow)
{
    const QString list = QStringLiteral("Autocomplete List");
    // The pairs cross the points where the numbers change width. Going from 10 to 11 items turns
    // "9" into "09", so rows of the old width have to go, or the read would mix old and new items.
    // The pair 3 and 0 checks that an empty list removes what was there.
    const std::pair<int, int> writes[] = {{10, 11}, {15, 12}, {3, 0}, {101, 5}, {5, 101}, {11, 10}};
    for (const auto &[before, after] : writes) {
        SCOPED_TRACE(std::to_string(before) + " then " + std::to_string(after));
        TempFolder folder;
        PrefsDatabase prefs(folder.path());
        // A single key that shares the list's prefix is no item of it.
        prefs.WritePrefItem(list + QStringLiteral(" Size"), QStringLiteral("Short"), 1.0, 3);
        prefs.WritePref_Array(list, QStringLiteral("String"), 1.5,
                              numbered(QStringLiteral("old"), before));
        prefs.WritePref_Array(list, QStringLiteral("String"), 1.5,
                              numbered(QStringLiteral("new"), after));
        EXPECT_EQ(prefs.ReadPref_StringArray(list), numbered(QStringLiteral("new"), after));
        // "Autocomplete List Size" starts like a list row but does not end in a number, so
        // clearing the list's old rows must leave it alone.
        EXPECT_EQ(prefs.ReadPrefItem(list + QStringLiteral(" Size"), 0),
                  QVariant(QStringLiteral("3")));
    }
}

// A list written later reads back at once, is not yet in the file when the
// write returns, and reaches the file by each of its roads.
TEST_F(PrefsDatabaseTest, AListWrittenLaterReadsBackAtOnceAndReachesTheFile)
{
    const QString list = QStringLiteral("Autocomplete List");
    const QString other = QStringLiteral("Date Type");
    // Opens the file through a second object, so it sees what has been stored and not what the
    // first object still holds back.
    const auto stored = [&](const QString &folder) {
        return PrefsDatabase(folder).ReadPref_StringArray(list);
    };
    struct Road
    {
        const char *name;
        // Takes the pointer by reference because one of the roads destroys the object.
        std::function<void(std::unique_ptr<PrefsDatabase> &)> take;
    };
    const Road roads[] = {
        {"a moment later",
         [&](std::unique_ptr<PrefsDatabase> &prefs) {
             EXPECT_TRUE(
                 QTest::qWaitFor([&] { return stored(prefs->folder()).size() == 3; }, 10'000));
         }},
        {"the next write",
         [&](std::unique_ptr<PrefsDatabase> &prefs) {
             // The write concerns a different name, so this shows that a write of anything brings
             // the held-back list along.
             prefs->WritePrefItem(other, QStringLiteral("Short"), 1.0, 2);
         }},
        {"a flush",
         [](std::unique_ptr<PrefsDatabase> &prefs) {
             prefs->flushLaterWrites();
         }},
        {"the object's end",
         [](std::unique_ptr<PrefsDatabase> &prefs) {
             prefs.reset();
         }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        TempFolder folder;
        auto prefs = std::make_unique<PrefsDatabase>(folder.path());
        // A direct write gives the file a known older list, against which the check before the
        // road can tell that nothing newer has arrived.
        prefs->WritePref_Array(list, QStringLiteral("String"), 1.5, {u"Rent"_qs});
        prefs->WritePref_ArrayLater(list, QStringLiteral("String"), 1.5, {u"Bread"_qs, u"Rent"_qs});
        // The second later write replaces the first, so the two-item list must not be what reaches
        // the file.
        prefs->WritePref_ArrayLater(list, QStringLiteral("String"), 1.5,
                                    {u"Milk"_qs, u"Bread"_qs, u"Rent"_qs});
        EXPECT_EQ(prefs->ReadPref_StringArray(list),
                  (QStringList {u"Milk"_qs, u"Bread"_qs, u"Rent"_qs}));
        // No event loop has run since the later writes, so the file must still hold the first
        // list.
        EXPECT_EQ(stored(folder.path()), QStringList {u"Rent"_qs});
        road.take(prefs);
        EXPECT_EQ(stored(folder.path()), (QStringList {u"Milk"_qs, u"Bread"_qs, u"Rent"_qs}));
        // The road that ends the object leaves a null pointer, and there is nothing more to check
        // for it.
        if (prefs) {
            // A direct write of the list wins over what was held back.
            prefs->WritePref_ArrayLater(list, QStringLiteral("String"), 1.5, {u"Tea"_qs});
            prefs->WritePref_Array(list, QStringLiteral("String"), 1.5, {u"Jam"_qs});
            // Ending the object would store a list that is still held back; "Tea" must have been
            // discarded by then, or it would replace "Jam".
            prefs.reset();
            EXPECT_EQ(stored(folder.path()), QStringList {u"Jam"_qs});
        }
    }
}

TEST_F(PrefsDatabaseTest, ListItemsKeepTheirTextsAndListsStayApart)
{
    PrefsDatabase prefs(temp.path());
    // An empty name in the middle must keep its place, and commas and quotes must survive, since
    // each item has a row of its own and needs no separator.
    const QStringList names = {QStringLiteral("Rent, flat"), QStringLiteral("\"quoted\""),
                               QString(), QStringLiteral("Café ☕")};
    prefs.WritePref_Array(QStringLiteral("Autocomplete List"), QStringLiteral("String"), 1.5,
                          names);
    // One list name is the beginning of the other, so a search by prefix alone would mix the rows
    // of the two.
    prefs.WritePref_Array(QStringLiteral("Autocomplete"), QStringLiteral("String"), 1.5,
                          {QStringLiteral("other")});
    EXPECT_EQ(prefs.ReadPref_StringArray(QStringLiteral("Autocomplete List")), names);
    EXPECT_EQ(prefs.ReadPref_StringArray(QStringLiteral("Autocomplete")),
              QStringList {QStringLiteral("other")});
    EXPECT_TRUE(prefs.ReadPref_StringArray(QStringLiteral("Never Written")).isEmpty());
}

// ---- Open Recent ----

TEST_F(PrefsDatabaseTest, OpenRecentListIsStoredInTenSlotsAndRestoredInOrder)
{
    const QStringList files = {makeFile(QStringLiteral("a.fdl")), makeFile(QStringLiteral("b.fdl")),
                               makeFile(QStringLiteral("c.fdl"))};
    {
        // The block ends the first object, so the list restored below comes from the file and not
        // from memory.
        PrefsDatabase prefs(temp.path());
        prefs.OpenRecentItems = files;
        prefs.Write_OpenRecentList(1.5);
    }
    const auto rows = RawPrefsFile(file()).rows();
    ASSERT_EQ(rows.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rows[i].name, QStringLiteral("Recent Item ") + QString::number(i));
        EXPECT_EQ(rows[i].type, QStringLiteral("FolderItem"));
        EXPECT_EQ(rows[i].version, 1.5);
        // Three files fill slots 0 to 2, and the other seven are stored as empty texts.
        EXPECT_EQ(rows[i].value, i < 3 ? files[i] : QString());
    }
    PrefsDatabase prefs(temp.path());
    EXPECT_TRUE(prefs.Read_OpenRecentList());
    EXPECT_EQ(prefs.OpenRecentItems, files);
}

TEST_F(PrefsDatabaseTest, OpenRecentListSkipsFilesThatAreGoneOrAreFolders)
{
    const QStringList files = {makeFile(QStringLiteral("a.fdl")), makeFile(QStringLiteral("b.fdl")),
                               makeFile(QStringLiteral("c.fdl")),
                               makeFile(QStringLiteral("d.fdl"))};
    PrefsDatabase prefs(temp.path());
    prefs.OpenRecentItems = files;
    prefs.Write_OpenRecentList(1.5);
    // The second file disappears and the third is replaced by a folder of the same name, so
    // checking that the path exists would not be enough.
    QFile::remove(files[1]);
    QFile::remove(files[2]);
    QDir().mkpath(files[2]);

    EXPECT_TRUE(prefs.Read_OpenRecentList());
    // The gaps close in memory: the fourth file moves up to second place and the order is kept.
    EXPECT_EQ(prefs.OpenRecentItems, (QStringList {files[0], files[3]}));

    prefs.Write_OpenRecentList(1.5);
    prefs.OpenRecentItems.clear();
    prefs.Write_OpenRecentList(1.5);
    // The plain list read returns the slots as they are stored, without dropping the empty ones.
    EXPECT_EQ(prefs.ReadPref_StringArray(QStringLiteral("Recent Item")), QStringList(10, QString()))
        << "an empty list stores ten empty slots";
}

// The list never holds more than ten; one that does is a fault, reported,
// and the stored list stays as it was.
TEST_F(PrefsDatabaseTest, OpenRecentListLongerThanTenIsReportedAndStoresNothing)
{
    QStringList files;
    for (int i = 0; i < 12; ++i)
        files.append(makeFile(QStringLiteral("f%1.fdl").arg(i)));
    PrefsDatabase prefs(temp.path());
    // A valid list of three is stored first, so that the refused write has something it could
    // damage.
    prefs.OpenRecentItems = files.mid(0, 3);
    prefs.Write_OpenRecentList(1.5);
    prefs.OpenRecentItems = files;
    prefs.Write_OpenRecentList(1.5);

    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].where, QStringLiteral("Write_OpenRecentList Method in the PrefsDB_Class"));
    EXPECT_EQ(taken[0].severity, 1);
    // Reading replaces the twelve entries still in OpenRecentItems, so the comparison below
    // concerns the stored list.
    EXPECT_TRUE(prefs.Read_OpenRecentList());
    EXPECT_EQ(prefs.OpenRecentItems, files.mid(0, 3));
}

// ---- Transactions and failures ----

TEST_F(PrefsDatabaseTest, WritesInOneTransactionAreAllOrNothing)
{
    PrefsDatabase prefs(temp.path());
    // Both methods are ones that are also called on their own; here they have to join the
    // surrounding transaction and not commit by themselves.
    const auto writeBoth = [&] {
        prefs.WritePrefItem(QStringLiteral("Date Type"), QStringLiteral("Short"), 1.0, 2);
        prefs.WritePref_Array(QStringLiteral("Autocomplete List"), QStringLiteral("String"), 1.5,
                              {QStringLiteral("Food")});
    };
    EXPECT_FALSE(prefs.writeInOneTransaction(QStringLiteral("Outer"), [&] {
        writeBoth();
        // Both writes have already been made when this is thrown, so an empty table afterwards
        // shows that they were undone together.
        throw std::runtime_error("stopped half-way");
    }));
    const auto taken = reports.take();
    ASSERT_EQ(taken.size(), 1);
    // The report carries the name given to the outer call and the text of the exception, and the
    // two inner writes add no reports of their own.
    EXPECT_EQ(taken[0].where, QStringLiteral("Outer"));
    EXPECT_EQ(taken[0].error, QStringLiteral("stopped half-way"));
    EXPECT_TRUE(RawPrefsFile(file()).rows().isEmpty());

    // The same writes without the exception are both kept, and the object is still usable after
    // the rollback.
    EXPECT_TRUE(prefs.writeInOneTransaction(QStringLiteral("Outer"), writeBoth));
    EXPECT_EQ(RawPrefsFile(file()).names(),
              (QStringList {QStringLiteral("Date Type"), QStringLiteral("Autocomplete List 0")}));
}

TEST_F(PrefsDatabaseTest, EachOperationReportsItsOwnFailureAndGivesItsEmptyResult)
{
    struct Case
    {
        // The method name expected in the report. It can differ from the method called:
        // ReadPref_StringArray reports as ReadPref_Array.
        const char *where;
        std::function<void(PrefsDatabase &)> call;
    };
    const Case cases[] = {
        {"WritePrefItem Method in the PrefsDB_Class",
         [](PrefsDatabase &p) {
             p.WritePrefItem(QStringLiteral("A"), QStringLiteral("Short"), 1.0, 1);
         }},
        {"WritePref_Array Method in the PrefsDB_Class",
         [](PrefsDatabase &p) {
             p.WritePref_Array(QStringLiteral("L"), QStringLiteral("String"), 1.5,
                               {QStringLiteral("x")});
         }},
        {"Write_OpenRecentList Method in the PrefsDB_Class",
         [](PrefsDatabase &p) {
             p.Write_OpenRecentList(1.5);
         }},
        {"ReadPrefItem Method in the PrefsDB_Class",
         [](PrefsDatabase &p) {
             // A failed read gives the caller's default, just as a missing name does.
             EXPECT_EQ(p.ReadPrefItem(QStringLiteral("A"), 42), QVariant(42));
         }},
        {"ReadPref_Array Method in the PrefsDB_Class",
         [](PrefsDatabase &p) {
             EXPECT_TRUE(p.ReadPref_StringArray(QStringLiteral("L")).isEmpty());
         }},
        {"Read_OpenRecentList Method in the PrefsDB_Class",
         [](PrefsDatabase &p) {
             // The stale entry shows that a failed read empties the list and does not leave the
             // old one in place.
             p.OpenRecentItems = {QStringLiteral("/stale")};
             EXPECT_FALSE(p.Read_OpenRecentList());
             EXPECT_TRUE(p.OpenRecentItems.isEmpty());
         }},
    };
    PrefsDatabase prefs(temp.path());
    // The table is dropped after the object has opened the file, so opening succeeds and each call
    // then fails by itself. The cases share this one object, so a failure must not affect the next
    // call.
    RawPrefsFile(file()).exec(QStringLiteral("drop table Prefs"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        c.call(prefs);
        // Taking the reports within the loop ties each one to its own call; a count other than 1
        // means a failure was told twice or not at all.
        const auto taken = reports.take();
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken[0].where, QString::fromLatin1(c.where));
        EXPECT_EQ(taken[0].severity, 1);
        // The database's own message must be in the data, so that the report names the cause and
        // not just the method.
        EXPECT_TRUE(taken[0].data.contains(QStringLiteral("no such table")))
            << taken[0].data.toStdString();
    }
}

} // namespace
