/*
 * Keeps a bounded queue of actions for undo. Opening an action first trims the oldest ones. Marks
 * and covered pixels go to the newest action, so both must be added before the next one opens.
 */
#include "drawingrecord.h"

#include <algorithm>

namespace turtlecore {

ActionId DrawingRecord::start(int turtle)
{
    m_turtles.insert(turtle);
    // With one turtle, a start that finds 1250 actions held keeps the newest 999, and the new one
    // makes 1000.
    const std::size_t kept = actionsPerTurtle * m_turtles.size();
    // Forgotten a quarter at a time: the deque gives its blocks back in runs.
    if (m_actions.size() >= kept + kept / 4)
        m_actions.erase(m_actions.begin(), m_actions.end() - std::ptrdiff_t(kept - 1));
    m_actions.push_back({m_next, {}, {}});
    return m_next++;
}

void DrawingRecord::add(const Mark &mark)
{
    if (m_actions.empty())
        start(-1);
    m_actions.back().marks.push_back(mark);
}

std::vector<DrawingRecord::Run> &DrawingRecord::covered()
{
    if (m_actions.empty())
        start(-1);
    return m_actions.back().covered;
}

void DrawingRecord::cover(std::vector<Run> &covered, int x, int y, Argb color)
{
    if (!covered.empty()) {
        Run &last = covered.back();
        // Only the pixel directly right of the last run extends it: after x 5, length 3, that is x
        // 8.
        if (last.y == y && last.color == color && last.x + last.length == x &&
            last.length < UINT16_MAX) {
            ++last.length;
            return;
        }
    }
    covered.push_back({std::uint16_t(x), std::uint16_t(y), 1, color});
}

bool DrawingRecord::holds(ActionId action) const
{
    return std::any_of(m_actions.begin(), m_actions.end(),
                       [action](const Action &held) { return held.id == action; });
}

void DrawingRecord::clear()
{
    // Given back, not just emptied.
    std::deque<Action>().swap(m_actions);
    // m_next runs on, so an id from before the clear never matches a later action.
    m_turtles.clear();
}

} // namespace turtlecore
