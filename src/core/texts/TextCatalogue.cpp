/*
 * Holds the table of texts, looks single texts up by key and installs the translation that
 * overrides them. Lookups see only translators already installed, so a text fetched earlier keeps
 * its English wording.
 */
#include "core/texts/TextCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QLatin1StringView>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Each row's key is joined from its module and name at compile time, as in "Locales" "." "kName".
constexpr TextCatalogue::Entry kEntries[] = {
#define FUNDLARK_TEXT(module, name, english) {#module, #name, #module "." #name, english},
#include "core/texts/TextTable.inc"
#undef FUNDLARK_TEXT
};

} // namespace

std::span<const TextCatalogue::Entry> TextCatalogue::entries()
{
    return kEntries;
}

QString TextCatalogue::lookup(const char *key, const char *englishDefault)
{
    // qtTrId answers with the key itself when no installed translation has it.
    QString translated = qtTrId(key);
    // A translation equal to its own key therefore also counts as missing.
    if (translated == QLatin1StringView(key))
        return QString::fromUtf8(englishDefault);
    return translated;
}

QTranslator *TextCatalogue::installTranslation(const QLocale &locale, const QStringList &folders)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    for (const QString &folder : folders) {
        // A translator that fails to load is deleted at the end of its round; one that loads is
        // released to its parent, the application.
        auto translator = std::make_unique<QTranslator>(application);
        if (translator->load(locale, QStringLiteral("fundlark"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            return translator.release();
        }
    }
    return nullptr;
}

QTranslator *TextCatalogue::installProgramTranslation(const QString &programFolder,
                                                      const QLocale &locale)
{
    // The folder beside the program comes first and wins when both hold a translation.
    const QDir folder(programFolder);
    return installTranslation(locale,
                              {folder.filePath(QStringLiteral("translations")),
                               folder.filePath(QStringLiteral("../share/fundlark/translations"))});
}
