/*
 * Wraps an anonymous private mapping in a QImage whose cleanup function unmaps it, so the pixels
 * live until the last image sharing them is gone.
 */
#include "mappedimage.h"

#include <sys/mman.h>

#include <cstddef>

namespace turtle {

QImage mappedImage(QSize size)
{
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    if (size.isEmpty())
        return QImage();
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    // Multiplied in 64 bits: 40000 x 20000 pixels take 3,200,000,000 bytes, more than an int
    // holds.
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    void *pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED)
        return QImage();
    // The cleanup function gets one pointer, but munmap() needs the length too.
    struct Mapping
    {
        void *pixels;
        std::size_t bytes;
    };
    return QImage(
        static_cast<uchar *>(pixels), size.width(), size.height(), bytesPerLine, format,
        [](void *info) {
            auto *mapping = static_cast<Mapping *>(info);
            munmap(mapping->pixels, mapping->bytes);
            delete mapping;
        },
        new Mapping{pixels, bytes});
}

} // namespace turtle
