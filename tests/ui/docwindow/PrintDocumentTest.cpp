/*
 * Prints document data to PDF and checks the page counts, then drives the print dialog itself. One
 * group of tests builds its grids by hand from a loaded document, another takes the grid the
 * Yearly Summary tab offers; both go through printGridToPdf, which compares two independent
 * figures: the pages found in the finished file and the pages the layout loop predicts. The
 * remaining tests cancel the dialog, or look at the file name it proposes and the request its
 * browse button makes. Setting FUNDLARK_PRINT_DIR sends the PDFs to that folder instead of a
 * temporary one.
 */
#include "DialogDriver.h"
#include "HouseholdWindowFixture.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/controls/GraphicsUtils.h"
#include "core/controls/GridPages.h"
#include "core/controls/PrintableGrid.h"
#include "core/document/Document.h"
#include "core/yearsummary/SummaryCommands.h"
#include "ui/controls/GridPrinting.h"
#include "ui/controls/PrinterOutput.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPrinter>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Prints to a PDF through a printer, as the print dialog hands it over, on
// A4 with half-inch margins, and gives the PDF's number of pages and the
// number the page loop lays out.
int printGridToPdf(const PrintableGrid &grid, const QString &path, int *expectedPages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(36, 36, 36, 36), QPageLayout::Point));
    // The layout loop is given its page size in points, not printer pixels. A4 is 595 by 842
    // points, so margins of 36 on every side leave 523 by 770.
    const QRect printable = printer.pageLayout().paintRectPoints();
    *expectedPages =
        int(GridPages::GridCellLoop(grid, {printable.width(), printable.height(), 0, 0}).size());
    EXPECT_TRUE(GridPages::printOn(printer, grid));
    // The lookahead keeps the page tree's "/Type /Pages" node out of the count, which would
    // otherwise be too high. Reading the bytes as Latin-1 gives one character per byte, so binary
    // streams in the file cannot upset the conversion.
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_qs);
    return int(QString::fromLatin1(TestFiles::readAll(path)).count(page));
}

// Grids filled from a document the way its tabs show it: the register's
// month, the yearly summary of the first financial year, the scheduled items.
class PrintDocument : public testing::Test
{
protected:
    PrintDocument()
    {
        // EXPECT rather than ASSERT, because ASSERT returns from the function on failure and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(doc.LoadFile(TestFiles::dataPath(u"docwindow/Print.fdl"_qs), {}));
        doc.GenerateFinYear(1);
        doc.BuildFinYearMenu();
        SummaryCommands::recalculate(doc, false);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(10);
        headerFont = font;
        headerFont.setBold(true);
        baseGrid.font = font;
        // The row and header heights decide the page counts the tests expect: 42 rows of 20 need
        // 840 points, more than the 770 an A4 page has here. Changing them means working those
        // counts out again.
        baseGrid.defaultRowHeight = 20;
        baseGrid.headerHeight = 18;
        baseGrid.evenColor = QColor(237, 243, 254);
        baseGrid.oddColor = Qt::white;
        const QString kept = qEnvironmentVariable("FUNDLARK_PRINT_DIR");
        outDir = kept.isEmpty() ? folder.path() : kept;
    }

    // The grid holds only a pointer to model, so the model must outlive it; that is why the
    // callers fill models that are members of the fixture.
    PrintableGrid gridOf(const QStandardItemModel &model, const GridLayout &layout) const
    {
        PrintableGrid grid = baseGrid;
        grid.model = &model;
        grid.columnWidths = layout.widths;
        return grid;
    }

    // Sets the columns and their labels but leaves existing rows in place. The grid builders
    // append to the same member models, so calling one twice in a test would double its rows. The
    // model takes ownership of the header items.
    void setHeaders(QStandardItemModel &model, const QStringList &labels) const
    {
        model.setColumnCount(int(labels.size()));
        for (int column = 0; column < labels.size(); ++column) {
            auto *header = new QStandardItem(labels.at(column));
            header->setFont(headerFont);
            model.setHorizontalHeaderItem(column, header);
        }
    }

    PrintableGrid registerGrid()
    {
        setHeaders(registerModel,
                   {u"Date"_qs, u"Category"_qs, u"Item"_qs, u"Amount"_qs, u"Tax"_qs, u"Group"_qs,
                    u"Payment"_qs, u"Source"_qs, u"Status"_qs, u"Custom 1"_qs});
        for (const EntryRecord &entry : doc.ArrExpenses) {
            const QStringList fields = entry.fields();
            QList<QStandardItem *> row;
            for (int field = 1; field <= 10; ++field)
                row.append(new QStandardItem(fields.value(field)));
            // The fields are read from 1 but the row list counts from 0, so index 3 is field 4,
            // Amount, and index 4 is Tax.
            row[3]->setTextAlignment(Qt::AlignRight);
            row[4]->setTextAlignment(Qt::AlignRight);
            registerModel.appendRow(row);
        }
        return gridOf(registerModel, doc.ExpensesLayout);
    }

    PrintableGrid summaryGrid()
    {
        QStringList labels {u"Category"_qs};
        for (int month = 1; month <= 12; ++month)
            labels.append(doc.MonthList.value(month));
        setHeaders(summaryModel, labels);
        QSqlQuery query(doc.db->database());
        EXPECT_TRUE(query.exec(u"SELECT Grp, Cat, Type, Month, Tot FROM YrSum WHERE Year = 0 "
                               "ORDER BY Grp, Type, Cat, Month"_qs));
        // Turns the query's one record per month into one line per name. A QMap iterates by sorted
        // key, so order remembers the sequence in which the query first gave each name.
        QMap<QString, QStringList> lines;
        QStringList order;
        while (query.next()) {
            const QString name = query.value(0).toString() + u" - "_qs + query.value(1).toString();
            if (!lines.contains(name)) {
                // Thirteen empty texts: the name at 0 and the months at 1 to 12, so Month serves
                // directly as the index. A month without a record stays blank.
                lines.insert(name, QStringList(13));
                lines[name][0] = name;
                order.append(name);
            }
            // Totals are stored in ten-thousandths: 123456 becomes 12.3456 and is printed as
            // 12.35.
            lines[name][query.value(3).toInt()] =
                QString::number(query.value(4).toLongLong() / 10000.0, 'f', 2);
        }
        PrintableGrid::CellBorders totalLine;
        totalLine.top = true;
        totalLine.color = QColor(90, 90, 90);
        for (const QString &name : order) {
            QList<QStandardItem *> row;
            for (const QString &text : lines.value(name)) {
                row.append(new QStandardItem(text));
                if (row.size() > 1)
                    row.last()->setTextAlignment(Qt::AlignRight);
                // A name begins with its group, so this picks the lines whose group starts with
                // "Totals". The border is set on each cell, which makes the rule run across the
                // whole line.
                if (name.startsWith(u"Totals"_qs))
                    row.last()->setData(QVariant::fromValue(totalLine), PrintableGrid::BorderRole);
            }
            summaryModel.appendRow(row);
        }
        return gridOf(summaryModel, doc.YearlySummaryLayout);
    }

    PrintableGrid scheduledGrid()
    {
        setHeaders(scheduledModel,
                   {u"Type"_qs, u"Schedule"_qs, u"Category"_qs, u"Item"_qs, u"Amount"_qs, u"Tax"_qs,
                    u"Group"_qs, u"Payment"_qs});
        const QImage label = GraphicsUtils::DrawStringInRoundedRect(
            u"SCHED"_qs, 0, QColor(70, 110, 190), Qt::white, u"DejaVu Sans"_qs, 8, true);
        for (const ScheduledRecord &item : doc.ArrAutoItems) {
            QList<QStandardItem *> row;
            for (int field = 1; field <= 8; ++field)
                row.append(new QStandardItem(item.field(field)));
            // The first cell carries an image and an offset for it besides its text, so that the
            // scheduled grid also takes decorated cells through printing.
            row[0]->setData(label, Qt::DecorationRole);
            row[0]->setData(QPoint(40, 0), PrintableGrid::ImageOffsetRole);
            scheduledModel.appendRow(row);
        }
        return gridOf(scheduledModel, doc.AutoItemsLayout);
    }

    int printToPdf(const PrintableGrid &grid, const QString &name, int *expectedPages)
    {
        return printGridToPdf(grid, QDir(outDir).filePath(name), expectedPages);
    }

    ReportLog reports;
    Document doc;
    QFont headerFont;
    PrintableGrid baseGrid;
    QStandardItemModel registerModel;
    QStandardItemModel summaryModel;
    QStandardItemModel scheduledModel;
    TempFolder folder;
    QString outDir;
};

TEST_F(PrintDocument, TheRegisterSummaryAndScheduledItemsPrintOnTheirPages)
{
    ASSERT_EQ(doc.ArrExpenses.size(), 42);
    int expected = 0;
    // Ten columns of 80 are two bands wide on A4; 42 rows make two pages a band.
    EXPECT_EQ(printToPdf(registerGrid(), u"register.pdf"_qs, &expected), 4);
    EXPECT_EQ(expected, 4);

    const PrintableGrid summary = summaryGrid();
    ASSERT_GT(summary.rows(), 10);
    // The call fills expected, and EXPECT_EQ takes it by reference, so the value compared is the
    // one just stored. Only agreement is asked for here; the next check sets the lower limit.
    EXPECT_EQ(printToPdf(summary, u"summary.pdf"_qs, &expected), expected);
    EXPECT_GE(expected, 2);

    EXPECT_EQ(printToPdf(scheduledGrid(), u"scheduled.pdf"_qs, &expected), 2);
    EXPECT_EQ(expected, 2);
    EXPECT_TRUE(reports.take().isEmpty());
}

TEST_F(PrintDocument, CancellingThePrintDialogPrintsNothingAndChangesNothing)
{
    DocumentWindow window;
    window.InitDocument();
    // The grid comes from the fixture's doc, while the window has a document of its own; the
    // checks below look at the window's.
    const PrintableGrid grid = registerGrid();
    DialogDriver cancel([](QDialog &dialog) { dialog.reject(); });
    window.Print(DocumentTab::Register, grid);
    EXPECT_EQ(cancel.answered(), 1);
    EXPECT_FALSE(window.unsaved());
    EXPECT_TRUE(window.MyDocRef()->pageSetupSettings.isEmpty());
    EXPECT_TRUE(reports.take().isEmpty());
}

// The Yearly Summary tab of the fixture document printed as File > Print
// prints it: the tab's own grid, its rows, widths and look.
class PrintSummaryTab : public HouseholdWindowFixture
{
};

TEST_F(PrintSummaryTab, TheTabPrintsItsOwnRowsOnItsPages)
{
    const DocumentControls &c = window->controls();
    c.TabPanel1->setCurrentIndex(2);
    c.YrSum_GroupPopupMenu->setCurrentIndex(0); // Car, whose March balance is red
    const PrintableGrid grid = c.YearlySumGrid->printable();
    // The printable grid points at the tab's live model, not at a copy of its rows.
    ASSERT_EQ(grid.model, c.YearlySumGrid->grid());
    ASSERT_EQ(grid.rows(), 11);
    TempFolder folder;
    const QString kept = qEnvironmentVariable("FUNDLARK_PRINT_DIR");
    const QString path =
        QDir(kept.isEmpty() ? folder.path() : kept).filePath(u"summary-tab.pdf"_qs);
    // The tab's own header, names and colours reach the page.
    EXPECT_EQ(grid.value(0, 4, Qt::DisplayRole).toString(), u"March"_qs);
    // Row 0 is the header and the rows count from 1, so row 11 is the last. Column 1 holds the
    // names and the months follow from column 2, which puts March in column 4.
    EXPECT_EQ(grid.value(11, 1, Qt::DisplayRole).toString(), u"Fuel"_qs);
    EXPECT_EQ(grid.value(10, 4, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0))
        << "Car's March balance is negative";
    int expected = 0;
    EXPECT_EQ(printGridToPdf(grid, path, &expected), expected);
    EXPECT_EQ(expected, 2) << "the name column and twelve months are two bands wide";
}

} // namespace

namespace {

// File > Print (Ctrl+P) to a file proposes a PDF named after the document,
// in its folder, and the dialog's browse button asks for PDF files there.
class PrintToFile : public HouseholdWindowFixture
{
};

TEST_F(PrintToFile, ProposesTheDocumentsNameAndFolderWithThePdfFilter)
{
    const QString folder = QFileInfo(window->MyDocRef()->file()).absolutePath();
    const QString other = QDir(folder).filePath(u"March.pdf"_qs);
    ScriptedPrompter prompter;
    // Queued before the dialog opens, so the answer is waiting when the browse button asks for a
    // file.
    prompter.answerSaveFile(other);
    QString proposed;
    QString afterBrowsing;
    QDialog *printDialog = nullptr;
    DialogDriver print([&](QDialog &dialog) {
        // Kept only to compare its address with the request's parent window; it is not
        // dereferenced after the dialog has closed.
        printDialog = &dialog;
        auto *file = dialog.findChild<QLineEdit *>(u"filename"_qs);
        auto *browse = dialog.findChild<QAbstractButton *>(u"fileBrowser"_qs);
        // A failed ASSERT leaves only this lambda, not the test; the checks after the key press
        // still run.
        ASSERT_TRUE(file && browse);
        proposed = file->text();
        browse->setFocus();
        QTest::keyClick(browse, Qt::Key_Space);
        afterBrowsing = file->text();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // A shortcut does not trigger a disabled action, so the menu items are brought up to date
    // before Ctrl+P is typed.
    run.menus().EnableMenuItems();
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);

    EXPECT_EQ(print.answered(), 1);
    EXPECT_EQ(proposed, QDir(folder).filePath(u"Household.pdf"_qs));
    ASSERT_EQ(prompter.fileRequests().size(), 1);
    const FileRequest &request = prompter.fileRequests().first();
    EXPECT_EQ(request.filters, QStringList {u"PDF Files (*.pdf)"_qs});
    EXPECT_EQ(request.folder, folder);
    EXPECT_EQ(request.suggestedName, u"Household.pdf"_qs);
    EXPECT_EQ(request.defaultExtension, u".pdf"_qs);
    EXPECT_EQ(request.parentWindow, printDialog);
    EXPECT_EQ(afterBrowsing, other);
    EXPECT_FALSE(QFileInfo::exists(other)) << "cancelled: nothing printed";
}

// A document never saved proposes its title, in the home folder.
TEST(PrintToFileUntitled, ProposesTheTitleInTheHomeFolder)
{
    QWidget window;
    // "[*]" is Qt's placeholder for the modified marker in a window title; it must not end up in
    // the file name.
    window.setWindowTitle(u"untitled 3[*]"_qs);
    EXPECT_EQ(PrinterOutput::proposedFile(&window), QDir::home().filePath(u"untitled 3.pdf"_qs));
    // With a file path set, the path decides instead of the title. Only the last suffix is
    // exchanged, so the dot inside "my.budget" survives.
    window.setWindowFilePath(QDir::temp().filePath(u"my.budget.fdl"_qs));
    EXPECT_EQ(PrinterOutput::proposedFile(&window), QDir::temp().filePath(u"my.budget.pdf"_qs));
}

} // namespace
