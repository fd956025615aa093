/*
 * Prints a small grid to real PDF files and counts the pages in them. The fixture builds a model
 * of 12 rows and 3 columns that breaks into six pages; printedPages then prints a page range in a
 * number of copies and reads the finished file back. The tests vary range, copies and row count
 * through that one helper.
 */
#include "TestFiles.h"

#include "core/controls/GridPages.h"
#include "core/controls/PrintableGrid.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

class PrintRun : public testing::Test
{
protected:
    PrintRun()
    {
        // Two bands of three pages each on a printable area of 100 × 50.
        model.setRowCount(12);
        // The widths of 40 + 40 fit into 100 and the third column starts a second band. Four rows
        // go under the header on each page, so 12 rows take three pages per band.
        model.setColumnCount(3);
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 3; ++column)
                model.setItem(row, column, new QStandardItem(QString::number(row * 3 + column)));
        }
        grid.model = &model;
        grid.columnWidths = {40, 40, 40};
        grid.defaultRowHeight = 10;
        grid.headerHeight = 10;
    }

    // Prints to a PDF file and gives its number of pages, -1 when no file
    // came out.
    int printedPages(int firstPage, int lastPage, int copies)
    {
        // A new name for each run, so that a file left by an earlier run is not counted when this
        // one prints nothing.
        const QString path = folder.filePath(QStringLiteral("grid%1.pdf").arg(++runs));
        {
            // The inner block ends the writer's life before the file is read, because the PDF is
            // completed only when the writer is destroyed.
            QPdfWriter writer(path);
            // 120 × 70 points less margins of 10 on each side leaves the 100 × 50 the fixture
            // counts on.
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(120, 70), QPageSize::Point),
                                             QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                             QPageLayout::Point));
            // Success is expected even when there is nothing to print; the empty cases show up
            // only as a missing or empty file.
            EXPECT_TRUE(GridPages::printGrid(writer, grid, firstPage, lastPage, copies));
        }
        if (!QFile::exists(path) || QFileInfo(path).size() == 0)
            return -1;
        // The lookahead leaves out the /Pages node of the page tree, which would otherwise add to
        // the count.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        const QString pdf = QString::fromLatin1(TestFiles::readAll(path));
        return int(pdf.count(page));
    }

    TempFolder folder;
    QStandardItemModel model;
    PrintableGrid grid;
    int runs = 0;
};

TEST_F(PrintRun, EveryPageOfEveryCopyGetsASheetOfItsOwn)
{
    EXPECT_EQ(printedPages(0, 0, 1), 6);
    EXPECT_EQ(printedPages(0, 0, 2), 12);
}

TEST_F(PrintRun, ARangePrintsOnlyItsPages)
{
    EXPECT_EQ(printedPages(2, 3, 1), 2);
    // The grid has six pages, so of the range 6 to 9 only page 6 comes out.
    EXPECT_EQ(printedPages(6, 9, 1), 1);
    EXPECT_EQ(printedPages(2, 3, 3), 6);
}

TEST_F(PrintRun, NothingComesOutForAnEmptyGridNoCopiesOrARangeBeyondTheGrid)
{
    EXPECT_EQ(printedPages(0, 0, 0), -1);
    EXPECT_EQ(printedPages(7, 9, 1), -1);
    // The printable grid holds a pointer to this model, so emptying the model empties the grid as
    // well.
    model.setRowCount(0);
    EXPECT_EQ(printedPages(0, 0, 1), -1);
}

} // namespace
