/*
 * Prints a line to stderr the first time its kind of slip occurs, keeping one bit per kind.
 */
#include "slips.h"

#include <bitset>
#include <cstdio>

namespace turtle {

void tellOnce(Slip slip, const std::string &line)
{
    // Indexed by the enum's value: the seven kinds use bits 0 to 6, and test() throws from 8 on.
    static std::bitset<8> told;
    const auto kind = static_cast<std::size_t>(slip);
    if (told.test(kind))
        return;
    told.set(kind);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace turtle
