// Resident memory per turtle window, as a user leaves them: presses "starten" ROUNDS times,
// and each time waits until the window is maximized and has painted all of itself, draws the
// square with "Zeichne" (unless told not to) and waits until it is on the window, then hides
// the window with "turtleende" (when asked to) and waits until it is gone from the screen.
//   window_memory ROUNDS hide|keep [nodraw]
// Meant for a real X server with a window manager (scripts/with-x.sh): only there does a
// window get a native window, a maximized size and a backing store that is flushed.
#include "application.h"
#include "turtlegraphik.h"
#include "unit1.h"

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Gathers what a window and its children have painted since it was last asked to forget, at
// the window's current size, in the window's coordinates: a child that covers the window and
// paints all of itself (the canvas) keeps the window's own paint events from ever covering
// it. A resize forgets too, since the backing store is made anew at the new size. Qt paints a
// whole dirty region and flushes it to the window system in the one pass, so once an event
// loop pass has delivered the paint events, that part is on the screen.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget *window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void forget() { m_painted = QRegion(); }
    bool painted(const QRect &area) const { return m_painted.contains(area); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Resize) {
            forget();
        } else if (event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->window() == m_window)
                m_painted += static_cast<QPaintEvent *>(event)->region().translated(
                    widget->mapTo(m_window, QPoint(0, 0)));
        }
        return false;
    }

private:
    QWidget *m_window;
    QRegion m_painted;
};

[[noreturn]] void giveUp(const char *what, int round)
{
    std::fprintf(stderr, "window %d: %s\n", round, what);
    std::exit(1);
}

// Ends the rounds early rather than let a program that keeps every window exhaust the machine.
constexpr long residentLimitKiB = 4L * 1024 * 1024;

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    const bool hide = argc > 2 && std::string(argv[2]) == "hide";
    const bool draw = !(argc > 3 && std::string(argv[3]) == "nodraw");
    if (rounds < 2) {
        std::fprintf(stderr, "usage: %s ROUNDS(>=2) hide|keep [nodraw]\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    turtle::Application application(qtArgc, argv);
    Form1 = application.createForm<TForm1>();
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        giveUp("the main window was never exposed", 0);
    const QSize screen = Form1->screen()->availableGeometry().size();
    // The square from home, its top edge cut off by the client area.
    const QRect square(232, 0, 201, 151);

    auto round = [&](int count) {
        Form1->Button1->click();
        QWidget *window = turtlegraphik;
        PaintWatcher watcher(window);
        // Maximized means as wide as the screen; the window manager decides when.
        if (!QTest::qWaitFor([&] {
                return window->windowHandle() && window->windowHandle()->isExposed() &&
                       window->width() == screen.width() && watcher.painted(window->rect());
            }))
            giveUp("not maximized and painted", count);
        if (draw) {
            watcher.forget();
            turtlegraphik->Zeichne->click();
            if (!QTest::qWaitFor([&] { return watcher.painted(square & window->rect()); }))
                giveUp("the square was not painted", count);
        }
        if (hide) {
            turtlegraphik->turtleende->click();
            if (!QTest::qWaitFor([&] {
                    return !window->isVisible() &&
                           !(window->windowHandle() && window->windowHandle()->isExposed());
                }))
                giveUp("still shown after turtleende", count);
        }
        // Whatever the window still had queued (deferred deletes, the last flush) is done.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // The first window pays for what every later one shares (fonts, style caches).
    round(1);
    const long afterFirst = residentKiB();
    int done = 1;
    long afterAll = afterFirst;
    while (done < rounds && afterAll < residentLimitKiB) {
        round(++done);
        afterAll = residentKiB();
    }
    std::printf("%s %dx%d, %s, %s: after 1 window %ld KiB, after %d windows %ld KiB, "
                "%.1f KiB per further window%s\n",
                qPrintable(QGuiApplication::platformName()), screen.width(), screen.height(),
                hide ? "each hidden" : "all shown", draw ? "square drawn" : "nothing drawn",
                afterFirst, done, afterAll, double(afterAll - afterFirst) / double(done - 1),
                done < rounds ? " (stopped early: resident memory over 4 GiB)" : "");
    return 0;
}
