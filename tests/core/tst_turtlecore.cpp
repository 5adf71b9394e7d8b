// The turtle's arithmetic on its own, with no window and no Qt: where moves end, how targets
// become pixels, where home is, headings read back, where a point lies from the pen and the
// polygon of a circle. Exact values come from a table; the rest is checked against the exact
// target, evaluated in quadruple precision from the same angle.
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

TEST(TurtleCore, HeadingsReadBackInZeroTo360)
{
    const struct
    {
        double richtung;
        double heading;
    } cases[] = {
        {0, 0},
        {90, 90},
        {360, 0},
        {720.5, 0.5},
        {-90, 270},
        {-360, 0},
        {-720.25, 359.75},
        {359.9, 359.9},
        {1e300, 0},
        {-0.0, 0},
        // A whole turn added to this rounds to 360, which is 0 again.
        {-1e-20, 0},
    };
    for (const auto &[richtung, heading] : cases) {
        const double reduced = turtlecore::reducedHeading(richtung);
        EXPECT_EQ(reduced, heading) << std::hexfloat << richtung;
        EXPECT_FALSE(std::signbit(reduced)) << std::hexfloat << richtung;
    }
    for (const double notFinite : {inf, -inf, notANumber})
        EXPECT_TRUE(std::isnan(turtlecore::reducedHeading(notFinite))) << notFinite;

    for (int whole = -1000; whole <= 1000; ++whole)
        ASSERT_EQ(turtlecore::reducedHeading(whole), ((whole % 360) + 360) % 360) << whole;
}

TEST(TurtleCore, TowardsFacesThePointOnScreen)
{
    // From (10, 10), y downward: above is 90, below 270.
    const Pixel pen{10, 10};
    const struct
    {
        const char *name;
        Target point;
        double heading;
    } cases[] = {
        {"right", {20, 10}, 0},
        {"up", {10, 0}, 90},
        {"left", {0, 10}, 180},
        {"down", {10, 20}, 270},
        {"up right", {20, 0}, 45},
        {"up left", {0, 0}, 135},
        {"down left", {0, 20}, 225},
        {"down right", {20, 20}, 315},
        {"the pen's own pixel", {10, 10}, 0},
        {"far right, a hair below", {1e17, 10.5}, 0},
    };
    for (const auto &[name, point, heading] : cases)
        EXPECT_EQ(turtlecore::headingTowards(pen, point), heading) << name;

    // Off the axes, the angle of atan2 with y turned up, in each quadrant.
    const Target offAxes[] = {{13, 6}, {7, 6}, {7, 14}, {13, 14}, {10.5, -1e6}, {-3.25, 10.5}};
    for (const Target point : offAxes) {
        double expected = std::atan2(10 - point.y, point.x - 10) * 180 / M_PI;
        if (expected < 0)
            expected += 360;
        EXPECT_NEAR(turtlecore::headingTowards(pen, point), expected, 1e-12)
            << point.x << ", " << point.y;
    }
    EXPECT_TRUE(std::isnan(turtlecore::headingTowards(pen, {notANumber, 0})));
}

TEST(TurtleCore, AMoveTowardsAPointByItsDistanceEndsThere)
{
    const std::uint32_t seed = 815;
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> anywhere(-5000, 5000);
    std::uniform_int_distribution<std::int32_t> place(-5000, 5000);
    for (int move = 0; move < 10000; ++move) {
        const Pixel pen{place(random), place(random)};
        const Target point{anywhere(random), anywhere(random)};
        const double heading = turtlecore::headingTowards(pen, point);
        ASSERT_GE(heading, 0.0);
        ASSERT_LT(heading, 360.0);
        const Target end = turtlecore::moveTarget(pen, heading, turtlecore::distanceTo(pen, point));
        ASSERT_NEAR(end.x, point.x, 1e-9) << "seed " << seed << ", move " << move;
        ASSERT_NEAR(end.y, point.y, 1e-9) << "seed " << seed << ", move " << move;
    }
}

TEST(TurtleCore, DistanceIsEuclidean)
{
    EXPECT_EQ(turtlecore::distanceTo({0, 0}, {3, 4}), 5.0);
    EXPECT_EQ(turtlecore::distanceTo({10, 10}, {7, 6}), 5.0);
    EXPECT_EQ(turtlecore::distanceTo({10, 10}, {10, 10}), 0.0);
    EXPECT_EQ(turtlecore::distanceTo({intMax, 0}, {-2147483648.0, 0}), 4294967295.0);
    EXPECT_EQ(turtlecore::distanceTo({0, 0}, {-inf, 0}), inf);
    EXPECT_TRUE(std::isnan(turtlecore::distanceTo({0, 0}, {notANumber, 1})));
}

TEST(TurtleCore, CircleStepsAreAsPythonsTurtleCountsThem)
{
    // Counted by Python 3.11's turtle.circle from the same radius and extent.
    const struct
    {
        double radius;
        double extent;
        int steps;
    } cases[] = {
        {0, 360, 12},
        {50, 360, 20},
        {-50, 360, 20},
        {100, 180, 14},
        {100, -180, 14},
        {288, 360, 60},
        {287.9, 360, 59},
        {1e6, 360, 60},
        {30, 120, 6},
        {30, -120, 6},
        {50, 720, 39},
        {10, 1e-9, 1},
        {50, 0, 1},
        {6, 90, 4},
        {66, 45, 3},
        // The fraction of a turn is taken first: 45 * (104 / 360) is 13 sides, not 14.
        {204, 104, 13},
    };
    for (const auto &[radius, extent, steps] : cases)
        EXPECT_EQ(turtlecore::circleSteps(radius, extent), steps) << radius << ", " << extent;

    EXPECT_EQ(turtlecore::circleSteps(50, 1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(turtlecore::circleSteps(dmax, -dmax), std::numeric_limits<int>::max());
}

TEST(TurtleCore, AnArcIsPythonsPolygon)
{
    // The chords as Python 3.11's turtle.circle computes them, to the bit.
    const struct
    {
        double radius;
        double extent;
        int steps; // asked for
        int sides;
        double turn;
        double chord;
    } cases[] = {
        {50, 360, 4, 4, 90, 0x1.1ad7bc01366b7p+6},
        {50, 360, 0, 20, 18, 0x1.f4971d1f70267p+3},
        {50, 90, 3, 3, 30, 0x1.9e1c47e75ba41p+4},
        {100, 360, 14, 14, 360.0 / 14, 0x1.640893159c64ep+5},
        // The centre on the right: the turns negated.
        {-50, 360, 4, 4, -90, 0x1.1ad7bc01366b7p+6},
        {-50, 180, 0, 10, -18, 0x1.f4971d1f70267p+3},
        // A negative extent goes backward, on either side.
        {50, -90, 2, 2, -45, -0x1.3225912387455p+5},
        {-50, -90, 2, 2, 45, -0x1.3225912387455p+5},
        {0, 360, 0, 12, 30, 0},
        {100, 0, 5, 5, 0, 0},
    };
    for (const auto &[radius, extent, steps, sides, turn, chord] : cases) {
        SCOPED_TRACE(testing::Message() << radius << ", " << extent << ", " << steps);
        const turtlecore::Arc arc = turtlecore::arc(radius, extent, steps);
        EXPECT_EQ(arc.steps, sides);
        EXPECT_EQ(arc.turn, turn);
        EXPECT_EQ(arc.chord, chord) << std::hexfloat << arc.chord;
    }
}
