#include "filltrace.h"

namespace turtle {

void FillTrace::begin(QPoint pen)
{
    if (!m_active)
        m_marks.clear();
    m_active = true;
    m_shape.assign(1, pen);
}

void FillTrace::moveTo(QPoint pen)
{
    if (m_active)
        m_shape.push_back(pen);
}

void FillTrace::addMark(const Mark &mark)
{
    if (m_active)
        m_marks.push_back(mark);
}

void FillTrace::end()
{
    m_active = false;
    // Given back, not just emptied: a long shape's vectors would outlive it otherwise.
    std::vector<QPoint>().swap(m_shape);
    std::vector<Mark>().swap(m_marks);
}

} // namespace turtle
