#include "drawinglog.h"

#include <algorithm>

namespace turtlecore {

void DrawingLog::addMark(const Mark &mark, ActionId action)
{
    const PixelBox area = markReach(mark);
    if (area.left >= 0 && area.top >= 0)
        return;
    m_entries.push_back({mark, action});
    m_reach = m_reach ? united(*m_reach, area) : area;
    if (mark.kind == Mark::Line && mark.width == 1) {
        const auto keptBeforeOrigin = [this](Pixel end) {
            return (end.x < 0 || end.y < 0) && end.x >= -m_keptExtent && end.y >= -m_keptExtent &&
                   end.x < m_keptExtent && end.y < m_keptExtent;
        };
        m_surelyBeforeOrigin |= keptBeforeOrigin(mark.from) || keptBeforeOrigin(mark.to);
    }
}

void DrawingLog::forget(ActionId action)
{
    std::erase_if(m_entries, [action](const Entry &entry) { return entry.action == action; });
    // Not worked out again: a replay tells.
    m_surelyBeforeOrigin = false;
}

void DrawingLog::clear()
{
    // Given back, not just emptied: a long drawing's log would outlive it otherwise.
    std::vector<Entry>().swap(m_entries);
    m_reach.reset();
    m_surelyBeforeOrigin = false;
}

} // namespace turtlecore
