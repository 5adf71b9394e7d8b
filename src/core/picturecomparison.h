#pragma once

#include "raster.h"
#include "rgb.h"

#include <cstdint>

// A learner's picture against the model answer, pixel by pixel over the larger of the two
// frames, each picture white beyond its own edges.
namespace turtlecore {

// A rectangle of pixels; empty (0 by 0) when it holds none.
struct Box
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(Box, Box) = default;
};

struct Comparison
{
    std::int64_t differingPixels = 0;
    // The smallest rectangle holding every differing pixel.
    Box box;
    friend bool operator==(Comparison, Comparison) = default;
};

// Blue and orange of the Okabe-Ito palette: told apart with any of the common colour vision
// deficiencies, and neither is the black a turtle draws with by default.
inline constexpr Rgb missingColour{0, 114, 178};
inline constexpr Rgb extraColour{230, 159, 0};

// Which pixels differ in their exact RGB, and where.
Comparison comparePictures(const Raster &model, const Raster &picture);

// White where both agree; missingColour where the model has a line and the picture only
// paper; extraColour where the picture has what the model lacks, or another colour.
Raster diffPictures(const Raster &model, const Raster &picture);

} // namespace turtlecore
