#pragma once

#include "canvas.h"
#include "form.h"
#include "ui_uturtle.h"

#include <turtle/uturtle.h>

// A turtle window: white, maximized, with the buttons "turtleende" and "Zeichne". Both
// buttons act on the current turtle window, whichever window they sit in. The program and
// the in-tree tests see it whole; a learner's program only by name.
class Tturtlegraphik : public turtle::Form, public turtle::Ui::Tturtlegraphik
{
    Q_OBJECT

public:
    // In namespace turtle (uturtle.ui's class), so that a learner's own layout of the same
    // name, Ui_Tturtlegraphik or Ui::Tturtlegraphik, is another class with its own setupUi.
    using Layout = turtle::Ui::Tturtlegraphik;

    explicit Tturtlegraphik(QWidget *parent = nullptr);
    ~Tturtlegraphik() override;

public slots:
    void ZeichneClick(QObject *Sender = nullptr);
    void turtleendeClick(QObject *Sender = nullptr);
};
