#include "raster.h"

#include <algorithm>
#include <cstddef>

namespace turtlecore {

Raster::Raster(int width, int height, Rgb fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(std::size_t(m_width) * std::size_t(m_height), fill)
{
}

Rgb Raster::pixel(int x, int y) const
{
    if (!contains(x, y))
        return white;
    return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

void Raster::setPixel(int x, int y, Rgb colour)
{
    if (contains(x, y))
        m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = colour;
}

bool Raster::contains(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height;
}

} // namespace turtlecore
