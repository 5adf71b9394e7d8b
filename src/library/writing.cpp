/*
 * Turns a text, the name of an alignment and a size in points into an image of that text, or into
 * an empty optional once the reason has been passed to tellOnce. The arguments are checked first,
 * alignment before size, so a call with both wrong reports the alignment alone.
 */
#include "writing.h"

#include "slips.h"

#include <cmath>
#include <string>

namespace turtle {

namespace {

// Python's sizes are Tk's points, 96 pixels to the inch on a screen at ratio 1.
constexpr double pixelsPerPoint = 96.0 / 72.0;
// Beyond this a text is larger than any picture the drawing keeps.
constexpr int largestSize = 1000;

// The match is exact and case-sensitive: "Left" or an empty name gives nullopt, which writtenText
// turns into its message.
std::optional<TextAlignment> alignment(std::string_view align)
{
    if (align == "left")
        return TextAlignment::Left;
    if (align == "center")
        return TextAlignment::Center;
    if (align == "right")
        return TextAlignment::Right;
    return std::nullopt;
}

} // namespace

std::optional<TextImage> writtenText(const char *call, std::string_view text,
                                     std::string_view align, int size, const QColor &colour)
{
    const auto aligned = alignment(align);
    if (!aligned) {
        tellOnce(Slip::UnknownAlignment, std::string(call) + ": the alignment \"" +
                                             std::string(align) +
                                             "\" is none of \"left\", \"center\" and \"right\"; "
                                             "the turtle writes nothing");
        return std::nullopt;
    }
    // Checked before the conversion, so that the pixel size below stays between 1 and 1333.
    if (size < 1 || size > largestSize) {
        tellOnce(Slip::TextNotWritable, std::string(call) + ": the size " + std::to_string(size) +
                                            " is not from 1 to " + std::to_string(largestSize) +
                                            "; the turtle writes nothing");
        return std::nullopt;
    }
    // Rounded to the nearest whole pixel: 12 points give 16, 10 give 13 (from 13.33).
    const int pixelSize = int(std::lround(size * pixelsPerPoint));
    // The length goes along because a string_view need not end in a null character.
    auto written = textImage(QString::fromUtf8(text.data(), qsizetype(text.size())), pixelSize,
                             colour, *aligned);
    if (!written)
        tellOnce(Slip::TextNotWritable,
                 std::string(call) + ": the font for writing (Wine's Tahoma, from the package "
                                     "fonts-wine) is not installed; the turtle writes nothing");
    return written;
}

} // namespace turtle
