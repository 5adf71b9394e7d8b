#include "wholepicture.h"

#include "canvas.h"
#include "drawinglog.h"
#include "turtlepicture.h"

#include <QPainter>

#include <algorithm>
#include <limits>
#include <memory>

namespace turtle {

namespace {

// How far the log is shifted right and down so that what lies before the origin is kept.
QPoint shiftFor(const DrawingLog &log)
{
    const auto reach = log.reach();
    if (!reach)
        return QPoint();
    return QPoint(std::clamp(-reach->left, 0, int(Canvas::keptExtent)),
                  std::clamp(-reach->top, 0, int(Canvas::keptExtent)));
}

// A point moved by the shift. One so far out that the sum leaves int is kept at int's limit:
// a line to it turns by at most keptExtent / 2^31, a few millionths, which only a line
// reaching that far can show.
turtlecore::Pixel shifted(turtlecore::Pixel point, QPoint shift)
{
    const auto add = [](int value, int by) {
        return int(std::clamp<qint64>(qint64(value) + by, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
    };
    return {add(point.x, shift.x()), add(point.y, shift.y())};
}

Mark shiftedMark(const Mark &mark, QPoint shift)
{
    Mark moved = mark;
    moved.from = shifted(mark.from, shift);
    moved.to = shifted(mark.to, shift);
    if (mark.kind == Mark::Fill) {
        auto fill = std::make_shared<MarkShape>();
        for (const turtlecore::Pixel vertex : mark.shape->outline)
            fill->outline.push_back(shifted(vertex, shift));
        for (const Mark &over : mark.shape->over)
            fill->over.push_back(shiftedMark(over, shift));
        moved.shape = std::move(fill);
    }
    return moved;
}

void play(const DrawingLog &log, Canvas &canvas, QPoint shift)
{
    for (const DrawingLog::Entry &entry : log.entries())
        canvas.redraw(shiftedMark(entry.mark, shift));
}

// What the log draws, in client coordinates.
struct Replay
{
    Canvas canvas{nullptr};
    QPoint shift;

    explicit Replay(const DrawingLog &log) : shift(shiftFor(log))
    {
        canvas.setKeptExtent(Canvas::keptExtent + std::max(shift.x(), shift.y()));
        play(log, canvas, shift);
    }
    QRect drawn() const
    {
        const QPoint far(Canvas::keptExtent, Canvas::keptExtent);
        return canvas.drawnBounds().translated(-shift) & QRect(-far, far - QPoint(1, 1));
    }
};

} // namespace

WholePicture wholeTurtlePicture(const Canvas &canvas)
{
    if (!canvas.log())
        return {turtlePicture(canvas, turtlePictureSize(canvas)), QPoint()};
    Replay replay(*canvas.log());
    replay.canvas.setBackgroundColor(canvas.backgroundColor());
    const QRect kept = canvas.drawnBounds() & QRect(0, 0, Canvas::keptExtent, Canvas::keptExtent);
    const QRect frame = replay.drawn() | kept | QRect(QPoint(), layoutClientSize);
    QImage image = turtlePicture(replay.canvas, frame.translated(replay.shift));
    // Right of and below the origin the log holds only some marks, the image all of them.
    const QRect after = frame & QRect(QPoint(), frame.bottomRight());
    QPainter(&image).drawImage(after.topLeft() - frame.topLeft(), turtlePicture(canvas, after));
    const QPoint origin = -frame.topLeft();
    image.setText(QString::fromLatin1(wholePictureOriginKey),
                  QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y()));
    return {image, origin};
}

bool drawnBeforeOrigin(const Canvas &canvas)
{
    const DrawingLog *log = canvas.log();
    // The log's reach is rough: only a replay tells whether a pixel was set there.
    const auto reach = log ? log->reach() : std::nullopt;
    if (!reach || (reach->left >= 0 && reach->top >= 0))
        return false;
    if (log->surelyBeforeOrigin())
        return true;
    const QRect drawn = Replay(*log).drawn();
    return drawn.left() < 0 || drawn.top() < 0;
}

QString saveWholeTurtlePicture(const QString &path, QPoint *origin)
{
    QPoint whereOrigin;
    const QString reason = writeTurtlePicture(path, [&whereOrigin](const Canvas &canvas) {
        WholePicture whole = wholeTurtlePicture(canvas);
        whereOrigin = whole.origin;
        return whole.image;
    });
    if (reason.isEmpty() && origin)
        *origin = whereOrigin;
    return reason;
}

} // namespace turtle
