#pragma once

#include <cstdint>

namespace turtlecore {

// A colour as the turtle draws it: no alpha, eight bits a channel.
struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb white{255, 255, 255};

} // namespace turtlecore
