/*
 * One table pairs each fixed name with a function that yields its localised text, and both lookups
 * walk that table from the top. A new or reordered row therefore changes the list and the
 * translation together.
 */
#include "core/graphs/reports/GraphTypes.h"

#include "core/texts/KXGraphClass_Locales.h"

#include <iterator>

namespace GraphTypes {

namespace {

struct GraphType
{
    const char *internal;
    // A function, not a stored string, so the text is fetched at each use instead of when the
    // table is built.
    QString (*localised)();
};

const GraphType kTypes[] = {
    {"Line", &KXGraphClass_Locales::kGraphLine},
    {"Bar", &KXGraphClass_Locales::kGraphBar},
    {"Stacked Bar", &KXGraphClass_Locales::kGraphStackedBar},
    {"Pie", &KXGraphClass_Locales::kGraphPie},
    {"Area", &KXGraphClass_Locales::kGraphArea},
};

} // namespace

QStringList GetGraphTypes()
{
    QStringList names;
    names.reserve(std::size(kTypes));
    for (const GraphType &type : kTypes)
        names.append(type.localised());
    return names;
}

QString GetGraphTypes_Translate(const QString &name, bool toLocalised)
{
    for (const GraphType &type : kTypes) {
        const QString internal = QString::fromLatin1(type.internal);
        if (toLocalised) {
            if (name.compare(internal, Qt::CaseInsensitive) == 0)
                return type.localised();
        } else if (name.compare(type.localised(), Qt::CaseInsensitive) == 0) {
            return internal;
        }
    }
    return QString();
}

} // namespace GraphTypes
