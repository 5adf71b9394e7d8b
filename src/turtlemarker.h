#pragma once

#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Tturtlegraphik *m_window;
};

} // namespace turtle
