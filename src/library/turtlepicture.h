#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace turtle {

class Canvas;

// The turtle window's client size in its layout: home is its centre.
inline constexpr QSize layoutClientSize(463, 300);

// The size of a drawing's picture: the smallest from the client origin that holds the
// layout's client size and every pixel drawn.
QSize turtlePictureSize(const Canvas &canvas);

// The drawing in the frame of `size` from the client origin, in logical pixels: the
// background's colour where nothing was drawn, the pens' and fills' colours where something
// was, no controls. It depends on what was drawn alone, not on the window or the screen it
// was drawn in.
QImage turtlePicture(const Canvas &canvas, QSize size);
// The same in `frame`, in the canvas's coordinates.
QImage turtlePicture(const Canvas &canvas, const QRect &frame);

// Writes the current turtle window's picture to a .png file, replacing it whole or not at
// all: at turtlePictureSize(), or in the frame of `size`. Empty on success, otherwise why
// it could not.
QString saveTurtlePicture(const QString &path);
// The same with the picture `drawPicture` makes of the current window's canvas.
QString writeTurtlePicture(const QString &path,
                           const std::function<QImage(const Canvas &)> &drawPicture);
QString saveTurtlePicture(const QString &path, QSize size);

} // namespace turtle
