#pragma once

// The input of both fuzz targets: a program for the turtle, each command byte followed by
// the bits of a double where the command takes one.
//   0 turtle_init   1 lft(winkel)   2 forwd(schritt)   3 flip penaktiv   4 turtleende
// The arithmetic target has no windows and reads 0 and 4 as a new window's home and a no-op.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace fuzzing {

enum Command { Init, Left, Forward, FlipPen, End, CommandCount };

class TurtleProgram
{
public:
    TurtleProgram(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_size == 0; }
    Command command() { return Command(take<std::uint8_t>() % CommandCount); }
    double real() { return take<double>(); }

private:
    template <class T>
    T take()
    {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t count = std::min(m_size, sizeof(T));
        std::memcpy(bytes, m_data, count);
        m_data += count;
        m_size -= count;
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    const std::uint8_t *m_data;
    std::size_t m_size;
};

// The target of a move as the textbook writes it: cos and sin one by one, in extended
// precision, from the same angle.
struct ReferenceTarget
{
    long double x;
    long double y;
    bool notANumber() const
    {
        return std::isnan(static_cast<double>(x)) || std::isnan(static_cast<double>(y));
    }
};

inline ReferenceTarget referenceTarget(std::int32_t penX, std::int32_t penY, double richtung,
                                       double schritt)
{
    const long double angle =
        static_cast<long double>(richtung) * 3.14159265358979323846264338327950288L / 180;
    return {std::cos(angle) * schritt + penX, std::sin(-angle) * schritt + penY};
}

// Where the pen must land on one axis: nearest pixel, ties to even, or the range's edge.
inline long long referencePixel(long double target)
{
    const double stored = static_cast<double>(target);
    if (stored >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (stored <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return std::llrint(stored);
}

[[noreturn]] inline void fail(const char *what, double richtung, double schritt, double x, double y)
{
    std::fprintf(stderr, "invariant broken: %s (richtung %a, schritt %a, target %a, %a)\n", what,
                 richtung, schritt, x, y);
    std::abort();
}

} // namespace fuzzing
