#include "drawinglog.h"

#include <algorithm>
#include <cstdint>

namespace turtle {

namespace {

// Far enough for any kept pixel, near enough that adding a margin cannot overflow.
QPoint clamped(QPoint point)
{
    constexpr int far = 1 << 24;
    return QPoint(std::clamp(point.x(), -far, far), std::clamp(point.y(), -far, far));
}

QRect shapeArea(const std::vector<QPoint> &shape)
{
    QRect area;
    for (const QPoint vertex : shape)
        area |= QRect(clamped(vertex), clamped(vertex));
    return area;
}

// The pixels a mark may set, as the canvas covers them before drawing it.
QRect markArea(const Mark &mark)
{
    switch (mark.kind) {
    case Mark::Fill: {
        QRect area = shapeArea(mark.fill->shape);
        for (const Mark &over : mark.fill->over)
            area |= markArea(over);
        return area;
    }
    case Mark::Image:
        return QRect(clamped(mark.from), mark.image->size());
    case Mark::Dot:
    case Mark::Line:
        break;
    }
    const int margin = mark.kind == Mark::Dot ? mark.width / 2 + 1
                       : mark.width == 1      ? 0
                                              : mark.width;
    return QRect(clamped(mark.from), clamped(mark.to))
        .normalized()
        .adjusted(-margin, -margin, margin, margin);
}

bool beforeOrigin(const QRect &area)
{
    return !area.isEmpty() && (area.left() < 0 || area.top() < 0);
}

} // namespace

void DrawingLog::addMark(const Mark &mark, ActionId action)
{
    const QRect area = markArea(mark);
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
