/*
 * Walks two pictures over one frame that covers both. One walk counts the unequal pixels and grows
 * a box round them; the other paints a new raster by the kind of difference. The walks share no
 * state, so either can be run alone.
 */
#include "picturecomparison.h"

#include <algorithm>

namespace turtlecore {
namespace {

struct Frame
{
    int width = 0;
    int height = 0;
};

// Each side is taken on its own: 400x100 and 300x200 give 400x200, larger than either.
Frame commonFrame(const Raster &model, const Raster &picture)
{
    return {std::max(model.width(), picture.width()), std::max(model.height(), picture.height())};
}

// Grows a box by one pixel; the corners are kept inclusive while growing.
class BoxGrower
{
public:
    void add(int x, int y)
    {
        // The first pixel sets all four sides; growing from the zeros would stretch the box to the
        // origin.
        if (m_empty) {
            m_left = m_right = x;
            m_top = m_bottom = y;
            m_empty = false;
            return;
        }
        m_left = std::min(m_left, x);
        m_right = std::max(m_right, x);
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y);
    }

    Box box() const
    {
        if (m_empty)
            return {};
        // Both corners are inside, hence the 1: columns 3 to 7 are 5 wide.
        return {m_left, m_top, m_right - m_left + 1, m_bottom - m_top + 1};
    }

private:
    bool m_empty = true;
    int m_left = 0;
    int m_right = 0;
    int m_top = 0;
    int m_bottom = 0;
};

Rgb diffPixel(Rgb model, Rgb picture)
{
    if (model == picture)
        return white;
    // Equal pixels have returned already, so white here means the model has a colour. Two
    // different colours fall through and count as extra.
    if (picture == white)
        return missingColour;
    return extraColour;
}

} // namespace

Comparison comparePictures(const Raster &model, const Raster &picture)
{
    const Frame frame = commonFrame(model, picture);
    Comparison comparison;
    BoxGrower grower;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (model.pixel(x, y) == picture.pixel(x, y))
                continue;
            ++comparison.differingPixels;
            grower.add(x, y);
        }
    }
    comparison.box = grower.box();
    return comparison;
}

Raster diffPictures(const Raster &model, const Raster &picture)
{
    const Frame frame = commonFrame(model, picture);
    Raster diff(frame.width, frame.height);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x)
            diff.setPixel(x, y, diffPixel(model.pixel(x, y), picture.pixel(x, y)));
    }
    return diff;
}

} // namespace turtlecore
