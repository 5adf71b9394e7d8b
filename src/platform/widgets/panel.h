#pragma once

#include <QFrame>

namespace turtle {

// A panel in the platform's usual look: a raised frame filled with the style's window colour,
// whatever the colour of the window it sits on.
class Panel : public QFrame
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);
};

} // namespace turtle
