#pragma once

#include "rgb.h"

#include <cstddef>
#include <vector>

namespace turtlecore {

// A picture as rows of RGB pixels, apart from any image library, so that comparing two
// pictures can be tested with a few pixels written by hand.
class Raster
{
public:
    Raster() = default;
    Raster(int width, int height, Rgb fill = white);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // White outside the raster: the paper a smaller picture lies on within a larger frame.
    // Inline, for the comparison's loop over every pixel of pictures up to 8192 square.
    Rgb pixel(int x, int y) const { return contains(x, y) ? m_pixels[index(x, y)] : white; }
    // Pixels outside the raster are not kept.
    void setPixel(int x, int y, Rgb colour)
    {
        if (contains(x, y))
            m_pixels[index(x, y)] = colour;
    }

    friend bool operator==(const Raster &, const Raster &) = default;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::size_t index(int x, int y) const
    {
        return std::size_t(y) * std::size_t(m_width) + std::size_t(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
};

} // namespace turtlecore
