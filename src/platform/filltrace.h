#pragma once

#include <QPoint>
#include <QRgb>

#include <vector>

namespace turtle {

// What a fill needs of the moves since the shape was begun: the pen positions, which trace
// the shape, and what was drawn meanwhile, to be drawn again over the fill as Tk keeps the
// outline on top. Nothing from before: the drawing itself is never recorded.
class FillTrace
{
public:
    // Something drawn while the shape was traced: a line from `from` to `to`, or a dot of
    // diameter `width` at `from`.
    struct Mark
    {
        enum Kind { Line, Dot };
        Kind kind = Line;
        QPoint from;
        QPoint to;
        QRgb color = 0;
        int width = 1;
    };

    bool isActive() const { return m_active; }
    // The shape starts again at `pen`. Begun again while active, the marks are kept: they
    // lie over the fill still, as Python's begin_fill keeps the fill beneath them.
    void begin(QPoint pen);
    // The pen went to `pen`, drawing or not.
    void moveTo(QPoint pen);
    void addMark(const Mark &mark);
    const std::vector<QPoint> &shape() const { return m_shape; }
    const std::vector<Mark> &marks() const { return m_marks; }
    // Forgets the shape and the marks: nothing is traced any more.
    void end();

private:
    std::vector<QPoint> m_shape;
    std::vector<Mark> m_marks;
    bool m_active = false;
};

} // namespace turtle
