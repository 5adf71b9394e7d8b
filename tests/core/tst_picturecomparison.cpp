// A learner's picture against the model answer on small rasters drawn as text: how many
// pixels differ, where, and the diff picture that shows it.
#include "picturecomparison.h"
#include "raster.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using turtlecore::Box;
using turtlecore::Comparison;
using turtlecore::Raster;
using turtlecore::Rgb;

namespace turtlecore {
// Failures show the numbers, not bytes as characters.
void PrintTo(Rgb rgb, std::ostream *out)
{
    *out << '(' << int(rgb.red) << ", " << int(rgb.green) << ", " << int(rgb.blue) << ')';
}

// Width and height come first, then the corner: {1, 0, 3, 1} prints as 3x1+1+0.
void PrintTo(Box box, std::ostream *out)
{
    *out << box.width << 'x' << box.height << '+' << box.x << '+' << box.y;
}
} // namespace turtlecore

namespace {

// One character a pixel: '.' paper, '#' black, 'r' red, 'w' nearly white; in diffs 'm' is a
// line the picture misses and 'x' one it has beyond the model.
Rgb colourOf(char c)
{
    // Any other character counts as paper too, so a typing slip in a picture goes unreported.
    switch (c) {
    case '#':
        return {0, 0, 0};
    case 'r':
        return {255, 0, 0};
    case 'w':
        return {254, 255, 255};
    case 'm':
        return turtlecore::missingColour;
    case 'x':
        return turtlecore::extraColour;
    default:
        return turtlecore::white;
    }
}

Raster drawn(const std::vector<std::string_view> &rows)
{
    // The first row sets the width; later rows must be at least as long, since they are indexed
    // unchecked. No rows give a 0 by 0 raster.
    const int height = int(rows.size());
    const int width = rows.empty() ? 0 : int(rows.front().size());
    Raster raster(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y, colourOf(rows[std::size_t(y)][std::size_t(x)]));
    }
    return raster;
}

// The raster back as text, so that a failing diff shows where it is wrong.
std::string text(const Raster &raster)
{
    std::string out;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const Rgb pixel = raster.pixel(x, y);
            // Stays '?' for a colour outside the alphabet, which no expected diff contains, so
            // such a pixel fails the comparison.
            char c = '?';
            // The search doesn't stop at a match, so if two letters shared a colour the later one
            // would win.
            for (char known : std::string_view(".#rwmx")) {
                if (colourOf(known) == pixel)
                    c = known;
            }
            out += c;
        }
        out += '\n';
    }
    return out;
}

// One comparison with its expected count, box and diff, all measured in a frame as wide as the
// wider picture and as tall as the taller one.
struct Case
{
    const char *name;
    std::vector<std::string_view> model;
    std::vector<std::string_view> picture;
    std::int64_t differing;
    // Given as x, y, width, height: the smallest rectangle around all differing pixels, or all
    // zeros when none differ.
    Box box;
    std::vector<std::string_view> diff;
};

// A differing pixel is 'm' where the picture has paper and 'x' where it has any other colour, so
// red drawn over the model's black is 'x'. In "wider model, taller picture" the frame is 4 by 3:
// the model's black at (3, 0) meets paper and gives 'm', the picture's black at (0, 2) gives 'x',
// and the box around both covers the whole frame.
const Case cases[] = {
    {"identical", {"#..", ".r.", "..#"}, {"#..", ".r.", "..#"}, 0, {}, {"...", "...", "..."}},
    {"both blank", {"..", ".."}, {"..", ".."}, 0, {}, {"..", ".."}},
    {"no pixels at all", {}, {}, 0, {}, {}},
    {"one pixel more",
     {"...", ".#.", "..."},
     {"...", ".##", "..."},
     1,
     {2, 1, 1, 1},
     {"...", "..x", "..."}},
    {"one pixel less",
     {"...", ".##", "..."},
     {"...", ".#.", "..."},
     1,
     {2, 1, 1, 1},
     {"...", "..m", "..."}},
    {"a line missing", {"####", "...."}, {"#...", "...."}, 3, {1, 0, 3, 1}, {".mmm", "...."}},
    {"another colour", {"###"}, {"#r#"}, 1, {1, 0, 1, 1}, {".x."}},
    // Exact RGB: nearly white is not paper, on either side.
    {"nearly white drawn", {"..."}, {".w."}, 1, {1, 0, 1, 1}, {".x."}},
    {"nearly white in the model", {".w."}, {"..."}, 1, {1, 0, 1, 1}, {".m."}},
    {"missing and extra", {"##..", "...."}, {"....", "..##"}, 4, {0, 0, 4, 2}, {"mm..", "..xx"}},
    {"corners span the box",
     {"....", "....", "...."},
     {"#...", "....", "...#"},
     2,
     {0, 0, 4, 3},
     {"x...", "....", "...x"}},
    // Different sizes: the larger frame, each picture white beyond its edges.
    {"larger picture, blank beyond the model",
     {"#."},
     {"#...", "....", "...."},
     0,
     {},
     {"....", "....", "...."}},
    {"larger picture, drawn beyond the model",
     {"#."},
     {"#...", "....", "..r."},
     1,
     {2, 2, 1, 1},
     {"....", "....", "..x."}},
    {"smaller picture, model drawn beyond it",
     {"#..", "..#"},
     {"#"},
     1,
     {2, 1, 1, 1},
     {"...", "..m"}},
    {"wider model, taller picture",
     {"#..#"},
     {"#", ".", "#"},
     2,
     {0, 0, 4, 3},
     {"...m", "....", "x..."}},
    {"empty picture against a drawing", {".#", "#."}, {}, 2, {0, 0, 2, 2}, {".m", "m."}},
};

TEST(PictureComparison, CountsBoxesAndDiffs)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Raster model = drawn(c.model);
        const Raster picture = drawn(c.picture);
        // The model goes first; swapped arguments would keep count and box but turn missing lines
        // into extra ones.
        const Comparison comparison = turtlecore::comparePictures(model, picture);
        EXPECT_EQ(comparison.differingPixels, c.differing);
        EXPECT_EQ(comparison.box, c.box);
        // Both sides are compared as text, so a failure prints readable rows.
        EXPECT_EQ(text(turtlecore::diffPictures(model, picture)), text(drawn(c.diff)));
    }
}

// If either colour were white, a difference would look like agreement in the diff; if they were
// equal, missing and extra lines couldn't be told apart.
TEST(PictureComparison, DiffColoursAreDistinctAndNotPaper)
{
    EXPECT_NE(turtlecore::missingColour, turtlecore::extraColour);
    EXPECT_NE(turtlecore::missingColour, turtlecore::white);
    EXPECT_NE(turtlecore::extraColour, turtlecore::white);
}

TEST(Raster, PaperBeyondItsEdges)
{
    // The fill isn't white, so a pixel inside can be told from the white that is read beyond the
    // edges.
    Raster raster(2, 1, {1, 2, 3});
    // Writes just past the right and left edges must be ignored: both inner pixels are expected to
    // keep the fill.
    raster.setPixel(2, 0, {0, 0, 0});
    raster.setPixel(-1, 0, {0, 0, 0});
    const struct
    {
        int x;
        int y;
        Rgb rgb;
    } pixels[] = {
        {0, 0, {1, 2, 3}},          {1, 0, {1, 2, 3}},         {2, 0, turtlecore::white},
        {-1, 0, turtlecore::white}, {0, 1, turtlecore::white}, {0, -1, turtlecore::white},
    };
    for (const auto &p : pixels) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(raster.pixel(p.x, p.y), p.rgb);
    }
    EXPECT_EQ(raster.width(), 2);
    EXPECT_EQ(raster.height(), 1);
}

TEST(Raster, NegativeSizesAreEmpty)
{
    // Only the negative side becomes 0 and the height stays 5. With no columns, even (0, 0) lies
    // beyond the edge and reads as white.
    const Raster raster(-3, 5);
    EXPECT_EQ(raster.width(), 0);
    EXPECT_EQ(raster.height(), 5);
    EXPECT_EQ(raster.pixel(0, 0), turtlecore::white);
}

} // namespace
