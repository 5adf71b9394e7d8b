#include "panel.h"

#include <QApplication>
#include <QHash>

namespace {

// The application palette with its window colour set, shared by every panel: set on the
// panel itself, it keeps the style's colour against a window of another colour, and one
// object for all panels lets the style draw every panel after the first from its cache. A
// new application palette (another colour scheme) makes a new one.
QPalette panelPalette()
{
    static QHash<qint64, QPalette> palettes;
    const QPalette base = QApplication::palette();
    auto found = palettes.find(base.cacheKey());
    if (found == palettes.end()) {
        QPalette own = base;
        own.setColor(QPalette::Window, base.color(QPalette::Window));
        found = palettes.insert(base.cacheKey(), own);
    }
    return *found;
}

} // namespace

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setPalette(panelPalette());
}
