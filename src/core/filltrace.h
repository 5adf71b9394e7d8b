#pragma once

#include "mark.h"

#include <vector>

namespace turtlecore {

// What a fill needs of the moves since the shape was begun: the pen positions, which trace
// the shape, and what was drawn meanwhile, to be drawn again over the fill as Tk keeps the
// outline on top. Each position and mark remembers the action that made it, for undo.
class FillTrace
{
public:
    bool isActive() const { return m_active; }
    // The shape starts again at `pen`. Begun again while active, the marks are kept: they
    // lie over the fill still, as Python's begin_fill keeps the fill beneath them.
    void begin(Pixel pen, ActionId action);
    // The pen went to `pen`, drawing or not.
    void moveTo(Pixel pen, ActionId action);
    void addMark(const Mark &mark, ActionId action);
    const std::vector<Pixel> &shape() const { return m_shape; }
    const std::vector<Mark> &marks() const { return m_marks; }
    // What `action` added is taken out again; the start of the shape stays.
    void forget(ActionId action);
    // Forgets the shape and the marks: nothing is traced any more.
    void end();

private:
    std::vector<Pixel> m_shape;
    std::vector<ActionId> m_shapeActions;
    std::vector<Mark> m_marks;
    std::vector<ActionId> m_markActions;
    bool m_active = false;
};

} // namespace turtlecore
