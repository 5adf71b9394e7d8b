#pragma once

#include "canvas.h"
#include "form.h"
#include "ui_uturtle.h"

#include <cstdint>

// A turtle window: white, maximized, with the buttons "turtleende" and "Zeichne". Both
// buttons act on the current turtle window, whichever window they sit in.
class Tturtlegraphik : public Form, public Ui::Tturtlegraphik
{
    Q_OBJECT

public:
    using Layout = Ui::Tturtlegraphik;

    explicit Tturtlegraphik(QWidget *parent = nullptr);
    ~Tturtlegraphik() override;

public slots:
    void ZeichneClick(QObject *Sender = nullptr);
    void turtleendeClick(QObject *Sender = nullptr);
};

// The program's one turtle. Its position is the pen position of the current window's canvas.
// Not owning: the application owns every turtle window; null before the first turtle_init.
extern Tturtlegraphik *turtlegraphik;
extern std::int32_t max_x, max_y;
extern std::int32_t homex, homey;
extern double neux, neuy;
extern double richtung;
extern bool penaktiv;

// Opens a fresh turtle window, makes it current, puts the turtle at home facing right with
// the pen down, black and one pixel wide, and shows the window.
void turtle_init();
// Turns left (counterclockwise on screen) by `winkel` degrees.
void lft(double winkel);
// Moves `schritt` pixels along the heading, drawing while the pen is down.
void forwd(double schritt);
