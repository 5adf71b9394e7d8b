/*
 * Saving checks the window and the extension first, then lets pending events settle the window's
 * size before turtlePicture paints the canvas over white and the result is encoded as PNG.
 */
#include "turtlepicture.h"

#include "canvas.h"
#include "turtlegraphik.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>

QImage turtlePicture(Tturtlegraphik &window)
{
    QImage picture(window.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QImage &drawn = window.canvas().image();
    // With no canvas image, the picture stays plain white.
    if (!drawn.isNull()) {
        QPainter painter(&picture);
        painter.drawImage(0, 0, drawn);
    }
    return picture;
}

QString saveTurtlePicture(const QString &path)
{
    if (!turtlegraphik)
        return QStringLiteral("there is no turtle window yet; call turtle_init() first");
    // The canvas gives its drawing back when its window is closed, for good.
    if (!turtlegraphik->isVisible())
        return QStringLiteral("the turtle window has been closed, and its drawing with it");
    // Only the last suffix counts, in any case: "a.b.PNG" passes, "a.png.txt" does not.
    if (QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("pictures are written as PNG; give the file name the extension .png");
    // The window system may not have told the window its shown size yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Writes go to a temporary file that commit renames over `path`, so an earlier failure leaves
    // an old picture intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!turtlePicture(*turtlegraphik).save(&file, "png")) {
        file.cancelWriting();
        return QStringLiteral("the picture could not be encoded");
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
