#include "panel.h"

#include "sharedpalette.h"

#include <QApplication>

namespace turtle {

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    // Set on the panel itself, the style's window colour holds against a window of another.
    setPalette(sharedPalette(QApplication::palette().color(QPalette::Window)));
}

} // namespace turtle
