#pragma once

#include <QWidget>

#include <concepts>

class QScreen;

namespace turtle {

class Canvas;

// A window class is built from its stored layout: it names the uic class as `Layout` and
// inherits it, so its controls are fields of the window itself.
template <class Window>
concept FormWithStoredLayout = std::derived_from<Window, QWidget> && requires
{
    typename Window::Layout;
} && std::derived_from<Window, typename Window::Layout>;

// Base of every window class. It gives stored layouts the few window settings that QWidget
// has no designable property for, and each window the drawing surface of its client area.
// A window opens on the screen the user works on, its layout's place counted from that
// screen's corner, and letters its captions in the face that suits that screen's ratio.
class Form : public QWidget
{
    Q_OBJECT
    // Negative: the character height in pixels, independent of the screen's resolution.
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    // The state the window takes when it is first shown.
    Q_PROPERTY(bool maximized READ isMaximized WRITE setMaximized)
    // The window's background colour.
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Form(QWidget *parent = nullptr);

    int fontHeight() const;
    void setFontHeight(int height);
    void setMaximized(bool maximized);
    QColor color() const;
    void setColor(const QColor &color);

    // The client area's drawing surface, made on first use, beneath every control.
    Canvas &canvas();

    // A window that is never shown again once hidden: its first hide (a minimize is none)
    // closes it for good. It says so once, then gives its native window and the window
    // system's buffers back; the object stays.
    void setClosedForGoodWhenHidden(bool closes) { m_closesForGoodWhenHidden = closes; }
    bool isClosedForGood() const { return m_closedForGood; }

    void setVisible(bool visible) override;

signals:
    // The window will never be shown again: what is kept only for showing it can go.
    void closedForGood();
    // The window has given its native window and the window system's buffers back.
    void nativeWindowReleased();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QScreen *screenForNewWindow();
    void placeOnScreen(QScreen *target);
    void fitOnScreen();
    void keepLogicalSize();
    void takeNativeWindowSize();
    void applyLayoutFont();
    void releaseNativeWindow();
    void tellCanvasItsExtent();

    Canvas *m_canvas = nullptr; // a child: Qt deletes it with the window
    QString m_layoutFamily;     // the face the layout asked for, before any substitute
    bool m_closesForGoodWhenHidden = false;
    bool m_closedForGood = false;
    // Its first show has placed it on the screen the user works on.
    bool m_screenChosen = false;
    // Its first show has given it the screen's area, were it maximized and nothing else would.
    bool m_maximizeSettled = false;
};

} // namespace turtle
