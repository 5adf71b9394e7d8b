#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace turtlecore {

// A picture's size as a teacher writes it: "WxH", each from 1 to `largest`.
struct PictureSize
{
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize &) const = default;
};

// A setting's value, or the sentence that says why it is none.
template <typename Value>
using Parsed = std::variant<Value, std::string>;

Parsed<PictureSize> parsePictureSize(std::string_view text, int largest);
// Whole milliseconds, 0 or more.
Parsed<std::chrono::milliseconds> parseMoveDelay(std::string_view text);

} // namespace turtlecore
