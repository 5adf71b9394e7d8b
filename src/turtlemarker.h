#pragma once

#include <QWidget>

#include <optional>

class Tturtlegraphik;

namespace turtle {

// The turtle itself, shown in a learner's program: a small arrow head over the drawing at
// the pen, pointing along the heading. A widget of its own above the canvas, beneath the
// controls, so it is never part of the drawing nor of a saved picture.
class TurtleMarker : public QWidget
{
    Q_OBJECT

public:
    explicit TurtleMarker(Tturtlegraphik *window);

    // Goes to where the pen is now, facing the heading.
    void follow();
    // Shows the turtle at `at` facing `heading`, on its way somewhere, until the next follow.
    void showAt(QPoint at, double heading);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void goTo(QPoint at);
    void catchUp();

    Tturtlegraphik *m_window;
    // While a turn or move is shown: the heading on the way; else richtung's.
    std::optional<double> m_heading;
    bool m_followPending = false;
};

} // namespace turtle
