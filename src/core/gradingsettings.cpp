#include "gradingsettings.h"

#include <charconv>

namespace turtlecore {

namespace {

// Digits only, no sign, no spaces: anything else is a typing slip worth telling.
std::optional<long long> wholeNumber(std::string_view text)
{
    long long value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The value as the teacher typed it, quoted, and why it is refused.
std::string refusal(std::string_view text, std::string_view why)
{
    std::string line;
    line.append(1, '"').append(text).append("\" is no ").append(why);
    return line;
}

} // namespace

Parsed<PictureSize> parsePictureSize(std::string_view text, int largest)
{
    const std::string why = refusal(text, "size: give width x height, as in \"463x300\", each "
                                          "from 1 to " +
                                              std::to_string(largest));
    const std::size_t times = text.find('x');
    if (times == std::string_view::npos)
        return why;
    const auto width = wholeNumber(text.substr(0, times));
    const auto height = wholeNumber(text.substr(times + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > largest || *height > largest)
        return why;
    return PictureSize{int(*width), int(*height)};
}

Parsed<std::chrono::milliseconds> parseMoveDelay(std::string_view text)
{
    // A day is more than any picture is worth waiting for, and far from overflowing.
    constexpr long long longest = 24LL * 60 * 60 * 1000;
    const auto delay = wholeNumber(text);
    if (!delay || *delay > longest)
        return refusal(text, "delay: give whole milliseconds from 0 to " + std::to_string(longest));
    return std::chrono::milliseconds(*delay);
}

} // namespace turtlecore
