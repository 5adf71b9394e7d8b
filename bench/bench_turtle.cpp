// Speed of the turtle module and its windows, next to what bare Qt needs for the same:
//   forwd with the pen down (1 and 200 pixels, turning between moves) and up, lft alone,
//   turtle_init, and a click on "Zeichne" until the window has repainted;
//   floors: a bare widget created and shown, QPainter::drawLine into a QImage.
#include "application.h"
#include "turtlegraphik.h"

#include <QPainter>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void settle()
{
    QCoreApplication::processEvents();
}

// Keeps a long walk on the canvas, so that every line is drawn and none is clipped away.
void stayOnCanvas(const QSize &size, int reach)
{
    const QPoint pen = turtlegraphik->canvas().penPos();
    if (pen.x() < reach || pen.y() < reach || pen.x() > size.width() - reach ||
        pen.y() > size.height() - reach)
        turtlegraphik->canvas().MoveTo(size.width() / 2, size.height() / 2);
}

void forwdWithPen(benchmark::State &state, bool down)
{
    turtle_init();
    settle();
    const double step = double(state.range(0));
    const QSize size = turtlegraphik->size();
    penaktiv = down;
    for (auto _ : state) {
        forwd(step);
        lft(137.5);
        stayOnCanvas(size, int(step) + 1);
    }
    settle();
    state.SetItemsProcessed(state.iterations());
    state.counters["window"] = size.width() * 10000 + size.height();
}

void BM_forwd_pen_down(benchmark::State &state)
{
    forwdWithPen(state, true);
}
BENCHMARK(BM_forwd_pen_down)->Arg(1)->Arg(200);

void BM_forwd_pen_up(benchmark::State &state)
{
    forwdWithPen(state, false);
}
BENCHMARK(BM_forwd_pen_up)->Arg(200);

void BM_lft(benchmark::State &state)
{
    for (auto _ : state) {
        lft(1.0);
        benchmark::DoNotOptimize(richtung);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_lft);

// Times `open` (which creates and shows a window and returns it), with the argument 1 also
// the window's first paint; deleting the window again is not timed.
template <class Open>
void timeWindowOpening(benchmark::State &state, Open open)
{
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        QWidget *window = open();
        if (paint)
            settle();
        state.PauseTiming();
        settle();
        delete window;
        settle();
        state.ResumeTiming();
    }
}

void BM_turtle_init(benchmark::State &state)
{
    timeWindowOpening(state, [] {
        turtle_init();
        return turtlegraphik;
    });
}
BENCHMARK(BM_turtle_init)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor for turtle_init: a bare widget of the same size, created and shown.
void BM_bare_widget_create_show(benchmark::State &state)
{
    timeWindowOpening(state, [] {
        auto *widget = new QWidget;
        widget->resize(463, 300);
        widget->setWindowState(Qt::WindowMaximized);
        widget->show();
        return widget;
    });
}
BENCHMARK(BM_bare_widget_create_show)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A click on "Zeichne": the handler, its four lines and the repaint of what they changed.
void BM_Zeichne_click_to_painted(benchmark::State &state)
{
    turtle_init();
    settle();
    for (auto _ : state) {
        turtlegraphik->Zeichne->click();
        settle(); // the repaint the lines asked for
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Zeichne_click_to_painted)->Unit(benchmark::kMicrosecond);

// The floor for forwd: QPainter drawing a line into an image, with the painter kept open.
void BM_QPainter_drawLine(benchmark::State &state)
{
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    const int length = int(state.range(0));
    int row = 0;
    for (auto _ : state) {
        painter.drawLine(100, row, 100 + length, row);
        row = (row + 1) % 600;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QPainter_drawLine)->Arg(1)->Arg(200);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    turtle::Application application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
