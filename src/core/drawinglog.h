#pragma once

#include "mark.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace turtlecore {

// The marks whose pixels may reach left of or above the drawing's origin, in the order drawn:
// the canvas keeps no image there. Each is whole on its own, so painting them in order gives
// exactly what was drawn there; marks that stay right of and below the origin are not kept,
// the canvas's image holds them.
class DrawingLog
{
public:
    struct Entry
    {
        Mark mark;
        ActionId action = 0;
    };

    // `keptExtent`: how far from the origin the canvas keeps pixels each way.
    explicit DrawingLog(int keptExtent) : m_keptExtent(keptExtent) {}

    // Kept only when it may set a pixel before the origin.
    void addMark(const Mark &mark, ActionId action);
    // Whether a pixel before the origin is certainly set, known without painting the marks:
    // a one-pixel line ends there, and its end pixel is drawn. False says nothing.
    bool surelyBeforeOrigin() const { return m_surelyBeforeOrigin; }
    // Undone: what `action` drew is no longer there.
    void forget(ActionId action);
    // What was drawn is gone.
    void clear();
    const std::vector<Entry> &entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    // Holds every pixel the entries may set, at most a pen's width too large; what was
    // undone may still count. None while nothing was kept.
    std::optional<PixelBox> reach() const { return m_reach; }

private:
    std::vector<Entry> m_entries;
    std::optional<PixelBox> m_reach;
    int m_keptExtent;
    bool m_surelyBeforeOrigin = false;
};

} // namespace turtlecore
