/*
 * Paints the panel behind a plain grid row from a remembered verdict instead of calling the base
 * style each time. drawPrimitive passes such a row to plainPanel, which looks in m_found or draws
 * a small sample to find out, and then skips, fills or forwards the request. Other primitives and
 * marked rows go straight to the base style.
 */
#include "ui/controls/GridPanelStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

QPalette::ColorGroup groupOf(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

const QBrush &alternateBrush(const QStyleOptionViewItem &option)
{
    return option.palette.brush(groupOf(option.state), QPalette::AlternateBase);
}

} // namespace

GridPanelStyle::GridPanelStyle(QStyle *base) : QProxyStyle(base) { }

void GridPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *row = element == PE_PanelItemViewRow
        ? qstyleoption_cast<const QStyleOptionViewItem *>(option)
        : nullptr;
    constexpr QStyle::State kMarked = State_Selected | State_HasFocus | State_MouseOver;
    if (row != nullptr && !(row->state & kMarked)) {
        switch (plainPanel(*row, widget)) {
        case Panel::Nothing:
            return;
        case Panel::AlternateFill:
            painter->fillRect(row->rect, alternateBrush(*row));
            return;
        case Panel::Other:
            break;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

GridPanelStyle::Panel GridPanelStyle::plainPanel(const QStyleOptionViewItem &option,
                                                 const QWidget *widget) const
{
    const bool alternate = option.features & QStyleOptionViewItem::Alternate;
    // The whole state is part of the key, so an enabled and a disabled row sharing a palette are
    // judged apart.
    const Found key {option.palette.cacheKey(), int(option.state), alternate};
    if (const auto found = m_found.constFind(key); found != m_found.cend())
        return found.value();
    // The base style's panel on a patch of a colour no fill gives, beside
    // the patch untouched and the patch filled.
    constexpr int kPatch = 16;
    QStyleOptionViewItem tried = option;
    tried.rect = QRect(0, 0, kPatch, kPatch);
    const QBrush &fill = alternateBrush(tried);
    QImage untouched(kPatch, kPatch, QImage::Format_ARGB32_Premultiplied);
    // Inverting the fill makes an opaque one show on every pixel: a fill of F5F5F5 gets a ground
    // of 0A0A0A.
    untouched.fill(QColor::fromRgb(~fill.color().rgb() | 0xff000000U));
    QImage drawn = untouched;
    QImage filled = untouched;
    {
        // The scope ends the painter before the images are compared.
        QPainter painter(&drawn);
        // The base style is called directly, since drawPrimitive of this class would come back
        // here without end.
        baseStyle()->drawPrimitive(PE_PanelItemViewRow, &tried, &painter, widget);
    }
    {
        QPainter painter(&filled);
        painter.fillRect(tried.rect, fill);
    }
    // The order matters: a fill that leaves no trace counts as Nothing. A gradient or texture may
    // match on the patch and still differ at a row's real size, so AlternateFill needs a solid
    // brush.
    Panel panel = Panel::Other;
    if (drawn == untouched)
        panel = Panel::Nothing;
    else if (drawn == filled && fill.style() == Qt::SolidPattern)
        panel = Panel::AlternateFill;
    // Each palette set makes a new key; a few are in use at a time.
    constexpr qsizetype kKept = 64;
    // Dropping entries costs only a new sample for each key met again.
    if (m_found.size() >= kKept)
        m_found.clear();
    m_found.insert(key, panel);
    return panel;
}
