#include "closebutton.h"

#include <QDialog>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>

namespace {

// The stock close glyph, read straight from the pictures Qt carries for it. The style would
// look for it in the icon theme first, and that lookup loads every image plugin there is, to
// learn which formats a theme may hold, before the main window can paint.
QIcon closeGlyph(QWidget *button)
{
    QIcon glyph;
    for (int size : {16, 32, 128}) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-close-%1.png")
                .arg(size),
            "png");
        // Otherwise every image plugin is loaded and asked whether it reads PNG too.
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        // A Qt without those pictures still has the style's own.
        if (picture.isNull())
            return button->style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, button);
        glyph.addPixmap(QPixmap::fromImage(picture));
    }
    return glyph;
}

} // namespace

CloseButton::CloseButton(QWidget *parent) : QPushButton(parent)
{
    setText(tr("&Close"));
    setIcon(closeGlyph(this));
    connect(this, &QPushButton::clicked, this, &CloseButton::closeWindow);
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
