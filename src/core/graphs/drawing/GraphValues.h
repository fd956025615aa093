#pragma once

#include <QList>

#include <memory>

// One series' values. A series keeps the very array it is given (a stacked
// series also hands its running totals on to the next), so arrays are passed
// as shared objects: a change made through one holder shows in the series.
using SeriesValues = std::shared_ptr<QList<double>>;

// A holder of one series' values, filled by the graph reports before the
// series is made; a fresh holder per series keeps two series from sharing one
// array.
struct GraphValues
{
    SeriesValues Data = std::make_shared<QList<double>>();
};
