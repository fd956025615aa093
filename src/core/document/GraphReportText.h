#pragma once

#include "core/document/GraphReports.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DocumentLineWriter;

// The one-line text of a graph report, as the document file keeps custom
// reports ("GRAPH_REPORTS," lines) and the default look ("GRAPH_DEFAULTS,").
// Every field ends with ";": first the Settings record, "GRAPH_REPORT;
// Settings;" and fields 2 to 23 (name, axis-label style, title style, label
// spacing, background pair, legend style, legend shown, legend background
// pair, legend border shown, border colour, legend place, X and Y axis title
// styles, X and Y rotation, gridline colour, X and Y gridlines, captions
// shown, palette); then one Series record per series, "GRAPH_REPORT;Series;"
// and the name, type, colour, month, year, group, category and payment.
//
// A style is seven subfields each ended by ",": bold, font, italic, size,
// text, colour (red:green:blue), underline. A colour is red,green,blue; a
// colour pair two fields (the second or both empty for fewer colours; any list
// but one or two colours writes two empty fields); the palette each colour
// followed by ":" in one field. A series without a colour of its own has an
// empty colour field.
//
// Escapes: a ";" in the name or a series field, and a "," or ";" in a font
// name or style text, is written "%3B" or "%2C", and a "%" that would read as
// one of these (or as "%25") is written "%25". Texts without them are written
// as they are, and texts from files that knew no escapes read as before.
namespace GraphReportText {

// Throws std::invalid_argument for a colour slot that holds no valid colour.
QString Graph_GraphReportToString(const GraphReports &report);
QString StyleRunToString(const StyleRun &style, const QString &separator);
QString ColorToString(const QColor &colour, const QString &separator);

// "GRAPH_REPORTS," and the text of each report that is not built in, one line
// each, in the list's order; before(i), when given, is called before the
// line of the custom report i (counted from 0) is written.
void SaveCustomReports(const QList<GraphReports> &reports, DocumentLineWriter &out,
                       const std::function<void(qsizetype)> &before = {});

// The report of a text as the writer makes it, with or without a file line's
// tag in front; BuiltIn is builtIn. Records are cut at ";GRAPH_REPORT"; a
// record whose kind is not "Settings" (letter case ignored) is a series.
// Later Settings records start the report afresh. nullopt, with the reason in
// reason when asked for, for a text without a Settings record first, or with
// a record too short for its kind (Settings up to the palette, Series up to
// the payment).
//
// Values are checked as they are read: numbers not a number read 0, switches
// are on only for "true" (any letter case), colour components are held to
// 0-255, a legend place outside 0-8 reads 0, a rotation outside -360 to 360
// reads as the same angle within it, and a palette keeps at most
// kMaxPaletteColours colours. An empty series colour reads as none of its
// own. A style text too short reads as one of seven empty subfields.
std::optional<GraphReports> Graph_StringToGraphReport(const QString &text, bool builtIn,
                                                      QString *reason = nullptr);

constexpr qsizetype kMaxPaletteColours = 256;

// A new style from its seven subfields cut at separator (escapes undone in
// the font and text); nullopt when there are fewer than seven.
std::optional<StyleRun> StringToStyleRun(const QString &text, const QString &separator);
// Applies seven texts to run: the switches, the font ("System" when empty),
// the size (left as it is when empty), the text (also when empty) and the
// colour (StringToColor with ":").
void ToStyleRun(StyleRun &run, const QString &bold, const QString &font, const QString &italic,
                const QString &size, const QString &text, const QString &colour,
                const QString &underline);
// The colour of the first three numbers of text cut at separator (a missing
// one reads 0); black for an empty text.
QColor StringToColor(const QString &text, const QString &separator);

} // namespace GraphReportText
