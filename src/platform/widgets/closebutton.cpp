#include "closebutton.h"

#include "deferredicon.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

namespace turtle {

namespace {

// The glyph in the caption's colour, its shape and smoothing kept from the picture's alpha:
// on a dark colour scheme a black glyph would hardly show.
QPixmap inColor(QImage picture, const QColor &color)
{
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), color);
    painter.end();
    return QPixmap::fromImage(picture);
}

// The stock close glyph at one of the sizes Qt carries pictures of, read straight from that
// picture, as the main window's first paint waits for it: the style's own lookup goes through
// the icon theme, which needs to know every image format there is. `button` only lends its
// style, when it is still there.
QPixmap closeGlyph(int size, const QPointer<QWidget> &button, const QColor &color)
{
    QImageReader reader(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-close-%1.png")
            .arg(size),
        "png");
    // PNG, the format they are stored in: no image plugin need be asked.
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    // A Qt without those pictures still has the style's own.
    if (picture.isNull())
        picture = (button ? button->style() : QApplication::style())
                      ->standardIcon(QStyle::SP_DialogCloseButton, nullptr, button)
                      .pixmap(size)
                      .toImage();
    return inColor(picture, color);
}

} // namespace

CloseButton::CloseButton(QWidget *parent) : QPushButton(parent)
{
    setText(tr("&Close"));
    updateGlyph();
    connect(this, &QPushButton::clicked, this, &CloseButton::closeWindow);
}

void CloseButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateGlyph();
}

void CloseButton::updateGlyph()
{
    const QColor color = palette().color(QPalette::ButtonText);
    if (color == m_glyphColor)
        return;
    m_glyphColor = color;
    // Read and tinted when first drawn or measured: not in the window's construction, before
    // its map.
    setIcon(deferredIcon({16, 32, 128}, [button = QPointer<QWidget>(this), color](int size) {
        return closeGlyph(size, button, color);
    }));
}

void CloseButton::closeWindow()
{
    QWidget *owner = window();
    if (owner->isModal()) {
        // A modal dialog ends with the button's result instead of closing.
        if (auto *dialog = qobject_cast<QDialog *>(owner))
            dialog->done(m_modalResult);
        return;
    }
    if (m_modalResult == None || m_modalResult == Close)
        owner->close();
}

} // namespace turtle
