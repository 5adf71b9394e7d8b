#pragma once

#include "raster.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace turtlecompare {

// A PNG picture read into a raster, or why it could not be: then failure() says so in a few
// words, for a line that names the file.
class PictureFile
{
public:
    // Larger pictures are refused before they are decoded: a few bytes of PNG can claim a
    // size that takes gigabytes to hold.
    static constexpr int maximumSide = 8192;

    explicit PictureFile(const QString &path);

    bool isValid() const { return m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }
    const turtlecore::Raster &raster() const { return m_raster; }

private:
    void read(const QString &path);
    void decode(QFile &file);

    turtlecore::Raster m_raster;
    QString m_failure;
};

// The raster as a PNG file's bytes.
QByteArray pngBytes(const turtlecore::Raster &raster);
// Writes the raster as a PNG file; false with the reason in errorString when it cannot.
bool writePng(const turtlecore::Raster &raster, const QString &path, QString *errorString);

} // namespace turtlecompare
