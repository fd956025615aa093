#pragma once

#include <QString>
#include <QStringList>

// The program's own texts: its menus, toolbar, alerts, dialogs, labels,
// frequencies, account kinds and preference labels. Each kName() returns the
// text of key "App_Locales.kName" in the user's language, or its English
// default; the names and defaults are the App_Locales rows of TextTable.inc.
namespace App_Locales {

#define FUNDLARK_TEXT_App_Locales(name, key, english) QString name();
#include "core/texts/ModuleTexts.inc"

// The two headings of the graph report list: element 0 the built-in reports,
// element 1 the custom reports. Two empty texts until Init_Locales has run.
const QStringList &GraphReportListLabels();

// Why a field cannot hold text: the first of its characters that is one of
// refused, named in kLabelCannotHold; empty when it holds none of them.
QString cannotHold(const QString &text, QStringView refused);
// The same, naming the field by its label (kLabelFieldCannotHold: "Custom 1
// cannot hold “;”"), for a dialog with more than one such field.
QString fieldCannotHold(const QString &label, const QString &text, QStringView refused);

// Fills GraphReportListLabels from kLabelGraphReportList1 and
// kLabelGraphReportList2. Called once at start-up, after the preferences are
// read and before any window appears (and before the version-check thread).
void Init_Locales();

} // namespace App_Locales
