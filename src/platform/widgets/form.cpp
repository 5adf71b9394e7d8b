#include "form.h"

#include "canvas.h"
#include "layoutfonts.h"
#include "sharedpalette.h"
#include "windowsystem.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace {

// A window that asks to be maximized is on its way to its screen's whole work area: its
// canvas keeps lines drawn before the window system has got it there.
QSize canvasExtent(const QWidget *window)
{
    if (!(window->windowState() & Qt::WindowMaximized) || !window->screen())
        return QSize();
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    return window->screen()->availableGeometry().size().shrunkBy(frame);
}

} // namespace

namespace turtle {

Form::Form(QWidget *parent) : QWidget(parent) {}

int Form::fontHeight() const
{
    return -font().pixelSize();
}

void Form::setFontHeight(int height)
{
    if (height == 0)
        return;
    // A positive height would include the internal leading; no layout of ours uses one, so
    // both signs are taken as the character height.
    QFont characters = font();
    characters.setPixelSize(std::abs(height));
    setFont(characters);
}

void Form::setMaximized(bool maximized)
{
    setWindowState(maximized ? windowState() | Qt::WindowMaximized
                             : windowState() & ~Qt::WindowMaximized);
}

QColor Form::color() const
{
    return palette().color(QPalette::Window);
}

void Form::setColor(const QColor &color)
{
    setPalette(sharedPalette(color));
}

Canvas &Form::canvas()
{
    if (!m_canvas) {
        m_canvas = new Canvas(this);
        m_canvas->setGeometry(rect());
        m_canvas->lower();
        tellCanvasItsExtent();
    }
    return *m_canvas;
}

void Form::tellCanvasItsExtent()
{
    if (m_canvas)
        m_canvas->setMinimumExtent(canvasExtent(this));
}

void Form::setVisible(bool visible)
{
    // Placed before the native window exists, so that the window manager is asked for the
    // chosen place from the start, as it was asked for the layout's.
    if (visible && !m_screenChosen) {
        m_screenChosen = true;
        placeOnScreen(screenForNewWindow());
    }
    QWidget::setVisible(visible);
}

QScreen *Form::screenForNewWindow()
{
    // Where the user is working: the screen of the window they pressed a button in, which is
    // the active one; the primary screen for the first window of all.
    const QWidget *active = QApplication::activeWindow();
    if (active && active != this && active->isVisible() && active->screen())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

void Form::placeOnScreen(QScreen *target)
{
    if (!target)
        return;
    // The layout's place is counted from the top left of the screen the window opens on.
    // A maximized window is placed too: the window manager maximizes it on the screen its
    // place is on, which a place reaching beyond a small screen may not be. Moving a window
    // that is not shown yet forgets its state; it is the layout's still.
    const Qt::WindowStates state = windowState();
    setScreen(target);
    move(target->geometry().topLeft() + pos());
    fitOnScreen();
    setWindowState(state);
}

void Form::fitOnScreen()
{
    // The layout's place where the window fits; otherwise moved just enough, the top-left
    // corner kept on the screen before the rest.
    const QRect available = screen()->availableGeometry();
    const QRect wanted = geometry();
    if (available.contains(wanted))
        return;
    const int x =
        std::max(available.left(), std::min(wanted.left(), available.right() + 1 - wanted.width()));
    const int y =
        std::max(available.top(), std::min(wanted.top(), available.bottom() + 1 - wanted.height()));
    move(x, y);
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyLayoutFont();
    tellCanvasItsExtent();
    if (m_maximizeSettled)
        return;
    m_maximizeSettled = true;
    if (isMaximized() && !WindowSystem::maximizes())
        setGeometry(screen()->availableGeometry());
}

bool Form::event(QEvent *event)
{
    // A window moved to a screen of another ratio keeps its size and letters its captions
    // for that ratio. The face comes first: the corrected size is painted at once, and the
    // bitmap face painted at another ratio costs Qt glyphs it never frees.
    if (event->type() == QEvent::ScreenChangeInternal) {
        keepLogicalSize();
        applyLayoutFont();
        takeNativeWindowSize();
        tellCanvasItsExtent();
    }
    return QWidget::event(event);
}

void Form::keepLogicalSize()
{
    // The native window keeps its size in device pixels when its screen changes, which at
    // another ratio is another size in pixels: the window asks for its own size again, in
    // the new screen's device pixels. Told now, before the window system's size arrives,
    // the layout never sees the wrong one. A maximized window gets the new screen's size
    // from the window manager.
    QWindow *window = windowHandle();
    if (!isWindow() || !window || !window->handle() || window->size() == size() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    window->resize(size());
}

void Form::takeNativeWindowSize()
{
    // Qt converts each size the window system reports with the ratio of the screen it counts
    // the window on when the report comes in, yet hands the widget the native size at the
    // ratio of the moment it is delivered. A window reported on another screen and back
    // within one pass (openbox's frame answers from the other monitor's corner while the
    // maximize is on its way) is sized at the other ratio, and on its way back Qt sees no
    // change against the size it recorded: the widget, and all that is painted, stays that
    // size. Whatever the order, the native window's size now is the one to lay out and paint.
    QWindow *window = windowHandle();
    if (!isWindow() || !window || !window->handle() || window->size() == size())
        return;
    QResizeEvent resize(window->size(), size());
    QCoreApplication::sendEvent(window, &resize);
}

void Form::applyLayoutFont()
{
    if (m_layoutFamily.isEmpty())
        m_layoutFamily = font().family();
    const QStringList families = layoutFontFamilies(m_layoutFamily, devicePixelRatioF());
    if (font().families() == families)
        return;
    QFont face = font();
    face.setFamilies(families);
    setFont(face);
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!m_closesForGoodWhenHidden || m_closedForGood || event->spontaneous() || isVisible())
        return;
    m_closedForGood = true;
    emit closedForGood();
    // Not from inside the hide itself: Qt is still busy with the native window.
    QTimer::singleShot(0, this, &Form::releaseNativeWindow);
}

void Form::releaseNativeWindow()
{
    // Closing has already taken the platform window, but not the backing store that Qt
    // keeps for the next show, nor the window object; destroy() takes both.
    if (!isVisible() && (windowHandle() || backingStore())) {
        destroy();
        emit nativeWindowReleased();
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_canvas)
        m_canvas->setGeometry(rect());
    tellCanvasItsExtent();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        tellCanvasItsExtent();
    // The focused control shows its focus from the start, not only after the first Tab.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace turtle
