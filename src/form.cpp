#include "form.h"

#include <cstdlib>

Form::Form(QWidget *parent) : QWidget(parent) {}

int Form::fontHeight() const
{
    return -font().pixelSize();
}

void Form::setFontHeight(int height)
{
    if (height == 0)
        return;
    // A positive height would include the internal leading; no layout of ours uses one, so
    // both signs are taken as the character height.
    QFont characters = font();
    characters.setPixelSize(std::abs(height));
    setFont(characters);
}

void Form::setMaximized(bool maximized)
{
    setWindowState(maximized ? windowState() | Qt::WindowMaximized
                             : windowState() & ~Qt::WindowMaximized);
}
