/*
 * Button1Click calls turtle_init; the destructor nulls Form1 only if it points here.
 */
#include "unit1.h"

#include "turtlegraphik.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : Form(parent)
{
    setupUi(this);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::Button1Click(QObject *)
{
    turtle_init();
}
