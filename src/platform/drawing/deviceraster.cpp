#include "deviceraster.h"

#include "mappedimage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace turtle {

bool DeviceRaster::isDrawn(const QImage &logical, int x, int y) const
{
    return m_cover.contains(x, y) && logical.valid(x, y) && qAlpha(logical.pixel(x, y)) != 0;
}

int DeviceRaster::start(int v) const
{
    // The square is centred on the logical pixel's centre, nearest device pixel, halves up:
    // at whole ratios that is exactly the k x k block the logical pixel covers.
    return int(std::floor((v + 0.5) * m_ratio - m_thickness / 2.0 + 0.5));
}

QRect DeviceRaster::deviceRect(const QRect &logical) const
{
    // A join may reach one device pixel before a square and up to the next square's end.
    const QRect reach(QPoint(start(logical.left()) - 1, start(logical.top()) - 1),
                      QPoint(start(logical.right() + 1) + m_thickness,
                             start(logical.bottom() + 1) + m_thickness));
    return reach & m_image.rect();
}

bool DeviceRaster::rebuild(const QImage &logical, const QRect &drawn, QSize cover, qreal ratio)
{
    m_ratio = ratio;
    m_thickness = std::max(1, int(std::floor(ratio + 0.5)));
    m_cover = QRect(QPoint(0, 0), cover);
    const QSize size(start(cover.width()) + m_thickness, start(cover.height()) + m_thickness);
    m_image = m_allocate ? m_allocate(size) : mappedImage(size);
    if (m_image.isNull())
        return false;
    // In reading order, each pixel joined to the neighbours already placed: every pair of
    // neighbours is joined once, as when they were drawn one by one.
    const QRect area = drawn & logical.rect() & m_cover;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isDrawn(logical, x, y))
                plotJoiningAll(logical, x, y, true);
    return true;
}

void DeviceRaster::clear()
{
    m_image = QImage();
}

void DeviceRaster::plot(const QImage &logical, int x, int y)
{
    if (!m_image.isNull() && m_cover.contains(x, y))
        plotJoiningAll(logical, x, y, false);
}

void DeviceRaster::plotArea(const QImage &logical, const QRect &area)
{
    if (m_image.isNull())
        return;
    const QRect inside = area & logical.rect() & m_cover;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (isDrawn(logical, x, y))
                plotJoiningAll(logical, x, y, false);
}

void DeviceRaster::plotJoiningAll(const QImage &logical, int x, int y, bool earlierOnly)
{
    const QRgb color = logical.pixel(x, y);
    fill(start(x), start(y), m_thickness, m_thickness, color);
    static constexpr QPoint earlier[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const QPoint step : earlier) {
        if (isDrawn(logical, x + step.x(), y + step.y()))
            join(QPoint(x, y) + step, QPoint(x, y), color);
        if (!earlierOnly && isDrawn(logical, x - step.x(), y - step.y()))
            join(QPoint(x, y), QPoint(x, y) - step, color);
    }
}

void DeviceRaster::join(QPoint from, QPoint to, QRgb color)
{
    // `from` comes first in reading order, so a pair is joined the same way whichever of the
    // two was drawn last.
    const QPoint a(start(from.x()), start(from.y()));
    const QPoint b(start(to.x()), start(to.y()));
    const int t = m_thickness;
    // Only the gap between the squares, if any: a neighbour of another colour (a fill's
    // outline, say) keeps its own square.
    if (from.y() == to.y()) {
        fill(a.x() + t, a.y(), b.x() - a.x() - t, t, color);
        return;
    }
    if (from.x() == to.x()) {
        fill(a.x(), a.y() + t, t, b.y() - a.y() - t, color);
        return;
    }
    // Diagonal squares touch at a corner unless the ratio's fraction left a gap of one device
    // pixel (squares never lie further apart than round up of the ratio); one more square in
    // the gap keeps the line connected.
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    if (std::abs(dx) <= t && std::abs(dy) <= t)
        return;
    const int stepX = std::abs(dx) > t ? (dx > 0 ? 1 : -1) : 0;
    const int stepY = std::abs(dy) > t ? 1 : 0;
    fill(a.x() + stepX, a.y() + stepY, t, t, color);
}

void DeviceRaster::fill(int x, int y, int width, int height, QRgb color)
{
    const QRect area = QRect(x, y, width, height) & m_image.rect();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(row));
        std::fill(line + area.left(), line + area.right() + 1, color);
    }
}

} // namespace turtle
