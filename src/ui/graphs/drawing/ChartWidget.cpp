/*
 * Paints the chart as a picture made for the widget's size and pixel ratio, prints the same chart
 * object on paper, and lets errors of both ways out through one signal.
 */
#include "ui/graphs/drawing/ChartWidget.h"

#include "core/graphs/drawing/ChartFailures.h"
#include "ui/controls/PrinterOutput.h"

#include <QPainter>
#include <QPrinter>

#include <stdexcept>

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent), m_chart(new GraphChart(this))
{
    connect(m_chart, &GraphChart::ExceptionHandler, this, &ChartWidget::ExceptionHandler);
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    const QImage picture = m_chart->picture(size(), devicePixelRatioF());
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}

void ChartWidget::Print(const std::optional<QPageLayout> &setup, QWidget *window)
{
    const auto reporter = [this](const QString &where, const QString &error) {
        emit ExceptionHandler(where, error, QString());
    };
    ChartFailures::step(reporter, QStringLiteral("Print"), [&] {
        QPrinter printer(QPrinter::HighResolution);
        if (!PrinterOutput::ask(printer, setup, window))
            return;
        // The throw carries this failure to the reporter; a cancelled dialog has returned before
        // it and stays silent.
        if (!printOn(printer, window))
            throw std::runtime_error("The printer could not be opened; nothing was printed.");
    });
}

bool ChartWidget::printOn(QPrinter &printer, QWidget *window)
{
    // Asked for 3 copies, a printer that repeats sheets itself gets 1 here, another gets 3.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    return PrinterOutput::print(printer, window, [&](QPagedPaintDevice &device) {
        return m_chart->printOn(device, copies);
    });
}
