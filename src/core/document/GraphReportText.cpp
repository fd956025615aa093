/*
 * Writes graph reports as one line of text each and reads them back. A report is a Settings record
 * followed by one Series record per graph, with fields closed by ";", style subfields by "," and
 * palette colours by ":". Free text is escaped on writing and unescaped only after its record has
 * been split, so separators inside it cannot break the layout. Writer and reader share no table of
 * fields: the order in Graph_GraphReportToString and the indexes in readSettings and readSeries
 * must change together. Colours that are not valid make writing throw, while reading answers
 * nullopt for records that are out of order or too short.
 */
#include "core/document/GraphReportText.h"

#include "core/base/CommonHelpers.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace GraphReportText {

namespace {

// The character an escape at position i of text stands for; a null QChar when
// no escape starts there.
QChar escapeAt(QStringView text, qsizetype i)
{
    // Two characters must follow the "%". The codes match in capitals only, so "%3b" is plain
    // text.
    if (text.at(i) != u'%' || i + 3 > text.size())
        return QChar();
    const QStringView code = text.sliced(i + 1, 2);
    if (code == u"2C")
        return u',';
    if (code == u"3B")
        return u';';
    if (code == u"25")
        return u'%';
    return QChar();
}

// text with its ";" (and with commas true its ",") escaped, and every "%"
// that would otherwise read as an escape.
QString escaped(const QString &text, bool commas)
{
    const bool plain =
        !text.contains(u';') && !text.contains(u'%') && !(commas && text.contains(u','));
    if (plain)
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A "%" is escaped only where it would be read as an escape: "100%" stays as it is, while
        // a literal "%2C" becomes "%252C", which reads back as "%" followed by "2C". This holds
        // with commas false too, because unescaped decodes all three codes wherever it is used.
        if (c == u';')
            out += u"%3B";
        else if (commas && c == u',')
            out += u"%2C";
        else if (!escapeAt(text, i).isNull())
            out += u"%25";
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString &text)
{
    if (!text.contains(u'%'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = escapeAt(text, i);
        if (c.isNull()) {
            out += text.at(i);
        } else {
            out += c;
            // Together with the loop's own step this passes the three characters of the escape, so
            // a decoded "%" is never taken as the start of another one.
            i += 2;
        }
    }
    return out;
}

// Two fields, each followed by ";".
QString colourPair(const QList<QColor> &colours)
{
    const QString comma = QStringLiteral(",");
    // Two fields come out whatever the list holds, which keeps the indexes of the later fields
    // fixed. A list of three or more colours is written like an empty one.
    switch (colours.size()) {
    case 2:
        return ColorToString(colours.at(0), comma) + u';' + ColorToString(colours.at(1), comma)
            + u';';
    case 1:
        return ColorToString(colours.at(0), comma) + QStringLiteral(";;");
    default:
        return QStringLiteral(";;");
    }
}

QList<QColor> readColourPair(const QString &first, const QString &second)
{
    const QString comma = QStringLiteral(",");
    // A filled second field always gives a pair; an empty first one beside it then reads as black.
    if (!second.isEmpty())
        return {StringToColor(first, comma), StringToColor(second, comma)};
    if (!first.isEmpty())
        return {StringToColor(first, comma)};
    return {};
}

QList<QColor> readPalette(const QString &field)
{
    const QStringList pieces = field.split(u':');
    QList<QColor> palette;
    // Only an empty last piece is skipped. An empty piece in the middle counts as black, and a
    // last colour without its closing ":" is still read. Colours past kMaxPaletteColours are
    // dropped.
    for (qsizetype i = 0; i < pieces.size() && palette.size() < kMaxPaletteColours; ++i) {
        // Every colour is closed by ":", so the last piece is empty.
        if (i == pieces.size() - 1 && pieces.at(i).isEmpty())
            break;
        palette.append(StringToColor(pieces.at(i), QStringLiteral(",")));
    }
    return palette;
}

// A style text too short reads as one of seven empty subfields, so that it
// is written and read back the same from then on.
StyleRun readStyle(const QString &text)
{
    if (auto style = StringToStyleRun(text, QStringLiteral(",")))
        return *style;
    StyleRun empty;
    ToStyleRun(empty, {}, {}, {}, {}, {}, {}, {});
    return empty;
}

// The same angle within -360 to 360, so later arithmetic on it stays small.
int readRotation(const QString &text)
{
    const int degrees = NumberText::toWhole(text);
    // The remainder keeps the sign: 725 becomes 5 and -725 becomes -5, while 360 stays 360.
    return degrees >= -360 && degrees <= 360 ? degrees : degrees % 360;
}

int readLegendPlace(const QString &text)
{
    const int place = NumberText::toWhole(text);
    // Places outside 0 to 8 fall back to 0.
    return place >= 0 && place <= 8 ? place : 0;
}

GraphReports readSettings(const QStringList &f, bool builtIn)
{
    using CommonHelpers::StrBool;
    // Fields 0 and 1 are the record's head and kind, so the values start at 2. The caller must
    // have checked for kSettingsFields fields, as at() does no fallback for a missing one.
    GraphReports report;
    report.Name = unescaped(f.at(2));
    report.BuiltIn = builtIn;
    report.AxisLabelStyle = readStyle(f.at(3));
    report.GraphTitleStyle = readStyle(f.at(4));
    report.LabelEveryTick = NumberText::toWhole(f.at(5));
    report.BackgroundColor = readColourPair(f.at(6), f.at(7));
    report.LegendStyle = readStyle(f.at(8));
    report.LegendShow = StrBool(f.at(9));
    report.LegendBackgroundColor = readColourPair(f.at(10), f.at(11));
    report.LegendBorderShow = StrBool(f.at(12));
    report.LegendBorderColor = StringToColor(f.at(13), QStringLiteral(","));
    report.LegendLocation = readLegendPlace(f.at(14));
    report.XaxisTitle = readStyle(f.at(15));
    report.YaxisTitle = readStyle(f.at(16));
    report.X_Rotation = readRotation(f.at(17));
    report.Y_Rotation = readRotation(f.at(18));
    report.Gridlines_Color = StringToColor(f.at(19), QStringLiteral(","));
    report.GridLines_X = StrBool(f.at(20));
    report.Gridlines_Y = StrBool(f.at(21));
    report.DataCaptions_Show = StrBool(f.at(22));
    report.DefaultGraphColors = readPalette(f.at(23));
    return report;
}

GraphSettings readSeries(const QStringList &f)
{
    std::optional<QColor> colour;
    // An empty field means the series has no colour of its own. It is tested here because
    // StringToColor would turn it into black.
    if (!f.at(4).isEmpty())
        colour = StringToColor(f.at(4), QStringLiteral(","));
    return GraphSettings(unescaped(f.at(3)), colour, unescaped(f.at(5)), unescaped(f.at(6)),
                         unescaped(f.at(7)), unescaped(f.at(8)), unescaped(f.at(9)));
}

// Both counts include the head and the kind: the settings' palette is field 23 and a series'
// payment is field 9. They must grow with any field added to the readers.
constexpr qsizetype kSettingsFields = 24;
constexpr qsizetype kSeriesFields = 10;

} // namespace

QString ColorToString(const QColor &colour, const QString &separator)
{
    // Only red, green and blue are written, so transparency is lost on a round trip.
    if (!colour.isValid())
        throw std::invalid_argument("a graph report colour holds no colour");
    return QString::number(colour.red()) + separator + QString::number(colour.green()) + separator
        + QString::number(colour.blue());
}

QString StyleRunToString(const StyleRun &style, const QString &separator)
{
    using CommonHelpers::BoolStr;
    // The colour inside a style uses ":" because "," already separates the subfields; ToStyleRun
    // reads it with the same ":".
    return BoolStr(style.Bold) + separator + escaped(style.Font, true) + separator
        + BoolStr(style.Italic) + separator + QString::number(style.Size) + separator
        + escaped(style.Text, true) + separator
        + ColorToString(style.TextColor, QStringLiteral(":")) + separator + BoolStr(style.Underline)
        + separator;
}

QString Graph_GraphReportToString(const GraphReports &report)
{
    using CommonHelpers::BoolStr;
    const QString comma = QStringLiteral(",");
    // Escaped once and repeated in each series record, where the reader skips it: the name comes
    // from the settings alone.
    const QString name = escaped(report.Name, false);
    QString text = QStringLiteral("GRAPH_REPORT;Settings;");
    const auto field = [&text](const QString &value) {
        text += value;
        text += u';';
    };
    field(name);
    field(StyleRunToString(report.AxisLabelStyle, comma));
    field(StyleRunToString(report.GraphTitleStyle, comma));
    field(QString::number(report.LabelEveryTick));
    text += colourPair(report.BackgroundColor);
    field(StyleRunToString(report.LegendStyle, comma));
    field(BoolStr(report.LegendShow));
    text += colourPair(report.LegendBackgroundColor);
    field(BoolStr(report.LegendBorderShow));
    field(ColorToString(report.LegendBorderColor, comma));
    field(QString::number(report.LegendLocation));
    field(StyleRunToString(report.XaxisTitle, comma));
    field(StyleRunToString(report.YaxisTitle, comma));
    field(QString::number(report.X_Rotation));
    field(QString::number(report.Y_Rotation));
    field(ColorToString(report.Gridlines_Color, comma));
    field(BoolStr(report.GridLines_X));
    field(BoolStr(report.Gridlines_Y));
    field(BoolStr(report.DataCaptions_Show));
    for (const QColor &colour : report.DefaultGraphColors) {
        text += ColorToString(colour, comma);
        text += u':';
    }
    text += u';';
    for (const GraphSettings &series : report.ArrGraph) {
        text += QStringLiteral("GRAPH_REPORT;Series;");
        field(name);
        field(escaped(series.GraphType, false));
        field(series.GraphColor ? ColorToString(*series.GraphColor, comma) : QString());
        field(escaped(series.Month, false));
        field(escaped(series.Year, false));
        field(escaped(series.Group, false));
        field(escaped(series.Category, false));
        field(escaped(series.Payment, false));
    }
    return text;
}

void SaveCustomReports(const QList<GraphReports> &reports, DocumentLineWriter &out,
                       const std::function<void(qsizetype)> &before)
{
    qsizetype written = 0;
    for (const GraphReports &report : reports) {
        if (report.BuiltIn)
            continue;
        // The callback gets the number of custom reports written so far, 0 for the first, with
        // built-in ones not counted.
        if (before)
            before(written);
        // The whole text is built before writeLine is called, so a colour that throws leaves no
        // partial line for this report; lines of earlier reports have already gone out.
        out.writeLine(QStringLiteral("GRAPH_REPORTS,") + Graph_GraphReportToString(report));
        ++written;
    }
}

std::optional<GraphReports> Graph_StringToGraphReport(const QString &text, bool builtIn,
                                                      QString *reason)
{
    const auto refuse = [reason](const char *why) -> std::optional<GraphReports> {
        if (reason != nullptr)
            *reason = QString::fromUtf8(why);
        return std::nullopt;
    };
    std::optional<GraphReports> current;
    // Splitting takes away the ";" that closes the record before. The first record still starts
    // with "GRAPH_REPORT" and later ones with an empty field, as in ";Series;...", so the kind is
    // field 1 in both. A name holding ";GRAPH_REPORT" does not split, since its ";" was written as
    // "%3B".
    for (const QString &record : text.split(QStringLiteral(";GRAPH_REPORT"))) {
        if (!record.contains(u';'))
            return refuse("a record of the graph report holds no kind");
        const QStringList fields = record.split(u';');
        if (fields.at(1).compare(u"Settings", Qt::CaseInsensitive) == 0) {
            if (fields.size() < kSettingsFields)
                return refuse("the graph report's settings end before its palette");
            // A second settings record starts the report over, dropping the series gathered until
            // then.
            current = readSettings(fields, builtIn);
        } else {
            // Every kind other than Settings is read as a series.
            if (!current)
                return refuse("a graph series comes before the report's settings");
            if (fields.size() < kSeriesFields)
                return refuse("a graph series ends before its payment");
            current->ArrGraph.append(readSeries(fields));
        }
    }
    // Holds a report whenever this is reached: split gives at least one record, and a first record
    // that is not Settings has been refused.
    return current;
}

std::optional<StyleRun> StringToStyleRun(const QString &text, const QString &separator)
{
    // The text is split before font and caption are unescaped, so a comma within them stays in its
    // piece. A written style ends with a separator and gives eight pieces, of which the last is
    // ignored.
    const QStringList pieces = text.split(separator);
    if (pieces.size() < 7)
        return std::nullopt;
    StyleRun run;
    ToStyleRun(run, pieces.at(0), unescaped(pieces.at(1)), pieces.at(2), pieces.at(3),
               unescaped(pieces.at(4)), pieces.at(5), pieces.at(6));
    return run;
}

void ToStyleRun(StyleRun &run, const QString &bold, const QString &font, const QString &italic,
                const QString &size, const QString &text, const QString &colour,
                const QString &underline)
{
    run.Bold = CommonHelpers::StrBool(bold);
    run.Italic = CommonHelpers::StrBool(italic);
    run.Underline = CommonHelpers::StrBool(underline);
    run.Font = font.isEmpty() ? QStringLiteral("System") : font;
    // An empty size leaves the run's present size alone, whereas an empty font is replaced by
    // "System".
    if (!size.isEmpty())
        run.Size = NumberText::toWhole(size);
    run.Text = text;
    run.TextColor = StringToColor(colour, QStringLiteral(":"));
}

QColor StringToColor(const QString &text, const QString &separator)
{
    if (text.isEmpty())
        return QColor(0, 0, 0);
    const QStringList parts = text.split(separator);
    const auto component = [&parts](qsizetype i) {
        // Each part is held within 0 to 255, so "300,20,-5" gives 255, 20, 0.
        return std::clamp(NumberText::toWhole(parts.value(i)), 0, 255);
    };
    return QColor(component(0), component(1), component(2));
}

} // namespace GraphReportText
