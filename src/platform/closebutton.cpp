#include "closebutton.h"

#include <QDialog>
#include <QStyle>

CloseButton::CloseButton(QWidget *parent) : QPushButton(parent)
{
    setText(tr("&Close"));
    setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, this));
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
