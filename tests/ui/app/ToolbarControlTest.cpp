/*
 * Drives a ToolbarControl against a real main window and checks that the controller, the Qt
 * toolbar and the View menu items agree. The fixture builds the window but leaves its controller
 * unbound; tests bind one with bind(), Setup() or the constructor. Mode, size and visibility go in
 * through setters or a status string such as "Visible,1,1" and are read back through the getters,
 * the toolbar's style and icon size, or the menu checks after UpdateMenus(). A failing operation
 * leaves its name in the shared reports list, so an empty list means that nothing was reported.
 */
#include "ui/app/ToolbarControl.h"

#include "core/app/ToolbarStatus.h"
#include "core/base/Pictures.h"
#include "core/texts/Locales.h"
#include "ui/app/WindowToolbar.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A document-like window: a main window with the toolbar of five items, the
// View menu's toolbar items, and a controller bound the way a document binds it.
class ToolbarWindow : public testing::Test
{
protected:
    // Builds all that bind() passes on but does not call it, so a test can begin with an unbound
    // controller or leave out an item.
    void SetUp() override
    {
        window.resize(640, 300);
        window.setWindowTitle(QStringLiteral("untitled"));
        toolbar = new WindowToolbar(&window);
        toolbar->setObjectName(QStringLiteral("Toolbar11"));
        auto *print = new QAction(Locales::RemoveEllipsis(Locales::kMenuFilePrintText()), toolbar);
        print->setObjectName(QStringLiteral("ToolItem_Print"));
        print->setIcon(QIcon(QPixmap::fromImage(Pictures::PrinterIcon())));
        // Goes behind the four actions the toolbar makes itself, so Print sits at index 4, where
        // the last test looks for it.
        toolbar->addAction(print);
        window.addToolBar(toolbar);
        auto *content = new QLabel(QStringLiteral("Fundbook"), &window);
        content->setAlignment(Qt::AlignCenter);
        window.setCentralWidget(content);

        QMenu *view = window.menuBar()->addMenu(QStringLiteral("View"));
        hide = view->addAction(QStringLiteral("Hide Toolbar"));
        QMenu *mode = view->addMenu(QStringLiteral("Toolbar Mode"));
        iconText = mode->addAction(QStringLiteral("Icon & Text"));
        iconOnly = mode->addAction(QStringLiteral("Icon Only"));
        textOnly = mode->addAction(QStringLiteral("Text only"));
        small = mode->addAction(QStringLiteral("Use Small Size"));

        // Keeps the operation names in the order they were reported. Tests with further
        // controllers assign this handler to them too, so their reports land in the same list.
        fun.ExceptionHandler = [this](const QString &operation, const std::exception &,
                                      const QString &extra) {
            reports.append(operation);
            EXPECT_TRUE(extra.isEmpty());
        };
    }

    // The null first argument stands where a tool item may be given; here the toolbar has to be
    // found through the window.
    void bind() { fun.Setup(0, &window, hide, iconText, iconOnly, textOnly, small); }

    // Modes 1, 2 and 3 come first, then the small size: {false, true, false, true} reads as icon
    // only at small size.
    QList<bool> checks() const
    {
        return {iconText->isChecked(), iconOnly->isChecked(), textOnly->isChecked(),
                small->isChecked()};
    }

    // Owns the toolbar and the menu actions through Qt's parent tree, so the pointers below are
    // never deleted here. Being declared before fun, it is destroyed after it.
    QMainWindow window;
    WindowToolbar *toolbar = nullptr;
    QAction *hide = nullptr;
    QAction *iconText = nullptr;
    QAction *iconOnly = nullptr;
    QAction *textOnly = nullptr;
    QAction *small = nullptr;
    ToolbarControl fun;
    QStringList reports;
};

} // namespace

TEST_F(ToolbarWindow, UnboundControllerGivesNeutralResults)
{
    EXPECT_EQ(fun.GetToolbarStatus(), QString());
    EXPECT_EQ(fun.GetToolbarDisplayMode(), 0);
    EXPECT_EQ(fun.GetToolbarDisplaySize(), 0);
    EXPECT_FALSE(fun.ToolbarVisible());
    fun.UpdateMenus(); // no View items bound: nothing to do
    // Checked before the height is asked for, since that is the one call in this test that does
    // report.
    EXPECT_TRUE(reports.isEmpty());
    // The empty status has too few fields for the height table.
    EXPECT_EQ(fun.GetToolbarHeight(), 0);
    EXPECT_EQ(reports, QStringList {QStringLiteral("GetToolbarHeight method")});
}

TEST_F(ToolbarWindow, StatusFollowsTheToolbarModeSizeAndVisibility)
{
    bind();
    fun.SetToolbarDisplayMode(1);
    fun.SetToolbarDisplaySize(1);
    // Not shown yet, the window counts as visible: documents are placed before they show.
    EXPECT_EQ(fun.GetToolbarStatus(), QStringLiteral("Visible,1,1"));
    window.show();
    EXPECT_EQ(fun.GetToolbarStatus(), QStringLiteral("Visible,1,1"));
    // The height follows the mode and size: 1,1 gives 56 and 3,2 gives 20. Once hidden it is 0,
    // though the status still carries 3,2.
    EXPECT_EQ(fun.GetToolbarHeight(), 56);
    fun.SetToolbarDisplayMode(3);
    fun.SetToolbarDisplaySize(2);
    EXPECT_EQ(fun.GetToolbarStatus(), QStringLiteral("Visible,3,2"));
    EXPECT_EQ(fun.GetToolbarHeight(), 20);
    fun.ShowHideToolbar(false, true);
    EXPECT_EQ(fun.GetToolbarStatus(), QStringLiteral("Hidden,3,2"));
    EXPECT_EQ(fun.GetToolbarHeight(), 0);
    // Qt calls a closed window and one not yet shown equally invisible, but the controller tells
    // them apart: before the first show the status was "Visible,1,1", now it is empty.
    window.close();
    EXPECT_EQ(fun.GetToolbarStatus(), QString());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ToolbarWindow, ModesAndSizesReachTheQtToolbar)
{
    bind();
    const struct
    {
        int mode;
        Qt::ToolButtonStyle style;
    } modes[] = {{1, Qt::ToolButtonTextUnderIcon},
                 {2, Qt::ToolButtonIconOnly},
                 {3, Qt::ToolButtonTextOnly},
                 {0, Qt::ToolButtonFollowStyle}};
    for (const auto &m : modes) {
        fun.SetToolbarDisplayMode(m.mode);
        EXPECT_EQ(toolbar->toolButtonStyle(), m.style) << m.mode;
        EXPECT_EQ(fun.GetToolbarDisplayMode(), m.mode);
    }
    // The loop ended on the default mode 0, so 2 is set first: the refused 9 must leave the 2
    // standing and not fall back to 0.
    fun.SetToolbarDisplayMode(2);
    fun.SetToolbarDisplayMode(9); // refused by the toolbar
    EXPECT_EQ(fun.GetToolbarDisplayMode(), 2);

    fun.SetToolbarDisplaySize(2);
    EXPECT_EQ(toolbar->iconSize(), QSize(24, 24));
    fun.SetToolbarDisplaySize(1);
    EXPECT_EQ(toolbar->iconSize(), QSize(32, 32));
    // An unknown size is refused like an unknown mode and leaves the 1 set before it. The 0 that
    // follows is a valid value and undoes the fixed icon size.
    fun.SetToolbarDisplaySize(5);
    EXPECT_EQ(fun.GetToolbarDisplaySize(), 1);
    fun.SetToolbarDisplaySize(0);
    EXPECT_EQ(fun.GetToolbarDisplaySize(), 0);
    // Compared with a fresh toolbar, because the default icon size depends on the style in use.
    EXPECT_EQ(toolbar->iconSize(), WindowToolbar().iconSize()); // the style's own size
}

TEST_F(ToolbarWindow, AppliedStatusSetsModeAndSizeAndOnlyEverHides)
{
    bind();
    window.show();
    // Starts away from the defaults, so that the empty status below has something to reset: 1,1
    // becomes 0,0.
    fun.SetToolbarDisplayMode(1);
    fun.SetToolbarDisplaySize(1);

    fun.SetToolbarStatus(QString()); // visibility alone, platform defaults
    EXPECT_EQ(fun.GetToolbarStatus(), QStringLiteral("Visible,0,0"));

    fun.SetToolbarStatus(QStringLiteral("Hidden"));
    EXPECT_EQ(fun.GetToolbarStatus(), QStringLiteral("Hidden,0,0"));

    // The three fields are not treated alike: mode and size take effect even on a hidden toolbar,
    // while "Visible" does not bring it back.
    fun.SetToolbarStatus(QStringLiteral("Visible,2,2"));
    EXPECT_EQ(fun.GetToolbarStatus(), QStringLiteral("Hidden,2,2")); // stays hidden
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);

    // A status cannot undo the hiding, so the toolbar is shown directly before the last one is
    // applied.
    fun.ShowHideToolbar(true, true);
    fun.SetToolbarStatus(QStringLiteral("Visible,3,1"));
    EXPECT_EQ(fun.GetToolbarStatus(), QStringLiteral("Visible,3,1"));
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ToolbarWindow, StatusSurvivesIntoANewWindow)
{
    bind();
    window.show();
    fun.SetToolbarDisplayMode(2);
    fun.SetToolbarDisplaySize(2);
    fun.ShowHideToolbar(false, true);
    const QString stored = fun.GetToolbarStatus();

    // This window is never shown. Such a window counts as visible, so the "Hidden" read back below
    // comes from the applied status "Hidden,2,2" and not from the window's own state.
    QMainWindow next;
    auto *nextToolbar = new WindowToolbar(&next);
    next.addToolBar(nextToolbar);
    ToolbarControl nextFun;
    // A status can be applied and read without any View items bound.
    nextFun.Setup(0, &next, nullptr, nullptr, nullptr, nullptr, nullptr);
    nextFun.SetToolbarStatus(stored);
    EXPECT_EQ(nextFun.GetToolbarStatus(), stored);
    EXPECT_EQ(nextFun.GetToolbarHeight(), 0);
}

TEST_F(ToolbarWindow, MenusShowTheToolbarState)
{
    bind();
    window.show();
    const struct
    {
        int mode;
        int size;
        QList<bool> checks; // Icon & Text, Icon Only, Text only, Use Small Size
    } cases[] = {
        {1, 1, {true, false, false, false}},
        {2, 2, {false, true, false, true}},
        {3, 1, {false, false, true, false}},
        // The default mode shows the style's own: icons only here.
        {0, 0, {false, true, false, false}},
        {1, 2, {true, false, false, true}},
    };
    // Each case expects other checks than the one before it, so a mark left over from the last
    // round fails: going from 2,2 to 3,1 has to clear both Icon Only and Use Small Size.
    for (const auto &c : cases) {
        fun.SetToolbarDisplayMode(c.mode);
        fun.SetToolbarDisplaySize(c.size);
        fun.UpdateMenus();
        EXPECT_EQ(checks(), c.checks) << c.mode << "," << c.size;
    }
    // The item names what choosing it would do, so it offers Show once the toolbar is hidden and
    // UpdateMenus() has run.
    EXPECT_EQ(hide->text(), QStringLiteral("Hide Toolbar"));
    fun.ShowHideToolbar(false, true);
    fun.UpdateMenus();
    EXPECT_EQ(hide->text(), QStringLiteral("Show Toolbar"));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ToolbarWindow, MissingMenuItemOrWindowIsReportedAndOperationEnds)
{
    // One missing item among bound ones is reported, unlike the first test, where no View items
    // are bound at all and UpdateMenus() returns quietly.
    fun.Setup(0, &window, hide, iconText, nullptr, textOnly, small);
    fun.SetToolbarDisplayMode(1);
    fun.UpdateMenus();
    EXPECT_TRUE(iconText->isChecked()); // done before the missing item was reached
    EXPECT_FALSE(small->isChecked());
    EXPECT_EQ(reports, QStringList {QStringLiteral("UpdateMenus method")});

    reports.clear();
    ToolbarControl windowless;
    windowless.ExceptionHandler = fun.ExceptionHandler;
    // This direct call makes the first report. The second comes from SetToolbarStatus(), which
    // hides through the same operation, so it too carries the name of ShowHideToolbar.
    windowless.ShowHideToolbar(false, false);
    windowless.SetToolbarStatus(QStringLiteral("Hidden,1,1"));
    // The inner operation reports and the outer one goes on.
    EXPECT_EQ(reports,
              (QStringList {QStringLiteral("ShowHideToolbar method"),
                            QStringLiteral("ShowHideToolbar method")}));

    reports.clear();
    QMainWindow bare;
    ToolbarControl noToolbar;
    noToolbar.ExceptionHandler = fun.ExceptionHandler;
    // Binding a window that has no toolbar reports nothing by itself; the report comes from the
    // first operation that needs the toolbar.
    noToolbar.Setup(0, &bare, nullptr, nullptr, nullptr, nullptr, nullptr);
    noToolbar.ShowHideToolbar(true, false);
    EXPECT_EQ(reports, QStringList {QStringLiteral("ShowHideToolbar method")});
    EXPECT_FALSE(noToolbar.ToolbarVisible());
}

TEST_F(ToolbarWindow, BindingThroughAToolItemFindsItsToolbar)
{
    // The lookup works on a controller that is not bound yet, and a null item gives a null
    // toolbar.
    EXPECT_EQ(fun.GetToolbarRefFromToolbarItemRef(toolbar->ToolItem_Save), toolbar);
    EXPECT_EQ(fun.GetToolbarRefFromToolbarItemRef(nullptr), nullptr);
    fun.Setup(toolbar->ToolItem_Edit, &window);
    fun.SetToolbarDisplayMode(3);
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextOnly);
}

TEST_F(ToolbarWindow, ControllerMadeWithAWindowBindsItAndKeepsTheToolbarInPlace)
{
    // A WindowToolbar starts out not movable, so it is made movable first; otherwise the check
    // below would hold without the constructor doing anything.
    toolbar->setMovable(true);
    ToolbarControl made(&window, hide, iconText, iconOnly, textOnly, small);
    EXPECT_FALSE(toolbar->isMovable()); // not configurable by the user
    made.SetToolbarDisplayMode(2);
    made.UpdateMenus();
    EXPECT_EQ(checks(), (QList<bool> {false, true, false, false}));
}

// Shows the window in each display mode. The pictures go to the folder named
// by FUNDLARK_SCREENSHOTS when it is set.
TEST_F(ToolbarWindow, EachDisplayModeShowsItsButtons)
{
    bind();
    window.show();
    const struct
    {
        const char *file;
        int mode;
        int size;
    } shots[] = {{"toolbar-icon-and-text.png", 1, 1},
                 {"toolbar-icon-only.png", 2, 1},
                 {"toolbar-text-only.png", 3, 1},
                 {"toolbar-icon-and-text-small.png", 1, 2},
                 {"toolbar-hidden.png", 1, 1}};
    const QString folder = qEnvironmentVariable("FUNDLARK_SCREENSHOTS");
    // Filled and read by file name. operator[] gives 0 for a name it does not hold, so a name
    // changed in shots has to be changed in the checks below as well.
    QMap<QString, int> heights;
    for (const auto &shot : shots) {
        fun.SetToolbarStatus(ToolbarStatus::compose(true, shot.mode, shot.size));
        // Visibility is set apart from the status, since a status can hide the toolbar but not
        // show it. The hidden shot is recognised by its file name alone.
        fun.ShowHideToolbar(QLatin1StringView(shot.file) != QLatin1StringView("toolbar-hidden.png"),
                            false);
        window.adjustSize();
        // adjustSize() fits the window to its contents, so the fixed size is set again to keep the
        // pictures alike.
        window.resize(640, 300);
        const QPixmap picture = window.grab();
        ASSERT_FALSE(picture.isNull());
        // The size hint does not tell whether the toolbar is shown, so a hidden one is entered as
        // 0 explicitly.
        heights[QString::fromLatin1(shot.file)] =
            toolbar->isVisible() ? toolbar->sizeHint().height() : 0;

        for (QAction *item : toolbar->actions()) {
            // The style is set on the toolbar, so each button made for an action is checked to
            // have taken it over.
            auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(item));
            ASSERT_NE(button, nullptr) << item->objectName().toStdString();
            EXPECT_EQ(button->toolButtonStyle(), toolbar->toolButtonStyle());
            // Captions show without their mnemonic marks.
            EXPECT_FALSE(item->iconText().contains(u'&'));
        }
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QString::fromLatin1(shot.file))));
        }
    }
    // Only the order of the heights is checked, as the real pixel heights vary with style and
    // font.
    EXPECT_GT(heights[QStringLiteral("toolbar-icon-and-text.png")],
              heights[QStringLiteral("toolbar-icon-only.png")]);
    EXPECT_GT(heights[QStringLiteral("toolbar-icon-only.png")],
              heights[QStringLiteral("toolbar-text-only.png")]);
    EXPECT_GT(heights[QStringLiteral("toolbar-icon-and-text.png")],
              heights[QStringLiteral("toolbar-icon-and-text-small.png")]);
    EXPECT_EQ(heights[QStringLiteral("toolbar-hidden.png")], 0);
    ASSERT_EQ(toolbar->actions().size(), 5);
    EXPECT_EQ(toolbar->actions().at(4)->objectName(), QStringLiteral("ToolItem_Print"));
    EXPECT_EQ(toolbar->actions().at(4)->text(), QStringLiteral("&Print"));
}
