#pragma once

#include "core/graphs/drawing/GraphChart.h"

#include <QPageLayout>
#include <QWidget>

#include <optional>

class QPrinter;

// The chart control of the graph tab. Its owner configures the chart
// (chart()) and calls update(); every paint lays the chart out afresh for the
// control's size and shows it as one picture. What fails inside the chart is
// passed on through ExceptionHandler.
class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChartWidget(QWidget *parent = nullptr);

    GraphChart &chart() { return *m_chart; }
    const GraphChart &chart() const { return *m_chart; }

    // Shows the print dialog for a printer set up with the page setup
    // (nullopt: the printer's default), belonging to window, and prints the
    // chart unless the user cancels. A failure is announced as "Print".
    void Print(const std::optional<QPageLayout> &setup, QWidget *window);
    // Prints on the printer: one chart laid out for its printable area, as
    // many sheets as copies the printer does not make itself. False when the
    // printer could not be painted on. A file printed to is written whole or
    // not at all (PrinterOutput), a refusal told on window.
    bool printOn(QPrinter &printer, QWidget *window = nullptr);

signals:
    void ExceptionHandler(const QString &where, const QString &error, const QString &extra);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GraphChart *m_chart;
};
