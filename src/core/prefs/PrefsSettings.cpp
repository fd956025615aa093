/*
 * Moves the preference fields to and from stored rows through one table of keys, which Read, Write
 * and the snapshot of unread values all walk. Construction sets the font defaults, imports the
 * legacy file when there were no preferences, then lets Read lay the stored values over the
 * fields; a row that is absent or not acceptable leaves its field alone, so the defaults must come
 * first. When the rows cannot be read, Read keeps the fields' texts in m_unreadValues, and Write
 * skips each key whose text still equals that snapshot. Once a key has been stored, it leaves the
 * snapshot and is written from then on.
 */
#include "core/prefs/PrefsSettings.h"

#include "core/base/CommonHelpers.h"
#include "core/platform/ReportFailures.h"
#include "core/prefs/LegacyPrefsImport.h"
#include "core/prefs/PrefsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <span>
#include <variant>

namespace {

using Field = std::variant<std::monostate, QColor PrefsSettings::*, bool PrefsSettings::*,
                           int PrefsSettings::*, double PrefsSettings::*, QString PrefsSettings::*>;

// Ties a stored row to the member that holds its value. The member pointer's type selects the
// conversion in Read, while the type text goes to valueText and WritePrefItem, so the two must
// agree: a TypeShort key needs an int member.
struct Key
{
    // The views own nothing; they point at the string literals in PrefsKeys, which last as long as
    // the program.
    QStringView name;
    QStringView type;
    double version;
    Field field; // monostate: the place of the Open Recent list
};

// Joins several lambdas into one callable for std::visit, where overload resolution picks the one
// that takes the variant's current alternative. Read lists each alternative by type, so adding one
// to Field without a lambda there fails to compile.
template<typename... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Clang 14 (the fuzz build) does not deduce an aggregate's arguments by itself.
template<typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Every key with its field, in the order Write stores them. Stored files hold
// these names, types and versions.
std::span<const Key> keys()
{
    using namespace PrefsKeys;
    // Static because the returned span only refers to the array. The casts are for members
    // inherited from the base class: their address has the base's member-pointer type, and the
    // cast makes it the PrefsSettings alternative that Field lists.
    static const Key table[] = {
        {AutoItemsColor, TypeColor, 1.0, &PrefsSettings::AutoItemsColor},
        {CategoryBankAccountsColor, TypeColor, 1.0, &PrefsSettings::CategoryBankAccountsColor},
        {CategoryExpensesColor, TypeColor, 1.0, &PrefsSettings::CategoryExpensesColor},
        {CategoryIncomeColor, TypeColor, 1.0, &PrefsSettings::CategoryIncomeColor},
        {CategoryTotalsColor, TypeColor, 1.0, &PrefsSettings::CategoryTotalsColor},
        {DateAllEntries, TypeBoolean, 1.0, &PrefsSettings::DateAllEntries},
        {DateColor, TypeColor, 1.0, &PrefsSettings::DateColor},
        {DateStyleBold, TypeBoolean, 1.0, &PrefsSettings::DateStyleBold},
        {DateStyleItalic, TypeBoolean, 1.0, &PrefsSettings::DateStyleItalic},
        {DateStyleUnderline, TypeBoolean, 1.0, &PrefsSettings::DateStyleUnderline},
        {DateType, TypeShort, 1.0, &PrefsSettings::DateType},
        {DefaultTaxRate, TypeDouble, 1.0, &PrefsSettings::DefaultTaxRate},
        {FillInAutoItems, TypeBoolean, 1.0, &PrefsSettings::FillInAutoItems},
        {FinYearStarts, TypeShort, 1.0, &PrefsSettings::FinYearStarts},
        {OverSpendColor, TypeColor, 1.0, &PrefsSettings::OverSpendColor},
        {ShowMonthlyTotals, TypeBoolean, 1.0, &PrefsSettings::ShowMonthlyTotals},
        {FillInAutoItemsConfirm, TypeBoolean, 1.0, &PrefsSettings::FillInAutoItemsConfirm},
        {ColorRows, TypeBoolean, 1.0, &PrefsSettings::ColorRows},
        {RowColor, TypeColor, 1.0, &PrefsSettings::RowColor},
        {DefaultStyleGridFont, TypeString, 1.1, &PrefsSettings::DefaultStyleGridFont},
        {DefaultStyleGridFontSize, TypeShort, 1.1, &PrefsSettings::DefaultStyleGridFontSize},
        {DefaultFile, TypeFolderItem, 1.1,
         static_cast<QString PrefsSettings::*>(&PrefsSettings::DefaultFile)},
        {RecentItemList, TypeFolderItem, ListVersion, std::monostate {}},
        {DisableAutocomplete, TypeBoolean, 1.2, &PrefsSettings::DisableAutocomplete},
        {PaymentColor, TypeColor, 1.2, &PrefsSettings::PaymentColor},
        {LastUsedVersion, TypeDouble, 1.2,
         static_cast<double PrefsSettings::*>(&PrefsSettings::LastUsedVersion)},
        {YrSumAbbreviatedMonths, TypeBoolean, 1.4, &PrefsSettings::YrSum_AbbreviateMonthLabels},
        {ToolbarSettings, TypeString, 1.5, &PrefsSettings::DocWindow_Toolbar},
        {OptionalItemsExp, TypeBoolean, 1.6, &PrefsSettings::OptionalItemsExp_Status},
        {OptionalItemsInc, TypeBoolean, 1.6, &PrefsSettings::OptionalItemsInc_Status},
        {CheckVersionOnStartup, TypeBoolean, 1.8,
         static_cast<bool PrefsSettings::*>(&PrefsSettings::CheckVersionOnStartup)},
    };
    return table;
}

// Builds the heading of a failure report: "Read Method" becomes "Read Method in the PrefsClass".
QString label(const char *operation)
{
    return QString::fromLatin1(operation) + QStringLiteral(" in the PrefsClass");
}

// Brings a stored value to text whatever QVariant type it arrives in, with bytes taken as UTF-8,
// so the conversions in Read can work on strings.
QString text(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

// Values a stored integer may take; anything else keeps the built-in value.
bool acceptable(QStringView key, int value)
{
    if (key == PrefsKeys::FinYearStarts)
        return value >= 1 && value <= 12;
    // Only a lower bound: a stored 200 is taken here, although the dialog's own limit is 144.
    if (key == PrefsKeys::DefaultStyleGridFontSize)
        return value >= 1;
    if (key == PrefsKeys::DateType)
        return value >= 0 && value <= 3;
    // The table's integer keys are the three above; a further one would be taken at any value
    // until it gets a range here.
    return true;
}

} // namespace

PrefsSettings::PrefsSettings(const QString &folder) : PrefsDatabase(folder)
{
    // An exception in this body is reported and the object is still built, with the fields as far
    // as they got. The base class constructor has run before the try, so what it throws goes to
    // the caller.
    try {
        DefaultPrefs();
        // The import has to precede Read, which then picks up the rows it stored.
        if (startedWithoutPreferences() && isAvailable())
            ImportFilePrefs();
        Read();
    } catch (const std::exception &error) {
        reportFailure(label("PrefsClass Constructor"), error, 0);
    } catch (...) {
        Failures::reportCurrentException(label("PrefsClass Constructor"), 0);
    }
}

QString PrefsSettings::legacyFilePath() const
{
    return QDir(folder()).filePath(PrefsKeys::LegacyFileName.toString());
}

void PrefsSettings::ImportFilePrefs()
{
    LegacyPrefsImport::run(*this, legacyFilePath());
}

void PrefsSettings::DefaultPrefs()
{
    // When the font name cannot be had, the size is not asked for either, and both fields keep
    // what they held.
    try {
        DefaultStyleGridFont = CommonHelpers::GetSystemFontName();
        DefaultStyleGridFontSize = CommonHelpers::GetSystemFontSize();
    } catch (const std::exception &error) {
        reportFailure(label("DefaultPrefs method"), error, 1);
    }
}

void PrefsSettings::Read()
{
    // A snapshot left from an earlier failed read would make Write skip keys that this read loads
    // properly.
    m_unreadValues.clear();
    try {
        // Kept apart from the hash being empty: a readable file without rows counts as read, so no
        // snapshot is taken and Write stores every key.
        bool valuesRead = false;
        QHash<QString, QVariant> values;
        if (isAvailable() && !wasUnreadableAtOpen()) {
            try {
                values = readAllItems();
                valuesRead = true;
            } catch (const std::exception &error) {
                reportFailure(label("Read Method"), error, 1);
            }
        }
        // A file that failed the first read is reported once, not per list.
        const bool recentRead = valuesRead && Read_OpenRecentList();
        // Each key on its own, so one unreadable value costs only itself.
        for (const Key &key : keys()) {
            const auto found = values.constFind(key.name.toString());
            if (found == values.constEnd())
                continue;
            const QVariant &value = *found;
            const QString stored = text(value);
            // The Open Recent entry does nothing here, since Read_OpenRecentList above deals with
            // the list.
            std::visit(Overloaded {
                           [](std::monostate) {},
                           [&](QColor PrefsSettings::*field) {
                               this->*field = value.typeId() == QMetaType::QColor
                                   ? value.value<QColor>()
                                   : StringToRGBColor(stored);
                           },
                           [&](bool PrefsSettings::*field) {
                               // "TRUE" and "true" both count; any other text, such as "1", leaves
                               // the field as it was.
                               if (stored.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
                                   this->*field = true;
                               else if (stored.compare(QStringLiteral("False"), Qt::CaseInsensitive)
                                        == 0)
                                   this->*field = false;
                           },
                           [&](int PrefsSettings::*field) {
                               // The range is tested only after a successful conversion: "abc"
                               // fails in toInt, "13" for the start month fails in acceptable, and
                               // both leave the field alone.
                               bool ok = false;
                               const int number = stored.trimmed().toInt(&ok);
                               if (ok && acceptable(key.name, number))
                                   this->*field = number;
                           },
                           [&](double PrefsSettings::*field) {
                               bool ok = false;
                               const double number = stored.trimmed().toDouble(&ok);
                               if (ok && std::isfinite(number))
                                   this->*field = number;
                           },
                           [&](QString PrefsSettings::*field) {
                               // Plain text is taken as it stands, even when empty. A path must be
                               // non-empty and absolute, as a relative one would depend on the
                               // current directory.
                               if (key.type != PrefsKeys::TypeFolderItem) {
                                   this->*field = stored;
                               } else if (!stored.isEmpty()) {
                                   // A start-up file missing for one run (a drive not
                                   // mounted) stays chosen; opening it says it is gone.
                                   if (QFileInfo(stored).isAbsolute())
                                       this->*field = stored;
                               }
                           },
                       },
                       key.field);
        }
        // What could not be read is unknown, not default: remember how things
        // stood so Write does not store built-in values over the user's.
        if (isAvailable() && !valuesRead)
            m_unreadValues = currentValueTexts();
        // The list has its own flag because it can fail although the keys were read; without read
        // values it counts as unread too.
        if (isAvailable() && !recentRead)
            markRecentListUnread();
    } catch (const std::exception &error) {
        reportFailure(label("Read Method"), error, 1);
    }
    // Outside the try, so the summary matches the fields even after a failed read.
    Populate_AppErrorSetupInfo();
}

// Uses valueText with the key's type, exactly as Write does, so that equal values compare equal
// there. The generic lambda serves every member type, while the monostate overload leaves out the
// Open Recent list.
QHash<QString, QString> PrefsSettings::currentValueTexts() const
{
    QHash<QString, QString> texts;
    for (const Key &key : keys()) {
        const QString type = key.type.toString();
        std::visit(Overloaded {
                       [](std::monostate) {},
                       [&](auto field) {
                           texts.insert(key.name.toString(),
                                        valueText(type, QVariant::fromValue(this->*field)));
                       },
                   },
                   key.field);
    }
    return texts;
}

bool PrefsSettings::Write()
{
    try {
        QStringList written;
        const bool stored = writeInOneTransaction(label("Write Method"), [&] {
            // Starts the list afresh with each run of the callable, so it names only what that run
            // wrote.
            written.clear();
            for (const Key &key : keys()) {
                const QString name = key.name.toString();
                const QString type = key.type.toString();
                std::visit(Overloaded {
                               [&](std::monostate) { Write_OpenRecentList(key.version); },
                               [&](auto field) {
                                   // Suppose the file was unreadable and FinYearStarts stood at 1.
                                   // Left at 1, its text equals the snapshot and the stored row is
                                   // not touched; changed to 4, it differs and is written.
                                   const QVariant value = QVariant::fromValue(this->*field);
                                   const auto unread = m_unreadValues.constFind(name);
                                   if (unread != m_unreadValues.constEnd()
                                       && *unread == valueText(type, value))
                                       return;
                                   WritePrefItem(name, type, key.version, value);
                                   written.append(name);
                               },
                           },
                           key.field);
            }
        });
        // Only a stored transaction ends the protection. Had FinYearStarts been saved as 4, a
        // later return to 1 must be written, although 1 is what the snapshot held. After a failure
        // the snapshot stays whole for the next attempt.
        if (stored) {
            for (const QString &name : std::as_const(written))
                m_unreadValues.remove(name);
        }
        return stored;
    } catch (const std::exception &error) {
        reportFailure(label("Write Method"), error, 1);
    } catch (...) {
        Failures::reportCurrentException(label("Write Method"), 1);
    }
    return false;
}

// QString::number gives six significant digits, so a rate of 0.075 shows as "7.5%" without
// rounding remnants. On failure the previous summary is returned.
QString PrefsSettings::Populate_AppErrorSetupInfo()
{
    try {
        const QString month = QLocale().monthName(FinYearStarts, QLocale::LongFormat);
        m_setupInfo = QStringLiteral("Fin Year Starts: ") + month + QStringLiteral(", Tax Rate: ")
            + QString::number(DefaultTaxRate * 100) + QStringLiteral("%");
    } catch (const std::exception &error) {
        reportFailure(label("Populate_AppErrorSetupInfo Method"), error, 1);
    }
    return m_setupInfo;
}

// Any value but 0 becomes "True"; these are the two texts Read recognises for a Boolean.
QString PrefsSettings::byteBool2String(int value)
{
    return value == 0 ? QStringLiteral("False") : QStringLiteral("True");
}
