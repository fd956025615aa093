/*
 * Reads the legacy file whole into memory and turns its values into preference rows in one pass.
 * The format carries no field names, so the sequence of reads in Importer::readAll() is the format
 * itself: each read starts where the one before it ended, and one added, dropped or moved shifts
 * those after it. A file that breaks off is caught inside the transaction, which keeps the rows
 * written so far; other exceptions pass through Importer to writeInOneTransaction().
 */
#include "core/prefs/LegacyPrefsImport.h"

#include "core/base/StringUtils.h"
#include "core/base/Windows1252.h"
#include "core/prefs/LegacyPrefsStream.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsSettings.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// A path names a usable file when it exists and is no folder.
bool isUsableFile(const QString &path)
{
    // A relative path is refused, since what it names would depend on the current folder.
    const QFileInfo file(path);
    return !path.isEmpty() && file.isAbsolute() && file.isFile();
}

// Ten slots of the Open Recent list; an entry keeps its own position, so an
// unusable entry leaves its slot empty.
struct RecentList
{
    // Starts with every slot present, so storing by index stays in range and the list keeps its
    // length. "/a.fdl,gone,/b.fdl", with both files there, fills slots 0 and 2 and leaves count at
    // 2.
    QStringList slotTexts = QStringList(PrefsKeys::RecentItemSlots, QString());
    int count = 0;
};

// Entries past the tenth have no slot in the Open Recent list and are passed
// over; they never end the import.
RecentList resolveRecentList(const QString &text)
{
    RecentList list;
    const QStringList entries = text.split(QLatin1Char(','));
    for (qsizetype i = 0; i < entries.size() && i < PrefsKeys::RecentItemSlots; ++i) {
        if (isUsableFile(entries.at(i))) {
            list.slotTexts[i] = entries.at(i);
            ++list.count;
        }
    }
    return list;
}

QStringList entryNames(const QString &text)
{
    QStringList names = StringUtils::SplitQuoted(text, QStringLiteral(","), true);
    // Runs from the end so that removeAt() never shifts a name still to be visited. The quotes go
    // first: an entry of nothing but quotes is then empty and dropped.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        names[i].remove(QLatin1Char('"'));
        if (names.at(i).isEmpty())
            names.removeAt(i);
    }
    return names;
}

class Importer
{
public:
    Importer(PrefsDatabase &prefs, LegacyPrefsStream &in) : m_prefs(prefs), m_in(in) { }

    void run()
    {
        try {
            readAll();
        } catch (const LegacyPrefsStream::Malformed &) {
            // A short or malformed file ends here, keeping what was read; the
            // recent files already read are kept too.
            if (m_recentPaths && !m_recentWritten && m_recentPaths->count > 0)
                writeRecentList(*m_recentPaths);
        }
    }

private:
    void readAll()
    {
        using namespace PrefsKeys;
        colour(AutoItemsColor, 1.0);
        colour(CategoryBankAccountsColor, 1.0);
        colour(CategoryExpensesColor, 1.0);
        colour(CategoryIncomeColor, 1.0);
        colour(CategoryTotalsColor, 1.0);
        boolean(DateAllEntries, 1.0);
        colour(DateColor, 1.0);
        boolean(DateStyleBold, 1.0);
        boolean(DateStyleItalic, 1.0);
        boolean(DateStyleUnderline, 1.0);
        shortInteger(DateType, 1.0);
        number(DefaultTaxRate, 1.0);
        boolean(FillInAutoItems, 1.0);
        shortInteger(FinYearStarts, 1.0);
        // These nine bytes must still be read, or the next boolean would take the first byte of
        // the unused double.
        m_in.readDouble(); // not used
        m_in.readByte(); // not used
        boolean(OrgWishListByMonth, 1.0);
        colour(OverSpendColor, 1.0);
        boolean(ShowMonthlyTotals, 1.0);
        // Stored as the text it holds; the row writer makes the colour.
        write(WishlistColor, TypeColor, 1.0, Windows1252::decodeUnlessUtf8(m_in.readShortString()));
        boolean(FillInAutoItemsConfirm, 1.0);
        boolean(ColorRows, 1.0);
        colour(RowColor, 1.0);
        write(DefaultStyleGridFont, TypeString, 1.1,
              Windows1252::decodeUnlessUtf8(m_in.readShortString()));
        shortInteger(DefaultStyleGridFontSize, 1.1);

        // The text is consumed whether or not a row comes of it, so the reads after it stay in
        // step.
        const QString startupFile = Windows1252::decodeUnlessUtf8(m_in.readLongText());
        if (startupFile != QStringLiteral(" ") && isUsableFile(startupFile))
            write(DefaultFile, TypeFolderItem, 1.1, startupFile);

        // Held back rather than written, because a second list further on may be preferred. Should
        // the file break off before that one, run() writes this list if it has a usable entry.
        m_recentPaths = resolveRecentList(Windows1252::decodeUnlessUtf8(m_in.readLongText()));
        boolean(DisableAutocomplete, 1.2);
        const QStringList names = entryNames(Windows1252::decodeUnlessUtf8(m_in.readLongText()));
        if (!names.isEmpty())
            m_prefs.WritePref_Array(AutocompleteList.toString(), TypeString.toString(), ListVersion,
                                    names);
        colour(PaymentColor, 1.2);
        number(LastUsedVersion, 1.2);
        for (int unused = 0; unused < 4; ++unused)
            m_in.readShortString();
        boolean(YrSumAbbreviatedMonths, 1.4);

        const RecentList references =
            resolveRecentList(Windows1252::decodeUnlessUtf8(m_in.readLongText()));
        // The earlier list wins only with more usable files: 3 against 2 keeps it, 3 against 3
        // takes references. With none in either, a list of empty slots is written.
        writeRecentList(m_recentPaths->count > references.count ? *m_recentPaths : references);

        write(ToolbarSettings, TypeString, 1.5,
              Windows1252::decodeUnlessUtf8(m_in.readShortString()));
        boolean(OptionalItemsExp, 1.6);
        boolean(OptionalItemsInc, 1.6);
        boolean(CheckVersionOnStartup, 1.8);
    }

    // Callers read the value while building the arguments, so a read that throws Malformed leaves
    // no row for its key.
    void write(QStringView key, QStringView type, double version, const QVariant &value)
    {
        m_prefs.WritePrefItem(key.toString(), type.toString(), version, value);
    }
    void colour(QStringView key, double version)
    {
        write(key, PrefsKeys::TypeColor, version,
              QVariant::fromValue(PrefsDatabase::StringToRGBColor(
                  Windows1252::decodeUnlessUtf8(m_in.readShortString()))));
    }
    void boolean(QStringView key, double version)
    {
        write(key, PrefsKeys::TypeBoolean, version,
              PrefsSettings::byteBool2String(m_in.readByte()));
    }
    void shortInteger(QStringView key, double version)
    {
        write(key, PrefsKeys::TypeShort, version, static_cast<int>(m_in.readInt16()));
    }
    void number(QStringView key, double version)
    {
        write(key, PrefsKeys::TypeDouble, version, m_in.readDouble());
    }
    void writeRecentList(const RecentList &list)
    {
        m_prefs.WritePref_Array(PrefsKeys::RecentItemList.toString(),
                                PrefsKeys::TypeFolderItem.toString(), PrefsKeys::ListVersion,
                                list.slotTexts);
        // Stops run() from putting the first list over the chosen one when the file breaks off in
        // the toolbar text or the booleans after it.
        m_recentWritten = true;
    }

    PrefsDatabase &m_prefs;
    LegacyPrefsStream &m_in;
    std::optional<RecentList> m_recentPaths;
    bool m_recentWritten = false;
};

} // namespace

void LegacyPrefsImport::run(PrefsDatabase &prefs, const QString &legacyFilePath)
{
    if (!QFileInfo(legacyFilePath).isFile())
        return;
    QFile file(legacyFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // After a read error the bytes may be only a part of the file, which would pass for a short
    // file and be imported up to there.
    if (file.error() != QFileDevice::NoError)
        return;
    file.close();

    LegacyPrefsStream in(bytes);
    // A failing row write rolls the whole import back and is reported once.
    prefs.writeInOneTransaction(QStringLiteral("WritePrefItem Method in the PrefsDB_Class"),
                                [&] { Importer(prefs, in).run(); });
}
