#pragma once

#include "picturecomparison.h"

#include <QString>

#include <cstdint>

namespace turtlecompare {

// A picture's comparison with the model as the teacher reads it.
class Verdict
{
public:
    Verdict(const turtlecore::Comparison &comparison, std::int64_t tolerance);

    // Identical, or no more pixels differ than the tolerance allows.
    bool isMatch() const;
    // "identical", or "312 pixels differ, in 40x12+200+150": the box as width x height +
    // left + top, the way X geometries and ImageMagick write it.
    QString text() const;

private:
    turtlecore::Comparison m_comparison;
    std::int64_t m_tolerance = 0;
};

} // namespace turtlecompare
