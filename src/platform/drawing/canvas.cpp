#include "canvas.h"

#include "descriptionannouncer.h"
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

turtlecore::Pixel pixelOf(QPoint point)
{
    return {point.x(), point.y()};
}

QPoint pointOf(turtlecore::Pixel pixel)
{
    return QPoint(pixel.x, pixel.y);
}

QRect rectOf(const turtlecore::PixelBox &box)
{
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

// An image as a mark keeps it, apart from Qt.
turtlecore::PressedImage pressedImageOf(const QImage &image)
{
    const QImage pressed = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    turtlecore::PressedImage kept{pressed.width(), pressed.height(), {}};
    kept.pixels.reserve(std::size_t(pressed.width()) * std::size_t(pressed.height()));
    for (int y = 0; y < pressed.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pressed.constScanLine(y));
        kept.pixels.insert(kept.pixels.end(), row, row + pressed.width());
    }
    return kept;
}

// The pressed image's pixels as a QImage, read in place.
QImage imageOf(const turtlecore::PressedImage &pressed)
{
    return QImage(reinterpret_cast<const uchar *>(pressed.pixels.data()), pressed.width,
                  pressed.height, qsizetype(pressed.width) * qsizetype(sizeof(QRgb)),
                  QImage::Format_ARGB32_Premultiplied);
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
    tracePen(0, m_penPos);
    emit penMoved();
}

void Canvas::LineTo(int x, int y)
{
    const QPoint from = m_penPos;
    m_penPos = QPoint(x, y);
    ++m_linesDrawn;
    m_announcer->changed();
    tracePen(0, m_penPos);
    draw({Mark::Line, pixelOf(from), pixelOf(m_penPos), m_penColor.rgba(), m_penWidth, {}});
    emit penMoved();
}

void Canvas::strokeLine(QPoint from, QPoint to, const QColor &color, int width)
{
    ++m_linesDrawn;
    m_announcer->changed();
    draw({Mark::Line,
          pixelOf(from),
          pixelOf(to),
          QColor::fromRgb(color.rgb()).rgba(),
          std::max(width, 1),
          {}});
    emit stroked();
}

void Canvas::beginFill(int turtle)
{
    beginFill(turtle, m_penPos);
}

void Canvas::beginFill(int turtle, QPoint pen)
{
    m_fillTraces[turtle].begin(pixelOf(pen), currentAction());
}

void Canvas::tracePen(int turtle, QPoint pen)
{
    if (FillTrace *shape = trace(turtle))
        shape->moveTo(pixelOf(pen), currentAction());
}

void Canvas::moveOtherPen(int turtle, QPoint pen)
{
    tracePen(turtle, pen);
    emit otherPenMoved();
}

bool Canvas::isFilling(int turtle) const
{
    const auto found = m_fillTraces.find(turtle);
    return found != m_fillTraces.end() && found->second.isActive();
}

bool Canvas::endFill(const QColor &color, int turtle)
{
    FillTrace *shape = trace(turtle);
    if (!shape)
        return false;
    // As Python's turtle: a shape of fewer than three positions is no shape, and not filled.
    if (shape->shape().size() >= 3) {
        auto filled = std::make_shared<MarkShape>(MarkShape{shape->shape(), shape->marks(), {}});
        m_announcer->changed();
        const turtlecore::Pixel first = filled->outline.front();
        draw({Mark::Fill, first, first, QColor::fromRgb(color.rgb()).rgba(), 1, std::move(filled)});
    }
    cancelFill(turtle);
    return true;
}

void Canvas::cancelFill(int turtle)
{
    m_fillTraces.erase(turtle);
}

FillTrace *Canvas::trace(int turtle)
{
    const auto found = m_fillTraces.find(turtle);
    return found != m_fillTraces.end() && found->second.isActive() ? &found->second : nullptr;
}

void Canvas::dot(int diameter)
{
    if (diameter < 1)
        return;
    m_announcer->changed();
    draw({Mark::Dot, pixelOf(m_penPos), pixelOf(m_penPos), m_penColor.rgba(), diameter, {}});
}

void Canvas::stampDot(QPoint centre, int diameter, const QColor &color)
{
    if (diameter < 1)
        return;
    m_announcer->changed();
    draw({Mark::Dot,
          pixelOf(centre),
          pixelOf(centre),
          QColor::fromRgb(color.rgb()).rgba(),
          diameter,
          {}});
    emit stroked();
}

void Canvas::pressImage(const QImage &image, QPoint topLeft)
{
    if (image.isNull())
        return;
    m_announcer->changed();
    auto pressed = std::make_shared<const MarkShape>(MarkShape{{}, {}, pressedImageOf(image)});
    draw({Mark::Image, pixelOf(topLeft), pixelOf(topLeft), 0, 1, std::move(pressed)});
    emit stroked();
}

void Canvas::redraw(const Mark &mark)
{
    draw(mark);
}

// A new mark: kept for fills being traced, the log and undo, and drawn.
void Canvas::draw(const Mark &mark)
{
    addMark(mark);
    if (!coverMark(mark))
        return;
    const bool thin = mark.kind == Mark::Line && mark.width == 1;
    const QRect changed = paintCovering(mark, m_record.covered(), thin);
    if (thin && !changed.isEmpty() && !m_device.isNull()) {
        // Already plotted pixel by pixel; a join between device squares may lie on a
        // neighbour's device pixels.
        m_drawn |= changed;
        scheduleRepaint(changed.adjusted(-1, -1, 1, 1));
        return;
    }
    finishDrawing(changed);
}

// Paints `mark` into the image, noting in `covered` each pixel it changes and what it was.
QRect Canvas::paintCovering(const Mark &mark, std::vector<DrawingRecord::Run> &covered,
                            bool plotDevice)
{
    if (mark.kind == Mark::Line && mark.width == 1)
        return paintThinLine(m_image, mark, plotDevice, &covered);
    const QRect reach = rectOf(turtlecore::markReach(mark)) & m_image.rect();
    const QImage before = m_image.copy(reach);
    const QRect changed = paint(m_image, mark, false);
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y - reach.top()));
        const auto *is = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = changed.left(); x <= changed.right(); ++x)
            if (was[x - reach.left()] != is[x])
                DrawingRecord::cover(covered, x, y, was[x - reach.left()]);
    }
    return changed;
}

ActionId Canvas::startAction(int turtle)
{
    m_actionStarted = true;
    return m_record.start(turtle);
}

ActionId Canvas::currentAction() const
{
    return m_record.lastAction();
}

bool Canvas::undo(ActionId action)
{
    auto &actions = m_record.actions();
    const auto taken = std::find_if(actions.begin(), actions.end(),
                                    [action](const auto &held) { return held.id == action; });
    if (taken == actions.end())
        return false;
    // Back to the pixels before the action, then what came after it drawn again.
    if (!m_image.isNull())
        for (auto later = actions.end(); later != taken;)
            uncover(*--later);
    const auto next = actions.erase(taken);
    for (auto later = next; later != actions.end(); ++later) {
        later->covered.clear();
        for (const Mark &mark : later->marks)
            if (!m_image.isNull() && coverMark(mark))
                paintCovering(mark, later->covered, false);
    }
    for (auto &[turtle, shape] : m_fillTraces)
        shape.forget(action);
    if (m_log)
        m_log->forget(action);
    if (!m_image.isNull())
        m_drawn = drawnInside(m_image, m_drawn);
    m_device.clear();
    m_unpainted = QRect();
    m_announcer->changed();
    update();
    return true;
}

void Canvas::uncover(const DrawingRecord::Action &action)
{
    for (auto run = action.covered.rbegin(); run != action.covered.rend(); ++run) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(run->y));
        std::fill(line + run->x, line + run->x + run->length, run->color);
    }
}

void Canvas::restorePen(QPoint pen)
{
    m_penPos = pen;
    emit penMoved();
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
    forgetDrawing();
    m_announcer->changed();
    update();
}

// Everything drawn, traced and recorded is given back rather than emptied: the next line makes
// a fresh image, as the first line did.
void Canvas::forgetDrawing()
{
    m_fillTraces.clear();
    m_record.clear();
    m_image = QImage();
    m_device.clear();
    m_drawn = QRect();
    m_unpainted = QRect();
}

// Makes the image hold every pixel `mark` may set, as far as the kept extent goes; false
// when there is no image to draw into.
bool Canvas::coverMark(const Mark &mark)
{
    switch (mark.kind) {
    case Mark::Line:
        return cover(pointOf(mark.from), pointOf(mark.to), mark.width == 1 ? 0 : mark.width);
    case Mark::Dot:
        return cover(pointOf(mark.from), pointOf(mark.from), mark.width / 2 + 1);
    case Mark::Image:
        return cover(pointOf(mark.from),
                     pointOf(mark.from) + QPoint(mark.shape->image.width, mark.shape->image.height),
                     0);
    case Mark::Fill:
        break;
    }
    const std::vector<turtlecore::Pixel> &shape = mark.shape->outline;
    using turtlecore::Pixel;
    const auto [left, right] =
        std::minmax_element(shape.begin(), shape.end(), [](Pixel a, Pixel b) { return a.x < b.x; });
    const auto [top, bottom] =
        std::minmax_element(shape.begin(), shape.end(), [](Pixel a, Pixel b) { return a.y < b.y; });
    bool covered = cover(QPoint(left->x, top->y), QPoint(right->x, bottom->y), 0);
    for (const Mark &over : mark.shape->over)
        covered = coverMark(over) || covered;
    return covered;
}

QRect Canvas::paint(QImage &target, const Mark &mark, bool plotDevice) const
{
    switch (mark.kind) {
    case Mark::Line:
        return mark.width == 1 ? paintThinLine(target, mark, plotDevice, nullptr)
                               : paintWideLine(target, mark);
    case Mark::Dot:
        return paintDisc(target, mark);
    case Mark::Fill:
        return paintFill(target, mark);
    case Mark::Image:
        return paintImage(target, mark);
    }
    return QRect();
}

QRect Canvas::paintFill(QImage &target, const Mark &mark) const
{
    const auto spans = turtlecore::polygonSpans(mark.shape->outline, pixelBox(target.rect()));
    QRect changed = fillSpans(target, spans, mark.color);
    // What was drawn while the shape was traced lies over its fill, drawn again in order.
    for (const Mark &over : mark.shape->over)
        changed |= paint(target, over, false);
    return changed;
}

QRect Canvas::paintDisc(QImage &target, const Mark &mark) const
{
    const auto spans = turtlecore::discSpans(mark.from, mark.width, pixelBox(target.rect()));
    return fillSpans(target, spans, mark.color);
}

QRect Canvas::paintImage(QImage &target, const Mark &mark) const
{
    const QImage image = imageOf(mark.shape->image);
    QPainter painter(&target);
    painter.drawImage(pointOf(mark.from), image);
    painter.end();
    return drawnInside(target, QRect(pointOf(mark.from), image.size()).intersected(target.rect()));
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

void Canvas::addMark(const Mark &mark)
{
    if (m_discarded)
        return;
    // Drawn without an action of a turtle's (a test, a replay): an action of its own.
    if (!m_actionStarted)
        m_record.start(-1);
    const ActionId action = m_record.lastAction();
    for (auto &[turtle, shape] : m_fillTraces)
        shape.addMark(mark, action);
    m_record.add(mark);
    if (m_log)
        m_log->addMark(mark, action);
}

QRect Canvas::paintThinLine(QImage &target, const Mark &mark, bool plotDevice,
                            std::vector<DrawingRecord::Run> *covered) const
{
    // Our own rasterizer for 1-pixel lines: Qt's cosmetic lines do not put every pixel where
    // rounding the exact line puts it, nor leave the end pixel to the next segment.
    auto *pixels = reinterpret_cast<QRgb *>(target.bits());
    const qsizetype stride = target.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb color = mark.color;
    DeviceRaster *device =
        plotDevice && !m_device.isNull() ? const_cast<DeviceRaster *>(&m_device) : nullptr;
    return linerasterizer::forEachLinePixel(pointOf(mark.from), pointOf(mark.to), target.rect(),
                                            [=, &target](int x, int y) {
                                                QRgb &pixel = pixels[y * stride + x];
                                                if (covered && pixel != color)
                                                    DrawingRecord::cover(*covered, x, y, pixel);
                                                pixel = color;
                                                // The device picture is the canvas's own, and
                                                // follows its image only.
                                                if (device)
                                                    device->plot(target, x, y);
                                            });
}

QRect Canvas::paintWideLine(QImage &target, const Mark &mark) const
{
    // QPainter rasterizes in fixed point and cannot take end points billions of pixels
    // away; the part that can touch what is kept is the same line, cut short. Cut the same
    // way whatever the image's size, it sets the same pixels in any window.
    const int margin = mark.width;
    const QRect kept = QRect(0, 0, m_keptExtent, m_keptExtent) | target.rect();
    QLineF line(pointOf(mark.from), pointOf(mark.to));
    if (!linerasterizer::clipLine(line, kept.adjusted(-margin, -margin, margin, margin)))
        return QRect();
    QPainter painter(&target);
    painter.setPen(
        QPen(QColor::fromRgba(mark.color), mark.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
    painter.end();
    return drawnInside(target, QRectF(line.p1(), line.p2())
                                   .normalized()
                                   .toAlignedRect()
                                   .adjusted(-margin, -margin, margin, margin)
                                   .intersected(target.rect()));
}

QRect Canvas::drawnInside(const QImage &image, const QRect &area)
{
    // Trimmed from each side while the row or column there holds nothing drawn.
    const auto row = [&image](int y) {
        return reinterpret_cast<const QRgb *>(image.constScanLine(y));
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
    forgetDrawing();
}

void Canvas::holdDrawing(bool hold)
{
    m_held = hold;
    if (!hold && m_discardWanted)
        discard();
}

} // namespace turtle
