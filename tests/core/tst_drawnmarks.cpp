// What was drawn, kept without Qt: how far each mark may reach, the log of those that reach
// before the origin, and the undo record that stays bounded however long the drawing.
#include "drawinglog.h"
#include "drawingrecord.h"
#include "mark.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using turtlecore::DrawingLog;
using turtlecore::DrawingRecord;
using turtlecore::Mark;
using turtlecore::MarkShape;
using turtlecore::Pixel;
using turtlecore::PixelBox;

namespace {

Mark line(Pixel from, Pixel to, int width = 1)
{
    return {Mark::Line, from, to, 0xff000000, width, {}};
}

Mark image(Pixel topLeft, int width, int height)
{
    auto shape = std::make_shared<MarkShape>();
    shape->image = {width, height, std::vector<turtlecore::Argb>(std::size_t(width * height))};
    return {Mark::Image, topLeft, topLeft, 0, 1, std::move(shape)};
}

Mark fill(std::vector<Pixel> outline, std::vector<Mark> over = {})
{
    auto shape = std::make_shared<MarkShape>();
    const Pixel first = outline.front();
    shape->outline = std::move(outline);
    shape->over = std::move(over);
    return {Mark::Fill, first, first, 0xffff0000, 1, std::move(shape)};
}

struct ReachCase
{
    const char *what;
    Mark mark;
    PixelBox reach; // left, top, right, bottom, all included
};

class MarkReach : public testing::TestWithParam<ReachCase>
{
};

} // namespace

TEST_P(MarkReach, HoldsEveryPixelTheMarkMaySet)
{
    const auto &[what, mark, reach] = GetParam();
    const PixelBox found = turtlecore::markReach(mark);
    EXPECT_TRUE(found == reach) << what << ": " << found.left << "," << found.top << " to "
                                << found.right << "," << found.bottom;
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, MarkReach,
    testing::Values(
        // A thin line sets its end pixels and those between, backwards too.
        ReachCase{"thin line", line({10, 20}, {4, 25}), {4, 20, 10, 25}},
        // A wide line's round caps reach its width beyond its ends.
        ReachCase{"wide line", line({10, 20}, {30, 20}, 3), {7, 17, 33, 23}},
        ReachCase{"dot", {Mark::Dot, {5, 5}, {5, 5}, 0, 4, {}}, {2, 2, 8, 8}},
        ReachCase{"image", image({-3, 7}, 4, 2), {-3, 7, 0, 8}},
        ReachCase{"fill with a line over it",
                  fill({{0, 0}, {10, 0}, {10, 10}}, {line({10, 10}, {12, 30})}),
                  {0, 0, 12, 30}},
        // Billions of pixels away is kept at a distance no margin can overflow.
        ReachCase{"far line",
                  line({0, 0}, {2'000'000'000, -2'000'000'000}, 5),
                  {-5, -(1 << 24) - 5, (1 << 24) + 5, 5}}));

TEST(DrawingLog, KeepsOnlyMarksReachingBeforeTheOrigin)
{
    DrawingLog log(8192);
    log.addMark(line({0, 0}, {100, 100}), 1);
    log.addMark(line({1, 1}, {5, 5}, 3), 2); // a wide line's cap reaches before the origin
    log.addMark(line({10, 10}, {-20, 10}), 3);
    log.addMark(image({50, -1}, 2, 2), 4);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.entries()[0].action, 2u);
    EXPECT_EQ(log.entries()[1].action, 3u);
    EXPECT_EQ(log.entries()[2].action, 4u);
    ASSERT_TRUE(log.reach());
    EXPECT_TRUE(*log.reach() == (PixelBox{-20, -2, 51, 10}));
    // Only the thin line's end is surely drawn there.
    EXPECT_TRUE(log.surelyBeforeOrigin());

    log.forget(3);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_FALSE(log.surelyBeforeOrigin());
    log.clear();
    EXPECT_EQ(log.size(), 0u);
    EXPECT_FALSE(log.reach());
}

TEST(DrawingLog, AThinLineEndingBeyondWhatIsKeptIsNotSurelyThere)
{
    DrawingLog log(100);
    log.addMark(line({50, 50}, {-500, 50}), 1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(log.surelyBeforeOrigin());
}

TEST(DrawingRecord, KeepsAtLeastTheLastThousandActionsOfEachTurtle)
{
    DrawingRecord record;
    constexpr std::size_t kept = DrawingRecord::actionsPerTurtle;
    // Two turtles taking turns, 5,000 actions each; after every action, each turtle's
    // thousandth last is still held (and so the later ones, held longer), and the record
    // never grows beyond a quarter more than it must keep.
    std::vector<turtlecore::ActionId> lastOf[2];
    for (int round = 0; round < 5000; ++round)
        for (int turtle = 0; turtle < 2; ++turtle) {
            lastOf[turtle].push_back(record.start(turtle));
            record.add(line({round, turtle}, {round + 1, turtle}));
            for (const auto &ids : lastOf) {
                if (ids.size() >= kept) {
                    ASSERT_TRUE(record.holds(ids[ids.size() - kept])) << "round " << round;
                }
            }
            ASSERT_LE(record.actions().size(), 2 * kept * 5 / 4) << "round " << round;
        }
    EXPECT_FALSE(record.holds(lastOf[0].front()));
    record.clear();
    EXPECT_TRUE(record.actions().empty());
    EXPECT_FALSE(record.holds(lastOf[0].back()));
}

TEST(DrawingRecord, CoveredPixelsMergeIntoRunsAlongARow)
{
    std::vector<DrawingRecord::Run> covered;
    for (int x = 3; x < 8; ++x)
        DrawingRecord::cover(covered, x, 2, 0xffffffff);
    DrawingRecord::cover(covered, 8, 2, 0xff000000);  // another colour
    DrawingRecord::cover(covered, 9, 3, 0xff000000);  // another row
    DrawingRecord::cover(covered, 11, 3, 0xff000000); // a gap
    ASSERT_EQ(covered.size(), 4u);
    EXPECT_EQ(covered[0].x, 3);
    EXPECT_EQ(covered[0].length, 5);
    EXPECT_EQ(covered[1].x, 8);
    EXPECT_EQ(covered[2].y, 3);
    EXPECT_EQ(covered[3].x, 11);
}
