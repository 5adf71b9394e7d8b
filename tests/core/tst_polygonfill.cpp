// The polygon filler against a pixel-by-pixel point-in-polygon test of each pixel centre, on
// a table of small shapes, and a few shapes whose pixels are known by hand.
#include "polygonfill.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// Ray casting to the right from the pixel centre (x, y), one edge at a time: an edge counts
// when one end lies above the centre's row and the other at or below it, and its crossing
// lies strictly right of the centre. Exact in 64-bit integers by cross-multiplying.
bool insideByRayCasting(const std::vector<Pixel> &polygon, int x, int y)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const std::int64_t xi = polygon[i].x, yi = polygon[i].y;
        const std::int64_t xj = polygon[j].x, yj = polygon[j].y;
        if ((yi > y) == (yj > y))
            continue;
        // x < xi + (xj - xi)(y - yi) / (yj - yi), times (yj - yi) with its sign.
        const std::int64_t lhs = (x - xi) * (yj - yi);
        const std::int64_t rhs = (xj - xi) * (y - yi);
        if (yj > yi ? lhs < rhs : lhs > rhs)
            inside = !inside;
    }
    return inside;
}

PixelSet byRayCasting(const std::vector<Pixel> &polygon, const PixelBox &box)
{
    PixelSet pixels;
    if (polygon.size() < 3)
        return pixels;
    for (long long y = box.top; y <= box.bottom; ++y)
        for (long long x = box.left; x <= box.right; ++x)
            if (insideByRayCasting(polygon, x, y))
                pixels.insert({int(x), int(y)});
    return pixels;
}

PixelSet rectangle(int left, int top, int right, int bottom)
{
    PixelSet pixels;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            pixels.insert({int(x), int(y)});
    return pixels;
}

const PixelBox around{-20, -20, 40, 40};

} // namespace

TEST(PolygonFill, AgreesWithRayCastingAtEveryPixelCentre)
{
    const struct
    {
        std::string name;
        std::vector<Pixel> polygon;
    } shapes[] = {
        {"square, counterclockwise on screen", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}},
        {"square, clockwise on screen", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"triangle", {{0, 0}, {13, 4}, {3, 11}}},
        {"thin sliver", {{0, 0}, {17, 1}, {0, 2}}},
        {"concave arrow", {{0, 0}, {12, 6}, {0, 12}, {5, 6}}},
        {"concave L", {{0, 0}, {4, 0}, {4, 8}, {10, 8}, {10, 12}, {0, 12}}},
        {"five-pointed star, crossing itself", {{0, 8}, {20, 8}, {4, 20}, {10, 0}, {16, 20}}},
        {"bow tie, crossing itself", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
        {"square traced twice", {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {6, 0}, {6, 6}, {0, 6}}},
        {"two squares, one inside the other, joined",
         {{0, 0}, {12, 0}, {12, 12}, {0, 12}, {0, 0}, {3, 3}, {3, 9}, {9, 9}, {9, 3}, {3, 3}}},
        {"repeated vertices", {{0, 0}, {0, 0}, {8, 0}, {8, 0}, {8, 5}, {0, 5}}},
        {"negative coordinates", {{-7, -3}, {5, -9}, {9, 6}}},
        {"reaching outside the clip", {{-30, 5}, {60, -4}, {50, 55}}},
        {"collinear, no area", {{0, 0}, {5, 5}, {10, 10}}},
        {"a line and back, no area", {{0, 0}, {10, 3}}},
        {"level line, no area", {{0, 4}, {9, 4}, {3, 4}}},
        {"one point", {{3, 3}}},
        {"no points", {}},
    };
    for (const auto &shape : shapes)
        EXPECT_EQ(pixelsOf(turtlecore::polygonSpans(shape.polygon, around)),
                  byRayCasting(shape.polygon, around))
            << shape.name;
}

TEST(PolygonFill, LeftAndUpperEdgesAreInsideRightAndLowerAreNot)
{
    // The square the turtle traces from (0, 10): right 10, up 10, left 10, down 10.
    const std::vector<Pixel> square{{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_EQ(pixelsOf(turtlecore::polygonSpans(square, around)), rectangle(0, 0, 9, 9));
    // A right triangle: row y holds the centres from x = 0 up to the hypotenuse x = y, which
    // is a right edge, so it is left out.
    const std::vector<Pixel> triangle{{0, 0}, {4, 4}, {0, 4}};
    EXPECT_EQ(pixelsOf(turtlecore::polygonSpans(triangle, around)),
              (PixelSet{{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}}));
}

TEST(PolygonFill, SelfCrossingLeavesTheTwiceCoveredPartEmpty)
{
    // Even-odd: the star's pentagon in the middle is crossed twice, its points once.
    const std::vector<Pixel> star{{0, 8}, {20, 8}, {4, 20}, {10, 0}, {16, 20}};
    const PixelSet filled = pixelsOf(turtlecore::polygonSpans(star, around));
    EXPECT_EQ(filled.count({10, 12}), 0u) << "the middle";
    EXPECT_EQ(filled.count({10, 4}), 1u) << "the top point";
    EXPECT_EQ(filled.count({3, 9}), 1u) << "the left point";
}

TEST(PolygonFill, SharedEdgesAreSetByOneShapeOnly)
{
    const std::vector<Pixel> left{{0, 0}, {7, 2}, {3, 9}};
    const std::vector<Pixel> right{{7, 2}, {12, 8}, {3, 9}};
    const PixelSet a = pixelsOf(turtlecore::polygonSpans(left, around));
    const PixelSet b = pixelsOf(turtlecore::polygonSpans(right, around));
    for (const auto &pixel : a)
        EXPECT_EQ(b.count(pixel), 0u) << pixel.first << ", " << pixel.second;
}

TEST(PolygonFill, OnlyTheClipIsFilledHoweverFarTheVerticesLie)
{
    const std::int32_t far = 2'000'000'000;
    const std::vector<Pixel> huge{{-far, -far}, {far, -far}, {far, far}, {-far, far}};
    EXPECT_EQ(pixelsOf(turtlecore::polygonSpans(huge, {2, 3, 6, 5})), rectangle(2, 3, 6, 5));
    // A sliver from far away: the same pixels inside the clip as ray casting finds.
    const std::vector<Pixel> sliver{{-far, 0}, {30, 10}, {-far, 20}};
    const PixelBox box{0, 0, 40, 30};
    EXPECT_EQ(pixelsOf(turtlecore::polygonSpans(sliver, box)), byRayCasting(sliver, box));
}

TEST(PolygonFill, AnEmptyClipFillsNothing)
{
    const std::vector<Pixel> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(turtlecore::polygonSpans(square, {5, 5, 4, 8}).empty());
}
