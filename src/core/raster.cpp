/*
 * Allocates width times height pixels of one colour, a negative side counting as 0.
 */
#include "raster.h"

#include <algorithm>
#include <cstddef>

namespace turtlecore {

Raster::Raster(int width, int height, Rgb fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(std::size_t(m_width) * std::size_t(m_height), fill)
{
}

} // namespace turtlecore
