/*
 * Checks the report's data type: what a new report holds, and what passes from one report to
 * another by withLookOf, CopySettings, CopyAllSettings and CopyStyleRun. The copying tests mostly
 * take everythingSet() as their source, so that a field that was not copied shows up as a default.
 * Several then build the expected report from the source, put back what the copy must leave alone
 * and compare the whole, which also catches fields no line names. The ways of copying differ in
 * how they treat the name, the series, the rotations and the texts of the styles.
 */
#include "core/document/GraphReports.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Two series made here can differ in type and colour alone, as the other values are fixed.
GraphSettings series(const char *type, std::optional<QColor> colour = std::nullopt)
{
    return GraphSettings(QString::fromLatin1(type), colour, u"-2"_qs, u"-1"_qs, u"-1"_qs,
                         u"Total Income"_qs, u"-2"_qs);
}

// A report that differs from a new one in every field.
GraphReports everythingSet()
{
    GraphReports r;
    r.Name = u"Source"_qs;
    // Pointers to the report's own members, so the loop fills the report and not copies of its
    // styles.
    for (StyleRun *style : {&r.GraphTitleStyle, &r.LegendStyle, &r.AxisLabelStyle, &r.XaxisTitle,
                            &r.YaxisTitle, &r.DataCaptions_Style}) {
        style->Font = u"Geneva"_qs;
        style->Size = 17;
        style->Bold = style->Italic = style->Underline = true;
        style->TextColor = QColor(1, 2, 3);
        style->Text = u"source text"_qs;
    }
    // One series without a colour and one with, so that a copy can be checked for both states.
    r.ArrGraph = {series("Bar"), series("Pie", QColor(9, 8, 7))};
    r.BuiltIn = true;
    r.X_Rotation = 45;
    r.Y_Rotation = -30;
    r.LabelEveryTick = 3;
    r.LegendLocation = 7;
    r.LegendShow = r.LegendBorderShow = r.GridLines_X = r.Gridlines_Y = r.DataCaptions_Show = true;
    // Two colours here and one for the legend are the list lengths that CopySettings carries over;
    // a list of three would arrive empty.
    r.BackgroundColor = {QColor(10, 10, 10), QColor(20, 20, 20)};
    r.LegendBackgroundColor = {QColor(30, 30, 30)};
    r.LegendBorderColor = QColor(40, 40, 40);
    r.Gridlines_Color = QColor(50, 50, 50);
    r.DefaultGraphColors = {QColor(60, 60, 60)};
    return r;
}

TEST(GraphReports, ANewReportHasTheDefaults)
{
    const GraphReports r;
    EXPECT_TRUE(r.Name.isEmpty());
    EXPECT_TRUE(r.ArrGraph.isEmpty());
    EXPECT_FALSE(r.BuiltIn);
    EXPECT_EQ(r.X_Rotation, 0);
    EXPECT_EQ(r.Y_Rotation, 0);
    EXPECT_EQ(r.LabelEveryTick, 0);
    EXPECT_EQ(r.LegendLocation, 0);
    EXPECT_FALSE(r.LegendShow || r.LegendBorderShow || r.GridLines_X || r.Gridlines_Y
                 || r.DataCaptions_Show);
    EXPECT_EQ(r.LegendBorderColor, QColor(0, 0, 0));
    EXPECT_EQ(r.Gridlines_Color, QColor(0, 0, 0));
    EXPECT_TRUE(r.BackgroundColor.isEmpty() && r.LegendBackgroundColor.isEmpty());
    EXPECT_EQ(r.GraphTitleStyle, StyleRun());
    EXPECT_EQ(r.DataCaptions_Style, StyleRun());

    // Twelve hues a twelfth of the circle apart, at full saturation and value.
    ASSERT_EQ(r.DefaultGraphColors.size(), 12);
    // The hues at the even places of the palette, so entry i is compared with pure[i / 2]; entry
    // 2, for example, is yellow.
    const QColor pure[] = {{255, 0, 0},   {255, 255, 0}, {0, 255, 0},
                           {0, 255, 255}, {0, 0, 255},   {255, 0, 255}};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const QColor c = r.DefaultGraphColors.at(i);
        // QColor's equality also looks at the colour model and at components finer than a byte.
        // Rebuilding the colour from its three bytes therefore fails for one left in HSV form.
        EXPECT_EQ(c, QColor(c.red(), c.green(), c.blue())) << "24-bit, as the file keeps it";
        if (i % 2 == 0) {
            EXPECT_EQ(c, pure[i / 2]);
            continue;
        }
        // Between two pure hues: one channel full, one empty, one half.
        QList<int> channels {c.red(), c.green(), c.blue()};
        // Sorting makes one check fit each odd entry, whichever channel happens to be full, half
        // or empty.
        std::sort(channels.begin(), channels.end());
        EXPECT_EQ(channels.at(0), 0);
        // Half of 255 is 127.5, so either way of rounding is accepted.
        EXPECT_TRUE(channels.at(1) == 127 || channels.at(1) == 128) << channels.at(1);
        EXPECT_EQ(channels.at(2), 255);
        // Sorting lost which channel was which, so the hue shows that the entry is in its right
        // place. For entry 1, (255, 128, 0) has a hue of about 30.1 degrees, or 1.004 twelfths,
        // and the tolerance covers that rounding.
        EXPECT_NEAR(c.hueF() * 12.0, double(i), 0.05);
    }
}

// Month, year, group, category and payment are all strings, so the compiler would not notice if
// two of them were exchanged.
TEST(GraphReports, TheSeriesConstructorPlacesEachValueByName)
{
    const GraphSettings s(u"Bar"_qs, std::nullopt, u"-2"_qs, u"-1"_qs, u"-1"_qs, u"Total Income"_qs,
                          u"-2"_qs);
    EXPECT_EQ(s.GraphType, u"Bar"_qs);
    EXPECT_EQ(s.Month, u"-2"_qs);
    EXPECT_EQ(s.Year, u"-1"_qs);
    EXPECT_EQ(s.Group, u"-1"_qs);
    EXPECT_EQ(s.Category, u"Total Income"_qs);
    EXPECT_EQ(s.Payment, u"-2"_qs);
    EXPECT_FALSE(s.GraphColor.has_value());
}

TEST(GraphReports, ANewReportWithTheLookOfAnotherTakesItsLookAndTitlesOnly)
{
    const GraphReports source = everythingSet();
    const GraphReports made = GraphReports::withLookOf(source);
    EXPECT_TRUE(made.Name.isEmpty());
    EXPECT_TRUE(made.ArrGraph.isEmpty());
    EXPECT_FALSE(made.BuiltIn);
    // The rotations count as part of the report and not of its look, so the source's 45 and -30
    // are left behind.
    EXPECT_EQ(made.X_Rotation, 0);
    EXPECT_EQ(made.Y_Rotation, 0);
    // The three titles keep their text; the other styles take the format only.
    EXPECT_EQ(made.GraphTitleStyle, source.GraphTitleStyle);
    EXPECT_EQ(made.XaxisTitle, source.XaxisTitle);
    EXPECT_EQ(made.YaxisTitle, source.YaxisTitle);
    for (const StyleRun *style :
         {&made.LegendStyle, &made.AxisLabelStyle, &made.DataCaptions_Style}) {
        // The source has text in these styles too, so an empty text shows that it was left out on
        // purpose and was not merely missing.
        EXPECT_TRUE(style->Text.isEmpty());
        EXPECT_EQ(style->Font, u"Geneva"_qs);
        EXPECT_EQ(style->Size, 17);
    }
    EXPECT_EQ(made.DefaultGraphColors, source.DefaultGraphColors);
    EXPECT_EQ(made.BackgroundColor, source.BackgroundColor);
    EXPECT_EQ(made.LegendLocation, 7);
    EXPECT_EQ(made.LabelEveryTick, 3);
}

TEST(GraphReports, CopySettingsTakesTheLookAndLeavesTheRest)
{
    const GraphReports source = everythingSet();
    GraphReports target;
    target.Name = u"Target"_qs;
    target.ArrGraph = {series("Line")};
    target.X_Rotation = 10;
    // Three styles get a text and the others stay empty, to show that CopySettings keeps the
    // target's text in both cases, even for the titles, whose text withLookOf does take.
    for (StyleRun *style : {&target.GraphTitleStyle, &target.XaxisTitle, &target.LegendStyle})
        style->Text = u"own text"_qs;
    target.CopySettings(source);

    EXPECT_EQ(target.Name, u"Target"_qs);
    EXPECT_EQ(target.ArrGraph, QList<GraphSettings> {series("Line")});
    EXPECT_FALSE(target.BuiltIn);
    EXPECT_EQ(target.X_Rotation, 10);
    EXPECT_EQ(target.Y_Rotation, 0);
    for (const StyleRun *style :
         {&target.GraphTitleStyle, &target.XaxisTitle, &target.LegendStyle}) {
        EXPECT_EQ(style->Text, u"own text"_qs);
        // The styles of the source are all alike, so the title style can stand for each of the
        // three.
        StyleRun expected = source.GraphTitleStyle;
        expected.Text = u"own text"_qs;
        EXPECT_EQ(*style, expected);
    }
    EXPECT_TRUE(target.YaxisTitle.Text.isEmpty());
    // The source with everything CopySettings must not touch set back to the target's values:
    // name, series, built-in mark, rotations and style texts. A field copied or left out by
    // mistake breaks the comparison.
    GraphReports look = source;
    look.Name = target.Name;
    look.ArrGraph = target.ArrGraph;
    look.BuiltIn = false;
    look.X_Rotation = 10;
    look.Y_Rotation = 0;
    look.GraphTitleStyle.Text = look.XaxisTitle.Text = look.LegendStyle.Text = u"own text"_qs;
    look.YaxisTitle.Text = look.AxisLabelStyle.Text = look.DataCaptions_Style.Text = QString();
    EXPECT_EQ(target, look);
}

TEST(GraphReports, OnlyOneOrTwoBackgroundColoursAreCopied)
{
    const QList<QColor> colours {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3)};
    for (qsizetype n = 0; n <= 3; ++n) {
        SCOPED_TRACE(n);
        GraphReports source;
        source.BackgroundColor = colours.first(n);
        source.LegendBackgroundColor = colours.first(n);
        GraphReports target;
        // The target starts with a colour of its own, so an empty result means that the old list
        // was cleared and not just left as it was.
        target.BackgroundColor = target.LegendBackgroundColor = {QColor(9, 9, 9)};
        target.CopySettings(source);
        // Three colours give an empty list, not the first two, in line with the text format, which
        // has two slots and writes neither for three.
        const QList<QColor> expected = n == 1 || n == 2 ? colours.first(n) : QList<QColor>();
        EXPECT_EQ(target.BackgroundColor, expected);
        EXPECT_EQ(target.LegendBackgroundColor, expected);
    }
}

// Changes are made on both sides after the copy, in place and by appending, since a shared palette
// would show them in the other report.
TEST(GraphReports, ACopiedPaletteIsTheCopysOwn)
{
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "CopyAllSettings" : "CopySettings");
        GraphReports source;
        GraphReports target;
        all ? target.CopyAllSettings(source) : target.CopySettings(source);
        target.DefaultGraphColors[0] = QColor(1, 2, 3);
        // Entry 0 of a new report is red, so the source still has its default after the target's
        // entry was overwritten.
        EXPECT_EQ(source.DefaultGraphColors.at(0), QColor(255, 0, 0));
        source.DefaultGraphColors[1] = QColor(4, 5, 6);
        EXPECT_NE(target.DefaultGraphColors.at(1), QColor(4, 5, 6));
        source.DefaultGraphColors.append(QColor(7, 7, 7));
        EXPECT_EQ(target.DefaultGraphColors.size(), 12);

        // An empty palette is copied empty, not refilled.
        source.DefaultGraphColors.clear();
        // Copying again into the same target must replace its 12 colours; a palette that was added
        // to or kept would not be empty.
        all ? target.CopyAllSettings(source) : target.CopySettings(source);
        EXPECT_TRUE(target.DefaultGraphColors.isEmpty());
    }
}

TEST(GraphReports, CopyStyleRunKeepsTheTargetsText)
{
    StyleRun source;
    source.Font = u"Geneva"_qs;
    source.Size = 9;
    source.Italic = true;
    source.TextColor = QColor(1, 2, 3);
    source.Text = u"theirs"_qs;
    StyleRun target;
    target.Text = u"Months"_qs;
    GraphReports::CopyStyleRun(source, target);
    // With the texts made equal, one comparison covers the rest of the style, and it fails if the
    // target's "Months" was overwritten.
    source.Text = u"Months"_qs;
    EXPECT_EQ(target, source);
}

TEST(GraphReports, CopyAllSettingsAppendsCopiesOfTheSeriesAndKeepsBuiltIn)
{
    GraphReports source = everythingSet();
    source.ArrGraph.append(series("Area"));
    GraphReports target;
    // These two come first in the result, followed by the source's three, which makes five.
    target.ArrGraph = {series("Line"), series("Line", QColor(0, 0, 0))};
    target.CopyAllSettings(source);

    ASSERT_EQ(target.ArrGraph.size(), 5);
    EXPECT_EQ(target.ArrGraph.mid(0, 2),
              (QList<GraphSettings> {series("Line"), series("Line", QColor(0, 0, 0))}));
    // The copies keep the source's order and values.
    EXPECT_EQ(target.ArrGraph.mid(2), source.ArrGraph);
    // A series without a colour of its own stays without one.
    EXPECT_FALSE(target.ArrGraph.at(2).GraphColor.has_value());
    EXPECT_FALSE(target.BuiltIn);
    // Unlike CopySettings, this copy also brings the name and both rotations, so they stay as the
    // source has them in the expected report.
    GraphReports same = source;
    // The source is marked built-in and the target is not; the target's own mark stays.
    same.BuiltIn = false;
    same.ArrGraph = target.ArrGraph;
    // Only the three title texts come along.
    same.LegendStyle.Text = same.AxisLabelStyle.Text = same.DataCaptions_Style.Text = QString();
    EXPECT_EQ(target, same);

    GraphReports builtIn;
    // The opposite case: a built-in target is not unmarked by a source that is not built in.
    builtIn.BuiltIn = true;
    builtIn.CopyAllSettings(GraphReports());
    EXPECT_TRUE(builtIn.BuiltIn);
}

} // namespace
