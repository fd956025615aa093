/*
 * Checks the stored integer against the enum's first and last values before casting it.
 */
#include "core/graphs/drawing/ChartModel.h"

ChartModel::LegendPlace ChartModel::legendPlace() const
{
    if (Legend_Location < RightCentre || Legend_Location > TopRight)
        return RightCentre;
    return static_cast<LegendPlace>(Legend_Location);
}
