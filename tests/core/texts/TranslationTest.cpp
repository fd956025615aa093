/*
 * Checks that an installed German translation replaces the texts it holds, that other texts stay
 * English, and that removing it restores the defaults. Translators apply to the whole application,
 * so a test that installs one must also take it out again before the next test runs.
 */
#include "TestFiles.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/TextCatalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Installs the sample German translation for one test and removes it after,
// so no other test sees it.
class GermanTranslation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder macro is a plain string literal. The empty literals around it join with it
        // into one UTF-16 literal that carries the _qs suffix.
        m_translator.reset(TextCatalogue::installTranslation(
            QLocale(QLocale::German, QLocale::Germany), {u"" FUNDLARK_TEXTS_QM_DIR ""_qs}));
        ASSERT_NE(m_translator, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after the assertion in SetUp has failed, and the pointer is null
        // then.
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }

    std::unique_ptr<QTranslator> m_translator;
};

TEST_F(GermanTranslation, OverridesTheTranslatedKeysOnly)
{
    EXPECT_EQ(Locales::kMenuFileText(), u"&Ablage"_qs);
    EXPECT_EQ(Locales::kCurrentLanguage(), u"Deutsch"_qs);
    // Untranslated keys keep their English defaults, byte for byte.
    EXPECT_EQ(Locales::kMenuFileNewText(), u"&New"_qs);
    EXPECT_EQ(Locales::kButtonDontSaveCaption(), u"&Don\u2019t Save"_qs);
    EXPECT_EQ(App_Locales::kLabelExpenses(), u"Expenses"_qs);
}

TEST_F(GermanTranslation, ATranslationMayPlaceAPlaceholderTheDefaultLacks)
{
    // The English default has no %1, so the inserted name appears only through the translation's
    // own placeholder.
    EXPECT_EQ(Locales::TextReplace(Locales::kAlertSaveChangesInformation(), u"Haushalt"_qs),
              u"Ohne Sichern gehen die \u00C4nderungen an \u201EHaushalt\u201C verloren."_qs);
}

TEST(Translation, RemovingTheTranslationBringsBackTheDefaults)
{
    std::unique_ptr<QTranslator> translator(TextCatalogue::installTranslation(
        QLocale(QLocale::German, QLocale::Germany), {u"" FUNDLARK_TEXTS_QM_DIR ""_qs}));
    ASSERT_NE(translator, nullptr);
    // The translation must be seen working first, or finding the defaults after its removal would
    // prove nothing.
    ASSERT_EQ(Locales::kMenuFileText(), u"&Ablage"_qs);
    QCoreApplication::removeTranslator(translator.get());
    EXPECT_EQ(Locales::kMenuFileText(), u"&File"_qs);
    EXPECT_EQ(Locales::kCurrentLanguage(), u"Default"_qs);
}

TEST(Translation, NothingIsInstalledWhereNoFolderHoldsTheLanguage)
{
    EXPECT_EQ(TextCatalogue::installTranslation(QLocale(QLocale::Japanese, QLocale::Japan),
                                                {u"" FUNDLARK_TEXTS_QM_DIR ""_qs}),
              nullptr);
    const TempFolder folder;
    EXPECT_EQ(TextCatalogue::installTranslation(QLocale(QLocale::German, QLocale::Germany),
                                                {folder.filePath(u"missing"_qs)}),
              nullptr);
    // Neither failed attempt may leave a translation behind.
    EXPECT_EQ(Locales::kMenuFileText(), u"&File"_qs);
}

} // namespace
