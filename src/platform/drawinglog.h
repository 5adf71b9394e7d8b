#pragma once

#include "filltrace.h"

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <cstddef>
#include <variant>
#include <vector>

namespace turtle {

// The marks whose pixels may reach left of or above the client origin, in the order drawn, in
// client coordinates: the canvas keeps no image there. Each is whole on its own (colour,
// width), so painting them in order gives exactly what was drawn there; marks that stay
// right of and below the origin are not kept, the canvas's image holds them.
class DrawingLog
{
public:
    // A filled shape alone, without what was drawn over it.
    struct Fill
    {
        std::vector<QPoint> shape;
        QRgb color = 0;
    };
    using Entry = std::variant<FillTrace::Mark, Fill>;

    // Kept only when it may set a pixel before the origin.
    void addMark(const FillTrace::Mark &mark);
    // A shape filled in `color`, then `marks` drawn again over it, as the canvas does; kept
    // only when the shape reaches before the origin, and of the marks only those that do.
    void addFill(const std::vector<QPoint> &shape, QRgb color,
                 const std::vector<FillTrace::Mark> &marks);
    // What was drawn is gone.
    void clear();

    const std::vector<Entry> &entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    // Holds every pixel the entries may set, at most a pen's width too large.
    QRect reach() const { return m_reach; }

private:
    void extendReach(const QRect &area);

    std::vector<Entry> m_entries;
    QRect m_reach;
};

} // namespace turtle
