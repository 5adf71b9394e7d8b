#pragma once

#include "deviceraster.h"
#include "drawinglog.h"
#include "drawingrecord.h"
#include "filltrace.h"
#include "mark.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace turtle {

class DescriptionAnnouncer;

// What was drawn, kept in the core's terms: the canvas paints it.
using turtlecore::ActionId;
using turtlecore::DrawingLog;
using turtlecore::DrawingRecord;
using turtlecore::FillTrace;
using turtlecore::Mark;
using turtlecore::MarkShape;

// The drawing surface of a window: a pen with a colour, a width and an integer position, and
// MoveTo / LineTo in client pixels. It fills its window's client area beneath the controls.
//
// Qt paints widgets only inside their paint handling, so the lines go into an image that is
// copied onto the screen where the window repaints: the drawing survives being covered,
// minimized and restored, as users expect of a picture. The image exists only while there is
// something to keep: it is made by the first line drawn and grows with the window and with
// the drawing, never shrinking, so that a line drawn beyond the window is there when the
// window grows and in the drawing's picture. On a screen whose device pixel ratio is not 1 a
// second image holds the same lines in device pixels, equally thick.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    // Lines beyond the window are kept from the origin up to this many pixels each way.
    static constexpr int keptExtent = 8192;

    explicit Canvas(QWidget *parent);
    ~Canvas() override;

    QPoint penPos() const { return m_penPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // A line as LineTo draws it, in `color` and `width`, that leaves the pen, its colour and
    // its width as they are: for turtles other than the one the pen belongs to.
    void strokeLine(QPoint from, QPoint to, const QColor &color, int width);

    QColor penColor() const { return m_penColor; }
    // Screen colours are opaque: any alpha is dropped.
    void setPenColor(const QColor &color);
    int penWidth() const { return m_penWidth; }
    // Widths below 1 draw 1 pixel wide.
    void setPenWidth(int width);

    // Filling as Python's turtle fills: the positions of a turtle's pen from beginFill on
    // trace a shape, which endFill fills beneath what was drawn meanwhile. Begun again, the
    // shape restarts. The pen's own turtle is turtle 0; others tell where their pens go.
    void beginFill(int turtle = 0);
    void beginFill(int turtle, QPoint pen);
    void tracePen(int turtle, QPoint pen);
    // Another turtle's pen has gone to `pen` without drawing: traced as tracePen does, and
    // told (otherPenMoved), as its line would be.
    void moveOtherPen(int turtle, QPoint pen);
    bool isFilling(int turtle = 0) const;
    // Fills the shape traced since beginFill in `color` and ends it; false, filling nothing,
    // when none was begun.
    bool endFill(const QColor &color, int turtle = 0);
    // Ends the shape without filling it.
    void cancelFill(int turtle = 0);
    // A disc `diameter` pixels across at the pen in the pen's colour; below 1 nothing.
    void dot(int diameter);
    // A disc as dot draws it, at `centre` in `color`, leaving the pen as it is.
    void stampDot(QPoint centre, int diameter, const QColor &color);
    // `image` laid over the drawing with its top left at `topLeft`: a stamp, a text.
    void pressImage(const QImage &image, QPoint topLeft);
    // A mark drawn again exactly as it was drawn, the pen staying where it is.
    void redraw(const Mark &mark);

    // What `turtle` does from now on until the next action is one action: undo(action) takes
    // back everything it drew.
    ActionId startAction(int turtle);
    // Takes back what `action` drew, and the positions it added to a fill being traced;
    // false when it is no longer held (too old, or cleared).
    bool undo(ActionId action);
    // Whether undo(action) would take it back.
    bool holdsAction(ActionId action) const { return m_record.holds(action); }
    // Moves the pen without drawing or tracing a fill: the pen goes back where it was.
    void restorePen(QPoint pen);

    // What the drawing lies on, white unless set; what a picture of it shows where nothing
    // was drawn.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    // Empties the drawing and ends a fill; the pen, its colour and the background stay.
    void clear();

    // What has been drawn so far, in client coordinates; null while nothing is kept.
    const QImage &image() const { return m_image; }
    // The smallest rectangle holding every pixel drawn into image(); empty while none is.
    QRect drawnBounds() const { return m_drawn; }

    // The size the image covers from the start besides the canvas's own: the window tells
    // where it is on its way to (its maximized size, say) before it is there.
    void setMinimumExtent(QSize extent) { m_minimumExtent = extent; }

    // LineTo calls, seen or not: what a listener is told is drawn here.
    qint64 linesDrawn() const { return m_linesDrawn; }
    // What the window's owner adds to that (where the turtle stands, say); none unless set.
    std::optional<QString> descriptionSuffix() const;
    void setDescriptionSuffix(std::function<QString()> describeMore);

    // For a window closed for good: its images are given back, and nothing drawn from now on
    // is kept (the pen still moves).
    void discard();
    bool isDiscarded() const { return m_discarded; }
    // From now on what is drawn left of or above the origin is logged as well, until
    // discard(): what a picture of the whole drawing adds to image() there.
    void startLog() { m_log.emplace(keptExtent); }
    // Null unless logging.
    const DrawingLog *log() const { return m_log ? &*m_log : nullptr; }
    // For a canvas that plays a log shifted: how far from its origin it keeps lines, from
    // keptExtent up to twice that.
    void setKeptExtent(int extent) { m_keptExtent = extent; }
    // While held, discard() waits until the hold is released: whoever may still save the
    // drawing of a closed window decides how long it lives.
    void holdDrawing(bool hold);

signals:
    // The pen has been moved, drawing or not.
    void penMoved();
    // strokeLine or stampDot drew, the pen staying where it is.
    void stroked();
    // moveOtherPen moved another turtle's pen, drawing nothing.
    void otherPenMoved();
    // An image of `size` for the drawing could not be had, so lines are missing from the
    // screen. Once per canvas: the program goes on without them.
    void imageUnavailable(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void draw(const Mark &mark);
    bool coverMark(const Mark &mark);
    bool cover(QPoint from, QPoint to, int reach);
    void finishDrawing(const QRect &changed);
    QRect paint(QImage &target, const Mark &mark, bool plotDevice) const;
    QRect paintFill(QImage &target, const Mark &mark) const;
    QRect paintDisc(QImage &target, const Mark &mark) const;
    QRect paintImage(QImage &target, const Mark &mark) const;
    QRect paintThinLine(QImage &target, const Mark &mark, bool plotDevice,
                        std::vector<DrawingRecord::Run> *covered) const;
    QRect paintCovering(const Mark &mark, std::vector<DrawingRecord::Run> &covered,
                        bool plotDevice);
    void uncover(const DrawingRecord::Action &action);
    QRect paintWideLine(QImage &target, const Mark &mark) const;
    bool resizeImage(QSize size);
    QImage allocate(QSize size);
    void paintScaled(QPainter &painter, const QRect &area);
    void scheduleRepaint(const QRect &changed);
    void addMark(const Mark &mark);
    void forgetDrawing();
    FillTrace *trace(int turtle);
    ActionId currentAction() const;
    static QRect drawnInside(const QImage &image, const QRect &area);

    QImage m_image;
    DrawingRecord m_record;
    bool m_actionStarted = false;
    DeviceRaster m_device; // made at the first paint on a screen whose ratio is not 1
    QSize m_extent;        // the largest client size seen while shown: what a window shows
    QSize m_minimumExtent;
    QRect m_drawn;     // bounds of every pixel drawn into m_image
    QRect m_unpainted; // drawn since the last paint, already asked to repaint
    QPoint m_penPos;
    QColor m_penColor = Qt::black;
    QColor m_backgroundColor = Qt::white;
    std::map<int, FillTrace> m_fillTraces;
    int m_penWidth = 1;
    qint64 m_linesDrawn = 0;
    std::unique_ptr<DescriptionAnnouncer> m_announcer;
    std::optional<DrawingLog> m_log;
    int m_keptExtent = keptExtent;
    bool m_discarded = false;
    bool m_held = false;
    bool m_discardWanted = false;
    bool m_unavailableReported = false;
    std::function<QString()> m_describeMore;
};

} // namespace turtle
