#include "windowbindings.h"

#include "animation.h"
#include "turtlegraphik.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace turtle {

WindowBindings &WindowBindings::of(Tturtlegraphik *window)
{
    if (auto *bindings = window->findChild<WindowBindings *>(QString(), Qt::FindDirectChildrenOnly))
        return *bindings;
    return *new WindowBindings(window);
}

WindowBindings::WindowBindings(Tturtlegraphik *window) : QObject(window), m_window(window)
{
    // Keys go to whichever widget of the window has the focus, a button say: watched at the
    // application, for any widget in this window.
    qApp->installEventFilter(this);
}

void WindowBindings::bindKey(int key, std::function<void()> action)
{
    if (action)
        m_keys[key] = std::move(action);
    else
        m_keys.erase(key);
}

void WindowBindings::bindClick(std::function<void(int, int)> action)
{
    m_click = std::move(action);
}

bool WindowBindings::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return keyPressed(watched, event);
    if (event->type() == QEvent::MouseButtonPress)
        return clicked(watched, event);
    return false;
}

bool WindowBindings::keyPressed(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    const auto binding = m_keys.find(static_cast<QKeyEvent *>(event)->key());
    if (binding == m_keys.end())
        return false;
    // A copy: the action may bind the key anew. Pressed while a move is shown, it runs once
    // the move is done.
    runBetweenMoves(binding->second);
    // Taken, so that the parents, which Qt offers an ignored key next, do not run it again.
    return true;
}

bool WindowBindings::clicked(QObject *watched, QEvent *event)
{
    // The canvas fills the client area beneath the controls: its pixels are the pen's. It lets
    // clicks through to the window beneath, so a click on the drawing arrives at the window;
    // one sent to the canvas itself counts too. Clicks on the controls are theirs.
    Canvas &canvas = m_window->canvas();
    if ((watched != m_window && watched != &canvas) || !m_click)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint position = mouse->position().toPoint();
    const QPoint at = watched == &canvas ? position : canvas.mapFrom(m_window, position);
    runBetweenMoves([action = m_click, at] { action(at.x(), at.y()); });
    return true;
}

} // namespace turtle
