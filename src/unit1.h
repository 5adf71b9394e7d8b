#pragma once

#include "form.h"
#include "ui_unit1.h"

// The main window: "starten" opens a fresh turtle window, Close ends the program.
class TForm1 : public turtle::Form, public turtle::Ui::TForm1
{
    Q_OBJECT

public:
    using Layout = turtle::Ui::TForm1;
    // The program's main window: closing it ends the program.
    static constexpr bool isMainForm = true;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

public slots:
    void Button1Click(QObject *Sender = nullptr);
};

// Not owning: the application owns the main window.
extern TForm1 *Form1;
