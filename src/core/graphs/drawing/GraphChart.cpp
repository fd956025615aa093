/*
 * Keeps a chart's series and look in one model and paints that model on any painter, into an image
 * or onto pages. The setters and addDataSeries only change the model; DrawGraph hands it to
 * ChartPainting together with the text metrics and a reporter that ends in the ExceptionHandler
 * signal. picture and printOn both go through DrawGraph, and printOn first makes a picture,
 * because one layout leaves margins in the model that the next one reads. Stacked layers depend on
 * the order of the calls, since each builds on the latest stacked one already added.
 */
#include "core/graphs/drawing/GraphChart.h"

#include "core/graphs/drawing/AreaGraph.h"
#include "core/graphs/drawing/BarGraph.h"
#include "core/graphs/drawing/ChartPainting.h"
#include "core/graphs/drawing/FontTextMetrics.h"
#include "core/graphs/drawing/LineGraph.h"
#include "core/graphs/drawing/PieGraph.h"
#include "core/graphs/drawing/StackedBarGraph.h"
#include "core/texts/KXGraphClass_Locales.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

enum class Kind { None, Line, Bar, StackedBar, Pie, Area };

// Ignores case. The table is built on each call, so it holds the texts as they read at that
// moment. A text that matches none gives None, which addDataSeries drops.
Kind kindNamed(const QString &type)
{
    const std::pair<QString, Kind> names[] = {
        {KXGraphClass_Locales::kGraphLine(), Kind::Line},
        {KXGraphClass_Locales::kGraphBar(), Kind::Bar},
        {KXGraphClass_Locales::kGraphStackedBar(), Kind::StackedBar},
        {KXGraphClass_Locales::kGraphPie(), Kind::Pie},
        {KXGraphClass_Locales::kGraphArea(), Kind::Area},
    };
    for (const auto &[name, kind] : names) {
        if (type.compare(name, Qt::CaseInsensitive) == 0)
            return kind;
    }
    return Kind::None;
}

// Colours as the background setters take them: the kind, and the two
// colours kept (a missing one unchanged).
void applyColours(const QList<QColor> &colours, QColor &first, QColor &second, int &type)
{
    // The type is the number of colours in use, at most two: a list of five gives type 2 and its
    // last three are ignored.
    if (colours.size() >= 2) {
        first = colours.at(0);
        second = colours.at(1);
        type = 2;
    } else if (colours.size() == 1) {
        first = colours.at(0);
        type = 1;
    } else {
        type = 0;
    }
}

} // namespace

GraphChart::GraphChart(QObject *parent)
    : GraphChart(std::make_unique<FontTextMetrics>(), parent) { }

// Takes ownership of metrics, which must not be null: metrics(), addXaxisLabels and DrawGraph
// dereference it unchecked.
GraphChart::GraphChart(std::unique_ptr<ChartTextMetrics> metrics, QObject *parent)
    : QObject(parent), m_metrics(std::move(metrics))
{
}

GraphChart::~GraphChart() = default;

void GraphChart::report(const QString &where, const QString &error)
{
    emit ExceptionHandler(where, error, QString());
}

void GraphChart::addDataSeries(const QString &type, const SeriesValues &values,
                               const QStringList &names, const QList<QColor> &colours, int n1,
                               int n2, int n3)
{
    const auto reporter = [this](const QString &where, const QString &error) {
        report(where, error);
    };
    // The body is a lambda, so a return inside it ends only this step, and the reporter passes a
    // failure on under the operation's name.
    ChartFailures::step(reporter, QStringLiteral("addDataSeries"), [&] {
        if (!values || values->isEmpty())
            return;
        // Missing entries fall back to an empty name and black. Lines and areas use just this
        // first colour, while bars, stacked bars and pies are given the whole list.
        const QString name = names.value(0);
        const QColor first = colours.value(0, QColor(0, 0, 0));
        const Kind kind = kindNamed(type);
        std::unique_ptr<ChartSeries> series;
        switch (kind) {
        case Kind::Line:
            series = std::make_unique<LineGraph>(values, name, first, n1, n2, n3);
            break;
        case Kind::Bar:
            series = std::make_unique<BarGraph>(values, name, colours, n1);
            break;
        case Kind::StackedBar: {
            // A new layer stacks on the latest stacked layer, whatever lies
            // between them.
            SeriesValues below = std::make_shared<QList<double>>();
            // Searches from the newest series back. With a stacked layer, a line and then another
            // stacked layer, the last one skips the line and takes the first layer's running
            // totals. When no stacked layer exists, below stays an empty list.
            for (auto it = m_model.DataSeriesList.rbegin(); it != m_model.DataSeriesList.rend();
                 ++it) {
                if (dynamic_cast<const StackedBarGraph *>(it->get())) {
                    below = (*it)->GetStackedData();
                    break;
                }
            }
            series = std::make_unique<StackedBarGraph>(values, name, colours, n1, below);
            break;
        }
        case Kind::Pie:
            series = std::make_unique<PieGraph>(values, names, colours);
            break;
        case Kind::Area:
            series = std::make_unique<AreaGraph>(values, name, first, n1);
            break;
        case Kind::None:
            return;
        }
        // Added only once it is fully constructed, so a constructor that throws leaves both the
        // list and the settings below unchanged. After the move series is empty and must not be
        // used.
        m_model.DataSeriesList.push_back(std::move(series));
        // These settings belong to the whole chart, not to the series: with several bar series,
        // the border width of the last one added holds for all.
        if (kind == Kind::Bar || kind == Kind::StackedBar) {
            m_model.BarBorderWidth = n1;
            m_model.XendsAtXmax = false;
            m_model.XstartsAtY = false;
        } else if (kind == Kind::Area) {
            m_model.Ymin_MaxZero = true;
        }
    });
}

void GraphChart::addDataSeries(const QString &type, const SeriesValues &values,
                               const QStringList &names)
{
    // Without colours a line or an area is black, and a pie makes up its own set.
    addDataSeries(type, values, names, QList<QColor>(), 0, 0, 0);
}

void GraphChart::addDataSeries(const QString &type, const SeriesValues &values,
                               const QStringList &names, const QColor &colour, int n1)
{
    addDataSeries(type, values, names, QList<QColor> {colour}, n1, 0, 0);
}

void GraphChart::addDataSeries(const QString &type, const SeriesValues &values,
                               const QStringList &names, const QColor &colour, int n1, int n2,
                               int n3)
{
    addDataSeries(type, values, names, QList<QColor> {colour}, n1, n2, n3);
}

void GraphChart::addDataSeries(const QString &type, const SeriesValues &values,
                               const QStringList &names, const QList<QColor> &colours)
{
    addDataSeries(type, values, names, colours, 0, 0, 0);
}

void GraphChart::deleteAllDataSeries()
{
    // Only the series go. Settings that addDataSeries changed, such as XstartsAtY or Ymin_MaxZero,
    // stay as they are.
    m_model.DataSeriesList.clear();
}

void GraphChart::addXaxisLabels(const QStringList &labels, int everyTick)
{
    m_model.Xlabels.Labels = labels;
    m_model.Xlabels.LabelEveryTick = everyTick;
    // Comes last because it has to work on the new labels.
    m_model.Xlabels.Refresh(*m_metrics);
}

void GraphChart::SetupTitleFonts(const StyleRun &main, const StyleRun &x, const StyleRun &y)
{
    // Copied field by field to leave Text alone; a look field added to StyleRun reaches the main
    // title only if it is copied here too.
    StyleRun &title = m_model.Title_Main;
    title.Bold = main.Bold;
    title.Font = main.Font;
    title.Italic = main.Italic;
    title.Size = main.Size;
    title.TextColor = main.TextColor;
    title.Underline = main.Underline;
    m_model.Title_Xaxis = x;
    m_model.Title_Yaxis = y;
}

void GraphChart::SetBackgroundColor(const QList<QColor> &colours)
{
    applyColours(colours, m_model.Background_Color1, m_model.Background_Color2,
                 m_model.Background_Type);
}

void GraphChart::SetLegendBackColor(const QList<QColor> &colours)
{
    applyColours(colours, m_model.Legend_BackColor1, m_model.Legend_BackColor2,
                 m_model.Legend_BackgroundType);
}

bool GraphChart::DrawGraph(QPainter &g, const QSize &surface, bool withBackground)
{
    return ChartPainting::DrawGraph(
        m_model, g, surface, *m_metrics,
        [this](const QString &where, const QString &error) { report(where, error); },
        withBackground);
}

QImage GraphChart::picture(const QSize &size, qreal devicePixelRatio)
{
    if (size.width() < 1 || size.height() < 1)
        return {};
    // A ratio of zero or less counts as 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // A size of 300 x 200 at ratio 1.5 makes an image of 450 x 300 pixels. Setting the ratio on it
    // before the painter starts lets the chart still be laid out and drawn in 300 x 200 units.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new picture is white.
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!DrawGraph(painter, size, true))
        return {};
    return image;
}

bool GraphChart::printOn(QPagedPaintDevice &device, int copies)
{
    // Asking for no copies is a success and leaves the device untouched.
    if (copies < 1)
        return true;
    // Measured in points, 72 to the inch, so the layout is the same whatever the device's
    // resolution.
    const QSize page = device.pageLayout().paintRectPoints().size();
    // A first layout at the page's size settles the margins the next one
    // reads (legend columns, tick count), and a painting that fails puts
    // nothing on paper.
    if (picture(page).isNull())
        return true;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // One chart pixel is one point of the page.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    // The first copy goes on the page that begin opened, and newPage precedes each later one:
    // three copies take two calls and leave no blank sheet at the end.
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !device.newPage())
            return false;
        DrawGraph(painter, page, true);
    }
    return painter.end();
}
