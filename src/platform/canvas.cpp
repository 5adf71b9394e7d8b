#include "canvas.h"

#include "linerasterizer.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>

namespace {

// A transparent image whose pages the kernel provides zeroed and maps only once drawn on:
// a maximized window with a few lines on it costs a few pages, not a screenful.
QImage blankImage(QSize size)
{
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    if (size.isEmpty())
        return QImage();
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    void *pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED)
        return QImage();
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

} // namespace

Canvas::Canvas(QWidget *parent)
    : QWidget(parent), m_device([this](QSize size) { return allocate(size); })
{
    // Clicks belong to the window beneath, as if the lines were drawn on it directly.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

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
    announceChange();
    drawLine(from, m_penPos);
    emit penMoved();
}

void Canvas::drawLine(QPoint from, QPoint to)
{
    if (!ensureImage())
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

void Canvas::scheduleRepaint(const QRect &changed)
{
    // Asking Qt once per line costs more than drawing a long one: lines drawn before the
    // next paint gather into one rectangle, and Qt hears only when that rectangle grows.
    if (m_unpainted.contains(changed))
        return;
    m_unpainted |= changed;
    update(m_unpainted);
}

QString Canvas::description() const
{
    QString lines = m_linesDrawn == 0   ? tr("No lines drawn.")
                    : m_linesDrawn == 1 ? tr("1 line drawn.")
                                        : tr("%1 lines drawn.").arg(m_linesDrawn);
    if (m_describeMore)
        lines += QLatin1Char(' ') + m_describeMore();
    return lines;
}

void Canvas::setDescriptionSuffix(std::function<QString()> describeMore)
{
    m_describeMore = std::move(describeMore);
}

void Canvas::announceChange()
{
    // Screen readers hear of new lines once per batch, and only when one is listening.
    if (m_announcePending || !QAccessible::isActive())
        return;
    m_announcePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcePending = false;
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

void Canvas::setPenColor(const QColor &color)
{
    m_penColor = QColor::fromRgb(color.rgb());
}

void Canvas::setPenWidth(int width)
{
    m_penWidth = std::max(width, 1);
}

bool Canvas::ensureImage()
{
    if (m_discardedWhileHidden && !isVisible())
        return false;
    if (m_image.isNull()) {
        m_extent = m_extent.expandedTo(wantedExtent());
        m_image = allocate(m_extent);
        m_drawn = QRect();
        m_device.clear();
    }
    return !m_image.isNull();
}

QSize Canvas::wantedExtent() const
{
    // A window that asks to be maximized is on its way to its screen's whole work area: lines
    // drawn before the window system has got it there are kept all the same.
    const QWidget *owner = window();
    if (!(owner->windowState() & Qt::WindowMaximized))
        return size();
    const QMargins frame =
        owner->windowHandle() ? owner->windowHandle()->frameMargins() : QMargins();
    return size().expandedTo(owner->screen()->availableGeometry().size().shrunkBy(frame));
}

QImage Canvas::allocate(QSize size)
{
    QImage image = blankImage(size);
    // Once per canvas: the program goes on without the picture rather than flood the terminal.
    if (image.isNull() && !size.isEmpty() && !m_outOfMemoryReported) {
        m_outOfMemoryReported = true;
        std::fprintf(
            stderr,
            "turtle: not enough memory for a %dx%d drawing in \"%s\"; its lines are not shown\n",
            size.width(), size.height(), qPrintable(window()->windowTitle()));
    }
    return image;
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

// Cuts the line to the part inside `bounds` (Liang-Barsky); false when nothing is left.
static bool clipLine(QLineF &line, const QRectF &bounds)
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

QRect Canvas::drawWideLine(QPoint from, QPoint to)
{
    // QPainter rasterizes in fixed point and cannot take end points billions of pixels
    // away; the part that can touch the image is the same line, cut short.
    const int margin = m_penWidth;
    const QRect reach = m_image.rect().adjusted(-margin, -margin, margin, margin);
    QLineF line(from, to);
    if (!clipLine(line, reach))
        return QRect();
    QPainter painter(&m_image);
    painter.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
    return QRectF(line.p1(), line.p2())
        .normalized()
        .toAlignedRect()
        .adjusted(-margin, -margin, margin, margin)
        .intersected(m_image.rect());
}

void Canvas::growImage()
{
    // Scribble's rule: grow with the window, never shrink, so that what lies outside a
    // smaller window is still there when it grows again. Only the drawn part is copied.
    QImage grown = allocate(m_extent);
    if (grown.isNull())
        return;
    m_device.clear();
    if (!m_drawn.isEmpty()) {
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(m_drawn.topLeft(), m_image, m_drawn);
    }
    m_image = std::move(grown);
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
    if ((m_device.isNull() || m_device.ratio() != ratio) &&
        !m_device.rebuild(m_image, m_drawn, ratio)) {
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
    m_extent = m_extent.expandedTo(size());
    if (!m_image.isNull() && m_image.size() != m_extent)
        growImage();
}

void Canvas::hideEvent(QHideEvent *)
{
    // A minimized window gets a hide event too, but stays visible and keeps its lines.
    if (m_discardedWhileHidden && !isVisible()) {
        m_image = QImage();
        m_device.clear();
        m_drawn = QRect();
        m_unpainted = QRect();
    }
}
