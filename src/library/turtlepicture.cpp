#include "turtlepicture.h"

#include "canvas.h"
#include "turtlegraphik.h"

#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>

#include <functional>
#include <optional>

namespace turtle {

namespace {

// The resolution written into the file: a fixed one, as the screen's would make the same
// drawing a different file on another screen.
constexpr int dotsPerMeter = 3780; // 96 dots per inch

QString writePicture(const QString &path, std::optional<QSize> size)
{
    const QSize largest(Canvas::keptExtent, Canvas::keptExtent);
    if (size && (size->isEmpty() || !QRect(QPoint(), largest).contains(QRect(QPoint(), *size))))
        return QStringLiteral("a picture is from 1 to %1 pixels wide and high")
            .arg(largest.width());
    return writeTurtlePicture(path, [size](const Canvas &canvas) {
        return turtlePicture(canvas, size.value_or(turtlePictureSize(canvas)));
    });
}

} // namespace

QSize turtlePictureSize(const Canvas &canvas)
{
    const QRect drawn = canvas.drawnBounds() & QRect(0, 0, Canvas::keptExtent, Canvas::keptExtent);
    if (drawn.isEmpty())
        return layoutClientSize;
    return layoutClientSize.expandedTo(QSize(drawn.right() + 1, drawn.bottom() + 1));
}

QImage turtlePicture(const Canvas &canvas, QSize size)
{
    return turtlePicture(canvas, QRect(QPoint(), size));
}

QImage turtlePicture(const Canvas &canvas, const QRect &frame)
{
    QImage picture(frame.size(), QImage::Format_RGB32);
    picture.fill(canvas.backgroundColor());
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    // Only the drawn part is read: the rest of the canvas's image is untouched memory.
    const QRect drawn = canvas.drawnBounds() & frame;
    if (!drawn.isEmpty()) {
        QPainter painter(&picture);
        painter.drawImage(drawn.topLeft() - frame.topLeft(), canvas.image(), drawn);
    }
    return picture;
}

QString writeTurtlePicture(const QString &path,
                           const std::function<QImage(const Canvas &)> &drawPicture)
{
    if (!turtlegraphik)
        return QStringLiteral("there is no turtle window yet; call turtle_init() first");
    // The canvas gives its drawing back when its window is closed for good, unless held.
    if (turtlegraphik->canvas().isDiscarded())
        return QStringLiteral("the turtle window has been closed, and its drawing with it");
    if (QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("pictures are written as PNG; give the file name the extension .png");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!drawPicture(turtlegraphik->canvas()).save(&file, "png")) {
        file.cancelWriting();
        return QStringLiteral("the picture could not be encoded");
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

QString saveTurtlePicture(const QString &path)
{
    return writePicture(path, std::nullopt);
}

QString saveTurtlePicture(const QString &path, QSize size)
{
    return writePicture(path, size);
}

} // namespace turtle
