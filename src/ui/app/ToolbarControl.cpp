/*
 * Reads and changes a window's toolbar and mirrors its state in the menu items it was given. Each
 * public operation runs its body inside guarded, so when one operation calls another, the inner
 * one reports its own failure, returns its neutral value and the outer one carries on. A
 * constructor or Setup has to bind the window and toolbar first, because the getters and setters
 * otherwise fall back to their neutral behaviour. Status text is composed from the three getters
 * and applied again through the matching setters. Away from Mac OS X the toolbar is neither looked
 * up nor changed.
 */
#include "ui/app/ToolbarControl.h"

#include "core/app/App.h"
#include "core/app/ToolbarStatus.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/ToolbarLocales.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>
#include <QVariant>

#include <stdexcept>

namespace {

// The toolbar keeps its display size code itself, as the platform toolbar
// did: Qt's icon size alone cannot tell "default" from "normal".
const char kDisplaySizeProperty[] = "ToolbarDisplaySize";
// A bit rather than a count: ToolbarChangeAttributes tests it with & in both of its masks.
constexpr int kConfigurableAttribute = 2;
constexpr int kNormalIconSize = 32;
constexpr int kSmallIconSize = 24;

// Hidden by the program or the user, as opposed to not shown yet.
bool explicitlyHidden(const QWidget *widget)
{
    // Qt also marks a widget that was never shown as hidden, so the hidden state alone would not
    // do. The second attribute is set only once show or hide has been asked for.
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide)
        && widget->testAttribute(Qt::WA_WState_Hidden);
}

int modeOfStyle(Qt::ToolButtonStyle style)
{
    switch (style) {
    case Qt::ToolButtonTextUnderIcon:
    case Qt::ToolButtonTextBesideIcon:
        return ToolbarStatus::kModeIconAndLabel;
    case Qt::ToolButtonIconOnly:
        return ToolbarStatus::kModeIconOnly;
    case Qt::ToolButtonTextOnly:
        return ToolbarStatus::kModeLabelOnly;
    // No fixed mode can be named here, since the style decides; shownModeOf asks it when the real
    // look matters.
    case Qt::ToolButtonFollowStyle:
        break;
    }
    return ToolbarStatus::kModeDefault;
}

int displayModeOf(const QToolBar *toolbar)
{
    return toolbar == nullptr ? ToolbarStatus::kModeDefault
                              : modeOfStyle(toolbar->toolButtonStyle());
}

// The mode the toolbar shows: the platform's default mode shows the style's.
int shownModeOf(const QToolBar *toolbar)
{
    if (toolbar == nullptr || toolbar->toolButtonStyle() != Qt::ToolButtonFollowStyle)
        return displayModeOf(toolbar);
    return modeOfStyle(Qt::ToolButtonStyle(
        toolbar->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, toolbar)));
}

QAction &item(const QPointer<QAction> &action, const char *which)
{
    // The pointer is null both for an item never given and for one destroyed since. The exception
    // ends in the guarded call around UpdateMenus.
    if (action.isNull())
        throw std::runtime_error(std::string("the View menu item ") + which + " is not set");
    return *action;
}

void check(const QPointer<QAction> &action, const char *which, bool checked)
{
    QAction &menuItem = item(action, which);
    // Only a checkable action shows a mark, so an item made as a plain one works too.
    menuItem.setCheckable(true);
    menuItem.setChecked(checked);
}

} // namespace

ToolbarControl::ToolbarControl(QWidget *window)
{
    // The toolbar has to be found first: ToolbarChangeAttributes returns at once while
    // HIToolbarRef is null.
    HIToolbarRef = GetWindowToolbar(window);
    w = window;
    if (ToolbarConfigurable)
        ToolbarChangeAttributes(kConfigurableAttribute, 0);
    else
        ToolbarChangeAttributes(0, kConfigurableAttribute);
}

// The items are only stored here; their text and marks change at the first UpdateMenus.
ToolbarControl::ToolbarControl(QWidget *window, QAction *showHide, QAction *iconsLabels,
                               QAction *iconsOnly, QAction *labelsOnly, QAction *smallIcons)
    : ToolbarControl(window)
{
    ShowHide = showHide;
    IconsLabels = iconsLabels;
    IconsOnly = iconsOnly;
    LabelsOnly = labelsOnly;
    SmallIcons = smallIcons;
}

// The type of neutral fixes the result type, so every body must return that type. Operations
// without a result pass 0 and return a 0 that nobody reads.
template<typename Result, typename Body>
Result ToolbarControl::guarded(const char *operation, Result neutral, Body body)
{
    // The toolbar reports through its own event, which the window forwards.
    return Failures::guarded(neutral, body, [&](const QString &text, const std::exception *error) {
        // Without a handler the failure goes unreported, and the caller sees just the neutral
        // result.
        if (!ExceptionHandler)
            return;
        // The handler takes an exception by reference, so a failure that comes as text alone is
        // wrapped in a runtime_error first.
        if (error != nullptr)
            ExceptionHandler(QString::fromLatin1(operation), *error, QString());
        else
            ExceptionHandler(QString::fromLatin1(operation), std::runtime_error(text.toStdString()),
                             QString());
    });
}

int ToolbarControl::GetToolbarDisplayMode()
{
    return guarded("GetToolbarDisplayMode method", 0,
                   [&] { return App::IsMacOSX() ? displayModeOf(HIToolbarRef) : 0; });
}

int ToolbarControl::GetToolbarDisplaySize()
{
    return guarded("GetToolbarDisplaySize method", 0, [&] {
        if (!App::IsMacOSX() || HIToolbarRef.isNull())
            return 0;
        // A toolbar whose size was never set has no such property; the invalid QVariant converts
        // to 0, the default size.
        return HIToolbarRef->property(kDisplaySizeProperty).toInt();
    });
}

QToolBar *ToolbarControl::GetToolbarRefFromToolbarItemRef(QAction *toolbarItem)
{
    return guarded("GetToolbarRef method", static_cast<QToolBar *>(nullptr), [&]() -> QToolBar * {
        if (!App::IsMacOSX() || toolbarItem == nullptr)
            return nullptr;
        // An action can sit in menus and toolbars at once, so the other holders are skipped and
        // the first toolbar wins.
        for (QObject *holder : toolbarItem->associatedObjects()) {
            if (auto *toolbar = qobject_cast<QToolBar *>(holder))
                return toolbar;
        }
        return nullptr;
    });
}

void ToolbarControl::SetToolbarDisplayMode(int mode)
{
    guarded("SetToolbarDisplayMode method", 0, [&] {
        if (!App::IsMacOSX() || HIToolbarRef.isNull())
            return 0;
        switch (mode) {
        case ToolbarStatus::kModeDefault:
            HIToolbarRef->setToolButtonStyle(Qt::ToolButtonFollowStyle);
            break;
        case ToolbarStatus::kModeIconAndLabel:
            HIToolbarRef->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            break;
        case ToolbarStatus::kModeIconOnly:
            HIToolbarRef->setToolButtonStyle(Qt::ToolButtonIconOnly);
            break;
        case ToolbarStatus::kModeLabelOnly:
            HIToolbarRef->setToolButtonStyle(Qt::ToolButtonTextOnly);
            break;
        // An unknown mode leaves the present style as it is.
        default:
            break;
        }
        return 0;
    });
}

void ToolbarControl::SetToolbarDisplaySize(int size)
{
    guarded("SetToolbarDisplaySize method", 0, [&] {
        if (!App::IsMacOSX() || HIToolbarRef.isNull())
            return 0;
        switch (size) {
        case ToolbarStatus::kSizeDefault:
            HIToolbarRef->setIconSize(QSize()); // back to the style's size
            break;
        case ToolbarStatus::kSizeNormal:
            HIToolbarRef->setIconSize(QSize(kNormalIconSize, kNormalIconSize));
            break;
        case ToolbarStatus::kSizeSmall:
            HIToolbarRef->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
            break;
        // Leaving before the property is written keeps the stored code in step with the icon size:
        // an unknown size changes neither.
        default:
            return 0;
        }
        HIToolbarRef->setProperty(kDisplaySizeProperty, size);
        return 0;
    });
}

void ToolbarControl::ShowHideToolbar(bool show, bool)
{
    guarded("ShowHideToolbar method", 0, [&] {
        if (!App::IsMacOSX())
            return 0;
        if (w.isNull())
            throw std::runtime_error("the toolbar controller has no window");
        // The toolbar is looked up from the window on each call, not taken from HIToolbarRef, and
        // only among direct children. A toolbar inside a nested widget is not found.
        QToolBar *toolbar = w->findChild<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
        if (toolbar == nullptr)
            throw std::runtime_error("the window has no toolbar");
        toolbar->setVisible(show);
        return 0;
    });
}

bool ToolbarControl::ToolbarVisible()
{
    return guarded("ToolbarVisible method", false, [&] {
        if (!App::IsMacOSX() || w.isNull())
            return false;
        const QToolBar *toolbar = w->findChild<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
        // Asking isVisible would give false for every toolbar whose window is not on screen yet;
        // this test counts such a toolbar as visible.
        return toolbar != nullptr && !explicitlyHidden(toolbar);
    });
}

QString ToolbarControl::GetToolbarStatus()
{
    return guarded("GetToolbarStatus method", QString(), [&] {
        if (w.isNull() || explicitlyHidden(w))
            return QString();
        // Each getter guards itself, so one that fails adds its neutral value and the text is
        // still composed. With the toolbar shown, icons only and small size, the values are true,
        // 2 and 2.
        return ToolbarStatus::compose(ToolbarVisible(), GetToolbarDisplayMode(),
                                      GetToolbarDisplaySize());
    });
}

void ToolbarControl::SetToolbarStatus(const QString &status)
{
    guarded("SetToolbarStatus method", 0, [&] {
        const ToolbarStatus::Setting setting = ToolbarStatus::Parse(status);
        // If hiding fails, ShowHideToolbar reports it and returns normally, so the mode and size
        // below are still applied.
        if (setting.hide)
            ShowHideToolbar(false, false);
        SetToolbarDisplayMode(setting.mode);
        SetToolbarDisplaySize(setting.size);
        return 0;
    });
}

void ToolbarControl::UpdateMenus()
{
    guarded("UpdateMenus method", 0, [&] {
        // A missing Hide/Show item is taken to mean that there is no menu to update, and nothing
        // is reported. The other items are required: a missing one throws in check, after this
        // item's text has already changed.
        if (ShowHide.isNull())
            return 0;
        ShowHide->setText(ToolbarVisible() ? ToolbarLocales::kMenuToolbarHide()
                                           : ToolbarLocales::kMenuToolbarShow());
        // The mark shows what the toolbar shows, also in the default mode.
        const int mode = GetToolbarDisplayMode();
        // In mode 0 the style decides what is marked. If it puts text beside icons, shownModeOf
        // gives 1 and Icon & Text is checked, although GetToolbarDisplayMode still returns 0.
        switch (mode == ToolbarStatus::kModeDefault && App::IsMacOSX() ? shownModeOf(HIToolbarRef)
                                                                       : mode) {
        case ToolbarStatus::kModeIconAndLabel:
            check(IconsLabels, "Icon & Text", true);
            check(IconsOnly, "Icon Only", false);
            check(LabelsOnly, "Text only", false);
            break;
        case ToolbarStatus::kModeIconOnly:
            check(IconsOnly, "Icon Only", true);
            check(IconsLabels, "Icon & Text", false);
            check(LabelsOnly, "Text only", false);
            break;
        // Mode 0 also lands here when it was not resolved above, as happens away from Mac OS X.
        default:
            check(LabelsOnly, "Text only", true);
            check(IconsLabels, "Icon & Text", false);
            check(IconsOnly, "Icon Only", false);
            break;
        }
        check(SmallIcons, "Use Small Size", GetToolbarDisplaySize() == ToolbarStatus::kSizeSmall);
        return 0;
    });
}

int ToolbarControl::GetToolbarHeight()
{
    return guarded("GetToolbarHeight method", 0, [&] {
        const QString status = GetToolbarStatus();
        const std::optional<int> height = ToolbarStatus::Height(status);
        // A missing height becomes an exception so that the handler learns the offending status
        // text; the caller then gets 0.
        if (!height)
            throw std::invalid_argument("the toolbar status \"" + status.toStdString()
                                        + "\" has fewer than three fields");
        return *height;
    });
}

void ToolbarControl::Setup(QAction *toolbarItem, QWidget *window)
{
    guarded("Setup method", 0, [&] {
        // The toolbar comes from the item while visibility goes by the window's first toolbar, so
        // the item should sit on that same toolbar. The menu items set earlier are kept.
        HIToolbarRef = GetToolbarRefFromToolbarItemRef(toolbarItem);
        w = window;
        return 0;
    });
}

// Rebinds everything at once, null items included. Unlike the constructors, it leaves the
// toolbar's movable state alone.
void ToolbarControl::Setup(int, QWidget *window, QAction *showHide, QAction *iconsLabels,
                           QAction *iconsOnly, QAction *labelsOnly, QAction *smallIcons)
{
    guarded("Setup - More Options method", 0, [&] {
        HIToolbarRef = GetWindowToolbar(window);
        w = window;
        ShowHide = showHide;
        IconsLabels = iconsLabels;
        IconsOnly = iconsOnly;
        LabelsOnly = labelsOnly;
        SmallIcons = smallIcons;
        return 0;
    });
}

QToolBar *ToolbarControl::GetWindowToolbar(QWidget *window)
{
    return guarded("GetWindowToolbar method", static_cast<QToolBar *>(nullptr),
                   [&]() -> QToolBar * {
                       if (!App::IsMacOSX() || window == nullptr)
                           return nullptr;
                       return window->findChild<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
                   });
}

// Bits in neither mask change nothing. Clearing comes second, so a bit in both masks ends up
// cleared: (2, 0) makes the toolbar movable, while (0, 2) and (2, 2) fix it in place.
void ToolbarControl::ToolbarChangeAttributes(int setAttributes, int clearAttributes)
{
    guarded("ToolbarChangeAttributes method", 0, [&] {
        if (!App::IsMacOSX() || HIToolbarRef.isNull())
            return 0;
        if (setAttributes & kConfigurableAttribute)
            HIToolbarRef->setMovable(true);
        if (clearAttributes & kConfigurableAttribute)
            HIToolbarRef->setMovable(false);
        return 0;
    });
}
