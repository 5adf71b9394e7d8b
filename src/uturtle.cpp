#include "uturtle.h"

#include "application.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <limits>

Tturtlegraphik *turtlegraphik = nullptr;
std::int32_t max_x = 0, max_y = 0;
std::int32_t homex = 0, homey = 0;
double neux = 0.0, neuy = 0.0;
double richtung = 0.0;
bool penaktiv = false;

namespace {

// The layout asks for "MS Sans Serif"; Wine's free rendition of it is used where Debian's
// fonts-wine has put it, and the system's sans serif otherwise.
void loadLayoutFont()
{
    static const bool loaded = [] {
#ifdef TURTLE_LAYOUT_FONT
        return QFontDatabase::addApplicationFont(QStringLiteral(TURTLE_LAYOUT_FONT)) >= 0;
#else
        return false;
#endif
    }();
    Q_UNUSED(loaded);
}

// Nearest pixel, ties to even; beyond the 32-bit range the edge of the range.
std::int32_t toPixel(double coordinate)
{
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(std::nearbyint(coordinate), low, high));
}

} // namespace

Tturtlegraphik::Tturtlegraphik(QWidget *parent) : Form(parent)
{
    loadLayoutFont();
    setupUi(this);
}

Tturtlegraphik::~Tturtlegraphik()
{
    if (turtlegraphik == this)
        turtlegraphik = nullptr;
}

void Tturtlegraphik::ZeichneClick(QObject *)
{
    for (int side = 1; side <= 4; ++side) {
        forwd(200);
        lft(90);
    }
}

void Tturtlegraphik::turtleendeClick(QObject *)
{
    if (turtlegraphik)
        turtlegraphik->close();
}

void turtle_init()
{
    turtlegraphik = Application::instance()->createForm<Tturtlegraphik>();
    // Read before the window is shown: the home point comes from the layout's client size,
    // not from the maximized one.
    const double width = turtlegraphik->width();
    const double height = turtlegraphik->height();
    max_x = toPixel(width * 0.5);
    max_y = toPixel(height * 0.5);
    homex = toPixel(width * 0.5);
    homey = toPixel(height * 0.5);
    Canvas &canvas = turtlegraphik->canvas();
    canvas.MoveTo(homex, homey);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
    richtung = 0;
    penaktiv = true;
    turtlegraphik->show();
}

void lft(double winkel)
{
    richtung = richtung + winkel;
}

void forwd(double schritt)
{
    if (!turtlegraphik)
        return;
    Canvas &canvas = turtlegraphik->canvas();
    const QPoint pen = canvas.penPos();
    // Extended precision throughout, as the turtle has always computed: pi at full 64-bit
    // mantissa, times the heading, over 180; only the stored targets are doubles.
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    const long double angle = static_cast<long double>(richtung) * pi / 180.0L;
    // One range reduction for both: sincosl gives exactly cosl's and sinl's values, and
    // sin(-a) is exactly -sin(a), so the target is the same to the last bit.
    long double sine = 0;
    long double cosine = 0;
    sincosl(angle, &sine, &cosine);
    neux = static_cast<double>(cosine * schritt + static_cast<long double>(pen.x()));
    neuy = static_cast<double>(-sine * schritt + static_cast<long double>(pen.y()));
    // A target that is not a number has no pixel: the turtle stays where it is.
    if (std::isnan(neux) || std::isnan(neuy))
        return;
    const std::int32_t x = toPixel(neux);
    const std::int32_t y = toPixel(neuy);
    if (penaktiv)
        canvas.LineTo(x, y);
    else
        canvas.MoveTo(x, y);
}
