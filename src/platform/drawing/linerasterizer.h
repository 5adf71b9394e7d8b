#pragma once

#include <QLineF>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace turtle::linerasterizer {

// Clipping works on products of two 33-bit spans, beyond 64 bits.
__extension__ typedef __int128 Wide;

inline Wide floorDiv(Wide numerator, Wide denominator)
{
    Wide quotient = numerator / denominator;
    if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0))
        --quotient;
    return quotient;
}

inline Wide ceilDiv(Wide numerator, Wide denominator)
{
    return -floorDiv(-numerator, denominator);
}

// Calls plot(x, y) for the pixels of the line from `from` to `to` that lie inside `clip`, and
// returns their bounding rectangle (null when there are none).
//
// The start pixel is set and the end pixel is not: it belongs to the segment that starts
// there, so a path sets each of its pixels once. With n steps along the major axis, step i
// (0 <= i < n) sets the pixel whose minor offset is round(minor * i / n), halves rounded away
// from the start. Clipping never moves a pixel: inside `clip` exactly the pixels of the
// unclipped line are visited, for any 32-bit end points.
template <class Plot>
QRect forEachLinePixel(QPoint from, QPoint to, const QRect &clip, Plot &&plot)
{
    if (clip.isEmpty())
        return QRect();
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t n = xMajor ? std::abs(dx) : std::abs(dy);
    if (n == 0)
        return QRect();
    const std::int64_t a = xMajor ? std::abs(dy) : std::abs(dx);
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t major0 = xMajor ? from.x() : from.y();
    const std::int64_t minor0 = xMajor ? from.y() : from.x();

    // Steps whose pixels lie inside the clip: all of them for a line that starts and ends
    // inside, as nearly every line does; the rest need the clipping arithmetic.
    Wide first = 0;
    Wide last = n - 1;
    const Wide twoA = 2 * Wide(a);
    const Wide twoN = 2 * Wide(n);
    if (!clip.contains(from) || !clip.contains(to)) {
        const std::int64_t majorLow = xMajor ? clip.left() : clip.top();
        const std::int64_t majorHigh = xMajor ? clip.right() : clip.bottom();
        const std::int64_t minorLow = xMajor ? clip.top() : clip.left();
        const std::int64_t minorHigh = xMajor ? clip.bottom() : clip.right();
        if (majorStep > 0) {
            first = std::max<Wide>(first, majorLow - major0);
            last = std::min<Wide>(last, majorHigh - major0);
        } else {
            first = std::max<Wide>(first, major0 - majorHigh);
            last = std::min<Wide>(last, major0 - majorLow);
        }
        // Minor offsets inside the clip, counted in the direction of travel.
        const std::int64_t offsetLow = minorStep > 0 ? minorLow - minor0 : minor0 - minorHigh;
        const std::int64_t offsetHigh = minorStep > 0 ? minorHigh - minor0 : minor0 - minorLow;
        if (a == 0) {
            if (offsetLow > 0 || offsetHigh < 0)
                return QRect();
        } else {
            // offset(i) = floor((2ai + n) / 2n) never decreases, so each bound is one division.
            first = std::max(first, ceilDiv(twoN * offsetLow - n, twoA));
            last = std::min(last, ceilDiv(twoN * (Wide(offsetHigh) + 1) - n, twoA) - 1);
        }
        if (first > last)
            return QRect();
    }

    // Step `first`: offset floor((2a * first + n) / 2n), and what is left of that division.
    std::int64_t offset = 0;
    std::int64_t remainder = n;
    if (first > 0) {
        const Wide start = twoA * first + n;
        offset = std::int64_t(floorDiv(start, twoN));
        remainder = std::int64_t(start - Wide(offset) * twoN);
    }
    std::int64_t major = major0 + majorStep * std::int64_t(first);
    std::int64_t minor = minor0 + minorStep * offset;
    const std::int64_t a2 = std::int64_t(twoA);
    const std::int64_t n2 = std::int64_t(twoN);
    const std::int64_t count = std::int64_t(last - first) + 1;
    const auto step = [&] {
        major += majorStep;
        remainder += a2;
        if (remainder >= n2) {
            remainder -= n2;
            minor += minorStep;
        }
    };
    const auto pixel = [&] {
        return xMajor ? QPoint(int(major), int(minor)) : QPoint(int(minor), int(major));
    };

    // Two copies of the loop, so that the axis is not decided again for every pixel. The last
    // pixel is plotted after the loop, so that major and minor are left on it.
    const QPoint firstPixel = pixel();
    if (xMajor) {
        for (std::int64_t i = 1; i < count; ++i, step())
            plot(int(major), int(minor));
    } else {
        for (std::int64_t i = 1; i < count; ++i, step())
            plot(int(minor), int(major));
    }
    const QPoint lastPixel = pixel();
    plot(lastPixel.x(), lastPixel.y());

    // Both coordinates move monotonically: the first and last pixel span the rest.
    return QRect(firstPixel, QSize(1, 1)) | QRect(lastPixel, QSize(1, 1));
}

// Cuts `line` to its part inside `bounds` (Liang-Barsky); false when nothing is left. For
// painters that rasterize in fixed point and cannot take end points far outside the device.
inline bool clipLine(QLineF &line, const QRectF &bounds)
{
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - bounds.left(), bounds.right() - line.x1(),
                        line.y1() - bounds.top(), bounds.bottom() - line.y1()};
    double enter = 0.0, leave = 1.0;
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0.0) {
            if (q[side] < 0.0)
                return false;
            continue;
        }
        const double t = q[side] / p[side];
        if (p[side] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    line = QLineF(line.pointAt(enter), line.pointAt(leave));
    return true;
}

} // namespace turtle::linerasterizer
