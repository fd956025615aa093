/*
 * Checks the text form of a graph report in both directions. Reports changed in code go through
 * Graph_GraphReportToString and are compared with expected text, while texts go through
 * Graph_StringToGraphReport and are compared with reports. The writing side starts from the worked
 * example, fuelReport() and fuelLine(); where a field's place matters, the reading side builds a
 * settings record from plainFields() and settingsWith(). The reader hands back an optional, so the
 * tests assert that it holds a report before they look inside. The last test joins both directions
 * by reading, writing and reading again.
 */
#include "ReportSamples.h"

#include "core/document/GraphReportText.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using namespace GraphReportText;

// What a report reads back as: the styles the text does not carry are a new
// report's, the built-in mark is the reader's flag.
GraphReports asReadBack(GraphReports report, bool builtIn = false)
{
    // The report is taken by value, so the caller's report keeps its caption style and its flag.
    report.DataCaptions_Style = StyleRun();
    report.BuiltIn = builtIn;
    return report;
}

// The result begins with the first record; the "GRAPH_REPORTS," tag of a file line is not part of
// it, and a test that wants the tag puts it in front.
QString textOf(const GraphReports &report)
{
    return Graph_GraphReportToString(report);
}

TEST(GraphReportText, TheWorkedExampleIsWrittenByteForByte)
{
    EXPECT_EQ(u"GRAPH_REPORTS,"_qs + textOf(fuelReport()), fuelLine());
}

TEST(GraphReportText, TheWorkedExampleReadsBackWithAndWithoutItsTag)
{
    const QString withTag = fuelLine();
    // Cutting the 14 characters of the tag leaves what the writer itself gives, so the same string
    // serves as input and as the expected output below.
    const QString withoutTag = withTag.mid(QStringLiteral("GRAPH_REPORTS,").size());
    for (const QString &text : {withTag, withoutTag}) {
        SCOPED_TRACE(text.left(20).toStdString());
        const auto read = Graph_StringToGraphReport(text, false);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, asReadBack(fuelReport()));
        // Both inputs are written back without the tag, as the tag leaves no trace in the report.
        EXPECT_EQ(textOf(*read), withoutTag);
    }
    // The mark comes from the argument: the same text gave a report equal to one with BuiltIn
    // false above.
    const auto builtIn = Graph_StringToGraphReport(withTag, true);
    ASSERT_TRUE(builtIn.has_value());
    EXPECT_TRUE(builtIn->BuiltIn);
}

// Each case changes the Fuel report and says which stretches of the worked
// example's text change, and to what: the rest of the text stays as it was,
// so each field is checked at its own place.
TEST(GraphReportText, FieldsAreWrittenAsTheFormatSays)
{
    using Stretches = std::vector<std::pair<const char *, const char *>>;
    const struct
    {
        const char *what;
        // A plain function pointer, so the lambdas of the table cannot capture anything and each
        // works on the report it is handed alone.
        void (*change)(GraphReports &);
        Stretches stretches; // before, after
    } cases[] = {
        {"no series: the settings alone",
         [](GraphReports &r) { r.ArrGraph.clear(); },
         {{"GRAPH_REPORT;Series;Fuel;Bar;0,128,0;-2;-1;-1;-1;-2;", ""}}},
        {"an empty palette",
         [](GraphReports &r) { r.DefaultGraphColors.clear(); },
         {{";false;true;false;255,0,0:0,0,255:;", ";false;true;false;;"}}},
        {"one background colour",
         [](GraphReports &r) { r.BackgroundColor = {Qt::white}; },
         {{";1;255,255,255;;false,", ";1;255,255,255;;false,"}}},
        {"two background colours",
         [](GraphReports &r) {
             // Two colours fill both of the format's background slots, "1,2,3;4,5,6". A single
             // colour fills the first and leaves the second empty, as in "255,255,255;".
             r.BackgroundColor = {QColor(1, 2, 3), QColor(4, 5, 6)};
         },
         {{";1;255,255,255;;false,", ";1;1,2,3;4,5,6;false,"}}},
        {"three background colours",
         [](GraphReports &r) {
             // With three colours neither slot is written, not even for the first two, so the
             // field pair becomes ";;" just as for an empty list.
             r.BackgroundColor = {Qt::red, Qt::green, Qt::blue};
         },
         {{";1;255,255,255;;false,", ";1;;;false,"}}},
        {"three legend background colours",
         [](GraphReports &r) {
             // The legend's two slots follow the same rule. The sample has no legend colours, so
             // its text does not change here.
             r.LegendBackgroundColor = {Qt::red, Qt::green, Qt::blue};
         },
         {{";true;;;true;0,0,0;", ";true;;;true;0,0,0;"}}},
        {"one legend background colour",
         [](GraphReports &r) { r.LegendBackgroundColor = {QColor(7, 8, 9)}; },
         {{";true;;;true;0,0,0;", ";true;7,8,9;;true;0,0,0;"}}},
        {"an empty name, in the settings and in the series",
         [](GraphReports &r) { r.Name.clear(); },
         {{"GRAPH_REPORT;Settings;Fuel;", "GRAPH_REPORT;Settings;;"},
          {"GRAPH_REPORT;Series;Fuel;", "GRAPH_REPORT;Series;;"}}},
        {"a negative rotation",
         [](GraphReports &r) { r.X_Rotation = -30; },
         {{",0:0:0,false,;45;0;204,204,204;", ",0:0:0,false,;-30;0;204,204,204;"}}},
        {"an empty payment ends the text with ;;",
         [](GraphReports &r) { r.ArrGraph[0].Payment.clear(); },
         {{";-2;-1;-1;-1;-2;", ";-2;-1;-1;-1;;"}}},
        {"green inside a style",
         [](GraphReports &r) { r.LegendStyle.TextColor = QColor(0, 128, 0); },
         {{"false,Geneva,false,10,,0:0:0,false,;", "false,Geneva,false,10,,0:128:0,false,;"}}},
        {"an empty style text",
         [](GraphReports &r) { r.YaxisTitle.Text.clear(); },
         {{"false,Geneva,false,12,Amount,0:0:0,false,;45;",
           "false,Geneva,false,12,,0:0:0,false,;45;"}}},
        {"a series without a colour of its own",
         [](GraphReports &r) { r.ArrGraph[0].GraphColor.reset(); },
         {{";Fuel;Bar;0,128,0;-2;-1;", ";Fuel;Bar;;-2;-1;"}}},
    };
    const QString example = textOf(fuelReport());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString expected = example;
        for (const auto &[before, after] : c.stretches) {
            const QString from = QString::fromLatin1(before);
            // A stretch must occur once in the untouched example. If it occurred twice, replace()
            // would change both places, and if it were missing the case would check nothing; the
            // neighbouring fields in each stretch make it unique.
            ASSERT_EQ(example.count(from), 1) << before;
            // Replacements add up within a case: the empty name needs two, one in the settings
            // record and one in the series record.
            expected.replace(from, QString::fromLatin1(after));
        }
        // A fresh sample for each case keeps one change from leaking into the next.
        GraphReports report = fuelReport();
        c.change(report);
        EXPECT_EQ(textOf(report), expected);
    }
    GraphReports none = fuelReport();
    none.ArrGraph.clear();
    // Without series the text stops after the palette. Each palette colour ends with ":" and the
    // field itself with ";", hence the ":;" at the end.
    EXPECT_TRUE(textOf(none).endsWith(u"false;true;false;255,0,0:0,0,255:;"_qs));
    GraphReports unpaid = fuelReport();
    unpaid.ArrGraph[0].Payment.clear();
    // The first ";" closes the category and the second closes the empty payment, so the field is
    // still present for the reader.
    EXPECT_TRUE(textOf(unpaid).endsWith(u";;"_qs));
}

TEST(GraphReportText, SeparatorsInTextsAreEscapedAndReadBack)
{
    GraphReports report = fuelReport();
    // Mixes real separators with text that looks like an escape. The ";" becomes %3B, while the
    // comma stays because it separates nothing at this level. "% 2C" is no escape and stays, but a
    // literal "%3B" becomes "%253B"; otherwise it would read back as ";".
    report.Name = u"Fuel; car, van 100% 2C %3B %25"_qs;
    // Inside a style the comma separates too, so here it is escaped as %2C along with ";" as %3B,
    // and the literal "%2C" becomes "%252C".
    report.GraphTitleStyle.Text = u"Costs, ;per; 50%2C"_qs;
    report.AxisLabelStyle.Font = u"Odd, Font; Name"_qs;
    report.ArrGraph[0].Group = u"Home; garden"_qs;
    report.ArrGraph[0].Category = u"Food, drink;"_qs;
    // Month, year, group, category and payment hold a separator, a lone "%" or the beginning of an
    // escape such as "%3". Each must come back unchanged, whatever follows it in the record.
    report.ArrGraph.append(
        GraphSettings(u"Pie"_qs, std::nullopt, u"a;b"_qs, u"%"_qs, u"%3"_qs, u"x%2"_qs, u";"_qs));
    const QString text = textOf(report);
    EXPECT_TRUE(text.contains(u";Fuel%3B car, van 100% 2C %253B %2525;"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u",Costs%2C %3Bper%3B 50%252C,"_qs)) << text.toStdString();
    const auto read = Graph_StringToGraphReport(u"GRAPH_REPORTS,"_qs + text, false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, asReadBack(report));
    EXPECT_EQ(textOf(*read), text);

    // Texts without separators are written as they stand, "%" included.
    GraphReports plain = fuelReport();
    // The "%" is followed by a space, so it starts no escape and needs none itself.
    plain.Name = u"Fuel 100% (2024)"_qs;
    EXPECT_TRUE(textOf(plain).contains(u";Fuel 100% (2024);"_qs));
}

// A default QColor is invalid and has no text. An empty colour field would read back as black, so
// the writer throws instead of letting the colour change; a series colour is different, being
// optional.
TEST(GraphReportText, AColourSlotWithoutAColourFailsTheWriter)
{
    GraphReports report = fuelReport();
    report.DefaultGraphColors.append(QColor());
    EXPECT_THROW(textOf(report), std::invalid_argument);
    // Starting again from the sample removes the bad palette entry, so the second throw can come
    // from the legend border alone.
    report = fuelReport();
    report.LegendBorderColor = QColor();
    EXPECT_THROW(textOf(report), std::invalid_argument);
}

TEST(GraphReportText, TheSeriesColourReadsAsNoneOnlyWhenEmpty)
{
    GraphReports report = fuelReport();
    report.ArrGraph[0].GraphColor.reset();
    // Black is the colour an empty field gives elsewhere in the format, so this series shows that
    // a written "0,0,0" is kept apart from no colour.
    report.ArrGraph.append(GraphSettings(u"Line"_qs, QColor(0, 0, 0), u"-1"_qs, u"-1"_qs, u"-1"_qs,
                                         u"-1"_qs, u"-2"_qs));
    const auto read = Graph_StringToGraphReport(textOf(report), false);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->ArrGraph.size(), 2);
    EXPECT_FALSE(read->ArrGraph.at(0).GraphColor.has_value());
    EXPECT_EQ(read->ArrGraph.at(1).GraphColor, std::optional<QColor>(QColor(0, 0, 0)));
}

TEST(GraphReportText, RecordsAreReadInTurn)
{
    GraphReports first = fuelReport();
    // The two reports differ in name and in series type, so equality with the second shows that
    // neither the first name nor the first series survived.
    first.Name = u"First"_qs;
    GraphReports second = fuelReport();
    second.ArrGraph[0].GraphType = u"Pie"_qs;
    // A later settings record starts afresh: the first one's series are lost.
    auto read = Graph_StringToGraphReport(textOf(first) + textOf(second), false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, asReadBack(second));

    // The kind "Settings" in any letter case; any other kind is a series.
    QString text = textOf(fuelReport());
    // The record's place in the text is unchanged, so the altered kinds must still give the very
    // same report.
    text.replace(u";Settings;"_qs, u";SETTINGS;"_qs).replace(u";Series;"_qs, u";Odd;"_qs);
    read = Graph_StringToGraphReport(text, false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, asReadBack(fuelReport()));

    // Fields past those a record reads are passed over.
    text = textOf(fuelReport());
    // Inserting just before the series record puts the two fields at the end of the settings
    // record, behind the palette. The field appended next stands behind the payment of the series.
    text.insert(text.indexOf(u"GRAPH_REPORT;Series"_qs), u"extra;more;"_qs);
    text += u"trailing;"_qs;
    read = Graph_StringToGraphReport(text, false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, asReadBack(fuelReport()));
}

// Settings fields 2 to 23 of a report, the palette left out, in their order.
QString settingsWith(const QStringList &fields, const QString &palette)
{
    // The palette is passed apart because it is the last field, number 23. The closing ";" means
    // it is present even when empty, which differs from a record that ends before it.
    return u"GRAPH_REPORT;Settings;"_qs + fields.join(u';') + u';' + palette + u';';
}

// Seven values and a closing comma. The parts of the colour are joined by ":" because the comma
// already separates the values of the style.
const QString style = u"false,Geneva,false,9,,0:0:0,false,"_qs;

// Holds 21 entries, fields 2 to 22, so field n sits at index n - 2. The values are valid and
// mostly off, zero or empty, which lets a changed field stand out.
QStringList plainFields()
{
    return {u"Name"_qs,  style,     style,     u"0"_qs,     QString(),   QString(),   style,
            u"false"_qs, QString(), QString(), u"false"_qs, u"0,0,0"_qs, u"0"_qs,     style,
            style,       u"0"_qs,   u"0"_qs,   u"0,0,0"_qs, u"false"_qs, u"false"_qs, u"false"_qs};
}

TEST(GraphReportText, TextsFromWhichNoReportCanBeRead)
{
    // A new report has no series, so this is one complete settings record ending in ";", and a
    // further record can be joined on directly.
    const QString settings = textOf(GraphReports());
    const struct
    {
        const char *what;
        QString text;
        // Part of the message the reader gives; matching a word or two ties a case to its cause
        // and leaves the rest of the wording free.
        const char *reason;
    } cases[] = {
        {"empty", QString(), "no kind"},
        {"the file line's tag alone", u"GRAPH_REPORTS,"_qs, "no kind"},
        {"a series first", u"GRAPH_REPORT;Series;x;Bar;;-1;-1;-1;-1;-2;"_qs, "before"},
        {"settings without the palette", u"GRAPH_REPORT;Settings;"_qs + plainFields().join(u';'),
         "palette"},
        {"a series without its payment", settings + u"GRAPH_REPORT;Series;x;Bar;;-1;-1;-1;-1"_qs,
         "payment"},
        {"a record without any field", settings + u"GRAPH_REPORT"_qs, "no kind"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString reason;
        // The text "…;-1;-1" fails because the payment field is missing, while an empty payment,
        // written ";;", is a present field and reads well. The same holds for the palette.
        EXPECT_FALSE(Graph_StringToGraphReport(c.text, false, &reason).has_value());
        EXPECT_TRUE(reason.contains(QString::fromLatin1(c.reason))) << reason.toStdString();
    }
}

TEST(GraphReportText, ValuesAreConvertedAndCheckedAsTheyAreRead)
{
    const struct
    {
        const char *what;
        int field; // counted as the format counts, from 2
        QString value;
        bool (*holds)(const GraphReports &);
    } cases[] = {
        {"a number that is not one", 5, u"abc"_qs,
         [](const GraphReports &r) {
             // Text that is no number counts as 0 and does not stop the reading.
             return r.LabelEveryTick == 0;
         }},
        {"a number with more after it", 5, u"12px"_qs,
         [](const GraphReports &r) {
             // The digits at the start count and the rest is dropped, so "12px" gives 12.
             return r.LabelEveryTick == 12;
         }},
        {"a switch in capitals", 9, u"TRUE"_qs,
         [](const GraphReports &r) {
             return r.LegendShow;
         }},
        {"a switch that is not true", 9, u"yes"_qs,
         [](const GraphReports &r) {
             // Nothing but "true", in whatever letter case, switches a flag on; "yes" therefore
             // reads as off.
             return !r.LegendShow;
         }},
        {"only the second background colour", 7, u"1,2,3"_qs,
         [](const GraphReports &r) {
             // The empty first slot is filled with black, so the given colour keeps its second
             // place in the list.
             return r.BackgroundColor == QList<QColor> {QColor(0, 0, 0), QColor(1, 2, 3)};
         }},
        {"a colour of two numbers", 13, u"10,20"_qs,
         [](const GraphReports &r) {
             // Missing components count as 0, and in the next case a fourth one is ignored.
             return r.LegendBorderColor == QColor(10, 20, 0);
         }},
        {"a colour of four numbers", 13, u"10,20,30,40"_qs,
         [](const GraphReports &r) {
             return r.LegendBorderColor == QColor(10, 20, 30);
         }},
        {"an empty colour", 19, QString(),
         [](const GraphReports &r) {
             return r.Gridlines_Color == QColor(0, 0, 0);
         }},
        {"colour components beyond a byte", 19, u"300,-5,128"_qs,
         [](const GraphReports &r) {
             // Components are held to 0 to 255: 300 becomes 255 and -5 becomes 0.
             return r.Gridlines_Color == QColor(255, 0, 128);
         }},
        {"a legend place past the last", 14, u"9"_qs,
         [](const GraphReports &r) {
             // Places run from 0 to 8. One outside falls back to 0 and is not moved to the nearest
             // end, so 9 does not become 8.
             return r.LegendLocation == 0;
         }},
        {"a negative legend place", 14, u"-1"_qs,
         [](const GraphReports &r) {
             return r.LegendLocation == 0;
         }},
        {"the last legend place", 14, u"8"_qs,
         [](const GraphReports &r) {
             return r.LegendLocation == 8;
         }},
        {"a full turn", 17, u"360"_qs,
         [](const GraphReports &r) {
             // A full turn stays 360, so the rotation is not simply the remainder, which would be
             // 0.
             return r.X_Rotation == 360;
         }},
        {"a rotation past a turn", 17, u"405"_qs,
         [](const GraphReports &r) {
             // 405 is past a turn and loses 360, leaving 45.
             return r.X_Rotation == 45;
         }},
        {"a huge rotation", 18, u"99999999999"_qs,
         [](const GraphReports &r) {
             // The number does not fit in 32 bits. The test fixes the range of the result, not its
             // value.
             return r.Y_Rotation > -360 && r.Y_Rotation < 360;
         }},
        {"a negative rotation past a turn", 18, u"-400"_qs,
         [](const GraphReports &r) {
             // The sign is kept: -400 leaves -40, not 320.
             return r.Y_Rotation == -40;
         }},
        {"a style text too short", 4, u"true,Geneva,false"_qs,
         [](const GraphReports &r) {
             // Three pieces are too few for a style, so none of them is used: the bold switch and
             // Geneva are dropped, and a new style with the font System stands in.
             StyleRun empty;
             empty.Font = u"System"_qs;
             return r.GraphTitleStyle == empty;
         }},
        {"a style with an empty size and font", 8, u"true,,true,,Key,1:2:3,TRUE,"_qs,
         [](const GraphReports &r) {
             // An empty font becomes System and an empty size gives 0 here, while the fields
             // around them are still taken from their own places.
             return r.LegendStyle.Size == 0 && r.LegendStyle.Font == u"System"_qs
                 && r.LegendStyle.Bold && r.LegendStyle.Italic && r.LegendStyle.Underline
                 && r.LegendStyle.Text == u"Key"_qs && r.LegendStyle.TextColor == QColor(1, 2, 3);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList fields = plainFields();
        // Turns the format's count into an index, so field 5 is entry 3.
        fields[c.field - 2] = c.value;
        const auto read = Graph_StringToGraphReport(settingsWith(fields, QString()), false);
        // A bad value falls back and the report is still read; what makes the reader give up is a
        // missing field or a wrong order of records.
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(c.holds(*read)) << textOf(*read).toStdString();
        // The rest of the record is read all the same.
        EXPECT_EQ(read->Name, u"Name"_qs);
        // No case touches the name or this style, so a shift of the fields caused by a bad value
        // would show in them.
        EXPECT_EQ(read->AxisLabelStyle.Font, u"Geneva"_qs);
    }
}

TEST(GraphReportText, ThePaletteHoldsWhatTheFieldHolds)
{
    const struct
    {
        // The ":" ends a colour, and the last one may go without it. An empty stretch between two
        // colons still counts as a colour, black, so "1,2,3::4,5,6:" holds three.
        QString field;
        QList<QColor> colours;
    } cases[] = {
        {QString(), {}},
        {u"1,2,3:"_qs, {QColor(1, 2, 3)}},
        {u"1,2,3"_qs, {QColor(1, 2, 3)}},
        {u"1,2,3::4,5,6:"_qs, {QColor(1, 2, 3), QColor(0, 0, 0), QColor(4, 5, 6)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        const auto read = Graph_StringToGraphReport(settingsWith(plainFields(), c.field), false);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->DefaultGraphColors, c.colours);
    }

    // A palette keeps its length through saving and loading again and again.
    GraphReports report = fuelReport();
    // Black makes three colours after the sample's red and blue. Were black dropped on reading, or
    // one added for the final ":", the count would drift from 3 with each round.
    report.DefaultGraphColors.append(QColor(0, 0, 0));
    QString text = textOf(report);
    for (int i = 0; i < 3; ++i) {
        const auto read = Graph_StringToGraphReport(text, false);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->DefaultGraphColors.size(), 3);
        text = textOf(*read);
    }

    // A hostile palette is cut at the most a palette holds.
    const QString many = QString(u"1,2,3:"_qs).repeated(100000);
    const auto read = Graph_StringToGraphReport(settingsWith(plainFields(), many), false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->DefaultGraphColors.size(), kMaxPaletteColours);
}

TEST(GraphReportText, StyleAndColourTexts)
{
    StyleRun run;
    // Set beforehand so that an empty size can be seen to leave the old value alone.
    run.Size = 11;
    ToStyleRun(run, u"TRUE"_qs, QString(), u"false"_qs, QString(), QString(), u"255:0:0"_qs,
               u"x"_qs);
    EXPECT_TRUE(run.Bold);
    EXPECT_FALSE(run.Italic || run.Underline);
    EXPECT_EQ(run.Font, u"System"_qs);
    EXPECT_EQ(run.Size, 11) << "an empty size leaves the size";
    EXPECT_TRUE(run.Text.isEmpty());
    EXPECT_EQ(run.TextColor, QColor(255, 0, 0));

    EXPECT_FALSE(StringToStyleRun(u"a,b,c,d,e,f"_qs, u","_qs).has_value());
    // Nine pieces are more than a style uses, and "x" and "y" are passed over. With ":" between
    // the values, the colour is joined by commas, the reverse of the usual text.
    const auto nine = StringToStyleRun(u"true:Geneva:false:9:T:1,2,3:false:x:y"_qs, u":"_qs);
    ASSERT_TRUE(nine.has_value());
    EXPECT_EQ(nine->Font, u"Geneva"_qs);
    EXPECT_EQ(nine->Size, 9);
    EXPECT_EQ(nine->Text, u"T"_qs);

    EXPECT_EQ(StringToColor(QString(), u","_qs), QColor(0, 0, 0));
    EXPECT_EQ(StringToColor(u"7"_qs, u","_qs), QColor(7, 0, 0));
    EXPECT_EQ(ColorToString(QColor(0, 128, 0), u","_qs), u"0,128,0"_qs);
    EXPECT_EQ(ColorToString(QColor(0, 128, 0), u":"_qs), u"0:128:0"_qs);
}

// Whatever text a report is read from, the report's own text reads back to
// the same report and is written the same from then on.
TEST(GraphReportText, AReadTextIsWrittenTheSameEverAfter)
{
    // The added series has no colour, an empty group and an empty payment, so the edits also
    // strike next to empty fields.
    const QString base = fuelLine() + u"GRAPH_REPORT;Series;x;-1;;-1;-2;;Totals;;"_qs;
    // Chosen to upset the structure: separators, whole and broken escapes, a number too large for
    // 32 bits, a record tag, and an empty piece that turns the edit into a deletion.
    const QString pieces[] = {u";"_qs,       u","_qs,
                              u":"_qs,       u"%"_qs,
                              u"%3B"_qs,     u"%2C"_qs,
                              u"%25"_qs,     u"-"_qs,
                              u"9"_qs,       u"999999999999"_qs,
                              QString(),     u"true"_qs,
                              u"TRUE"_qs,    u"GRAPH_REPORT;"_qs,
                              u"Settings"_qs};
    // A fixed seed makes each run try the same texts, so a failure can be repeated.
    std::mt19937 random(36);
    int read = 0;
    for (int round = 0; round < 1000; ++round) {
        QString text = base;
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // The text cannot become empty, which would make this a division by zero: four edits
            // remove at most 12 characters.
            const qsizetype at = qsizetype(random() % quint32(text.size()));
            // From 0 to 3 characters are replaced; 0 makes the edit a pure insertion.
            const qsizetype length = qsizetype(random() % 4);
            text.replace(at, length, pieces[random() % std::size(pieces)]);
        }
        const auto first = Graph_StringToGraphReport(text, false);
        if (!first)
            continue;
        ++read;
        const QString written = textOf(*first);
        const auto again = Graph_StringToGraphReport(written, false);
        ASSERT_TRUE(again.has_value()) << text.toStdString();
        // The edited text itself may differ from what is written, since the first reading already
        // settles odd values, such as 405 to 45. From there on neither the report nor its text may
        // change.
        EXPECT_EQ(*again, *first) << text.toStdString();
        EXPECT_EQ(textOf(*again), written) << text.toStdString();
    }
    // Keeps the loop from passing on nothing but texts that were skipped as unreadable.
    EXPECT_GT(read, 300) << "most changed texts still read";
}

} // namespace
