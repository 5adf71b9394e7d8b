// Colour names as a learner writes them, checked against the values Python's turtle draws
// (Tk 8.6 on X11); and the nearest name offered for a slip.
#include "colournames.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

using namespace std::string_view_literals;

namespace turtlecore {
// Failures show the colour, not three bytes as characters.
void PrintTo(Rgb rgb, std::ostream *out)
{
    *out << '(' << int(rgb.red) << ", " << int(rgb.green) << ", " << int(rgb.blue) << ')';
}
} // namespace turtlecore

using turtlecore::Rgb;

TEST(ColourNames, NamesAndHexDigitsGiveTheirColours)
{
    const struct
    {
        std::string_view name;
        Rgb rgb;
    } colours[] = {
        {"red", {255, 0, 0}},
        {"dark green", {0, 100, 0}},
        {"DarkGreen", {0, 100, 0}},
        {"darkgreen", {0, 100, 0}},
        {"DARK GREEN", {0, 100, 0}},
        {"  dark  green ", {0, 100, 0}},
        {"light sky blue", {135, 206, 250}},
        {"LightSkyBlue", {135, 206, 250}},
        {"gray50", {127, 127, 127}},
        {"grey50", {127, 127, 127}},
        {"Grey 50", {127, 127, 127}},
        {"dark slate grey", {47, 79, 79}},
        {"DarkSlateGray", {47, 79, 79}},
        // The first and last names of the table, at the edges of the search.
        {"alice blue", {240, 248, 255}},
        {"yellow green", {154, 205, 50}},
        // Where X11 and the web disagree, Tk 8.6 and so Python's turtle take the web's value.
        {"green", {0, 128, 0}},
        {"gray", {128, 128, 128}},
        {"grey", {128, 128, 128}},
        {"maroon", {128, 0, 0}},
        {"purple", {128, 0, 128}},
        {"x11 green", {0, 255, 0}},
        {"X11Gray", {190, 190, 190}},
        {"x11maroon", {176, 48, 96}},
        {"x11 purple", {160, 32, 240}},
        {"web green", {0, 128, 0}},
        // Web names that X11 lacks.
        {"rebeccapurple", {102, 51, 153}},
        {"rebecca purple", {102, 51, 153}},
        {"teal", {0, 128, 128}},
        {"Crimson", {220, 20, 60}},
        // Hex digits: one per channel stands for two, and of Tk's longer forms the first two
        // per channel count.
        {"#f00", {255, 0, 0}},
        {"#1a2", {0x11, 0xaa, 0x22}},
        {"#123456", {0x12, 0x34, 0x56}},
        {"#ABCdef", {0xab, 0xcd, 0xef}},
        {"#000000", {0, 0, 0}},
        {"#123456789", {0x12, 0x45, 0x78}},
        {"#0123456789ab", {0x01, 0x45, 0x89}},
    };
    for (const auto &colour : colours) {
        SCOPED_TRACE(colour.name);
        EXPECT_EQ(turtlecore::colourByName(colour.name), colour.rgb);
    }
}

TEST(ColourNames, NoColourForAnythingElse)
{
    const std::string_view notColours[] = {
        "",           " ",         "#",           "#12345", "#1234",   "#12",     "#1234567",
        "#12345g",    "#ggg",      "##fff",       "redd",   "red 0",   "gray101", "dark-green",
        "dark_green", "DebianRed", "transparent", "grün",   "red\0"sv,
    };
    for (const std::string_view name : notColours) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(turtlecore::colourByName(name), std::nullopt);
    }
}

TEST(ColourNames, TheNearestNameForASlip)
{
    const struct
    {
        std::string_view slip;
        std::string_view nearest;
    } slips[] = {
        {"dark gren", "darkgreen"},
        {"Light Sky Blu", "lightskyblue"},
        {"purlpe", "purple"},
        {"rde", "red"},
        {"bleu", "blue"},
        {"gery", "grey"},
        {"redd", "red"},
        {"red 0", "red"},
        {"dark-green", "darkgreen"},
        {"rebeccapurpel", "rebeccapurple"},
        // Equally near names: the first in alphabetical order, the same on every run.
        {"gren", "green"},
        // Nothing to compare.
        {"", ""},
        {"   ", ""},
        {"#12345", ""},
    };
    for (const auto &slip : slips) {
        SCOPED_TRACE(slip.slip);
        const std::string_view nearest = turtlecore::nearestColourName(slip.slip);
        EXPECT_EQ(nearest, slip.nearest);
        if (!nearest.empty()) {
            EXPECT_NE(turtlecore::colourByName(nearest), std::nullopt);
        }
    }
}
