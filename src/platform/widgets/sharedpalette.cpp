#include "sharedpalette.h"

#include "perapplication.h"

#include <QApplication>
#include <QHash>

namespace turtle {

namespace {

// Keyed by the application palette they were made from, and the window colour.
PerApplication<QHash<QPair<qint64, QRgb>, QPalette>> madePalettes;

} // namespace

QPalette sharedPalette(const QColor &windowColor)
{
    auto &palettes = madePalettes.get();
    const QPalette base = QApplication::palette();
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
