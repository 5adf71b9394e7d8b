#include "drawinglog.h"

#include <algorithm>

namespace turtle {

void DrawingLog::add(const Step &step)
{
    m_steps.push_back(step);
    switch (step.kind) {
    case Step::Move:
        // Moves with the pen up still trace a fill's shape.
        extendReach(step.point, 0);
        m_pen = step.point;
        break;
    case Step::Line:
        extendReach(m_pen, m_penWidth);
        extendReach(step.point, m_penWidth);
        m_pen = step.point;
        break;
    case Step::PenColor:
        m_penColor = step.color;
        break;
    case Step::PenWidth:
        m_penWidth = std::max(step.value, 1);
        break;
    case Step::Dot:
        extendReach(m_pen, step.value / 2 + 1);
        break;
    case Step::Clear:
        // What was drawn before is gone; the log starts again, from the pen as it is.
        m_steps = {{Step::Move, m_pen},
                   {Step::PenColor, {}, m_penColor},
                   {Step::PenWidth, {}, 0, m_penWidth}};
        m_reach = QRect();
        break;
    case Step::BeginFill:
    case Step::EndFill:
        // A fill stays inside the positions traced, which moves and lines have reached.
        break;
    }
}

void DrawingLog::extendReach(QPoint point, int margin)
{
    // Far enough for any kept pixel, near enough that adding a margin cannot overflow.
    constexpr int far = 1 << 24;
    point = QPoint(std::clamp(point.x(), -far, far), std::clamp(point.y(), -far, far));
    m_reach |= QRect(point, point).adjusted(-margin, -margin, margin, margin);
}

} // namespace turtle
