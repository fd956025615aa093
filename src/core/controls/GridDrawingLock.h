#pragma once

#include "core/controls/CStyleGridExtras.h"

// Keeps a grid's drawing locked for a scope, failures included, and leaves
// a lock its caller holds in place.
class GridDrawingLock
{
public:
    explicit GridDrawingLock(CStyleGridExtras &grid) : m_grid(grid), m_wasLocked(grid.LockDrawing())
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
    CStyleGridExtras &m_grid;
    bool m_wasLocked;
};
