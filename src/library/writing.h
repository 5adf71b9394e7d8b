#pragma once

#include "textimage.h"

#include <QColor>

#include <optional>
#include <string_view>

namespace turtle {

// What `call`'s write lays on the drawing: `text` (UTF-8) in `colour`, `size` points high,
// aligned "left", "center" or "right" of the pen as Python's write. None, with the slip told,
// for an alignment or size it cannot take or without its font.
std::optional<TextImage> writtenText(const char *call, std::string_view text,
                                     std::string_view align, int size, const QColor &colour);

} // namespace turtle
