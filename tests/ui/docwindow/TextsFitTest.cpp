// A budget that strains every column, opened at the default layout in the
// window at the sizes of common screens: every header and cell text of the
// register, the yearly summary and the scheduled items shows whole in its
// column, measured with the grid's own fonts, or is cut only in the column
// that takes the room left over once no room is left; the graph tab's list
// shows its reports' names. Pictures of each tab are kept to look at.
#include "../app/DesktopFixture.h"
#include "CellOption.h"
#include "LocaleScope.h"
#include "NamesDocument.h"
#include "TestFiles.h"

#include "core/controls/GridModel.h"
#include "core/document/EntryRecord.h"
#include "core/document/GraphReports.h"
#include "core/document/Money.h"
#include "core/document/ScheduledRecord.h"
#include "core/yearsummary/SummaryCommands.h"
#include "ui/app/ProgramMenus.h"
#include "ui/controls/StyleGridDelegate.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QSqlQuery>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// 99,999,999,999,999.99: the largest amount a record holds, in ten-thousandths.
constexpr qint64 kLargest = 999'999'999'999'999'900;

// The same four strings name the entries built below and the lists they are filed under, so an
// entry and its group, category or payment type match exactly.
const QString kGroup = u"Household running costs and family upkeep"_s;
const QString kExpense = u"Repairs maintenance and improvements of the house"_s;
const QString kIncome = u"Salary and wages after deductions"_s;
const QString kAccount = u"Long-term savings at the building society"_s;
const QString kPayment = u"Direct debit from the joint account"_s;

// Builds one register record whose text fields are all long; the tag decides the extras, a tax for
// expenses and a field count for bank movements. Amounts are in ten-thousandths.
EntryRecord entry(const char *tag, const QDate &date, const QString &category, qint64 amount)
{
    EntryRecord e;
    e.tag = QString::fromLatin1(tag);
    e.date = date;
    e.category = category;
    e.item = u"Replacement of the boiler, the radiators and every pipe between them, %1"_s.arg(
        date.toString(Qt::ISODate));
    e.amount = Money::fromValue(amount);
    e.group = kGroup;
    e.payment = kPayment;
    // One eleventh of the amount keeps the tax column strained too: for kLargest it comes to
    // 9,090,909,090,909.09, with no remainder.
    if (e.tag == u"EXP")
        e.tax = Money::fromValue(amount / 11);
    if (e.tag == u"BANK")
        e.fieldCount = 9;
    return e;
}

// The budget, saved without the widths and the graph tab's splitter a file
// keeps, so it opens at the default layout: in January the largest expense (and so the most
// negative balance), in February the largest bank movement, in March the largest income, over a
// year of thirteen-figure expenses that keep the balance negative.
QString strainingBudget(const QString &folder)
{
    NamesDocument doc;
    doc.addGroup(kGroup);
    doc.addCategory(kGroup, u"Expenses"_s, kExpense);
    doc.addCategory(kGroup, u"Income"_s, kIncome);
    doc.addCategory(kGroup, u"Accounts"_s, kAccount);
    QSqlQuery payment(doc.db->database());
    EXPECT_TRUE(payment.prepare(u"INSERT INTO Payment_List VALUES (?)"_s));
    payment.bindValue(0, kPayment);
    EXPECT_TRUE(payment.exec());
    // One entry for each list in each month, on a day that even February has. InTheRegister relies
    // on this when it asserts exactly one row per month.
    for (int month = 1; month <= 12; ++month) {
        const QDate day(2024, month, 28);
        // Dividing by the month varies the digits: February gets half of 1,234,567,890,123.45,
        // which is 617,283,945,061.725. Only January is replaced by the largest amount.
        doc.ArrExpenses.append(
            entry("EXP", day, kExpense, month == 1 ? kLargest : 12'345'678'901'234'500 / month));
        doc.ArrIncome.append(entry("INC", day, kIncome, month == 3 ? kLargest : 12'345'600));
        doc.ArrBank.append(entry("BANK", day, kAccount, month == 2 ? -kLargest : -5'000'000));
    }
    // The scheduled item is given as a line of the file format, split at semicolons, so none of
    // the texts put into it may contain one. Its amount is the same as kLargest, written out in
    // units.
    doc.ArrAutoItems.append(ScheduledRecord::fromFileLine(
        u"AUTO;Expenses;Every Monday, Wednesday and Friday of every week;%1;"
        "Cleaning of every window of the house and the conservatory;99999999999999.99;;%2;%3;0;"
        "true;false;true;false;true;false;false;;"_s.arg(kExpense, kGroup, kPayment)));
    // The years, their menu and the summary figures come after the appends, so that the entries
    // are already in place when they are made.
    doc.GenerateFinYear(1);
    doc.BuildFinYearMenu();
    SummaryCommands::recalculate(doc, false);
    // The position is copied, changed and set back whole, so that its other fields stay as they
    // were.
    CurrentPosition position = doc.CurrentRec;
    position.month = 1;
    position.year = 2024;
    doc.setCurrentPosition(position);
    const QString path = folder + u"/Straining.fdl"_s;
    EXPECT_TRUE(doc.SaveDocument(path));
    QByteArray kept;
    for (const QByteArray &line : TestFiles::readAll(path).split('\n')) {
        // Drops every line that holds "COL," or starts with GRAPH_SETTINGS. Lines starting with
        // GRIDCOLSORT are kept even where they hold "COL,", since they are excepted first.
        const bool layout = (line.contains("COL,") && !line.startsWith("GRIDCOLSORT"))
            || line.startsWith("GRAPH_SETTINGS");
        if (!layout)
            kept += line + '\n';
    }
    // Each piece got a line end back, including the last, which had none. "a\nb\n" splits into
    // "a", "b" and "", is rebuilt as "a\nb\n\n", and loses the surplus end here.
    TestFiles::write(path, kept.chopped(1));
    return path;
}

// Every header and cell of the grid whole, or cut in the column that fills
// the room left over when the columns take the whole width.
void expectTextsFit(const StyleGridView &view, const std::string &where)
{
    const QHeaderView *header = view.horizontalHeader();
    const GridModel *grid = view.grid();
    // The width of all columns together, needed below to tell whether the grid had any room left
    // to give.
    int total = 0;
    for (int section = 0; section < header->count(); ++section) {
        total += header->sectionSize(section);
        // Headers get no exemption: even the column that fills the room must show its header
        // whole.
        EXPECT_LE(header->sectionSizeHint(section), header->sectionSize(section))
            << where << " header " << section + 1;
    }
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (StyleGridDelegate::showsWhole(cellOption(view, index), index))
                continue;
            // Grid columns count from 1 and model columns from 0, so model column 3 is grid column
            // 4. Both conditions must hold: with columns totalling 980 pixels in a viewport of
            // 1000, 20 are unused and a cut text fails even in the filling column.
            const bool noRoomLeft =
                grid->column(column + 1).fillsRoom && total >= view.viewport()->width();
            EXPECT_TRUE(noRoomLeft) << where << " row " << row + 1 << " column " << column + 1
                                    << " cuts \"" << index.data().toString().toStdString()
                                    << "\" at " << view.columnWidth(column) << " pixels";
        }
    }
}

// One run's window size and locale. Locale and width alone go into the test and picture names, so
// two screens may not differ in height only.
struct Screen
{
    int width;
    int height;
    const char *locale;
};

// Opens the straining budget afresh for each test and screen. Tests change popups or tabs and let
// events run before measuring, because the layout may settle only then.
class TextsFit : public ::testing::TestWithParam<Screen>
{
protected:
    void SetUp() override
    {
        run.app().OpenDocument(strainingBudget(run.files.path()));
        window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        // A fatal failure here keeps the test body from running, so the tests can use the window
        // without checking it.
        ASSERT_NE(window, nullptr);
        window->resize(GetParam().width, GetParam().height);
        window->show();
        QCoreApplication::processEvents();
    }
    const DocumentControls &c() const { return window->controls(); }
    std::string where(const char *what) const
    {
        return std::string(GetParam().locale) + ' ' + std::to_string(GetParam().width) + ' ' + what;
    }
    void shoot(const char *what)
    {
        QCoreApplication::processEvents();
        // Gives for example texts-fit-de_DE-1024-summary.png; a plain %2 puts in the number
        // without the locale's digit grouping.
        const QString name = u"texts-fit-%1-%2-%3.png"_s.arg(QLatin1StringView(GetParam().locale))
                                 .arg(GetParam().width)
                                 .arg(QLatin1StringView(what));
        EXPECT_TRUE(window->grab().save(TestFiles::screenshotPath(pictures.path(), name)));
    }
    void choose(QComboBox *popup, const QString &text)
    {
        const int row = popup->findText(text);
        // findText returns -1 for a missing text, and setting that index would clear the popup's
        // choice instead of failing.
        ASSERT_GE(row, 0) << text.toStdString();
        popup->setCurrentIndex(row);
        QCoreApplication::processEvents();
    }

    // Declared before the desktop, so the locale is in force while the desktop is built and until
    // it has been destroyed.
    LocaleScope locale {QLocale(QString::fromLatin1(GetParam().locale))};
    Desktop run;
    TempFolder pictures;
    DocumentWindow *window = nullptr;
};

TEST_P(TextsFit, InTheRegister)
{
    // In the order of the type popup's rows, because the loop index chooses the list.
    const char *const lists[] = {"expenses", "income", "bank"};
    for (int list = 0; list < 3; ++list) {
        c().Fundbook_TypePopupMenu->setCurrentIndex(list);
        QCoreApplication::processEvents();
        const int columns = c().FundbookGrid->grid()->Cols();
        // Expenses have ten columns and income nine when complete. The command is given only when
        // some are missing, so a list already complete is left alone; the bank list is not
        // checked.
        if (list < 2 && columns < (list == 0 ? 10 : 9)) {
            run.menus().EnableMenuItems();
            run.menus().item(u"ViewOptionalItems"_s)->trigger();
            QCoreApplication::processEvents();
        }
        // The first three months hold the largest expense, bank movement and income in turn.
        for (int month = 1; month <= 3; ++month) {
            // One financial year: the popup holds its twelve months only.
            ASSERT_EQ(c().Fundbook_MonthPopupMenu->count(), 12);
            c().Fundbook_MonthPopupMenu->setCurrentIndex(month - 1);
            QCoreApplication::processEvents();
            ASSERT_EQ(c().FundbookGrid->model()->rowCount(), 1) << lists[list] << month;
            expectTextsFit(*c().FundbookGrid, where(lists[list]) + ' ' + std::to_string(month));
        }
        shoot(lists[list]);
    }
}

TEST_P(TextsFit, InTheYearlySummary)
{
    c().TabPanel1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    for (int shown = 0; shown < c().ShowOnYrSumMenu->count(); ++shown) {
        c().ShowOnYrSumMenu->setCurrentIndex(shown);
        QCoreApplication::processEvents();
        for (int group = 0; group < c().YrSum_GroupPopupMenu->count(); ++group) {
            c().YrSum_GroupPopupMenu->setCurrentIndex(group);
            QCoreApplication::processEvents();
            // Keeps the check from passing on a grid with next to nothing in it.
            ASSERT_GT(c().YearlySumGrid->model()->rowCount(), 4);
            expectTextsFit(*c().YearlySumGrid,
                           where("summary") + ' '
                               + c().YrSum_GroupPopupMenu->currentText().toStdString());
        }
    }
    // The loop ends on the popup's last group, so the long-named one is chosen again for the
    // picture.
    choose(c().YrSum_GroupPopupMenu, kGroup);
    shoot("summary");
}

TEST_P(TextsFit, InTheScheduledItemsAndTheGraphReports)
{
    c().TabPanel1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(c().AutoItemsGrid->model()->rowCount(), 1);
    expectTextsFit(*c().AutoItemsGrid, where("scheduled"));
    shoot("scheduled");

    c().TabPanel1->setCurrentIndex(1);
    QTreeWidget *tree = c().Graph_ReportList;
    // Items under a collapsed parent have no rectangle in the view, so they could not be measured.
    tree->expandAll();
    QCoreApplication::processEvents();
    const QFontMetrics metrics(tree->font());
    // The space the style leaves beside an item's text, counted on both sides below: a metric of 2
    // gives a margin of 3 and adds 6 pixels to the text.
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    int reports = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        ++reports;
        const QRect shown = tree->visualItemRect(*it);
        // The rectangle's left edge includes the indentation, so deeper names have less room.
        EXPECT_LE(shown.left() + metrics.horizontalAdvance((*it)->text(0)) + 2 * margin,
                  tree->viewport()->width())
            << where("graph") << ' ' << (*it)->text(0).toStdString();
    }
    // The iterator visits parent items too, so they count here; an empty or short tree would
    // otherwise pass unnoticed.
    EXPECT_GT(reports, 12);
    shoot("graph");
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsFit,
                         ::testing::Values(Screen {1024, 768, "en_US"}, Screen {1024, 768, "de_DE"},
                                           Screen {1440, 900, "en_US"}, Screen {1440, 900, "de_DE"},
                                           Screen {1920, 1080, "en_US"},
                                           Screen {1920, 1080, "de_DE"}),
                         [](const ::testing::TestParamInfo<Screen> &shown) {
                             // Gives names such as en_US_1024. Test names must be unique and may
                             // hold only letters, digits and underscores.
                             return std::string(shown.param.locale) + '_'
                                 + std::to_string(shown.param.width);
                         });

} // namespace
