#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>

class QWidget;

// The drawing surface of a window: a pen with a colour, a width and an integer position,
// and MoveTo / LineTo in client pixels, clipped at the client area.
//
// Qt paints widgets only inside their paint handling, so the lines go into an image that the
// canvas copies onto the window whenever the window repaints. The image exists only while
// there is something to keep: it is made by the first line drawn on a shown window, follows
// the client size, and is given back when the window is hidden (a hidden turtle window is
// never shown again).
class Canvas : public QObject
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *surface);

    QPoint penPos() const { return m_penPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    QColor penColor() const { return m_penColor; }
    // Screen colours are opaque: any alpha is dropped.
    void setPenColor(const QColor &color);
    int penWidth() const { return m_penWidth; }
    // Widths below 1 draw 1 pixel wide.
    void setPenWidth(int width);

    // What has been drawn so far, in client coordinates; null while nothing is kept.
    const QImage &image() const { return m_image; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ensureImage();
    void fitImageToSurface();
    void paint(const QRect &area);
    QRect drawThinLine(QPoint from, QPoint to);
    QRect drawWideLine(QPoint from, QPoint to);
    void scheduleRepaint(const QRect &changed);

    QWidget *m_surface;
    QImage m_image;
    QRect m_drawn;     // bounds of everything drawn into m_image
    QRect m_unpainted; // drawn since the surface last painted, already asked to repaint
    QPoint m_penPos;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
};
