#pragma once

#include "core/graphs/drawing/ChartModel.h"
#include "core/graphs/drawing/GraphValues.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QPainter;

// The chart behind the chart control: its series and look (the model), the
// operations its owner feeds it with, and its painting on a picture or on
// paper. The owner sets the look, empties the series, adds one series per
// data series in painting order (stacked layers bottom first), then asks for
// a repaint; nothing paints until then. Series kinds are named by their
// localised texts (KXGraphClass_Locales). What fails inside an operation is
// announced through ExceptionHandler under the operation's name, and the
// operation returns normally.
class GraphChart : public QObject
{
    Q_OBJECT

public:
    explicit GraphChart(QObject *parent = nullptr);
    // Measures its texts with metrics instead of the platform's fonts.
    GraphChart(std::unique_ptr<ChartTextMetrics> metrics, QObject *parent = nullptr);
    ~GraphChart() override;

    ChartModel &model() { return m_model; }
    const ChartModel &model() const { return m_model; }
    // What the chart measures its texts with; label sets are refreshed with
    // it after their labels or look change.
    const ChartTextMetrics &metrics() const { return *m_metrics; }

    // Appends a series of the kind named by type; the series keeps values
    // itself. n1 is a line's thickness, a bar's border width, an area's
    // thickness; n2 and n3 a line's point size and point style. Bars set the
    // chart's BarBorderWidth and clear XstartsAtY and XendsAtXmax; an area
    // sets Ymin_MaxZero. No values, or a type that names no kind: nothing.
    void addDataSeries(const QString &type, const SeriesValues &values, const QStringList &names,
                       const QList<QColor> &colours, int n1, int n2, int n3);
    void addDataSeries(const QString &type, const SeriesValues &values, const QStringList &names);
    void addDataSeries(const QString &type, const SeriesValues &values, const QStringList &names,
                       const QColor &colour, int n1);
    void addDataSeries(const QString &type, const SeriesValues &values, const QStringList &names,
                       const QColor &colour, int n1, int n2, int n3);
    void addDataSeries(const QString &type, const SeriesValues &values, const QStringList &names,
                       const QList<QColor> &colours);
    void deleteAllDataSeries();
    void addXaxisLabels(const QStringList &labels, int everyTick);
    // The main title takes main's look but keeps its own text; the axis
    // titles become x and y, texts included.
    void SetupTitleFonts(const StyleRun &main, const StyleRun &x, const StyleRun &y);
    // Two colours or more: a gradient of the first two (the second on top);
    // one: that colour; none: no background, the colours kept.
    void SetBackgroundColor(const QList<QColor> &colours);
    // The same for the legend's background.
    void SetLegendBackColor(const QList<QColor> &colours);

    // Paints the whole chart on g, laid out for surface. False when the
    // painting failed part way (reported as "DrawGraph").
    bool DrawGraph(QPainter &g, const QSize &surface, bool withBackground);
    // The chart as a picture of size (logical pixels) at the pixel ratio,
    // background included; a null image when the painting failed.
    QImage picture(const QSize &size, qreal devicePixelRatio = 1.0);
    // Prints the chart laid out for the page's printable area, one chart pixel
    // to one point, each copy on a sheet of its own; nothing when the chart
    // cannot be painted. False when the device could not be painted on.
    bool printOn(QPagedPaintDevice &device, int copies);

signals:
    void ExceptionHandler(const QString &where, const QString &error, const QString &extra);

private:
    void report(const QString &where, const QString &error);

    ChartModel m_model;
    std::unique_ptr<ChartTextMetrics> m_metrics;
};
