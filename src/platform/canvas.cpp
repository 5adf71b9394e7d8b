#include "canvas.h"

#include "accessibility.h"
#include "discraster.h"
#include "linerasterizer.h"
#include "mappedimage.h"
#include "polygonfill.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace turtle {

namespace {

// How far from the origin the pixels a line may set reach along one axis inside the kept
// extent, `reach` pixels beyond its end points; 0 when none lies inside.
int keptSpan(int from, int to, int reach, int kept)
{
    const std::int64_t low = std::int64_t(std::min(from, to)) - reach;
    const std::int64_t high = std::int64_t(std::max(from, to)) + reach;
    if (high < 0 || low >= kept)
        return 0;
    return int(std::min<std::int64_t>(high + 1, kept));
}

// Twice as large along each axis that must grow, at least as large as needed: a drawing
// that creeps outwards is copied a few times, not at every line.
int grownSpan(int current, int needed, int kept)
{
    if (needed <= current)
        return current;
    return std::max(needed, std::min(2 * current, kept));
}

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

turtlecore::PixelBox pixelBox(const QRect &rect)
{
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

// Sets the spans' pixels of `image` to `color`; the rectangle they cover.
QRect fillSpans(QImage &image, const std::vector<turtlecore::Span> &spans, QRgb color)
{
    QRect changed;
    for (const turtlecore::Span &span : spans) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(span.y));
        std::fill(line + span.left, line + span.right + 1, color);
        changed |= QRect(QPoint(span.left, span.y), QPoint(span.right, span.y));
    }
    return changed;
}

} // namespace

Canvas::Canvas(QWidget *parent)
    : QWidget(parent), m_device([this](QSize size) { return allocate(size); }),
      m_announcer(std::make_unique<DescriptionAnnouncer>(this))
{
    // Clicks belong to the window beneath, as if the lines were drawn on it directly.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every paint covers its area with the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas::~Canvas() = default;

void Canvas::MoveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
    m_fillTrace.moveTo(m_penPos);
    emit penMoved();
}

void Canvas::LineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    ++m_linesDrawn;
    m_announcer->changed();
    m_fillTrace.moveTo(m_penPos);
    addMark({FillTrace::Mark::Line, from, m_penPos, m_penColor.rgba(), m_penWidth});
    drawLine(from, m_penPos);
    emit penMoved();
}

void Canvas::strokeLine(QPoint from, QPoint to, const QColor &color, int width)
{
    ++m_linesDrawn;
    m_announcer->changed();
    // A mark, so that a fill the pen's turtle traces meanwhile lies beneath this line too.
    const FillTrace::Mark mark{FillTrace::Mark::Line, from, to, QColor::fromRgb(color.rgb()).rgba(),
                               std::max(width, 1)};
    addMark(mark);
    finishDrawing(drawMark(mark));
    emit stroked();
}

void Canvas::beginFill()
{
    m_fillTrace.begin(m_penPos);
}

bool Canvas::endFill(const QColor &color)
{
    if (!m_fillTrace.isActive())
        return false;
    // As Python's turtle: a shape of fewer than three positions is no shape, and not filled.
    if (m_fillTrace.shape().size() >= 3) {
        if (m_log)
            m_log->addFill(m_fillTrace.shape(), QColor::fromRgb(color.rgb()).rgba(),
                           m_fillTrace.marks());
        finishDrawing(fillShape(color));
    }
    m_fillTrace.end();
    return true;
}

QRect Canvas::fillShape(const QColor &color)
{
    const std::vector<QPoint> &shape = m_fillTrace.shape();
    const auto [left, right] = std::minmax_element(
        shape.begin(), shape.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [top, bottom] = std::minmax_element(
        shape.begin(), shape.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    if (!cover(QPoint(left->x(), top->y()), QPoint(right->x(), bottom->y()), 0))
        return QRect();
    std::vector<turtlecore::Pixel> vertices;
    vertices.reserve(shape.size());
    for (const QPoint vertex : shape)
        vertices.push_back({vertex.x(), vertex.y()});
    const auto spans = turtlecore::polygonSpans(vertices, pixelBox(m_image.rect()));
    QRect changed = fillSpans(m_image, spans, QColor::fromRgb(color.rgb()).rgba());
    // What was drawn while the shape was traced lies over its fill, drawn again in order.
    for (const FillTrace::Mark &mark : m_fillTrace.marks())
        changed |= drawMark(mark);
    return changed;
}

QRect Canvas::drawMark(const FillTrace::Mark &mark)
{
    const QColor penColor = m_penColor;
    const int penWidth = m_penWidth;
    m_penColor = QColor::fromRgba(mark.color);
    m_penWidth = mark.width;
    QRect changed;
    if (mark.kind == FillTrace::Mark::Dot)
        changed = drawDisc(mark.from, mark.width);
    else if (coverLine(mark.from, mark.to))
        changed =
            m_penWidth == 1 ? drawThinLine(mark.from, mark.to) : drawWideLine(mark.from, mark.to);
    m_penColor = penColor;
    m_penWidth = penWidth;
    return changed;
}

void Canvas::dot(int diameter)
{
    if (diameter < 1)
        return;
    addMark({FillTrace::Mark::Dot, m_penPos, m_penPos, m_penColor.rgba(), diameter});
    m_announcer->changed();
    finishDrawing(drawDisc(m_penPos, diameter));
}

void Canvas::stampDot(QPoint centre, int diameter, const QColor &color)
{
    if (diameter < 1)
        return;
    const FillTrace::Mark mark{FillTrace::Mark::Dot, centre, centre,
                               QColor::fromRgb(color.rgb()).rgba(), diameter};
    addMark(mark);
    m_announcer->changed();
    finishDrawing(drawMark(mark));
    emit stroked();
}

QRect Canvas::drawDisc(QPoint centre, int diameter)
{
    if (!cover(centre, centre, diameter / 2 + 1))
        return QRect();
    const auto spans =
        turtlecore::discSpans({centre.x(), centre.y()}, diameter, pixelBox(m_image.rect()));
    return fillSpans(m_image, spans, m_penColor.rgba());
}

// Whatever set the pixels of `changed`: the device picture follows, and the screen.
void Canvas::finishDrawing(const QRect &changed)
{
    if (changed.isEmpty())
        return;
    m_drawn |= changed;
    if (m_device.isNull()) {
        scheduleRepaint(changed);
        return;
    }
    m_device.plotArea(m_image, changed);
    scheduleRepaint(changed.adjusted(-1, -1, 1, 1));
}

void Canvas::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = QColor::fromRgb(color.rgb());
    update();
}

void Canvas::clear()
{
    if (m_log)
        m_log->clear();
    m_fillTrace.end();
    // Given back rather than emptied: the next line makes a fresh one, as the first line did.
    m_image = QImage();
    m_device.clear();
    m_drawn = QRect();
    m_unpainted = QRect();
    m_announcer->changed();
    update();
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
    return cover(from, to, m_penWidth == 1 ? 0 : m_penWidth);
}

// Makes the image hold what may be set from `reach` pixels before `from` to as far beyond
// `to`, as far as the kept extent goes; false when there is no image to draw into.
bool Canvas::cover(QPoint from, QPoint to, int reach)
{
    if (m_discarded)
        return false;
    QSize needed(keptSpan(from.x(), to.x(), reach, m_keptExtent),
                 keptSpan(from.y(), to.y(), reach, m_keptExtent));
    if (needed.isEmpty())
        needed = QSize();
    if (m_image.isNull()) {
        m_extent = m_extent.expandedTo(size()).expandedTo(m_minimumExtent);
        m_drawn = QRect();
        m_device.clear();
        return resizeImage(QSize(grownSpan(m_extent.width(), needed.width(), m_keptExtent),
                                 grownSpan(m_extent.height(), needed.height(), m_keptExtent)));
    }
    const QSize current = m_image.size();
    if (needed.width() > current.width() || needed.height() > current.height())
        resizeImage(QSize(grownSpan(current.width(), needed.width(), m_keptExtent),
                          grownSpan(current.height(), needed.height(), m_keptExtent)));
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

void Canvas::addMark(const FillTrace::Mark &mark)
{
    m_fillTrace.addMark(mark);
    if (m_log)
        m_log->addMark(mark);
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
    const QRect kept = QRect(0, 0, m_keptExtent, m_keptExtent) | m_image.rect();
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
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backgroundColor);
    if (m_image.isNull() || drawnArea.isEmpty())
        return;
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
    m_discardWanted = true;
    if (m_held)
        return;
    m_discarded = true;
    m_log.reset();
    m_image = QImage();
    m_device.clear();
    m_drawn = QRect();
    m_unpainted = QRect();
}

void Canvas::holdDrawing(bool hold)
{
    m_held = hold;
    if (!hold && m_discardWanted)
        discard();
}

} // namespace turtle
