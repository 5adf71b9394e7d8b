#pragma once

#include "mark.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <set>

namespace turtle {

// The recent actions of a drawing and the marks each made, in the order drawn, so that any
// of them can be taken back and the rest painted again exactly. Older actions are settled:
// handed to whoever keeps the drawing before them, and forgotten. Each turtle that drew
// keeps at least `actionsPerTurtle` of its last actions, Python's undo buffer; the record
// holds at most a quarter more per turtle, so a long drawing costs a bounded record.
class DrawingRecord
{
public:
    struct Entry
    {
        Mark mark;
        ActionId action = 0;
    };

    static constexpr std::size_t actionsPerTurtle = 1000;

    // A new action of `turtle`, which the marks added from now on belong to. Actions beyond
    // the bound are settled first, oldest first, each mark passed to `settle`.
    ActionId start(int turtle, const std::function<void(const Mark &)> &settle);
    void add(const Mark &mark);
    // Whether `action` can still be taken back.
    bool holds(ActionId action) const;
    // Takes `action` back with its marks; false when it is not held.
    bool remove(ActionId action);
    // The marks of the actions held, in the order drawn.
    const std::deque<Entry> &entries() const { return m_entries; }
    std::size_t actionCount() const { return m_actions.size(); }
    // The action marks are added to now; 0 before any.
    ActionId lastAction() const { return m_actions.empty() ? 0 : m_actions.back().id; }
    // Everything is forgotten, nothing settled.
    void clear();

private:
    struct Action
    {
        ActionId id = 0;
        std::size_t markCount = 0;
    };

    void settleOldest(const std::function<void(const Mark &)> &settle);

    std::deque<Entry> m_entries;
    std::deque<Action> m_actions;
    std::set<int> m_turtles;
    ActionId m_next = 1;
};

} // namespace turtle
