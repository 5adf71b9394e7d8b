/*
 * Queues actions and their marks, oldest first, in two containers that must stay in step: the
 * marks of an action lie together in m_entries, and its markCount says how many. start() opens an
 * action, add() appends to the newest one held, and old actions leave through `settle`.
 */
#include "drawingrecord.h"

#include <algorithm>

namespace turtle {

ActionId DrawingRecord::start(int turtle, const std::function<void(const Mark &)> &settle)
{
    m_turtles.insert(turtle);
    // With kept = 200, settling starts at 250 actions and stops at 199; the new one makes 200.
    const std::size_t kept = actionsPerTurtle * m_turtles.size();
    // Settled a quarter at a time, not one per action: the drawing before them is painted
    // in runs.
    if (m_actions.size() >= kept + kept / 4)
        while (m_actions.size() >= kept)
            settleOldest(settle);
    m_actions.push_back({m_next, 0});
    return m_next++;
}

void DrawingRecord::add(const Mark &mark)
{
    // A mark added before any start() still needs an action to belong to.
    if (m_actions.empty())
        m_actions.push_back({m_next++, 0});
    ++m_actions.back().markCount;
    m_entries.push_back({mark, m_actions.back().id});
}

bool DrawingRecord::holds(ActionId action) const
{
    return std::any_of(m_actions.begin(), m_actions.end(),
                       [action](const Action &held) { return held.id == action; });
}

bool DrawingRecord::remove(ActionId action)
{
    const auto held = std::find_if(m_actions.begin(), m_actions.end(),
                                   [action](const Action &a) { return a.id == action; });
    if (held == m_actions.end())
        return false;
    m_actions.erase(held);
    // The order of the rest is unchanged, so their counts still match.
    std::erase_if(m_entries, [action](const Entry &entry) { return entry.action == action; });
    return true;
}

// m_next runs on, so ids from before are not given out again.
void DrawingRecord::clear()
{
    m_entries.clear();
    m_actions.clear();
    m_turtles.clear();
}

void DrawingRecord::settleOldest(const std::function<void(const Mark &)> &settle)
{
    // A copy, as markCount is read after pop_front().
    const Action oldest = m_actions.front();
    m_actions.pop_front();
    for (std::size_t i = 0; i < oldest.markCount; ++i) {
        settle(m_entries.front().mark);
        m_entries.pop_front();
    }
}

} // namespace turtle
