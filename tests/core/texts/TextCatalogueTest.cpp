/*
 * Checks the table of interface texts and the functions generated from it. Two tests walk
 * TextCatalogue::entries() for well-formed, unique keys and clean default texts. A third expands
 * the table again into a list of functions and compares the two row by row, so it depends on both
 * having the same order. The last holds chosen texts as literals, independent of the table. The
 * expected values are the English defaults, so no translation may be installed while these tests
 * run.
 */
#include "core/texts/TextCatalogue.h"
#include "core/texts/App_Locales.h"
#include "core/texts/GraphCustomise_Locales.h"
#include "core/texts/KXGraphClass_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/MoveUpDownMenuTexts.h"
#include "core/texts/SharedLocales.h"
#include "core/texts/ToolbarLocales.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(TextCatalogue, EveryKeyIsModuleDotNameAndUnique)
{
    // The module part takes letters and underscores but no digits, and the name needs at least one
    // character after its k, as in App_Locales.kLabelWeeks.
    const QRegularExpression keyShape(u"^[A-Za-z_]+\\.k[A-Za-z0-9_]+$"_qs);
    QSet<QString> keys;
    for (const TextCatalogue::Entry &entry : TextCatalogue::entries()) {
        const QString key = QString::fromLatin1(entry.key);
        EXPECT_EQ(key, QString::fromLatin1(entry.module) + u'.' + QString::fromLatin1(entry.name));
        EXPECT_TRUE(keyShape.match(key).hasMatch()) << entry.key;
        // Has to come before the insert, or each key would find itself.
        EXPECT_FALSE(keys.contains(key)) << "defined twice: " << entry.key;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), static_cast<qsizetype>(TextCatalogue::entries().size()));
}

TEST(TextCatalogue, DefaultsAreNonEmptyValidUtf8WithoutOuterBlanks)
{
    for (const TextCatalogue::Entry &entry : TextCatalogue::entries()) {
        const QByteArray bytes(entry.englishDefault);
        const QString text = QString::fromUtf8(bytes);
        EXPECT_FALSE(text.isEmpty()) << entry.key;
        // Invalid bytes decode to the replacement character U+FFFD, which encodes to other bytes
        // than the original, so the comparison fails for them.
        EXPECT_EQ(text.toUtf8(), bytes) << entry.key; // valid UTF-8 round-trips
        EXPECT_EQ(text.trimmed(), text) << entry.key;
    }
}

// Calls every generated function: each must answer its own table row when no
// translation is installed.
TEST(TextCatalogue, EveryFunctionReturnsItsDefaultWithoutTranslation)
{
    struct Call
    {
        const char *key;
        QString (*function)();
    };
    // Each row of the table becomes a pair of key text and function address, and the English text
    // is dropped. The second macro sends MoveUpDownMenu::name to MoveUpDownMenuTexts, where the
    // functions live. The key text still reads MoveUpDownMenu, because an argument used with # is
    // not expanded first. Both macros are undefined again straight after the include.
    const Call calls[] = {
#define FUNDLARK_TEXT(module, name, english) {#module "." #name, &module::name},
#define MoveUpDownMenu MoveUpDownMenuTexts
#include "core/texts/TextTable.inc"
#undef MoveUpDownMenu
#undef FUNDLARK_TEXT
    };
    const auto entries = TextCatalogue::entries();
    // The loop pairs the two lists by position and indexes calls by the length of entries, so
    // differing lengths must end the test first.
    ASSERT_EQ(std::size(calls), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(calls[i].function(), QString::fromUtf8(entries[i].englishDefault))
            << entries[i].key;
        EXPECT_EQ(TextCatalogue::lookup(entries[i].key, entries[i].englishDefault),
                  QString::fromUtf8(entries[i].englishDefault));
    }
}

// Defaults that are easy to get wrong, written out as UTF-8 bytes here, apart
// from the table.
TEST(TextCatalogue, TrickyDefaultsAreExact)
{
    struct Tricky
    {
        QString (*function)();
        const char *utf8;
    };
    // The bytes E2 80 99 are the typographic apostrophe U+2019, while the review alert has a plain
    // one. Single and doubled ampersands, placeholders and the carriage return 0D count as well,
    // so changing one of these defaults in the table means changing its row here.
    const Tricky cases[] = {
        {Locales::kButtonDontSaveCaption, "&Don\xE2\x80\x99t Save"},
        {Locales::kAlertSaveChangesInformation,
         "If you don\xE2\x80\x99t save, your changes will be lost."},
        {Locales::kAlertReviewChangesInformation,
         "If you don't review your documents, all of your changes will be lost."},
        {Locales::kMenuEditReplaceFindNextText, "&Replace && Find Next"},
        {Locales::kButtonReplaceFindCaption, "&Replace && Find"},
        {Locales::kAlertNewVersionInfo,
         "A new version (%1) of %2 is now available. Do you want to download the new version?\x0D"
         "You can disable automatic checking in the Preferences."},
        {Locales::kAlertExceptionError,
         "Unfortunately an error has occured in the \"%1\". Whilst not serious you should save "
         "your "
         "work and quit. Would you like to email an error report to the author?"},
        {Locales::kLabelVersion, "Version:"},
        {App_Locales::kMenuToolsMakeEntryAutoItemText, "Make entry an Scheduled Entry..."},
        {App_Locales::kLabelDestinatation, "Destination"},
        {App_Locales::kLabelBankLabelsColor, "Banks Account Labels Color"},
        {App_Locales::kLabelGraphCustomList3, "Background & Legend"},
        {App_Locales::kLabelGroupCat, "Groups && Categories"},
        {App_Locales::kDialogValidationFailedText2,
         "You must have all data series' Graph Types set to \"Any\" OR one of the custom types."},
        {App_Locales::kAlertImportCompleteInfo2,
         ", %1 groups, %2 categories, %3 payments, %4 Scheduled Entries"},
        {App_Locales::kAlertFindReplaceResultsInfo,
         "%1 instances of \"%2\" have been replaced with \"%3\""},
        {App_Locales::kLabelFinYearStartsIn, "Financial Year Starts In:"},
        {App_Locales::kLabelWeeks, "weeks"},
        {ToolbarLocales::kMenuToolbarIconText, "Icon && Text"},
        {ToolbarLocales::kMenuToolbarTextOnly, "Text only"},
        {SharedLocales::kItalics, "Italic"},
        {KXGraphClass_Locales::kGraphLegendLocRHSBott, "Right Hand Side Bottom"},
        {GraphCustomise_Locales::kLabelColorSelection, "Double-click on a color to change it"},
        {MoveUpDownMenuTexts::kMenuMoveDown, "Move Down"},
    };
    for (const Tricky &c : cases) {
        const QByteArray actual = c.function().toUtf8();
        EXPECT_EQ(actual, QByteArray(c.utf8));
    }
}

} // namespace
