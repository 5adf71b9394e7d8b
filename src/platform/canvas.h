#pragma once

#include "deviceraster.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

// The drawing surface of a window: a pen with a colour, a width and an integer position, and
// MoveTo / LineTo in client pixels. It fills its window's client area beneath the controls.
//
// Qt paints widgets only inside their paint handling, so the lines go into an image that is
// copied onto the screen where the window repaints: the drawing survives being covered,
// minimized and restored, as users expect of a picture. The image exists only while there is
// something to keep: it is made by the first line drawn, grows with the window and keeps its
// size while the window is smaller, so shrinking loses nothing. On a screen whose device
// pixel ratio is not 1 a second image holds the same lines in device pixels, equally thick.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent);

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
    // What a listener is told is drawn here: how many lines, and what the window's owner
    // adds (where the turtle stands, say).
    QString description() const;
    void setDescriptionSuffix(std::function<QString()> describeMore);

    // For a window that is never shown again once hidden: its images are given back on hide
    // and nothing drawn while it is hidden is kept (the pen still moves).
    void setDiscardedWhileHidden(bool discarded) { m_discardedWhileHidden = discarded; }

signals:
    // The pen has been moved, drawing or not.
    void penMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void drawLine(QPoint from, QPoint to);
    bool ensureImage();
    QSize wantedExtent() const;
    QImage allocate(QSize size);
    void paintScaled(QPainter &painter, const QRect &area);
    QRect drawThinLine(QPoint from, QPoint to);
    QRect drawWideLine(QPoint from, QPoint to);
    void scheduleRepaint(const QRect &changed);
    void growImage();
    void announceChange();

    QImage m_image;
    DeviceRaster m_device; // made at the first paint on a screen whose ratio is not 1
    QSize m_extent;        // the largest client size seen while shown: what the image covers
    QRect m_drawn;         // bounds of everything drawn into m_image
    QRect m_unpainted;     // drawn since the last paint, already asked to repaint
    QPoint m_penPos;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    qint64 m_linesDrawn = 0; // LineTo calls, seen or not: what a listener is told is drawn
    bool m_announcePending = false;
    bool m_discardedWhileHidden = false;
    bool m_outOfMemoryReported = false;
    std::function<QString()> m_describeMore;
};
