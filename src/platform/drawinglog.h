#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <vector>

namespace turtle {

// Every call that drew on a canvas, in order, in client coordinates: played again shifted, it
// draws what lies left of or above the client origin, which the canvas itself does not keep.
class DrawingLog
{
public:
    struct Step
    {
        enum Kind { Move, Line, PenColor, PenWidth, BeginFill, EndFill, Dot, Clear };
        Kind kind;
        QPoint point;   // Move, Line
        QRgb color = 0; // PenColor, EndFill
        int value = 0;  // PenWidth, Dot's diameter
    };

    void add(const Step &step);
    const std::vector<Step> &steps() const { return m_steps; }
    // Holds every pixel the steps may set, at most a pen's width too large.
    QRect reach() const { return m_reach; }

private:
    void extendReach(QPoint point, int margin);

    std::vector<Step> m_steps;
    QRect m_reach;
    QPoint m_pen;
    QRgb m_penColor = 0xff000000;
    int m_penWidth = 1;
};

} // namespace turtle
