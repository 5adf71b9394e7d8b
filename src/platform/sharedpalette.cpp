/*
 * Keeps one palette for each pair of application palette and window colour, so that repeated
 * requests get copies sharing the same data.
 */
#include "sharedpalette.h"

#include <QApplication>
#include <QHash>

namespace turtle {

QPalette sharedPalette(const QColor &windowColor)
{
    static QHash<QPair<qint64, QRgb>, QPalette> palettes;
    const QPalette base = QApplication::palette();
    // A changed application palette has another cache key, so palettes built on the old one are no
    // longer matched.
    const auto key = qMakePair(base.cacheKey(), windowColor.rgba());
    auto found = palettes.find(key);
    if (found == palettes.end()) {
        QPalette own = base;
        own.setColor(QPalette::Window, windowColor);
        found = palettes.insert(key, own);
    }
    return *found;
}

} // namespace turtle
