#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace turtle {

class Canvas;

// A picture of every pixel drawn, also left of and above the client origin, and where the
// client origin lies in it.
struct WholePicture
{
    QImage image;
    QPoint origin;
};

// The PNG text key whose value is the origin as "X,Y".
inline constexpr char wholePictureOriginKey[] = "turtle-origin";

// From a logging canvas: the smallest frame that holds the layout's client size from the
// client origin and every pixel drawn from keptExtent left of and above it to keptExtent right
// of and below it. A canvas without a log gives its picture from the client origin.
WholePicture wholeTurtlePicture(const Canvas &canvas);

// Whether a logging canvas has pixels left of or above the client origin, which a picture
// from the origin leaves out.
bool drawnBeforeOrigin(const Canvas &canvas);

// Writes the current turtle window's whole picture to a .png file with its origin in the text
// wholePictureOriginKey; empty on success, otherwise why it could not. `origin` is set on
// success.
QString saveWholeTurtlePicture(const QString &path, QPoint *origin);

} // namespace turtle
