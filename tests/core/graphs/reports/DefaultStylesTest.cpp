/*
 * Tests the reading of a GRAPH_FONTSTYLES line into the default look and the passing on of that
 * look to the built-in reports. OlderStyles prepares defaults with recognisable styles, twelve
 * built-in reports made from them and one custom report; load then applies a line to both the
 * defaults and the list. The tests look first at the parsed styles, then at which reports changed
 * and which texts survived.
 */
#include "ReportSamples.h"

#include "core/document/BuiltInReports.h"
#include "core/document/DefaultStyles.h"

#include <gtest/gtest.h>

namespace {

StyleRun style(const char *font, int size, bool bold, bool italic, bool underline, QColor colour,
               const QString &text = QString())
{
    StyleRun run;
    run.Font = QString::fromLatin1(font);
    run.Size = size;
    run.Bold = bold;
    run.Italic = italic;
    run.Underline = underline;
    run.TextColor = colour;
    run.Text = text;
    return run;
}

// A default look whose five styles are all "Before", the built-in reports
// made from it, and a custom report behind them.
struct OlderStyles
{
    OlderStyles()
    {
        for (StyleRun *s : styles(defaults))
            *s = style("Before", 10, false, false, false, QColor(9, 9, 9), u"kept"_qs);
        BuiltInReports::Graph_BuiltInReports_Init(reports, defaults);
        reports.append(fuelReport());
    }
    // The order is that of the pieces in a line: title, legend, X title, Y title, axis labels. The
    // pointers lead into the given report and are valid only as long as it is.
    static QList<StyleRun *> styles(GraphReports &r)
    {
        return {&r.GraphTitleStyle, &r.LegendStyle, &r.XaxisTitle, &r.YaxisTitle,
                &r.AxisLabelStyle};
    }
    void load(const char *line)
    {
        DefaultStyles::LoadDefaultStyles(QString::fromLatin1(line), defaults, reports);
    }

    GraphReports defaults;
    QList<GraphReports> reports;
};

TEST(OlderStyles, EachPieceSetsItsStyle)
{
    const StyleRun before = style("Before", 10, false, false, false, QColor(9, 9, 9), u"kept"_qs);
    // Pieces are separated by colons, their fields by semicolons: bold, font, italic, size, a text
    // that is not taken over, colour, underline. A piece with fewer than seven fields leaves its
    // style alone but still uses up its place, so the third piece goes to the X title. An empty
    // font, size or colour becomes System, 10 and black, whereas an unreadable size becomes 0. In
    // "4,5" the lacking blue counts as 0. Fields after the seventh and pieces after the fifth are
    // ignored.
    const struct
    {
        const char *what;
        const char *line;
        QList<StyleRun> expected; // title, legend, X title, Y title, axis labels
    } cases[] = {
        {"the tag alone", "GRAPH_FONTSTYLES,", {before, before, before, before, before}},
        {"three pieces",
         "GRAPH_FONTSTYLES,:true;Geneva;false;14;x;255,0,0;true:false;Times;true;9;;0,0,255;false:"
         "TRUE;;false;;;;false",
         {style("Geneva", 14, true, false, true, QColor(255, 0, 0)),
          style("Times", 9, false, true, false, QColor(0, 0, 255)),
          style("System", 10, true, false, false, QColor(0, 0, 0)), before, before}},
        {"a short piece is passed over",
         "GRAPH_FONTSTYLES,:true;Geneva;false;14;x;1,2,3;false:a;b;c;d;e;f:false;Times;false;8;;4,"
         "5;"
         "false",
         {style("Geneva", 14, true, false, false, QColor(1, 2, 3)), before,
          style("Times", 8, false, false, false, QColor(4, 5, 0)), before, before}},
        {"nine fields and a sixth piece",
         "GRAPH_FONTSTYLES,:a;b;c;d;e;f;g:a;b;c;d;e;f;g:a;b;c;d;e;f;g:a;b;c;d;e;f;g:true;Monaco;"
         "false;7;text;10,20,30;true;extra;more:true;X;true;1;;;true",
         {style("b", 0, false, false, false, QColor(0, 0, 0)),
          style("b", 0, false, false, false, QColor(0, 0, 0)),
          style("b", 0, false, false, false, QColor(0, 0, 0)),
          style("b", 0, false, false, false, QColor(0, 0, 0)),
          style("Monaco", 7, true, false, true, QColor(10, 20, 30))}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        OlderStyles fresh;
        fresh.load(c.line);
        const QList<StyleRun *> got = OlderStyles::styles(fresh.defaults);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(*got.at(i), c.expected.at(i));
        }
        // Data captions have no piece in the line, so they stay as constructed.
        EXPECT_EQ(fresh.defaults.DataCaptions_Style, StyleRun());
    }
}

TEST(OlderStyles, TheBuiltInReportsTakeTheLookAndKeepTheirTexts)
{
    OlderStyles older;
    auto &reports = older.reports;
    const GraphReports custom = reports.last();
    older.load("GRAPH_FONTSTYLES,:true;Geneva;true;14;x;255,0,0;true");
    EXPECT_EQ(reports.last(), custom);
    for (const GraphReports &r : reports.first(12)) {
        SCOPED_TRACE(r.Name.toStdString());
        // Loading clears the text in the defaults, but each built-in report keeps its own, so the
        // expected style combines the new look with the old text.
        StyleRun expected = older.defaults.GraphTitleStyle;
        expected.Text = u"kept"_qs;
        EXPECT_EQ(r.GraphTitleStyle, expected);
        EXPECT_EQ(r.YaxisTitle.Text, u"kept"_qs);
    }
    // Even a line that changes nothing hands the look on.
    reports[0].LegendShow = true;
    // The defaults hide the legend, so the change made just above is overwritten: a built-in
    // report takes over more of the look than its fonts.
    older.load("GRAPH_FONTSTYLES,");
    EXPECT_FALSE(reports.at(0).LegendShow);
}

} // namespace
