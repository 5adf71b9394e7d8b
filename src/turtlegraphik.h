#pragma once

#include "canvas.h"
#include "form.h"
#include "ui_uturtle.h"

#include <turtle/uturtle.h>

// A turtle window: white, maximized, with the buttons "turtleende" and "Zeichne". Both
// buttons act on the current turtle window, whichever window they sit in. The program and
// the in-tree tests see it whole; a learner's program only by name.
class Tturtlegraphik : public turtle::Form, public Ui::Tturtlegraphik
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
