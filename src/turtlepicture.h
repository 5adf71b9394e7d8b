#pragma once

#include <QImage>
#include <QString>

class Tturtlegraphik;

// The drawing of a turtle window as a picture of its client area: white where nothing was
// drawn, the pen's colour where it was, no controls.
QImage turtlePicture(Tturtlegraphik &window);

// Writes the current turtle window's picture to a .png file, replacing it whole or not at
// all. Empty on success, otherwise why it could not.
QString saveTurtlePicture(const QString &path);
