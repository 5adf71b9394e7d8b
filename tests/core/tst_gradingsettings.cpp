// The settings a teacher types for grading: a picture's size and the move delay, each read
// exactly or refused with a sentence.
#include "gradingsettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>

using turtlecore::PictureSize;

namespace {

struct SizeCase
{
    const char *text;
    bool valid;
    // Compared only when `valid` is true; refused texts leave it empty.
    PictureSize size;
};

struct DelayCase
{
    const char *text;
    bool valid;
    long long milliseconds;
};

} // namespace

TEST(GradingSettings, PictureSize)
{
    // Both sides must be plain digits around one lowercase x, from 1 up to the limit passed below,
    // which is itself allowed. The twenty-digit number doesn't fit in 64 bits and must be refused,
    // not wrapped into a small size.
    const SizeCase cases[] = {
        {"463x300", true, {463, 300}},
        {"1x1", true, {1, 1}},
        {"8192x8192", true, {8192, 8192}},
        {"8193x10", false, {}},
        {"0x10", false, {}},
        {"10x0", false, {}},
        {"-5x10", false, {}},
        {"+5x10", false, {}},
        {"10", false, {}},
        {"10x", false, {}},
        {"x10", false, {}},
        {"10X10", false, {}},
        {" 10x10", false, {}},
        {"10x10 ", false, {}},
        {"10x10x10", false, {}},
        {"", false, {}},
        {"99999999999999999999x1", false, {}},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = turtlecore::parsePictureSize(c.text, 8192);
        // Leaves the test on a mismatch, since std::get on the wrong alternative would throw.
        ASSERT_EQ(std::holds_alternative<PictureSize>(parsed), c.valid);
        if (c.valid) {
            EXPECT_EQ(std::get<PictureSize>(parsed), c.size);
        } else {
            // A refusal must quote the text as typed, so "10x" is searched for with its quotation
            // marks; for empty input that is just the two marks.
            const std::string quoted = std::string(1, '"').append(c.text).append(1, '"');
            EXPECT_NE(std::get<std::string>(parsed).find(quoted), std::string::npos);
        }
    }
}

TEST(GradingSettings, MoveDelay)
{
    // Zero is a valid delay, unlike a zero side of a picture. The longest is one day, 24 * 60 * 60
    // * 1000 = 86400000 ms, and one more is refused.
    const DelayCase cases[] = {
        {"0", true, 0},         {"250", true, 250}, {"86400000", true, 86400000},
        {"86400001", false, 0}, {"-1", false, 0},   {"+1", false, 0},
        {"1.5", false, 0},      {"fast", false, 0}, {"", false, 0},
        {"10ms", false, 0},     {" 10", false, 0},  {"99999999999999999999", false, 0},
    };
    for (const DelayCase &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = turtlecore::parseMoveDelay(c.text);
        ASSERT_EQ(std::holds_alternative<std::chrono::milliseconds>(parsed), c.valid);
        if (c.valid) {
            EXPECT_EQ(std::get<std::chrono::milliseconds>(parsed).count(), c.milliseconds);
        }
    }
}
