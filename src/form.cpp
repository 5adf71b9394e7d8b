#include "form.h"

#include <QApplication>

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

QColor Form::color() const
{
    return palette().color(QPalette::Window);
}

void Form::setColor(const QColor &color)
{
    // Every window of a class comes from the same layout, so the colour is the class's: one
    // palette for the class, shared by its windows and their controls, lets the style paint
    // the controls of every window after the first from its pixmap cache.
    const char *className = metaObject()->className();
    if (QApplication::palette(className).color(QPalette::Window) == color)
        return;
    QPalette classPalette = QApplication::palette();
    classPalette.setColor(QPalette::Window, color);
    QApplication::setPalette(classPalette, className);
}
