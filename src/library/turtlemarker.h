#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

class Tturtlegraphik;

namespace turtle {

// How a shown turtle looks now: where its pen is, its heading and its colours.
struct TurtleLook
{
    QPoint pen;
    double heading = 0;
    QColor outline;
    // Every shown turtle is filled alike, so that an arrow on screen reads as a turtle, never
    // as a stamp pressed into the drawing in the turtle's own colours.
    QColor fill = QColor(0x43, 0xa0, 0x47);
    qreal outlineWidth = 1.5;
};

// A turtle, shown in a learner's program: a small arrow head over the drawing at the pen,
// pointing along the heading. A widget of its own above the canvas, beneath the controls, so
// it is never part of the drawing nor of a saved picture.
class TurtleMarker : public QWidget
{
    Q_OBJECT

public:
    // Asked for the turtle's look whenever the marker catches up with it or is painted.
    using Look = std::function<TurtleLook()>;

    TurtleMarker(Tturtlegraphik *window, Look look);

    // Goes to where the pen is now, facing the heading, once events are handled.
    void follow();
    // Shows the turtle at `at` facing `heading`, on its way somewhere, until the next follow.
    void showAt(QPoint at, double heading);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void goTo(QPoint at);
    void catchUp();

    Tturtlegraphik *m_window;
    Look m_look;
    // While a turn or move is shown: the heading on the way; else the look's.
    std::optional<double> m_heading;
    bool m_followPending = false;
};

} // namespace turtle
