// Dots against a test of each pixel centre against the circle, and against the pixels Tk's
// dots set on X11 (Python's turtle.dot, measured on Xvfb).
#include "discraster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using turtlecore::Pixel;
using turtlecore::PixelBox;
using turtlecore::Span;

namespace {

using PixelSet = std::set<std::pair<int, int>>; // (x, y)

PixelSet pixelsOf(const std::vector<Span> &spans)
{
    PixelSet pixels;
    for (const Span &span : spans)
        for (long long x = span.left; x <= span.right; ++x)
            EXPECT_TRUE(pixels.insert({int(x), span.y}).second) << "pixel set twice";
    return pixels;
}

// Every pixel of the box whose centre is within half the diameter of the disc's centre: the
// pen pixel's centre, or half a pixel up and left of it for an even diameter.
PixelSet byDistance(Pixel pen, int diameter, const PixelBox &box)
{
    const double centreX = pen.x - (diameter % 2 == 0 ? 0.5 : 0.0);
    const double centreY = pen.y - (diameter % 2 == 0 ? 0.5 : 0.0);
    const double radius = diameter / 2.0;
    PixelSet pixels;
    for (long long y = box.top; y <= box.bottom; ++y)
        for (long long x = box.left; x <= box.right; ++x)
            if ((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) <= radius * radius)
                pixels.insert({int(x), int(y)});
    return pixels;
}

// Rows of a shape, from `top` down, each as its first and last x.
PixelSet rows(int top, const std::vector<std::pair<int, int>> &runs)
{
    PixelSet pixels;
    int y = top;
    for (const auto &[left, right] : runs) {
        for (int x = left; x <= right; ++x)
            pixels.insert({int(x), int(y)});
        ++y;
    }
    return pixels;
}

const PixelBox around{-40, -40, 60, 60};

} // namespace

TEST(DiscRaster, AgreesWithTheDistanceOfEveryPixelCentre)
{
    const Pixel pens[] = {{0, 0}, {10, 7}, {-3, 12}};
    for (const Pixel pen : pens)
        for (int diameter = 1; diameter <= 41; ++diameter)
            EXPECT_EQ(pixelsOf(turtlecore::discSpans(pen, diameter, around)),
                      byDistance(pen, diameter, around))
                << "diameter " << diameter << " at (" << pen.x << ", " << pen.y << ")";
}

TEST(DiscRaster, OddDotsAreTksDots)
{
    // Python's dot() with pen sizes 1 and 3 (diameters 5 and 7), at the pen pixel (10, 10).
    EXPECT_EQ(pixelsOf(turtlecore::discSpans({10, 10}, 5, around)),
              rows(8, {{9, 11}, {8, 12}, {8, 12}, {8, 12}, {9, 11}}));
    EXPECT_EQ(pixelsOf(turtlecore::discSpans({10, 10}, 7, around)),
              rows(7, {{9, 11}, {8, 12}, {7, 13}, {7, 13}, {7, 13}, {8, 12}, {9, 11}}));
}

TEST(DiscRaster, EvenDotsSpanTheirDiameterWhereTksDo)
{
    // Tk's dot(6) at (10, 10) reaches from 7 to 12 each way; dot(2) and dot(1) as below.
    const PixelSet six = pixelsOf(turtlecore::discSpans({10, 10}, 6, around));
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const auto &[x, y] : six) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    EXPECT_EQ(std::vector<int>({left, top, right, bottom}), std::vector<int>({7, 7, 12, 12}));
    EXPECT_EQ(pixelsOf(turtlecore::discSpans({10, 10}, 2, around)), rows(9, {{9, 10}, {9, 10}}));
    EXPECT_EQ(pixelsOf(turtlecore::discSpans({10, 10}, 1, around)), rows(10, {{10, 10}}));
}

TEST(DiscRaster, NothingBelowOnePixel)
{
    for (int diameter : {0, -1, -7, INT_MIN})
        EXPECT_TRUE(turtlecore::discSpans({0, 0}, diameter, around).empty()) << diameter;
}

TEST(DiscRaster, OnlyTheClipIsSetHoweverLarge)
{
    // A dot as wide as an int can say, far away: just the clip's pixels, all of them.
    const std::vector<Span> spans = turtlecore::discSpans({-5, 3}, INT_MAX, {0, 0, 9, 4});
    EXPECT_EQ(pixelsOf(spans), rows(0, {{0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 9}}));
    // At the edge of the coordinate range.
    const Pixel edge{INT_MAX, INT_MIN};
    const PixelBox corner{INT_MAX - 10, INT_MIN, INT_MAX, INT_MIN + 10};
    EXPECT_EQ(pixelsOf(turtlecore::discSpans(edge, 9, corner)), byDistance(edge, 9, corner));
}
