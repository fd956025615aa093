#pragma once

#include <QHash>
#include <QProxyStyle>

class QStyleOptionViewItem;

// A grid's style: its base style, with the panel of a plain cell's row drawn
// as the fill the base style would draw there. A table asks the style for
// that panel once for every cell it paints, and a style may work out its
// colours at each call; for a cell neither selected, current nor under the
// mouse most styles draw nothing, or on every other row the alternate base
// colour. What the base style draws for such a cell is found once for each
// palette and state: where it is neither, the base style draws it.
class GridPanelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of base, as a proxy style does.
    explicit GridPanelStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    enum class Panel { Nothing, AlternateFill, Other };
    Panel plainPanel(const QStyleOptionViewItem &option, const QWidget *widget) const;

    struct Found
    {
        qint64 palette;
        int state;
        bool alternate;
        friend bool operator==(const Found &, const Found &) = default;
        friend size_t qHash(const Found &found, size_t seed)
        {
            return qHashMulti(seed, found.palette, found.state, found.alternate);
        }
    };
    // Drawing is a const call; what was found is a cache.
    mutable QHash<Found, Panel> m_found;
};
