// A new document's grids at their default widths, in the window's own fonts:
// every header shows whole, the register's dates (the chosen form, the widest
// of the year) and seven-figure amounts fit their columns, the yearly
// summary's first column fits its labels, the graph tab's list shows the
// built-in reports' names; a cut cell shows its whole text as a tooltip.
// Widths a document stores stay as stored.
#include "../app/DesktopFixture.h"
#include "CellOption.h"
#include "LocaleScope.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/controls/GridModel.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/Document.h"
#include "core/document/GraphReports.h"
#include "core/document/Money.h"
#include "core/document/TotalLabels.h"
#include "core/register/RegisterRowWriter.h"
#include "ui/app/ProgramMenus.h"
#include "ui/controls/ColumnFit.h"
#include "ui/controls/StyleGridDelegate.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every header of the grid shows whole in its section.
void expectHeadersWhole(const StyleGridView &view, const char *where)
{
    const QHeaderView *header = view.horizontalHeader();
    for (int section = 0; section < header->count(); ++section) {
        EXPECT_LE(header->sectionSizeHint(section), header->sectionSize(section))
            << where << " column " << section + 1 << " \""
            << view.model()->headerData(section, Qt::Horizontal).toString().toStdString() << '"';
    }
}

class DefaultWidths : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        window = run.newDocument();
        ASSERT_NE(window, nullptr);
        window->resize(1600, 1000);
        window->show();
        QCoreApplication::processEvents();
    }
    const DocumentControls &c() const { return window->controls(); }
    void choose(const char *name)
    {
        run.menus().EnableMenuItems();
        QAction *item = run.menus().item(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
        QCoreApplication::processEvents();
    }

    LocaleScope locale {QLocale(QString::fromLatin1(GetParam()))};
    Desktop run;
    DocumentWindow *window = nullptr;
};

TEST_P(DefaultWidths, RegisterHeadersDatesAndAmountsFit)
{
    StyleGridView *view = c().FundbookGrid;
    GridModel *grid = view->grid();
    const CurrencyFormatter currency;
    const QString amounts[] = {currency.Format(Money::fromValue(99'999'999'900)),
                               currency.Format(Money::fromValue(-99'999'999'900))};
    for (int list = 0; list < 3; ++list) {
        SCOPED_TRACE(list);
        c().Fundbook_TypePopupMenu->setCurrentIndex(list);
        QCoreApplication::processEvents();
        if (list < 2 && grid->Cols() < (list == 0 ? 10 : 9))
            choose("ViewOptionalItems");
        expectHeadersWhole(*view, GetParam());

        // The widest date of the year in the date column's form and font.
        const QFont dateFont = grid->column(1).font.value_or(grid->defaultFont);
        const QFontMetrics dates(dateFont);
        const int year = QDate::currentDate().year();
        QString widest;
        for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
            const QString text = RegisterRowWriter::dateText(day, 0, QLocale());
            if (dates.horizontalAdvance(text) > dates.horizontalAdvance(widest))
                widest = text;
        }
        EXPECT_LT(dates.horizontalAdvance(widest), view->columnWidth(0)) << widest.toStdString();
        const QFontMetrics money(grid->defaultFont);
        for (int column = 1; column <= grid->Cols(); ++column) {
            if (grid->column(column).sortType != 2)
                continue;
            for (const QString &amount : amounts)
                EXPECT_LT(money.horizontalAdvance(amount), view->columnWidth(column - 1))
                    << amount.toStdString();
        }
    }
}

TEST_P(DefaultWidths, YearlySummaryHeadersAndLabelsFit)
{
    c().TabPanel1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    StyleGridView *view = c().YearlySumGrid;
    expectHeadersWhole(*view, GetParam());
    QAbstractItemModel *model = view->model();
    ASSERT_GT(model->rowCount(), 4);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex label = model->index(row, 0);
        EXPECT_TRUE(StyleGridDelegate::showsWhole(cellOption(*view, label), label))
            << label.data().toString().toStdString();
    }
}

TEST_P(DefaultWidths, TheGraphListShowsTheBuiltInReportNames)
{
    c().TabPanel1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QTreeWidget *tree = c().Graph_ReportList;
    tree->expandAll();
    QCoreApplication::processEvents();
    QStringList builtIn;
    for (const GraphReports &report : window->MyDocRef()->ArrGraphReports) {
        if (report.BuiltIn)
            builtIn << report.Name;
    }
    ASSERT_FALSE(builtIn.isEmpty());
    const QFontMetrics metrics(tree->font());
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    int checked = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        if (!builtIn.contains((*it)->text(0)))
            continue;
        ++checked;
        const QRect shown = tree->visualItemRect(*it);
        EXPECT_LE(shown.left() + metrics.horizontalAdvance((*it)->text(0)) + 2 * margin,
                  tree->viewport()->width())
            << (*it)->text(0).toStdString();
    }
    EXPECT_EQ(checked, builtIn.size());
}

INSTANTIATE_TEST_SUITE_P(Locales, DefaultWidths, ::testing::Values("en_US", "de_DE"));

// A file without stored widths opens with every list's widths fitted to the
// widest name by its advance in the grid's font, not by its letters: a short
// name of wide letters beats a long one of narrow letters, in each grid that
// shows the groups and in the yearly summary's group total lines.
TEST(FittedWidths, TheWidestNameByAdvanceWins)
{
    Desktop run;
    const QString wide = u"WWWWWWWWWW"_s;
    const QString narrow = QString(30, u'i');
    const QString file = run.files.filePath(u"names.fdl"_s);
    TestFiles::write(file,
                     "TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT\nFB_VERSION,1.10.0\n"
                     "GROUP,"
                         + narrow.toUtf8() + ",\nGROUP," + wide.toUtf8() + ",\nPAYMENT,Cash,\n");
    const QList<QObject *> before = run.app().openWindows();
    run.app().OpenDocument(file);
    DocumentWindow *window = nullptr;
    for (QObject *shown : run.app().openWindows()) {
        if (!before.contains(shown))
            window = qobject_cast<DocumentWindow *>(shown);
    }
    ASSERT_NE(window, nullptr);
    const Document &doc = *window->MyDocRef();
    const QFont font = window->controls().FundbookGrid->grid()->defaultFont;
    const QFontMetrics metrics(font);
    ASSERT_GT(narrow.size(), wide.size());
    ASSERT_GT(metrics.horizontalAdvance(wide), metrics.horizontalAdvance(narrow));
    const int group = metrics.horizontalAdvance(wide) + ColumnFit::kCellPadding;
    ASSERT_GT(group, 80);
    EXPECT_EQ(doc.ExpensesLayout.widths.at(1), group);
    EXPECT_EQ(doc.IncomeLayout.widths.at(1), group);
    EXPECT_EQ(doc.BankAccountLayout.widths.at(1), group);
    EXPECT_EQ(doc.AutoItemsLayout.widths.at(7), group);

    // A group's total lines are plain; the lines of the group Totals are bold.
    QFont bold = font;
    bold.setBold(true);
    int label = 0;
    for (const QString &name : {wide, narrow}) {
        for (const QString &total : TotalLabels::shownLabels())
            label = qMax(label, metrics.horizontalAdvance(name + u" - "_s + total));
    }
    for (const QString &total : TotalLabels::shownLabels())
        label = qMax(label, QFontMetrics(bold).horizontalAdvance(total));
    EXPECT_EQ(doc.YearlySummaryLayout.widths.at(0), label + ColumnFit::kCellPadding);
}

// A text cut at its column's edge shows whole as the cell's tooltip; a text
// that fits shows none.
TEST(CutCells, ShowTheirWholeTextAsATooltip)
{
    Desktop run;
    DocumentWindow *window = run.newDocument();
    window->resize(1600, 1000);
    window->show();
    window->controls().TabPanel1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    StyleGridView *view = window->controls().YearlySumGrid;
    QAbstractItemModel *model = view->model();
    ASSERT_GT(model->rowCount(), 0);
    const QModelIndex label = model->index(0, 0);
    const QString text = label.data().toString();
    const auto tipAt = [&](const QModelIndex &index) {
        QToolTip::hideText();
        const QPoint at = view->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(label), QString()) << "a text that fits";
    view->grid()->setColumnWidth(1, 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(tipAt(label), text) << "a cut text";
    QToolTip::hideText();
}

// A document's stored widths are shown as stored, however narrow.
TEST(StoredWidths, StayAsStored)
{
    Desktop run;
    const QString path = run.document(u"Household.fdl"_s);
    QByteArray bytes = TestFiles::readAll(path);
    ASSERT_TRUE(bytes.contains("YRSUMMARYCOL,"));
    const qsizetype start = bytes.indexOf("YRSUMMARYCOL,");
    const qsizetype end = bytes.indexOf('\n', start);
    bytes.replace(start, end - start, "YRSUMMARYCOL,61,62,63,64,65,66,67,68,69,70,71,72,73");
    TestFiles::write(path, bytes);
    run.app().OpenDocument(path);
    auto *window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
    ASSERT_NE(window, nullptr);
    for (int column = 1; column <= 13; ++column)
        EXPECT_EQ(window->controls().YearlySumGrid->columnWidth(column - 1), 60 + column);
}

// A file cut short before its saved view opens on the month of its last
// entry, showing it, and with a new document's widths, not today's empty
// month with every column 80 pixels wide.
TEST(LostView, ADamagedFileOpensOnItsLastEntryWithDefaultWidths)
{
    Desktop run;
    DocumentWindow *fresh = run.newDocument();
    ASSERT_NE(fresh, nullptr);
    const auto widthsOf = [](const StyleGridView *view) {
        QList<int> widths;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            widths.append(view->columnWidth(column));
        return widths;
    };
    const QList<int> registerWidths = widthsOf(fresh->controls().FundbookGrid);
    const QList<int> summaryWidths = widthsOf(fresh->controls().YearlySumGrid);
    const QList<int> scheduledWidths = widthsOf(fresh->controls().AutoItemsGrid);
    // The file's own widths are the original defaults: the fonts here must
    // need more somewhere, or the test shows nothing.
    ASSERT_NE(registerWidths, QList<int>(registerWidths.size(), 80));

    const QString path = run.document(u"Household.fdl"_s);
    QByteArray bytes = TestFiles::readAll(path);
    const qsizetype cut = bytes.indexOf("CURRENTREC,");
    ASSERT_GT(cut, 0);
    bytes.truncate(cut + 15);
    TestFiles::write(path, bytes);
    ScriptedPrompter prompter;
    prompter.answerAlert(Prompter::ActionButton); // told it was damaged
    run.app().OpenDocument(path);
    Desktop::settle();
    DocumentWindow *window = nullptr;
    for (QObject *open : run.app().openWindows()) {
        auto *shown = qobject_cast<DocumentWindow *>(open);
        if (shown && shown->windowTitle().contains(u"Household"_s))
            window = shown;
    }
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();

    // The last entries are the expenses of 14 March 2008.
    EXPECT_EQ(c.Fundbook_TypePopupMenu->currentIndex(), 0);
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), QLocale().monthName(3));
    EXPECT_TRUE(c.Fundbook_YearPopupMenu->currentText().contains(u"2008"_s))
        << c.Fundbook_YearPopupMenu->currentText().toStdString();
    EXPECT_EQ(c.FundbookGrid->model()->rowCount(), 2);
    EXPECT_EQ(widthsOf(c.FundbookGrid), registerWidths);
    EXPECT_EQ(widthsOf(c.AutoItemsGrid), scheduledWidths);
    // The summary's first column fits the labels this document holds.
    const QList<int> summary = widthsOf(c.YearlySumGrid);
    ASSERT_EQ(summary.size(), summaryWidths.size());
    EXPECT_GE(summary.front(), summaryWidths.front());
    EXPECT_EQ(summary.mid(1), summaryWidths.mid(1));
}

} // namespace
