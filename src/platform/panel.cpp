#include "panel.h"

#include <QApplication>
#include <QPointer>

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    // A palette for the class rather than for each panel: widgets that share a palette share
    // the style's cached pixmaps, so every panel after the first paints from the cache. A
    // copy of the application palette would count as none and inherit the window's colour.
    // Class palettes end with their application object, so each one gets its own.
    static QPointer<QCoreApplication> registeredFor;
    if (registeredFor == QCoreApplication::instance())
        return;
    registeredFor = QCoreApplication::instance();
    QPalette own = QApplication::palette();
    own.setColor(QPalette::Window, own.color(QPalette::Window));
    QApplication::setPalette(own, "Panel");
}
