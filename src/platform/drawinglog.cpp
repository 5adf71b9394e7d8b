#include "drawinglog.h"

#include <algorithm>
#include <cstdint>

namespace turtle {

namespace {

bool beforeOrigin(const QRect &area)
{
    return !area.isEmpty() && (area.left() < 0 || area.top() < 0);
}

} // namespace

void DrawingLog::addMark(const Mark &mark, ActionId action)
{
    const QRect area = markReach(mark);
    if (!beforeOrigin(area))
        return;
    m_entries.push_back({mark, action});
    m_reach |= area;
}

void DrawingLog::forget(ActionId action)
{
    std::erase_if(m_entries, [action](const Entry &entry) { return entry.action == action; });
}

void DrawingLog::clear()
{
    // Given back, not just emptied: a long drawing's log would outlive it otherwise.
    std::vector<Entry>().swap(m_entries);
    m_reach = QRect();
}

} // namespace turtle
