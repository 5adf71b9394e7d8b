#include "slips.h"

#include "perapplication.h"

#include <QCoreApplication>

#include <bitset>
#include <cstdio>

namespace turtle {

namespace {

// A bit for each kind of slip, with room to spare: a kind past it would throw when told.
using ToldSlips = std::bitset<64>;

PerApplication<ToldSlips> toldPerApplication;

// A learner who forgot turtle::Program, or who goes on after it has gone, still gets each
// slip once rather than a line per call; turtle_init then ends the program with its own line.
ToldSlips toldWithoutApplication;

ToldSlips &toldSlips()
{
    if (QCoreApplication::instance())
        return toldPerApplication.get();
    return toldWithoutApplication;
}

} // namespace

void tellOnce(Slip slip, const std::string &line)
{
    ToldSlips &told = toldSlips();
    const auto kind = static_cast<std::size_t>(slip);
    if (told.test(kind))
        return;
    told.set(kind);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace turtle
