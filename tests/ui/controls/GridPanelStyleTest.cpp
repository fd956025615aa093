/*
 * Paints item view row panels through GridPanelStyle and through the kind of style it wraps, and
 * demands the same pixels from both. The first test runs over a table of palettes and states, each
 * for a plain and an alternate row, with one grid style serving them in turn. The second counts
 * the calls that get through to the wrapped style: repeated plain rows must not add to them,
 * marked rows must.
 */
#include "ui/controls/GridPanelStyle.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Fusion, counting the row panels it is asked for, and drawing a line under
// each where lined.
class RowsStyle : public QProxyStyle
{
public:
    explicit RowsStyle(bool lined)
        : QProxyStyle(QStyleFactory::create(u"Fusion"_qs)), m_lined(lined)
    {
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // The panel is drawn first, so the line ends up on top of the fill.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_PanelItemViewRow)
            return;
        ++*m_rowPanels;
        if (m_lined)
            painter->fillRect(option->rect.x(), option->rect.bottom(), option->rect.width(), 1,
                              Qt::darkCyan);
    }
    // Held by pointer because drawPrimitive is const and still has to count, and so that a test
    // can keep the counter after handing the style over.
    std::shared_ptr<int> m_rowPanels = std::make_shared<int>(0);

private:
    bool m_lined;
};

struct Look
{
    const char *what;
    QPalette palette;
    QStyle::State state;
};

QList<Look> looks()
{
    QPalette rowColour;
    rowColour.setColor(QPalette::AlternateBase, QColor(255, 250, 205));
    QPalette seeThrough;
    // With alpha 100 of 255 the Base colour under the row shows through, so a panel painted twice
    // or made opaque would differ.
    seeThrough.setColor(QPalette::AlternateBase, QColor(0, 0, 255, 100));
    const QStyle::State active = QStyle::State_Enabled | QStyle::State_Active;
    return {
        {"the default palette", QPalette(), active},
        {"a row colour", rowColour, active},
        {"a row colour, the window inactive", rowColour, QStyle::State_Enabled},
        {"a row colour, disabled", rowColour, QStyle::State_None},
        {"a see-through row colour", seeThrough, active},
        {"selected", rowColour, active | QStyle::State_Selected},
        {"current", rowColour, active | QStyle::State_HasFocus},
        {"under the mouse", rowColour, active | QStyle::State_MouseOver},
    };
}

QImage drawnRow(const QStyle &style, const QStyleOptionViewItem &option)
{
    QImage image(120, 24, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, two equal panels could still compare
    // unequal around their edges.
    image.fill(option.palette.color(QPalette::Base));
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter);
    return image;
}

} // namespace

// Every row panel looks as the base style draws it, plain rows, rows of the
// other colour, marked rows, and a base style that draws more than a fill.
TEST(GridPanelStyle, DrawsEveryRowPanelAsItsBaseStyle)
{
    for (const bool lined : {false, true}) {
        const RowsStyle base(lined);
        // One grid style serves the whole table, so a panel kept for one palette or state and
        // wrongly used for the next would show here.
        const GridPanelStyle grid(new RowsStyle(lined));
        for (const Look &look : looks()) {
            for (const bool alternate : {false, true}) {
                QStyleOptionViewItem option;
                option.palette = look.palette;
                option.state = look.state;
                option.rect = QRect(10, 2, 100, 20);
                if (alternate)
                    option.features |= QStyleOptionViewItem::Alternate;
                EXPECT_TRUE(drawnRow(grid, option) == drawnRow(base, option))
                    << look.what << (alternate ? ", the other colour" : "")
                    << (lined ? ", lined rows" : "");
            }
        }
    }
}

// The base style is asked once for each palette and state; a marked row
// goes to it each time.
TEST(GridPanelStyle, AsksTheBaseStyleOnceForEachPlainLook)
{
    auto *base = new RowsStyle(false);
    const std::shared_ptr<int> asked = base->m_rowPanels;
    const GridPanelStyle grid(base);
    QStyleOptionViewItem option;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.rect = QRect(0, 0, 100, 20);
    for (int cell = 0; cell < 10; ++cell) {
        option.features = cell % 2 ? QStyleOptionViewItem::Alternate : QStyleOptionViewItem::None;
        drawnRow(grid, option);
    }
    // Ten cells alternate between two looks, so eight of them were drawn without asking.
    EXPECT_EQ(*asked, 2);
    option.state |= QStyle::State_Selected;
    for (int cell = 0; cell < 3; ++cell)
        drawnRow(grid, option);
    // Three selected rows make three more calls: 2 + 3.
    EXPECT_EQ(*asked, 5);
}
