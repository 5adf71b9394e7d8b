#include "mark.h"

#include <algorithm>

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

} // namespace

QRect markReach(const Mark &mark)
{
    switch (mark.kind) {
    case Mark::Fill: {
        QRect area = shapeArea(mark.shape->outline);
        for (const Mark &over : mark.shape->over)
            area |= markReach(over);
        return area;
    }
    case Mark::Image:
        return QRect(clamped(mark.from), mark.shape->image.size());
    case Mark::Dot:
    case Mark::Line:
        break;
    }
    const int margin = mark.kind == Mark::Dot ? mark.width / 2 + 1
                       : mark.width == 1      ? 0
                                              : mark.width;
    // Not QRect(from, to).normalized(), which leaves out a column and a row when `to` lies
    // before `from`.
    const QPoint from = clamped(mark.from);
    const QPoint to = clamped(mark.to);
    return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
        .adjusted(-margin, -margin, margin, margin);
}

} // namespace turtle
