/*
 * Keeps weak pointers to the markers put on turtle windows, so that one call shows or hides them
 * together. The newest object registers itself in a file-wide pointer, through which showTurtle()
 * reaches it.
 */
#include "shownturtles.h"

#include <algorithm>
#include <utility>

namespace turtle {

namespace {

ShownTurtles *alive = nullptr;

} // namespace

ShownTurtles::ShownTurtles()
{
    alive = this;
}

ShownTurtles::~ShownTurtles()
{
    // An older object destroyed after a newer one was made must leave the newer one registered.
    if (alive == this)
        alive = nullptr;
}

ShownTurtles *ShownTurtles::current()
{
    return alive;
}

void ShownTurtles::setVisible(bool visible)
{
    m_visible = visible;
    for (TurtleMarker *marker : m_markers)
        if (marker)
            marker->setVisible(visible);
}

TurtleMarker *ShownTurtles::show(Tturtlegraphik *window, TurtleMarker::Look look)
{
    if (!m_allowed || !window)
        return nullptr;
    // Those gone with their turtle or window.
    std::erase_if(m_markers, [](const QPointer<TurtleMarker> &marker) { return !marker; });
    auto *marker = new TurtleMarker(window, std::move(look));
    // A marker made while turtles are hidden starts hidden too.
    marker->setVisible(m_visible);
    m_markers.emplace_back(marker);
    return marker;
}

TurtleMarker *showTurtle(Tturtlegraphik *window, TurtleMarker::Look look)
{
    ShownTurtles *shown = ShownTurtles::current();
    return shown ? shown->show(window, std::move(look)) : nullptr;
}

} // namespace turtle
