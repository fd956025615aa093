#pragma once

#include <QString>
#include <QStringList>

// The five chart types under their two names: the internal name a series
// holds and the file keeps ("Line", "Bar", "Stacked Bar", "Pie", "Area"),
// the same in every language, and the localised name the type popups show
// and the chart takes. Names compare without regard to letter case.
namespace GraphTypes {

// The localised names in the order Line, Bar, Stacked Bar, Pie, Area, read
// afresh at every call.
QStringList GetGraphTypes();

// The internal name into the localised one (toLocalised true) or back; the
// first match in the order above wins. "" for any other text ("-1" and ""
// included).
QString GetGraphTypes_Translate(const QString &name, bool toLocalised);

} // namespace GraphTypes
