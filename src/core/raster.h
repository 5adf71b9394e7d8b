#pragma once

#include "rgb.h"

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
    Rgb pixel(int x, int y) const;
    // Pixels outside the raster are not kept.
    void setPixel(int x, int y, Rgb colour);

    friend bool operator==(const Raster &, const Raster &) = default;

private:
    bool contains(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
};

} // namespace turtlecore
