#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

namespace turtle {

// The lines of a drawing in the device pixels of a screen whose ratio is not 1, so that every
// line is equally thick there: max(1, round(ratio)) device pixels for a 1-pixel line.
//
// Scaling the logical picture would not do: at a ratio like 1.75 a logical pixel spans one
// or two whole device pixels depending on where it lies, so lines of one width would come out
// 2 or 3 device pixels thick. Instead each drawn logical pixel becomes a square of the
// thickness on the device pixels nearest its centre, and neighbouring drawn pixels are
// joined across any gap between their squares. Everything follows from the logical picture
// alone, so the device picture can be made again from it at any time, with the same result.
//
// It mirrors the logical pixels inside a cover rectangle from the origin, the part of the
// drawing a window can show; the rest is neither placed nor joined to.
class DeviceRaster
{
public:
    // Makes an image; null on failure. Without one, mappedImage() does.
    using Allocator = std::function<QImage(QSize)>;

    explicit DeviceRaster(Allocator allocate = {}) : m_allocate(std::move(allocate)) {}

    qreal ratio() const { return m_ratio; }
    int thickness() const { return m_thickness; }
    const QImage &image() const { return m_image; }
    bool isNull() const { return m_image.isNull(); }

    // Made again from every drawn pixel of `logical` inside `drawn` and `cover`, at `ratio`;
    // false when its image cannot be had.
    bool rebuild(const QImage &logical, const QRect &drawn, QSize cover, qreal ratio);
    // Gives its image back.
    void clear();

    // The logical pixel (x, y) of `logical` has just been drawn: puts it on the device pixels
    // and joins it to its drawn neighbours, in its own colour.
    void plot(const QImage &logical, int x, int y);
    // The same for every drawn pixel inside a rectangle of `logical`.
    void plotArea(const QImage &logical, const QRect &area);

    // The first device pixel of the square for logical coordinate v.
    int start(int v) const;
    // Device pixels that may hold something of the logical pixels in `logical`.
    QRect deviceRect(const QRect &logical) const;

private:
    void fill(int x, int y, int width, int height, QRgb color);
    void join(QPoint from, QPoint to, QRgb color);
    void plotJoiningAll(const QImage &logical, int x, int y, bool earlierOnly);
    bool isDrawn(const QImage &logical, int x, int y) const;

    Allocator m_allocate;
    QImage m_image;
    QRect m_cover;
    qreal m_ratio = 1.0;
    int m_thickness = 1;
};

} // namespace turtle
