// The Preferences window on screen: its texts, the controls that take only
// values in range, the controls that follow their check boxes; and the
// Preferences command from the menu: OK stores, writes and reaches an open
// document's window, Cancel and Revert change nothing.
#include "../app/DesktopFixture.h"
#include "../docwindow/DialogDriver.h"
#include "PopupChoice.h"
#include "TestFiles.h"

#include "core/app/App.h"
#include "core/controls/GridModel.h"
#include "core/document/Document.h"
#include "core/document/GraphReports.h"
#include "core/graphs/reports/GraphTabController.h"
#include "core/prefs/PrefsDialogState.h"
#include "core/prefs/PrefsSettings.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"
#include "ui/docwindow/DocumentWindow.h"
#include "ui/graphs/drawing/ChartWidget.h"
#include "ui/platform/DialogPrompter.h"
#include "ui/prefs/PrefsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Finds a control by its object name. ASSERT_ macros only work in functions that return nothing,
// so a missing control is recorded as a failure and handed back as null.
template<typename T> T *child(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1StringView(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Controls of one array share an object name and differ in their controlIndex property:
// member<QPushButton>(dialog, "PushButton1", 9) goes through the buttons named PushButton1 and
// returns the one with index 9. No match is a recorded failure and a null result.
template<typename T> T *member(const QWidget &dialog, const char *array, int index)
{
    const QList<T *> all = dialog.findChildren<T *>(QLatin1StringView(array));
    for (T *one : all) {
        if (one->property("controlIndex").toInt() == index)
            return one;
    }
    ADD_FAILURE() << array << "(" << index << ")";
    return nullptr;
}

QStringList systemFonts()
{
    QStringList names;
    for (const QString &family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            names << family;
    }
    return names;
}

// Types key by key as a user would, so that the field can refuse single keys; setText would go
// past a validator. The field is emptied first, so the text passes through each of its beginnings:
// 12.5 is 1, 12 and 12. on the way.
void replaceText(QLineEdit *field, const QString &typed)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
}

TEST(PrefsDialogWindow, TheFinancialYearMonthsAreTwelveJanuaryFirstShowingTheStoredOne)
{
    TempFolder folder;
    PrefsSettings prefs(folder.path());
    for (const auto &[stored, shown] :
         {std::pair {1, u"January"_s}, std::pair {7, u"July"_s}, std::pair {12, u"December"_s}}) {
        // Months are stored from 1 while the popup's rows count from 0, so a stored 7 has to show
        // row 6, July. It is set before the state is made, which takes its starting values from
        // prefs.
        prefs.FinYearStarts = stored;
        PrefsDialogState state(prefs, systemFonts(), QString(), 12);
        PrefsDialog dialog(state);
        dialog.show();
        auto *months = child<QComboBox>(dialog, "MonthPopup");
        ASSERT_EQ(months->count(), 12);
        EXPECT_EQ(months->itemText(0), u"January"_s);
        EXPECT_EQ(months->itemText(11), u"December"_s);
        EXPECT_EQ(months->currentText(), shown);
        choose(months, u"January"_s);
        EXPECT_EQ(state.values().FinYearStarts, 1);
        choose(months, u"February"_s);
        EXPECT_EQ(state.values().FinYearStarts, 2);
    }
}

TEST(PrefsDialogWindow, ShowsItsTextsAndTakesOnlyValuesInRange)
{
    TempFolder folder;
    PrefsSettings prefs(folder.path());
    PrefsDialogState state(prefs, systemFonts(), QString(), 12);
    PrefsDialog dialog(state);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), u"Fundlark Preferences"_s);
    auto *tabs = child<QTabWidget>(dialog, "TabPanel1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), u"General"_s);
    EXPECT_EQ(tabs->tabText(1), u"Grid"_s);
    EXPECT_EQ(tabs->tabText(2), u"Yearly Summary"_s);
    EXPECT_EQ(member<QLabel>(dialog, "StaticText1", 3)->text(), u"Font:"_s);
    EXPECT_EQ(member<QLabel>(dialog, "StaticText1", 4)->text(), u"Font Size:"_s);

    auto *tax = child<QLineEdit>(dialog, "DefaultTaxRate");
    // The field shows per cent and the state holds a fraction: 12.5 typed is 0.125 stored.
    EXPECT_EQ(tax->text(), u"10"_s);
    replaceText(tax, u"12.5"_s);
    EXPECT_EQ(tax->text(), u"12.5"_s);
    EXPECT_DOUBLE_EQ(state.values().DefaultTaxRate, 0.125);
    QTest::keyClicks(tax, u"a-, %"_s);
    EXPECT_EQ(tax->text(), u"12.5"_s) << "keys that make no rate are refused";
    // 1 and 15 are taken, then the 0 is refused because 150 would pass 100, which leaves 15 and
    // the fraction 0.15.
    replaceText(tax, u"150"_s);
    EXPECT_EQ(tax->text(), u"15"_s) << "no rate above 100 %";
    EXPECT_DOUBLE_EQ(state.values().DefaultTaxRate, 0.15);

    tabs->setCurrentIndex(1);
    auto *size = child<QComboBox>(dialog, "FontSizeComboBox");
    replaceText(size->lineEdit(), u"200"_s);
    EXPECT_EQ(size->currentText(), u"20"_s) << "no size above the largest";
    EXPECT_EQ(state.values().DefaultStyleGridFontSize, 20);
    // x is refused and 3 stays in the field, since it may be the start of a longer size, but the
    // state keeps 20; the moment when the field was empty did not change it either.
    replaceText(size->lineEdit(), u"x3"_s);
    EXPECT_EQ(size->currentText(), u"3"_s);
    EXPECT_EQ(state.values().DefaultStyleGridFontSize, 20) << "3 is only on the way to a size";

    auto *fillIn = child<QCheckBox>(dialog, "AutoItemFillIn_CheckBox");
    auto *confirm = child<QCheckBox>(dialog, "AutoItemConfirm_CheckBox");
    auto *colorRows = child<QCheckBox>(dialog, "ColorRows_CheckBox");
    auto *rowWell = child<CustomButton>(dialog, "Row_ColorWell");
    auto *startup = child<QCheckBox>(dialog, "LoadFileOnStartup_CheckBox");
    // This local hides the choose() helper for the rest of the test.
    QPushButton *choose = member<QPushButton>(dialog, "PushButton1", 6);
    auto *frame = child<QGroupBox>(dialog, "GroupBox1");
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_TRUE(rowWell->isEnabled());
    EXPECT_FALSE(choose->isEnabled());
    EXPECT_FALSE(frame->isEnabled());
    // The boxes are set in code, not clicked, so the controls that depend on them have to follow
    // the change of state itself.
    fillIn->setChecked(false);
    colorRows->setChecked(false);
    startup->setChecked(true);
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_FALSE(rowWell->isEnabled());
    EXPECT_TRUE(choose->isEnabled());
    EXPECT_TRUE(frame->isEnabled());

    dialog.grab().save(TestFiles::screenshotPath(folder.path(), u"preferences.png"_s));
}

// Runs the Preferences command in a running desktop, with a real DialogPrompter in place of the
// one installed before. Members are built in the order declared and destroyed in reverse: run
// comes first and goes last, and m_prompter has to stand before m_previous, whose initializer
// installs it.
class PrefsCommandTest : public ::testing::Test
{
protected:
    PrefsCommandTest() : m_previous(Prompter::install(&m_prompter)) { }
    ~PrefsCommandTest() override { Prompter::install(m_previous); }

    DocumentWindow *openFixture()
    {
        run.app().OpenDocument(run.document(u"Household.fdl"_s));
        auto *window = qobject_cast<DocumentWindow *>(run.app().openWindows().value(0));
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Edit > Preferences..., answered by act once the dialog shows.
    int preferences(const std::function<void(QDialog &)> &act)
    {
        // The driver has to exist before the trigger, which returns only when the dialog has
        // closed. The result is the number of dialogs answered, so a command that opened nothing
        // does not pass for one that was answered once.
        DialogDriver driver(act);
        run.menus().item(u"EditPrefsMenu"_s)->trigger();
        return driver.answered();
    }
    PrefsSettings &prefs() { return *run.app().Prefs; }
    QByteArray prefsFile() const
    {
        return TestFiles::readAll(run.preferences.filePath(u"Fundlark Preferences v2"_s));
    }

    Desktop run;

private:
    DialogPrompter m_prompter;
    Prompter *m_previous;
};

// What a document window shows that the preferences decide.
struct WindowLook
{
    QString year;
    QStringList months;
    QString firstDate;
    QFont font;
    bool lines;
    QColor evenRows;
    // The default comparison takes in each member, so a field added here is compared as soon as
    // lookOf fills it.
    bool operator==(const WindowLook &) const = default;
};

WindowLook lookOf(const DocumentWindow &window)
{
    const DocumentControls &c = window.controls();
    QStringList months;
    for (int i = 0; i < c.Fundbook_MonthPopupMenu->count(); ++i)
        months << c.Fundbook_MonthPopupMenu->itemText(i);
    // The members are filled by position, so this list has to keep the order in which WindowLook
    // declares them.
    return {c.Fundbook_YearPopupMenu->currentText(),
            months,
            c.FundbookGrid->grid()->CellText(1, 1),
            c.AutoItemsGrid->grid()->defaultFont,
            c.FundbookGrid->showGrid(),
            c.FundbookGrid->palette().color(QPalette::AlternateBase)};
}

TEST_F(PrefsCommandTest, OkStoresOneValueOfEachKindAndTheOpenWindowFollows)
{
    prefs().DateAllEntries = true;
    ASSERT_TRUE(prefs().Write());
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();
    ASSERT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2008"_s);
    ASSERT_FALSE(c.FundbookGrid->showGrid()) << "even rows coloured at first";

    const QStringList fonts = systemFonts();
    ASSERT_FALSE(fonts.isEmpty());
    QString otherFont;
    const int answered = preferences([&](QDialog &dialog) {
        ASSERT_NE(qobject_cast<PrefsDialog *>(&dialog), nullptr);
        child<QCheckBox>(dialog, "ColorRows_CheckBox")->setChecked(false); // a Boolean
        replaceText(child<QLineEdit>(dialog, "DefaultTaxRate"), u"7.5"_s); // a number
        child<QComboBox>(dialog, "MonthPopup")->setCurrentIndex(3); // a list choice: April
        child<QComboBox>(dialog, "DateTypePopup")->setCurrentIndex(2);
        replaceText(child<QComboBox>(dialog, "FontSizeComboBox")->lineEdit(), u"18"_s);
        auto *font = child<QComboBox>(dialog, "Font_PopupMenu"); // a font
        // Moves to a font other than the one shown: row 0 goes to row 1 and a later row goes to
        // row 0. Where the system has just one font the row stays, and otherFont names that one.
        font->setCurrentIndex(font->currentIndex() == 0 && font->count() > 1 ? 1 : 0);
        otherFont = font->currentText();
        // The colour dialog opens from inside the Preferences dialog, so it needs a driver of its
        // own, made before the click: the click does not return until the picker has closed.
        DialogDriver picker([](QDialog &shown) { // a colour
            auto *colours = qobject_cast<QColorDialog *>(&shown);
            ASSERT_NE(colours, nullptr);
            EXPECT_EQ(colours->windowTitle(), u"Select a Color"_s);
            colours->setCurrentColor(QColor(10, 20, 30));
            colours->accept();
        });
        QTest::mouseClick(child<CustomButton>(dialog, "Date_ColorWell"), Qt::LeftButton);
        EXPECT_EQ(picker.answered(), 1);
        // Button 9 is OK, 8 is Cancel and 7 is Revert in this array of buttons.
        QTest::mouseClick(member<QPushButton>(dialog, "PushButton1", 9), Qt::LeftButton);
    });
    ASSERT_EQ(answered, 1);

    // Applied to the running program's settings and then to a second PrefsSettings read from the
    // same folder, which only sees what OK wrote to disk.
    const auto expectStored = [&](const PrefsSettings &p) {
        EXPECT_FALSE(p.ColorRows);
        EXPECT_DOUBLE_EQ(p.DefaultTaxRate, 0.075);
        EXPECT_EQ(p.FinYearStarts, 4);
        EXPECT_EQ(p.DateType, 2);
        EXPECT_EQ(p.DefaultStyleGridFontSize, 18);
        EXPECT_EQ(p.DefaultStyleGridFont, otherFont);
        EXPECT_EQ(p.DateColor, QColor(10, 20, 30));
    };
    expectStored(prefs());
    EXPECT_FALSE(run.app().PrefsUpdated) << "cleared once the windows took the values";
    EXPECT_EQ(run.app().error_AppSetupInfo, u"Fin Year Starts: April, Tax Rate: 7.5%"_s);
    {
        PrefsSettings restarted(run.preferences.path());
        expectStored(restarted);
    }

    // The window: financial years from April, the short date form, the grid
    // font, lines between rows; the yearly summary recalculated for the new
    // months, which the document's file has yet to take.
    EXPECT_EQ(c.Fundbook_YearPopupMenu->currentText(), u"2007 - 2008"_s);
    // March 2008 now ends the year that began in April 2007, hence the label 2007 - 2008 above and
    // April in row 0.
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->currentText(), u"March"_s);
    EXPECT_EQ(c.Fundbook_MonthPopupMenu->itemText(0), u"April"_s);
    EXPECT_EQ(c.FundbookGrid->grid()->CellText(1, 1), u"3/3/08"_s);
    EXPECT_EQ(c.FundbookGrid->grid()->Rows(), 2);
    EXPECT_EQ(c.AutoItemsGrid->grid()->defaultFont.family(), otherFont);
    EXPECT_EQ(c.AutoItemsGrid->grid()->defaultFont.pointSize(), 18);
    EXPECT_TRUE(c.FundbookGrid->showGrid());
    EXPECT_TRUE(window->MyDocRef()->unsaved());
}

TEST_F(PrefsCommandTest, OkWithTheSameStartMonthLeavesTheDocumentSaved)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->MyDocRef()->unsaved());
    const int answered = preferences([](QDialog &dialog) {
        // Only the date form changes: the window has to show its dates anew, while the document's
        // figures stay as they were and it has nothing to save. Row 1 is the long form, where the
        // test above took row 2, the short one.
        child<QComboBox>(dialog, "DateTypePopup")->setCurrentIndex(1);
        QTest::mouseClick(member<QPushButton>(dialog, "PushButton1", 9), Qt::LeftButton);
    });
    ASSERT_EQ(answered, 1);
    EXPECT_EQ(prefs().DateType, 1);
    EXPECT_EQ(window->controls().FundbookGrid->grid()->CellText(1, 1), u"Monday, March 3, 2008"_s);
    EXPECT_FALSE(window->MyDocRef()->unsaved());
    EXPECT_FALSE(run.app().PrefsUpdated);
}

TEST_F(PrefsCommandTest, CancelRevertAndTheCloseBoxChangeNeitherFileNorWindow)
{
    // Written first, so that there is a file whose bytes can be compared after each ending.
    ASSERT_TRUE(prefs().Write());
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const QByteArray file = prefsFile();
    const WindowLook before = lookOf(*window);
    const int startMonth = prefs().FinYearStarts;
    const QColor rowColour = prefs().RowColor;

    // Each of these edits would show in WindowLook if it got through: the start month in the year
    // and month popups, the date form in the first date, the coloured rows in the grid lines and
    // the palette.
    const auto editAll = [](QDialog &dialog) {
        child<QComboBox>(dialog, "MonthPopup")->setCurrentIndex(5);
        child<QComboBox>(dialog, "DateTypePopup")->setCurrentIndex(1);
        child<QCheckBox>(dialog, "ColorRows_CheckBox")->setChecked(false);
    };
    const std::function<void(QDialog &)> endings[] = {
        [&](QDialog &dialog) {
            editAll(dialog);
            QTest::mouseClick(member<QPushButton>(dialog, "PushButton1", 8), Qt::LeftButton);
        },
        [&](QDialog &dialog) {
            editAll(dialog);
            QTest::mouseClick(member<QPushButton>(dialog, "PushButton1", 7), Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << "Revert keeps the dialog open";
            // editAll chose row 5, so row 6, July, shows that Revert moved the popup.
            EXPECT_EQ(child<QComboBox>(dialog, "MonthPopup")->currentIndex(), 6);
            QTest::mouseClick(member<QPushButton>(dialog, "PushButton1", 8), Qt::LeftButton);
        },
        [&](QDialog &dialog) {
            editAll(dialog);
            dialog.close();
        },
        [&](QDialog &dialog) {
            editAll(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        },
    };
    for (const auto &ending : endings) {
        // The endings all run on one window and are held against the same earlier look, so what
        // one of them let through would also fail the ones after it.
        ASSERT_EQ(preferences(ending), 1);
        EXPECT_EQ(prefs().FinYearStarts, startMonth);
        EXPECT_EQ(prefs().RowColor, rowColour);
        EXPECT_FALSE(run.app().PrefsUpdated);
        EXPECT_EQ(prefsFile(), file);
        EXPECT_EQ(lookOf(*window), before);
    }
}

// The graph tab's month popup takes the new order of the financial year's
// months at once, and the chart keeps showing the month its popup names.
TEST_F(PrefsCommandTest, TheGraphMonthPopupFollowsANewStartOfTheFinancialYear)
{
    DocumentWindow *window = openFixture();
    ASSERT_NE(window, nullptr);
    const DocumentControls &c = window->controls();
    Document &doc = *window->MyDocRef();
    GraphReports fuel = GraphReports::withLookOf(doc.DefaultGraphReport);
    fuel.Name = u"Car by month"_s;
    fuel.ArrGraph = {
        GraphSettings(u"-1"_s, std::nullopt, u"-1"_s, u"-1"_s, u"-1"_s, u"-1"_s, u"-2"_s)};
    // The report goes straight into the document's list, so the list on screen has to be refreshed
    // before it can be found there.
    doc.ArrGraphReports.append(fuel);
    window->graphReports()->Graph_RefreshReportList(QString());
    c.TabPanel1->setCurrentIndex(1);
    QTreeWidgetItem *report = nullptr;
    for (QTreeWidgetItemIterator it(c.Graph_ReportList); *it != nullptr; ++it) {
        if ((*it)->text(0) == u"Car by month"_s)
            report = *it;
    }
    ASSERT_NE(report, nullptr);
    c.Graph_ReportList->setCurrentItem(report);
    // Lets events queued by the selection be handled before the popups are used.
    QCoreApplication::processEvents();
    choose(c.Graph_GroupPopupMenu, u"Car"_s);
    choose(c.Graph_CatPayPopupMenu, u"Fuel"_s);
    // Adds up the values of all series, so the checks do not depend on how many series or points
    // the chart has; an empty chart gives 0.
    const auto chartTotal = [&] {
        double total = 0;
        for (const auto &series : c.Graph_Canvas->chart().model().DataSeriesList)
            for (const double value : *series->Data)
                total += value;
        return total;
    };
    // The chart of a month shows what the popups name: Car's Fuel was bought in March only.
    for (const auto &[month, total] :
         {std::pair {u"February"_s, 0.0}, std::pair {u"March"_s, 60.0}}) {
        choose(c.Graph_MonthPopupMenu, month);
        EXPECT_DOUBLE_EQ(chartTotal(), total) << qPrintable(month);
    }
    const auto title = [&] {
        return c.Graph_Canvas->chart().model().Title_Main.Text;
    };
    ASSERT_TRUE(title().endsWith(u"March 2008"_s)) << qPrintable(title());

    const int answered = preferences([](QDialog &dialog) {
        child<QComboBox>(dialog, "MonthPopup")->setCurrentIndex(6); // July
        QTest::mouseClick(member<QPushButton>(dialog, "PushButton1", 9), Qt::LeftButton);
    });
    ASSERT_EQ(answered, 1);
    const QStringList months = popupRows(c.Graph_MonthPopupMenu);
    EXPECT_EQ(months.mid(0, 2), (QStringList {u"July"_s, u"August"_s}));
    EXPECT_EQ(months.mid(10), (QStringList {u"May"_s, u"June"_s}));
    // The month has to be kept by name, not by row: counted from January March is row 2, counted
    // from July it is row 8, and row 2 is now September.
    ASSERT_EQ(c.Graph_MonthPopupMenu->currentText(), u"March"_s);
    EXPECT_DOUBLE_EQ(chartTotal(), 60.0);
    // January to June fall in the label's second year.
    EXPECT_EQ(c.Graph_YearPopupMenu->currentText(), u"2007 - 2008"_s);
    EXPECT_TRUE(title().endsWith(u"March 2008"_s)) << qPrintable(title());
    // Chosen afresh, each month shows its own figures.
    for (const auto &[month, total] :
         {std::pair {u"September"_s, 0.0}, std::pair {u"March"_s, 60.0}}) {
        // September stands in the row March has in a year from January, so figures still looked up
        // by that row would give 60 here instead of 0.
        choose(c.Graph_MonthPopupMenu, month);
        EXPECT_DOUBLE_EQ(chartTotal(), total) << qPrintable(month);
    }
}

} // namespace
