#pragma once

#include <QString>

// General texts (File, Edit and Window menus, standard buttons, the save,
// review, error and version alerts, the untitled name) and the text
// operations every subsystem uses. Each kName() returns the text of key
// "Locales.kName" in the user's language, or its English default; the names
// and defaults are the Locales rows of TextTable.inc.
namespace Locales {

#define FUNDLARK_TEXT_Locales(name, key, english) QString name();
#include "core/texts/ModuleTexts.inc"

// Every "%1" replaced by value1, then in that result every "%2" by value2, and
// so on. Inserted text is not searched again by its own step but is by the
// later ones; a placeholder without a value stays.
QString TextReplace(const QString &text, const QString &value1);
QString TextReplace(const QString &text, const QString &value1, const QString &value2);
QString TextReplace(const QString &text, const QString &value1, const QString &value2,
                    const QString &value3);
QString TextReplace(const QString &text, const QString &value1, const QString &value2,
                    const QString &value3, const QString &value4);
QString TextReplace(const QString &text, const QString &value1, const QString &value2,
                    const QString &value3, const QString &value4, const QString &value5);

// Only the first occurrence of placeholder ("%1", "%2") replaced by value; the
// texts whose callers fill the first place only use this form.
QString textReplaceFirst(const QString &text, const QString &placeholder, const QString &value);

// The first "..." removed, then the first "…" (U+2026); later ones stay.
QString RemoveEllipsis(const QString &text);
// The first "&" removed; nothing else changes ("&&" leaves one "&").
QString RemoveAmpersand(const QString &text);
// RemoveAmpersand(RemoveEllipsis(text)): a menu text made a title or caption.
QString RemoveSpecialChars(const QString &text);

// The text as a widget that does not read mnemonics (list and combo box rows,
// labels, message boxes) must be given it: "&&" becomes "&", a single "&"
// before a character (a mnemonic mark) is dropped, and an "&" before a blank
// or at the end is no mark and stays ("Background & Legend"). Menu items and
// buttons take the text as it is.
QString displayText(const QString &text);

} // namespace Locales
