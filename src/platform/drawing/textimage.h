#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace turtle {

// Text as turtle writing lays it on the drawing: one font file that comes with the package's
// dependencies, rendered by FreeType without hinting, so that a text is the same pixels on
// every machine and screen.
struct TextImage
{
    QImage image;
    // Where the image's top left lies from the point the text is written at, and how far the
    // text advances to the right from there.
    QPoint offset;
    int advance = 0;
};

enum class TextAlignment { Left, Center, Right };

// `text` in `color`, `pixelSize` pixels high, aligned on the point as Python's turtle writes:
// the bottom of the line's box just above it, left, centre or right of it. Nothing when the
// font file is missing.
std::optional<TextImage> textImage(const QString &text, int pixelSize, const QColor &color,
                                   TextAlignment alignment);

} // namespace turtle
