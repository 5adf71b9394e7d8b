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

// The pixels a mark may set, as the canvas covers them before drawing it.
QRect markArea(const FillTrace::Mark &mark)
{
    const int margin = mark.kind == FillTrace::Mark::Dot ? mark.width / 2 + 1
                       : mark.width == 1                 ? 0
                                                         : mark.width;
    return QRect(clamped(mark.from), clamped(mark.to))
        .normalized()
        .adjusted(-margin, -margin, margin, margin);
}

QRect shapeArea(const std::vector<QPoint> &shape)
{
    QRect area;
    for (const QPoint vertex : shape)
        area |= QRect(clamped(vertex), clamped(vertex));
    return area;
}

bool beforeOrigin(const QRect &area)
{
    return !area.isEmpty() && (area.left() < 0 || area.top() < 0);
}

} // namespace

void DrawingLog::addMark(const FillTrace::Mark &mark)
{
    const QRect area = markArea(mark);
    if (!beforeOrigin(area))
        return;
    m_entries.emplace_back(mark);
    extendReach(area);
}

void DrawingLog::addFill(const std::vector<QPoint> &shape, QRgb color,
                         const std::vector<FillTrace::Mark> &marks)
{
    const QRect area = shapeArea(shape);
    if (!beforeOrigin(area))
        return;
    // Marks that stay after the origin are drawn again only over pixels the image keeps.
    m_entries.emplace_back(Fill{shape, color});
    extendReach(area);
    for (const FillTrace::Mark &mark : marks)
        addMark(mark);
}

void DrawingLog::clear()
{
    // Given back, not just emptied: a long drawing's log would outlive it otherwise.
    std::vector<Entry>().swap(m_entries);
    m_reach = QRect();
}

void DrawingLog::extendReach(const QRect &area)
{
    m_reach |= area;
}

} // namespace turtle
