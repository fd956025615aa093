/*
 * Picks the widest decorated label of an axis and keeps the label step positive.
 */
#include "core/graphs/drawing/AxisLabelSet.h"

void AxisLabelSet::Refresh(const ChartTextMetrics &metrics)
{
    m_maxLengthLabel.clear();
    // Starting from the empty text's width means a label no wider than that is never chosen.
    int widest = metrics.stringWidth(Style, m_maxLengthLabel);
    for (const QString &label : std::as_const(Labels)) {
        const QString candidate = Prefix + label + Suffix;
        const int width = metrics.stringWidth(Style, candidate);
        if (width > widest) {
            widest = width;
            m_maxLengthLabel = candidate;
        }
    }
}

int AxisLabelSet::labelStep() const
{
    return LabelEveryTick < 1 ? 1 : LabelEveryTick;
}
