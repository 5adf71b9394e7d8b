#include "canvas.h"

#include "accessibility.h"
#include "linerasterizer.h"
#include "mappedimage.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace turtle {

namespace {

// How far from the origin the pixels a line may set reach along one axis inside the kept
// extent, `reach` pixels beyond its end points; 0 when none lies inside.
int keptSpan(int from, int to, int reach)
{
    const std::int64_t low = std::int64_t(std::min(from, to)) - reach;
    const std::int64_t high = std::int64_t(std::max(from, to)) + reach;
    if (high < 0 || low >= Canvas::keptExtent)
        return 0;
    return int(std::min<std::int64_t>(high + 1, Canvas::keptExtent));
}

// Twice as large along each axis that must grow, at least as large as needed: a drawing
// that creeps outwards is copied a few times, not at every line.
int grownSpan(int current, int needed)
{
    if (needed <= current)
        return current;
    return std::max(needed, std::min(2 * current, int(Canvas::keptExtent)));
}

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

} // namespace

Canvas::Canvas(QWidget *parent)
    : QWidget(parent), m_device([this](QSize size) { return allocate(size); }),
      m_announcer(std::make_unique<DescriptionAnnouncer>(this))
{
    // Clicks belong to the window beneath, as if the lines were drawn on it directly.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Canvas::~Canvas() = default;

void Canvas::MoveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
    emit penMoved();
}

void Canvas::LineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    ++m_linesDrawn;
    m_announcer->changed();
    drawLine(from, m_penPos);
    emit penMoved();
}

void Canvas::drawLine(QPoint from, QPoint to)
{
    if (!coverLine(from, to))
        return;
    // Our own rasterizer for 1-pixel lines: Qt's cosmetic lines do not put every pixel where
    // rounding the exact line puts it, nor leave the end pixel to the next segment.
    const QRect changed = m_penWidth == 1 ? drawThinLine(from, to) : drawWideLine(from, to);
    if (changed.isEmpty())
        return;
    m_drawn |= changed;
    if (m_device.isNull()) {
        scheduleRepaint(changed);
        return;
    }
    if (m_penWidth != 1)
        m_device.plotArea(m_image, changed);
    // A join between device squares may lie on a neighbour's device pixels.
    scheduleRepaint(changed.adjusted(-1, -1, 1, 1));
}

bool Canvas::coverLine(QPoint from, QPoint to)
{
    if (m_discarded)
        return false;
    const int reach = m_penWidth == 1 ? 0 : m_penWidth;
    QSize needed(keptSpan(from.x(), to.x(), reach), keptSpan(from.y(), to.y(), reach));
    if (needed.isEmpty())
        needed = QSize();
    if (m_image.isNull()) {
        m_extent = m_extent.expandedTo(size()).expandedTo(m_minimumExtent);
        m_drawn = QRect();
        m_device.clear();
        return resizeImage(QSize(grownSpan(m_extent.width(), needed.width()),
                                 grownSpan(m_extent.height(), needed.height())));
    }
    const QSize current = m_image.size();
    if (needed.width() > current.width() || needed.height() > current.height())
        resizeImage(QSize(grownSpan(current.width(), needed.width()),
                          grownSpan(current.height(), needed.height())));
    // Without room to grow, the lines are kept as far as the image reaches.
    return true;
}

bool Canvas::resizeImage(QSize size)
{
    QImage resized = allocate(size);
    if (resized.isNull())
        return false;
    // Only the drawn part is copied: the rest of a new image is transparent already.
    if (!m_drawn.isEmpty()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(m_drawn.topLeft(), m_image, m_drawn);
    }
    m_image = std::move(resized);
    return true;
}

QImage Canvas::allocate(QSize size)
{
    QImage image = mappedImage(size);
    if (image.isNull() && !size.isEmpty() && !m_unavailableReported) {
        m_unavailableReported = true;
        emit imageUnavailable(size);
    }
    return image;
}

void Canvas::scheduleRepaint(const QRect &changed)
{
    // Lines drawn before the next paint gather into one rectangle, and Qt hears only when
    // that rectangle grows: asking once per line would outweigh drawing short ones.
    if (m_unpainted.contains(changed))
        return;
    m_unpainted |= changed;
    update(m_unpainted);
}

std::optional<QString> Canvas::descriptionSuffix() const
{
    if (!m_describeMore)
        return std::nullopt;
    return m_describeMore();
}

void Canvas::setDescriptionSuffix(std::function<QString()> describeMore)
{
    m_describeMore = std::move(describeMore);
}

void Canvas::setPenColor(const QColor &color)
{
    m_penColor = QColor::fromRgb(color.rgb());
}

void Canvas::setPenWidth(int width)
{
    m_penWidth = std::max(width, 1);
}

QRect Canvas::drawThinLine(QPoint from, QPoint to)
{
    auto *pixels = reinterpret_cast<QRgb *>(m_image.bits());
    const qsizetype stride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb color = m_penColor.rgba();
    if (m_device.isNull())
        return linerasterizer::forEachLinePixel(
            from, to, m_image.rect(), [=](int x, int y) { pixels[y * stride + x] = color; });
    return linerasterizer::forEachLinePixel(from, to, m_image.rect(), [=, this](int x, int y) {
        pixels[y * stride + x] = color;
        m_device.plot(m_image, x, y);
    });
}

QRect Canvas::drawWideLine(QPoint from, QPoint to)
{
    // QPainter rasterizes in fixed point and cannot take end points billions of pixels
    // away; the part that can touch what is kept is the same line, cut short. Cut the same
    // way whatever the image's size, it sets the same pixels in any window.
    const int margin = m_penWidth;
    const QRect kept = QRect(0, 0, keptExtent, keptExtent) | m_image.rect();
    QLineF line(from, to);
    if (!linerasterizer::clipLine(line, kept.adjusted(-margin, -margin, margin, margin)))
        return QRect();
    QPainter painter(&m_image);
    painter.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
    painter.end();
    return drawnInside(QRectF(line.p1(), line.p2())
                           .normalized()
                           .toAlignedRect()
                           .adjusted(-margin, -margin, margin, margin)
                           .intersected(m_image.rect()));
}

QRect Canvas::drawnInside(const QRect &area) const
{
    // Trimmed from each side while the row or column there holds nothing drawn.
    const auto row = [this](int y) {
        return reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
    };
    const auto rowEmpty = [&](int y, const QRect &within) {
        return std::all_of(row(y) + within.left(), row(y) + within.right() + 1, isTransparent);
    };
    const auto columnEmpty = [&](int x, const QRect &within) {
        for (int y = within.top(); y <= within.bottom(); ++y)
            if (!isTransparent(row(y)[x]))
                return false;
        return true;
    };
    QRect bounds = area;
    while (!bounds.isEmpty() && rowEmpty(bounds.top(), bounds))
        bounds.setTop(bounds.top() + 1);
    while (!bounds.isEmpty() && rowEmpty(bounds.bottom(), bounds))
        bounds.setBottom(bounds.bottom() - 1);
    while (!bounds.isEmpty() && columnEmpty(bounds.left(), bounds))
        bounds.setLeft(bounds.left() + 1);
    while (!bounds.isEmpty() && columnEmpty(bounds.right(), bounds))
        bounds.setRight(bounds.right() - 1);
    return bounds.isEmpty() ? QRect() : bounds;
}

void Canvas::paintEvent(QPaintEvent *event)
{
    // Whatever is still unpainted outside this area stays in Qt's own dirty region.
    m_unpainted = QRect();
    // Only where something was drawn: elsewhere the image is transparent, and reading it
    // would bring its untouched pages into memory for nothing.
    const qreal ratio = devicePixelRatioF();
    const QRect drawnArea =
        event->rect() & (ratio == 1.0 ? m_drawn : m_drawn.adjusted(-1, -1, 1, 1));
    if (m_image.isNull() || drawnArea.isEmpty())
        return;
    QPainter painter(this);
    if (ratio == 1.0)
        painter.drawImage(drawnArea, m_image, drawnArea);
    else
        paintScaled(painter, drawnArea);
}

void Canvas::paintScaled(QPainter &painter, const QRect &area)
{
    const qreal ratio = devicePixelRatioF();
    // The device picture covers what a window has shown, not every line kept beyond it.
    if ((m_device.isNull() || m_device.ratio() != ratio) &&
        !m_device.rebuild(m_image, m_drawn, m_extent, ratio)) {
        painter.drawImage(area, m_image, area);
        return;
    }
    // One image pixel per device pixel: undoing the painter's scale leaves no resampling.
    const QRect device = m_device.deviceRect(area);
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    painter.drawImage(device.topLeft(), m_device.image(), device);
}

void Canvas::resizeEvent(QResizeEvent *)
{
    // Never shrinking, so that what lies outside a smaller window is still there when it
    // grows again.
    const QSize extent = m_extent.expandedTo(size());
    if (extent == m_extent)
        return;
    m_extent = extent;
    if (m_image.isNull())
        return;
    m_device.clear();
    if (m_image.width() < m_extent.width() || m_image.height() < m_extent.height())
        resizeImage(m_image.size().expandedTo(m_extent));
}

void Canvas::discard()
{
    m_discarded = true;
    m_image = QImage();
    m_device.clear();
    m_drawn = QRect();
    m_unpainted = QRect();
}

} // namespace turtle
