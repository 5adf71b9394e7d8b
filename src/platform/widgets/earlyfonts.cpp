#include "earlyfonts.h"

#include "windowsystem.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace turtle {

namespace {

// A size hint measures the widget's text in its font, as a layout would before showing.
void resolveFonts(QWidget &window)
{
    window.sizeHint();
    for (QWidget *child : window.findChildren<QWidget *>())
        child->sizeHint();
}

} // namespace

void showWithFontsResolved(QWidget &window)
{
    window.show();
    if (!WindowSystem::showsOnDisplay())
        return;
    // The map must be on its way before the work starts, or the window system would only
    // begin once the work is done. The X server is handed it here; Qt's Wayland client
    // sends its requests only as the event loop goes to wait, so there the fonts wait for
    // the loop's first turn.
    if (WindowSystem::sendRequests()) {
        resolveFonts(window);
        return;
    }
    QTimer::singleShot(0, &window, [&window] { resolveFonts(window); });
}

} // namespace turtle
