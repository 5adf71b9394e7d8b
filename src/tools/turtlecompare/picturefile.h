#pragma once

#include "raster.h"

#include <QByteArray>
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
    // The file as it was read, for a report that shows the picture without encoding it again.
    const QByteArray &bytes() const { return m_bytes; }

private:
    void read(const QString &path);
    void decode();

    QByteArray m_bytes;
    turtlecore::Raster m_raster;
    QString m_failure;
};

// The raster as a PNG file's bytes.
QByteArray pngBytes(const turtlecore::Raster &raster);

} // namespace turtlecompare
