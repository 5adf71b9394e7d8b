#pragma once

#include "mark.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace turtle {

// A turtle's last actions, newest last, each with what the turtle was before it: what undo
// takes back. As Python's undo buffer, the last 1,000; older ones are forgotten.
template <typename State>
class UndoStack
{
public:
    static constexpr std::size_t depth = 1000;

    struct Step
    {
        ActionId action = 0;
        State before;
    };

    void push(ActionId action, const State &before)
    {
        if (m_steps.size() == depth)
            m_steps.pop_front();
        m_steps.push_back({action, before});
    }
    std::optional<Step> pop()
    {
        if (m_steps.empty())
            return std::nullopt;
        Step last = std::move(m_steps.back());
        m_steps.pop_back();
        return last;
    }
    void clear() { m_steps.clear(); }

private:
    std::deque<Step> m_steps;
};

} // namespace turtle
