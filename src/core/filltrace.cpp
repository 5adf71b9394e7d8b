#include "filltrace.h"

#include <algorithm>

namespace turtlecore {

namespace {

// Erases the items whose action is `action`, keeping the two vectors side by side.
template <typename Item>
void eraseMadeBy(std::vector<Item> &items, std::vector<ActionId> &actions, ActionId action,
                 std::size_t keepFirst)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= keepFirst && actions[i] == action)
            continue;
        items[kept] = std::move(items[i]);
        actions[kept] = actions[i];
        ++kept;
    }
    items.resize(kept);
    actions.resize(kept);
}

} // namespace

void FillTrace::begin(Pixel pen, ActionId action)
{
    if (!m_active) {
        m_marks.clear();
        m_markActions.clear();
    }
    m_active = true;
    m_shape.assign(1, pen);
    m_shapeActions.assign(1, action);
}

void FillTrace::moveTo(Pixel pen, ActionId action)
{
    if (!m_active)
        return;
    m_shape.push_back(pen);
    m_shapeActions.push_back(action);
}

void FillTrace::addMark(const Mark &mark, ActionId action)
{
    if (!m_active)
        return;
    m_marks.push_back(mark);
    m_markActions.push_back(action);
}

void FillTrace::forget(ActionId action)
{
    eraseMadeBy(m_shape, m_shapeActions, action, 1);
    eraseMadeBy(m_marks, m_markActions, action, 0);
}

void FillTrace::end()
{
    m_active = false;
    // Given back, not just emptied: a long shape's vectors would outlive it otherwise.
    std::vector<Pixel>().swap(m_shape);
    std::vector<ActionId>().swap(m_shapeActions);
    std::vector<Mark>().swap(m_marks);
    std::vector<ActionId>().swap(m_markActions);
}

} // namespace turtlecore
