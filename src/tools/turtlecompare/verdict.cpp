/*
 * Turns a comparison's pixel count and box into a yes or no and a line of text.
 */
#include "verdict.h"

namespace turtlecompare {

Verdict::Verdict(const turtlecore::Comparison &comparison, std::int64_t tolerance)
    : m_comparison(comparison), m_tolerance(tolerance)
{
}

bool Verdict::isMatch() const
{
    // With a tolerance of 5, five differing pixels match and six do not.
    return m_comparison.differingPixels <= m_tolerance;
}

QString Verdict::text() const
{
    const std::int64_t count = m_comparison.differingPixels;
    if (count == 0)
        return QStringLiteral("identical");
    const turtlecore::Box &box = m_comparison.box;
    QString text =
        QStringLiteral("%1 %2, in %3x%4+%5+%6")
            .arg(count)
            .arg(count == 1 ? QLatin1String("pixel differs") : QLatin1String("pixels differ"))
            .arg(box.width)
            .arg(box.height)
            .arg(box.x)
            .arg(box.y);
    // A count of 0 has already returned, so this marks pictures that differ and still pass.
    if (isMatch())
        text += QStringLiteral(", within the tolerance of %1").arg(m_tolerance);
    return text;
}

} // namespace turtlecompare
