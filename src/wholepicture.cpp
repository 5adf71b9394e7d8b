/*
 * Draws a canvas's logged steps again on a second canvas, moved right and down so that marks left
 * of or above the origin stay on it. The shift is added to each point during the replay and taken
 * off again when the drawn bounds are reported, so callers see client coordinates throughout. The
 * frame joins those bounds with the layout's client area, and the origin's place in the image is
 * returned and also stored in the image's text. A canvas without a log is pictured as it stands.
 */
#include "wholepicture.h"

#include "canvas.h"
#include "drawinglog.h"
#include "turtlepicture.h"

#include <algorithm>

namespace turtle {

namespace {

// How far the log is shifted right and down so that what lies before the origin is kept.
QPoint shiftFor(const DrawingLog &log)
{
    const QRect reach = log.reach();
    if (reach.isEmpty())
        return QPoint();
    // A reach starting at (-30, 12) gives the shift (30, 0): a side that begins at or after the
    // origin isn't moved.
    return QPoint(std::clamp(-reach.left(), 0, int(Canvas::keptExtent)),
                  std::clamp(-reach.top(), 0, int(Canvas::keptExtent)));
}

void play(const DrawingLog &log, Canvas &canvas, QPoint shift)
{
    using Step = DrawingLog::Step;
    for (const Step &step : log.steps()) {
        const QPoint point = step.point + shift;
        switch (step.kind) {
        case Step::Move:
            canvas.MoveTo(point.x(), point.y());
            break;
        case Step::Line:
            canvas.LineTo(point.x(), point.y());
            break;
        case Step::PenColor:
            canvas.setPenColor(QColor::fromRgba(step.color));
            break;
        case Step::PenWidth:
            canvas.setPenWidth(step.value);
            break;
        case Step::BeginFill:
            canvas.beginFill();
            break;
        case Step::EndFill:
            canvas.endFill(QColor::fromRgba(step.color));
            break;
        case Step::Dot:
            canvas.dot(step.value);
            break;
        case Step::Clear:
            canvas.clear();
            break;
        }
    }
}

// What the log draws, in client coordinates.
struct Replay
{
    Canvas canvas{nullptr};
    QPoint shift;

    explicit Replay(const DrawingLog &log) : shift(shiftFor(log))
    {
        // Room grows by the larger shift, so a point that was just within the usual extent still
        // fits once moved.
        canvas.setKeptExtent(Canvas::keptExtent + std::max(shift.x(), shift.y()));
        play(log, canvas, shift);
    }
    QRect drawn() const
    {
        // This QRect constructor includes both corners, so the kept coordinates run from
        // -keptExtent to keptExtent - 1.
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
    // The replay has no step for the background, so it is copied from the live canvas.
    replay.canvas.setBackgroundColor(canvas.backgroundColor());
    const QRect frame = replay.drawn() | QRect(QPoint(), layoutClientSize);
    QImage image = turtlePicture(replay.canvas, frame.translated(replay.shift));
    // The image starts at the frame's corner: a frame from (-30, 0) puts the origin at pixel (30,
    // 0).
    const QPoint origin = -frame.topLeft();
    image.setText(QString::fromLatin1(wholePictureOriginKey),
                  QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y()));
    return {image, origin};
}

bool drawnBeforeOrigin(const Canvas &canvas)
{
    const DrawingLog *log = canvas.log();
    // The log's reach is rough: only a replay tells whether a pixel was set there.
    if (!log || (log->reach().left() >= 0 && log->reach().top() >= 0))
        return false;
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
    // The caller's origin is written only on success and may be null.
    if (reason.isEmpty() && origin)
        *origin = whereOrigin;
    return reason;
}

} // namespace turtle
