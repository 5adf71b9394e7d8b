#pragma once

#include "turtlemarker.h"

#include <QPointer>

#include <vector>

class Tturtlegraphik;

namespace turtle {

// The turtles a learner's turtle::Program shows over its windows, the module's and every
// turtle::Turtle's, hidden and shown together. None without a display: nobody could see them,
// and a program that only saves its picture should not pay for them.
class ShownTurtles
{
public:
    ShownTurtles();
    ~ShownTurtles();
    ShownTurtles(const ShownTurtles &) = delete;
    ShownTurtles &operator=(const ShownTurtles &) = delete;

    // Those of the turtle::Program alive now; null when there is none.
    static ShownTurtles *current();

    void setAllowed(bool allowed) { m_allowed = allowed; }
    void setVisible(bool visible);

    // A turtle shown on `window` as `look` says, owned by the window; null where none is.
    TurtleMarker *show(Tturtlegraphik *window, TurtleMarker::Look look);

private:
    bool m_allowed = true;
    bool m_visible = true;
    std::vector<QPointer<TurtleMarker>> m_markers;
};

// A turtle shown as the turtle::Program alive now shows turtles: null without one.
TurtleMarker *showTurtle(Tturtlegraphik *window, TurtleMarker::Look look);

} // namespace turtle
