#include "firstpaint.h"

#include "windowsystem.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>

namespace turtle {

namespace {

// A size hint measures the widget's text in its font, as a layout would before showing. A
// button's icon is asked for the picture its paint will draw, which makes that picture if it
// is made only when first needed (deferredIcon).
void prepareFirstPaint(QWidget &window)
{
    window.sizeHint();
    for (QWidget *child : window.findChildren<QWidget *>()) {
        child->sizeHint();
        if (auto *button = qobject_cast<QAbstractButton *>(child))
            button->icon().pixmap(button->iconSize(), button->devicePixelRatio());
    }
}

} // namespace

void showReadyForFirstPaint(QWidget &window)
{
    window.show();
    if (!WindowSystem::showsOnDisplay())
        return;
    // The map must be on its way before the work starts, or the window system would only
    // begin once the work is done. The X server is handed it here; Qt's Wayland client
    // sends its requests only as the event loop goes to wait, so there the work waits for
    // the loop's first turn.
    if (WindowSystem::sendRequests()) {
        prepareFirstPaint(window);
        return;
    }
    QTimer::singleShot(0, &window, [&window] { prepareFirstPaint(window); });
}

} // namespace turtle
