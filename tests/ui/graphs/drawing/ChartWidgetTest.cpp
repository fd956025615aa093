/*
 * Checks a chart widget by what it paints on screen, what it relays when its chart fails and what
 * it prints. Each test gets a fresh widget of 504 × 427 holding one bar series of three values,
 * and its chart is the yardstick: the widget's output is compared with the chart's own picture,
 * model or signal. Layout figures are read from the model after a grab, because painting is what
 * lays the chart out.
 */
#include "TestFiles.h"

#include "core/texts/KXGraphClass_Locales.h"
#include "ui/graphs/drawing/ChartWidget.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class ChartWidgetTest : public ::testing::Test
{
protected:
    ChartWidgetTest()
    {
        control.resize(504, 427);
        GraphChart &chart = control.chart();
        chart.SetBackgroundColor({QColor(235, 235, 255), QColor(100, 100, 255)});
        chart.model().Title_Main.Text = QStringLiteral("Monthly Totals");
        chart.model().YAutoScale = true;
        chart.model().Ymin_MaxZero = true;
        chart.model().Legend_Show = true;
        chart.addDataSeries(KXGraphClass_Locales::kGraphBar(),
                            std::make_shared<QList<double>>(QList<double> {120, 80, 150}),
                            {QStringLiteral("Food")}, QColor(60, 140, 220), 2);
    }

    ChartWidget control;
};

TEST_F(ChartWidgetTest, TheControlShowsTheChartsPictureAtItsOwnSize)
{
    // The first painting lays out with no margins before it; the second has
    // settled.
    control.grab();
    const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // QImage compares formats as well as pixels, so both sides are converted to RGB32, where alpha
    // plays no part.
    const QImage expected =
        control.chart().picture(control.size()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(504, 427));
    EXPECT_EQ(shown, expected);
    TempFolder shots;
    EXPECT_TRUE(
        shown.save(TestFiles::screenshotPath(shots.path(), QStringLiteral("kx-graph.png"))));

    control.resize(300, 200);
    EXPECT_EQ(control.grab().toImage().size(), QSize(300, 200));
    const ChartModel &m = control.chart().model();
    // The margins are read after the grab too: were they 60 together, 240 pixels would be shared
    // among Xtotal.
    EXPECT_DOUBLE_EQ(m.Xscale, double(300 - m.Width_Start - m.Width_End) / m.Xtotal)
        << "laid out afresh for the new size";
}

TEST_F(ChartWidgetTest, FailuresOfTheChartArePassedOn)
{
    QSignalSpy relayed(&control, &ChartWidget::ExceptionHandler);
    // Raising the signal by hand tests the relay without a drawing that fails.
    emit control.chart().ExceptionHandler(QStringLiteral("Draw_Axis"), QStringLiteral("No room."),
                                          QString());
    ASSERT_EQ(relayed.size(), 1);
    EXPECT_EQ(relayed.at(0).at(0).toString(), QStringLiteral("Draw_Axis"));
    EXPECT_EQ(relayed.at(0).at(1).toString(), QStringLiteral("No room."));
}

TEST_F(ChartWidgetTest, PrintsToAPdfPrinter)
{
    TempFolder folder;
    const QString path = TestFiles::screenshotPath(folder.path(), QStringLiteral("kx-graph.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setCopyCount(2);
    ASSERT_TRUE(control.printOn(printer));
    const QString pdf = QString::fromLatin1(TestFiles::readAll(path));
    // The lookahead keeps the /Pages tree node from being counted as a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    // A printer that makes copies itself is sent one page; otherwise the widget has to print the
    // page twice.
    EXPECT_EQ(pdf.count(page), printer.supportsMultipleCopies() ? 1 : 2);
}

} // namespace
