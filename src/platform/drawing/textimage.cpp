#include "textimage.h"

#include "perapplication.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <cmath>
#include <map>

namespace turtle {

namespace {

// fonts-wine's Tahoma: the package depends on it already, for the layout's captions.
const QString textFontFile = QStringLiteral(TURTLE_FONT_DIR "/tahoma.ttf");

// Loading the file is most of a short text's cost: each size is loaded once for the
// application object, whose font engines the fonts use.
PerApplication<std::map<int, QRawFont>> loadedFonts;

const QRawFont &textFont(int pixelSize)
{
    std::map<int, QRawFont> &fonts = loadedFonts.get();
    auto found = fonts.find(pixelSize);
    if (found == fonts.end())
        // Hinting follows the system's settings, which differ between machines: none at all.
        found = fonts
                    .emplace(pixelSize,
                             QRawFont(textFontFile, pixelSize, QFont::PreferNoHinting))
                    .first;
    return found->second;
}

} // namespace

std::optional<TextImage> textImage(const QString &text, int pixelSize, const QColor &color,
                                   TextAlignment alignment)
{
    const QRawFont &font = textFont(pixelSize);
    if (!font.isValid())
        return std::nullopt;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF advance : advances) {
        positions.append(QPointF(x, font.ascent()));
        x += advance.x();
    }
    const int width = int(std::ceil(x));
    const int height = int(std::ceil(font.ascent() + font.descent()));
    TextImage written;
    written.advance = width;
    const int left = alignment == TextAlignment::Left     ? 0
                     : alignment == TextAlignment::Center ? -width / 2
                                                          : -width;
    written.offset = QPoint(left, -height);
    if (width <= 0 || height <= 0)
        return written;
    written.image = QImage(width + 1, height, QImage::Format_ARGB32_Premultiplied);
    written.image.fill(Qt::transparent);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QPainter painter(&written.image);
    painter.setPen(QColor::fromRgb(color.rgb()));
    painter.drawGlyphRun(QPointF(0, 0), run);
    return written;
}

} // namespace turtle
