/*
 * Measures a window title in the bold application font and widens a dialog to that, through a
 * spacer in its layout when it has one, and then through its minimum and current width.
 */
#include "ui/platform/DialogTitles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>

namespace DialogTitles {

int widthFor(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

void fitWidth(QWidget &dialog)
{
    const QString title = dialog.windowTitle();
    if (title.isEmpty())
        return;
    int need = widthFor(title);
    if (const QScreen *screen = dialog.screen())
        need = qMin(need, screen->availableGeometry().width());
    if (QLayout *layout = dialog.layout()) {
        if (layout->totalSizeHint().width() >= need && dialog.width() >= need)
            return;
        // The layout adds its side margins itself, so the spacer leaves them out: a need of 400
        // with margins of 11 on each side gives 378.
        const QMargins margins = layout->contentsMargins();
        // A line of no height as wide as the title needs.
        layout->addItem(new QSpacerItem(need - margins.left() - margins.right(), 0,
                                        QSizePolicy::Fixed, QSizePolicy::Fixed));
        layout->activate();
    }
    if (dialog.minimumWidth() < need && dialog.maximumWidth() >= need)
        dialog.setMinimumWidth(need);
    if (dialog.width() < need)
        dialog.resize(need, dialog.height());
}

} // namespace DialogTitles
