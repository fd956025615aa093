#pragma once

#include "core/graphs/drawing/ChartTextMetrics.h"

#include <QStringList>

// The labels of one chart axis and the look they share. Each label is measured
// and shown as Prefix + label + Suffix. After Labels, Prefix, Suffix or Style
// change, Refresh is called before the plot area is laid out, so that
// MaxLengthLabel is the widest current label.
class AxisLabelSet
{
public:
    StyleRun Style;
    // Degrees; 0, 90, 180, 270 and 360 have layouts of their own.
    int Rotation = 0;
    QString Prefix;
    QString Suffix;
    QStringList Labels;
    // Draw every n-th label.
    int LabelEveryTick = 1;
    // Decimal places of the value labels the chart writes.
    int DecimalPlaces = 0;

    // Finds the widest label (with prefix and suffix) by its width in Style;
    // of equal widths the earlier wins; empty without labels.
    void Refresh(const ChartTextMetrics &metrics);
    QString GetMaxLengthLabel() const { return m_maxLengthLabel; }
    // The step between drawn labels: LabelEveryTick, at least 1.
    int labelStep() const;

private:
    QString m_maxLengthLabel;
};
