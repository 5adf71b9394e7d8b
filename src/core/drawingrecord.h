#pragma once

#include "mark.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

namespace turtlecore {

// The recent actions of a drawing, each with the marks it made and the pixels those marks
// covered, so that any of them can be taken back exactly: the pixels go back, and the later
// actions' marks are drawn again over them. Each turtle that drew keeps at least its last
// `actionsPerTurtle` actions, Python's undo buffer; older ones are forgotten, a quarter more
// at a time, so that a long drawing costs a bounded record and no second image.
class DrawingRecord
{
public:
    // Pixels of one row from `x` on, all `color` before a mark covered them.
    struct Run
    {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        std::uint16_t length = 0;
        Argb color = 0;
    };

    struct Action
    {
        ActionId id = 0;
        std::vector<Mark> marks;
        // In the order covered: put back in reverse, the pixels are as before the action.
        std::vector<Run> covered;
    };

    static constexpr std::size_t actionsPerTurtle = 1000;

    // A new action of `turtle`, which the marks added from now on belong to.
    ActionId start(int turtle);
    // `mark` belongs to the current action.
    void add(const Mark &mark);
    // The pixels the current action covers go here.
    std::vector<Run> &covered();
    // Whether `action` can still be taken back.
    bool holds(ActionId action) const;
    // The actions held, oldest first.
    std::deque<Action> &actions() { return m_actions; }
    // The action marks are added to now; 0 before any.
    ActionId lastAction() const { return m_actions.empty() ? 0 : m_actions.back().id; }
    // Everything is forgotten.
    void clear();

    // A pixel about to change from `color`, added to `covered`; runs along a row merge.
    static void cover(std::vector<Run> &covered, int x, int y, Argb color);

private:
    std::deque<Action> m_actions;
    std::set<int> m_turtles;
    ActionId m_next = 1;
};

} // namespace turtlecore
