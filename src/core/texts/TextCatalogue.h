#pragma once

#include <QString>
#include <QStringList>

#include <span>

class QLocale;
class QTranslator;

// The catalogue of every user-visible text, built from TextTable.inc: each text
// has a fixed key ("Module.kName") and an English default. A text is looked up
// through Qt's id-based translations (qtTrId), so an installed translation file
// overrides a text by its key; without one the English default comes back
// unchanged. Lookups keep no state and may run on any thread.
class TextCatalogue
{
public:
    struct Entry
    {
        const char *module;
        const char *name;
        const char *key; // module "." name
        const char *englishDefault; // UTF-8
    };

    // Every text of the program, once, in table order.
    static std::span<const Entry> entries();

    // The translation of key in the installed translations, else englishDefault
    // (UTF-8). Never fails.
    static QString lookup(const char *key, const char *englishDefault);

    // Installs the translation "fundlark_<language>.qm" for locale from the
    // first of folders that holds one (Qt's usual language fallbacks apply).
    // The translator belongs to the application object and is returned; null
    // when there is no application object or no folder holds a translation.
    static QTranslator *installTranslation(const QLocale &locale, const QStringList &folders);
    // At start: the translation for locale from the program's translations
    // folder, beside the program ("translations") or in the data folder of an
    // installed program ("../share/fundlark/translations"). Null when there is
    // none; the English texts then stay.
    static QTranslator *installProgramTranslation(const QString &programFolder,
                                                  const QLocale &locale);
};
