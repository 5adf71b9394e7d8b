/*
 * Reads a PNG file into a raster and encodes a raster as PNG. Reading is complete when the
 * constructor returns: read() turns away what is missing, a folder, unreadable or without the PNG
 * signature, then decode() turns away what is too large or damaged. An empty failure text is what
 * makes the object valid, so an early return has to set one first.
 */
#include "picturefile.h"

#include "quietstderr.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace turtlecompare {
namespace {

bool hasPngSignature(const QByteArray &bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // A file of fewer than eight bytes, even an empty one, fails here too, as peek() then returns
    // less than the signature.
    return bytes.startsWith(signature);
}

// Transparent paper is white paper; other pixels count by their colour alone.
turtlecore::Raster toRaster(const QImage &image)
{
    // PNG decodes to one of these two; a copy of a picture of 8192 square is 256 MiB.
    const bool direct =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    turtlecore::Raster raster(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        // constScanLine() does not detach, so no second copy is made of pixels shared with the
        // decoded image.
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = line[x];
            // Skipping leaves the pixel as the new raster has it. Partial transparency is not
            // blended: a red pixel of alpha 1 counts as full red.
            if (qAlpha(pixel) == 0)
                continue;
            raster.setPixel(x, y,
                            {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)),
                             std::uint8_t(qBlue(pixel))});
        }
    }
    return raster;
}

QImage toImage(const turtlecore::Raster &raster)
{
    // A new QImage has uninitialised pixels, so the loops below must write each one.
    QImage image(raster.width(), raster.height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            const turtlecore::Rgb pixel = raster.pixel(x, y);
            line[x] = qRgb(pixel.red, pixel.green, pixel.blue);
        }
    }
    return image;
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

PictureFile::PictureFile(const QString &path)
{
    read(path);
}

void PictureFile::read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        m_failure = QStringLiteral("no such file");
        return;
    }
    if (info.isDir()) {
        m_failure = QStringLiteral("a folder, not a picture");
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_failure = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return;
    }
    // Before reading it all: a teacher's glob may catch a film as well.
    if (!hasPngSignature(file.peek(8))) {
        m_failure = QStringLiteral("not a PNG picture");
        return;
    }
    // peek() left the position at the start, so this still gets the whole file, signature
    // included.
    m_bytes = file.readAll();
    decode();
}

void PictureFile::decode()
{
    // Declared before the reader is used and alive until the function returns, so it covers both
    // size() and read().
    const QuietStderr quiet;
    QBuffer buffer(&m_bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    // A side of 8192 passes and 8193 is refused. A size that cannot be determined comes back as -1
    // by -1, passes as well, and is left for read() to report.
    if (size.width() > maximumSide || size.height() > maximumSide) {
        m_failure = QStringLiteral("%1 pixels, larger than the %2 compared at most")
                        .arg(sizeText(size), sizeText({maximumSide, maximumSide}));
        return;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        m_failure = QStringLiteral("a damaged PNG picture: %1").arg(reader.errorString());
        return;
    }
    m_raster = toRaster(image);
}

QByteArray pngBytes(const turtlecore::Raster &raster)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    toImage(raster).save(&buffer, "PNG");
    return bytes;
}

} // namespace turtlecompare
