/*
 * Checks the fixed list of graph type names and the lookup between their internal and localised
 * forms. The order of the list is part of the contract, so both tests compare whole lists, with
 * and without a translation in force.
 */
#include "../../document/DocumentTestSupport.h"

#include "core/graphs/reports/GraphTypes.h"

namespace {

TEST(GraphTypes, TheLocalisedNamesInTheirOrder)
{
    QStringList first = GraphTypes::GetGraphTypes();
    EXPECT_EQ(first,
              (QStringList {u"Line"_qs, u"Bar"_qs, u"Stacked Bar"_qs, u"Pie"_qs, u"Area"_qs}));
    // The caller gets a list of its own: changing it must not show up in the next call.
    first[0] = u"changed"_qs;
    EXPECT_EQ(GraphTypes::GetGraphTypes().at(0), u"Line"_qs);
}

TEST(GraphTypes, NamesTranslateBothWays)
{
    // Bar and Area get no translation, so their English names must come through unchanged.
    ScopedTranslation french({{"KXGraphClass_Locales.kGraphLine", u"Ligne"_qs},
                              {"KXGraphClass_Locales.kGraphStackedBar", u"Barres empilées"_qs},
                              {"KXGraphClass_Locales.kGraphPie", u"Secteurs"_qs}});
    EXPECT_EQ(
        GraphTypes::GetGraphTypes(),
        (QStringList {u"Ligne"_qs, u"Bar"_qs, u"Barres empilées"_qs, u"Secteurs"_qs, u"Area"_qs}));
    const struct
    {
        const char *name;
        // True looks up an internal name and gives the localised one, false the reverse. Letter
        // case is ignored, so "SECTEURS" gives "Pie".
        bool toLocalised;
        QString expected;
    } cases[] = {
        {"Line", true, u"Ligne"_qs},
        {"line", true, u"Ligne"_qs},
        {"Stacked Bar", true, u"Barres empilées"_qs},
        {"Bar", true, u"Bar"_qs},
        {"Ligne", false, u"Line"_qs},
        {"SECTEURS", false, u"Pie"_qs},
        {"Bar", false, u"Bar"_qs},
        {"Ligne", true, QString()}, // a localised name is no internal one
        {"Line", false, QString()},
        {"-1", true, QString()},
        {"-1", false, QString()},
        {"", true, QString()},
        {"", false, QString()},
        {"Donut", true, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.toLocalised ? " to localised" : " to internal"));
        EXPECT_EQ(GraphTypes::GetGraphTypes_Translate(QString::fromUtf8(c.name), c.toLocalised),
                  c.expected);
    }
}

} // namespace
