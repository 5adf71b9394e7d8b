// The turtle's arithmetic on its own, with no window and no Qt: where moves end, how targets
// become pixels, and where home is. Exact values come from a table; the rest is checked
// against the exact target, evaluated in quadruple precision from the same angle.
#include "turtlecore.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using turtlecore::Pixel;
using turtlecore::Target;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double dmax = std::numeric_limits<double>::max();
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();

struct Move
{
    const char *name;
    Pixel pen;
    double heading;
    double step;
    double x; // the exact target, or NaN where there is none
    double y;
    double tolerance;
    std::optional<Pixel> pixel;
};

bool same(double actual, double expected, double tolerance)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    return tolerance == 0.0 ? actual == expected : std::abs(actual - expected) <= tolerance;
}

const Move moves[] = {
    // cos 90 and its friends are not zero in floating point; the rounding absorbs it.
    {"0", {232, 150}, 0, 200, 432, 150, 0, Pixel{432, 150}},
    {"90", {232, 150}, 90, 200, 232, -50, 1e-13, Pixel{232, -50}},
    {"180", {232, 150}, 180, 200, 32, 150, 1e-13, Pixel{32, 150}},
    {"270", {232, 150}, 270, 200, 232, 350, 1e-13, Pixel{232, 350}},
    {"450", {232, 150}, 450, 200, 232, -50, 1e-13, Pixel{232, -50}},
    {"-90 turns right", {232, 150}, -90, 200, 232, 350, 1e-13, Pixel{232, 350}},
    {"-270", {232, 150}, -270, 200, 232, -50, 1e-13, Pixel{232, -50}},
    // Far multiples of 360 keep the pixel; the target carries the angle's rounding error.
    {"90 + 360 * 2000", {232, 150}, 720090, 200, 232, -50, 1e-9, Pixel{232, -50}},
    {"180 + 360 * 1e6", {232, 150}, 360000180, 200, 32, 150, 1e-6, Pixel{32, 150}},
    {"negative step", {232, 150}, 0, -200, 32, 150, 0, Pixel{32, 150}},
    {"negative step at 90", {232, 150}, 90, -100, 232, 250, 1e-13, Pixel{232, 250}},
    {"zero step", {232, 150}, 30, 0, 232, 150, 0, Pixel{232, 150}},
    // Halfway targets go to the even pixel.
    {"2.5 -> 2", {0, 0}, 0, 2.5, 2.5, 0, 0, Pixel{2, 0}},
    {"3.5 -> 4", {0, 0}, 0, 3.5, 3.5, 0, 0, Pixel{4, 0}},
    {"-2.5 -> -2", {0, 0}, 0, -2.5, -2.5, 0, 0, Pixel{-2, 0}},
    {"12.5 -> 12", {10, 10}, 0, 2.5, 12.5, 10, 0, Pixel{12, 10}},
    {"y -2.5 -> -2", {0, 0}, 90, 2.5, 0, -2.5, 1e-15, Pixel{0, -2}},
    {"x -3.5 -> -4 at 180", {0, 0}, 180, 3.5, -3.5, 0, 1e-15, Pixel{-4, 0}},
    // At 17 degrees the extended computation and a plain double one part in the last bit.
    {"17 degrees, bit for bit",
     {0, 0},
     17,
     100,
     0x1.7e859b650c331p+6,
     -0x1.d3cb7343dfe07p+4,
     0,
     Pixel{96, -29}},
    // Beyond the 32-bit pixel range the pixel is the range's edge.
    {"1e300 right", {0, 0}, 0, 1e300, 1e300, 0, 0, Pixel{intMax, 0}},
    {"1e12 left", {5, 5}, 180, 1e12, -999999999995.0, 5, 1e-3, Pixel{intMin, 5}},
    {"max double down-left",
     {5, 5},
     225,
     dmax,
     -dmax / std::sqrt(2.0),
     dmax / std::sqrt(2.0),
     1e295,
     Pixel{intMin, intMax}},
    {"infinite step at 45", {0, 0}, 45, inf, inf, -inf, 0, Pixel{intMax, intMin}},
    // A target that is not a number has no pixel.
    {"infinite step at 0", {7, 7}, 0, inf, inf, notANumber, 0, std::nullopt},
    {"NaN step", {7, 7}, 30, notANumber, notANumber, notANumber, 0, std::nullopt},
    {"infinite heading", {7, 7}, inf, 10, notANumber, notANumber, 0, std::nullopt},
    {"NaN heading", {7, 7}, notANumber, 10, notANumber, notANumber, 0, std::nullopt},
};

// The exact target of a move to about 113 bits, from the angle as the turtle defines it:
// the heading times pi in extended precision, over 180.
struct ExactTarget
{
    __float128 x;
    __float128 y;
};
ExactTarget exactTarget(Pixel pen, double heading, double step)
{
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    const long double angle = static_cast<long double>(heading) * pi / 180.0L;
    const __float128 a = angle;
    return {cosq(a) * step + pen.x, -sinq(a) * step + pen.y};
}

// How far a target computed in extended precision may lie from the exact one: the final
// rounding to double, and a few extended roundings of the step's and pen's size.
bool closeToExact(double actual, __float128 exact, double step, std::int32_t pen)
{
    const __float128 stored = static_cast<double>(exact);
    const __float128 halfUlp = std::abs(std::nextafter(double(stored), inf) - double(stored)) / 2;
    const __float128 extended = (std::abs(step) + std::abs(pen)) * 0x1p-60;
    return fabsq(actual - exact) <= halfUlp + extended;
}

} // namespace

TEST(TurtleCore, TableOfMoves)
{
    for (const Move &move : moves) {
        SCOPED_TRACE(move.name);
        const Target target = turtlecore::moveTarget(move.pen, move.heading, move.step);
        EXPECT_TRUE(same(target.x, move.x, move.tolerance)) << std::hexfloat << target.x;
        EXPECT_TRUE(same(target.y, move.y, move.tolerance)) << std::hexfloat << target.y;
        EXPECT_EQ(turtlecore::toPixel(target), move.pixel);
    }
}

TEST(TurtleCore, PixelsRoundToNearestTiesToEvenAndSaturate)
{
    const struct
    {
        double coordinate;
        std::optional<std::int32_t> pixel;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {0.49999999999999994, 0},
        {2.5000000000000004, 3},
        {231.5, 232},
        {232.5, 232},
        {-0.0, 0},
        {1e-300, 0},
        {2147483646.5, 2147483646},
        {2147483647.4, intMax},
        {2147483647.5, intMax},
        {3e9, intMax},
        {inf, intMax},
        {-2147483648.5, intMin},
        {-3e9, intMin},
        {-inf, intMin},
        {notANumber, std::nullopt},
        {-notANumber, std::nullopt},
    };
    for (const auto &[coordinate, pixel] : cases)
        EXPECT_EQ(turtlecore::toPixel(coordinate), pixel) << std::hexfloat << coordinate;

    // Every half between -1000 and 1000 goes to its even neighbour.
    for (int whole = -1000; whole < 1000; ++whole) {
        const std::int32_t even = whole % 2 == 0 ? whole : whole + 1;
        ASSERT_EQ(turtlecore::toPixel(whole + 0.5), even) << whole;
    }
}

TEST(TurtleCore, HomeIsTheRoundedHalfOfTheClientSize)
{
    EXPECT_EQ(turtlecore::home(463, 300), (Pixel{232, 150}));
    EXPECT_EQ(turtlecore::home(465, 301), (Pixel{232, 150}));
    EXPECT_EQ(turtlecore::home(0, 1), (Pixel{0, 0}));
    EXPECT_EQ(turtlecore::home(intMax, 7), (Pixel{1073741824, 4}));
}

TEST(TurtleCore, TargetsAreTheExactOnesForAnyHeading)
{
    // Headings from a thousandth of a degree to far beyond any turn, steps both ways, pens
    // anywhere near the screen: within the rounding the extended computation allows, and the
    // pixel is the exact target's wherever that is not within a hair of a half.
    const std::uint32_t seed = 4711;
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<std::int32_t> place(-5000, 5000);
    for (int move = 0; move < 100000; ++move) {
        const double magnitude = std::pow(10.0, -3.0 + 15.0 * unit(random));
        const double heading = (unit(random) < 0.5 ? -1 : 1) * unit(random) * magnitude;
        const double step = 1000.0 * unit(random) - 500.0;
        const Pixel pen{place(random), place(random)};
        const Target target = turtlecore::moveTarget(pen, heading, step);
        const ExactTarget exact = exactTarget(pen, heading, step);
        ASSERT_TRUE(closeToExact(target.x, exact.x, step, pen.x))
            << "seed " << seed << ", move " << move << std::hexfloat << ": heading " << heading
            << ", step " << step << ", x " << target.x << " vs " << double(exact.x);
        ASSERT_TRUE(closeToExact(target.y, exact.y, step, pen.y))
            << "seed " << seed << ", move " << move << std::hexfloat << ": heading " << heading
            << ", step " << step << ", y " << target.y << " vs " << double(exact.y);

        const auto pixel = turtlecore::toPixel(target);
        ASSERT_TRUE(pixel);
        for (const auto &[coordinate, exactCoordinate] :
             {std::pair{pixel->x, exact.x}, std::pair{pixel->y, exact.y}}) {
            const __float128 fraction = exactCoordinate - floorq(exactCoordinate);
            if (fabsq(fraction - __float128(0.5)) > __float128(1e-9)) {
                ASSERT_EQ(coordinate, std::int32_t(roundq(exactCoordinate))) << "move " << move;
            }
        }
    }
}

TEST(TurtleCore, RoundingErrorsAddUpAlongAPath)
{
    // Each move starts from the rounded pixel, so the dropped fractions are never made up.
    Pixel pen{100, 100};
    for (int move = 0; move < 10; ++move)
        pen = *turtlecore::toPixel(turtlecore::moveTarget(pen, 0, 0.4));
    EXPECT_EQ(pen, (Pixel{100, 100}));
    for (int move = 0; move < 10; ++move)
        pen = *turtlecore::toPixel(turtlecore::moveTarget(pen, 0, 0.6));
    EXPECT_EQ(pen, (Pixel{110, 100}));
    // At 45 degrees every step of 1 rounds to (1, -1), not to (0.71, -0.71).
    for (int move = 0; move < 20; ++move)
        pen = *turtlecore::toPixel(turtlecore::moveTarget(pen, 45, 1));
    EXPECT_EQ(pen, (Pixel{130, 80}));
}
