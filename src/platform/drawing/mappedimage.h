#pragma once

#include <QImage>
#include <QSize>

namespace turtle {

// A transparent image whose pages the kernel provides zeroed and maps only once drawn on:
// a large image with a few lines on it costs a few pages, not its whole size. Null when the
// address space cannot be had, or for an empty size.
QImage mappedImage(QSize size);

} // namespace turtle
