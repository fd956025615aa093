#pragma once

#include "core/controls/GridModel.h"

// Keeps a grid's drawing locked for a scope, failures included, and leaves
// a lock its caller holds in place.
class GridDrawingLock
{
public:
    explicit GridDrawingLock(GridModel &grid) : m_grid(grid), m_wasLocked(grid.LockDrawing())
    {
        m_grid.setLockDrawing(true);
    }
    ~GridDrawingLock()
    {
        if (!m_wasLocked)
            m_grid.setLockDrawing(false);
    }
    GridDrawingLock(const GridDrawingLock &) = delete;
    GridDrawingLock &operator=(const GridDrawingLock &) = delete;

private:
    GridModel &m_grid;
    bool m_wasLocked;
};
