/*
 * Tells assistive tools about the drawing surface and top-level forms through one factory, reading
 * a canvas's description afresh at each query.
 */
#include "accessibility.h"

#include "canvas.h"
#include "form.h"

#include <QAccessibleWidget>

namespace {

class CanvasAccessible : public QAccessibleWidget
{
public:
    explicit CanvasAccessible(Canvas *canvas)
        : QAccessibleWidget(canvas, QAccessible::Canvas, Canvas::tr("Drawing"))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return static_cast<const Canvas *>(widget())->description();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleInterface(const QString &, QObject *object)
{
    if (auto *canvas = qobject_cast<Canvas *>(object))
        return new CanvasAccessible(canvas);
    // A form embedded in another widget is not a window, so it gets null, which leaves the choice
    // to Qt's other factories.
    if (auto *form = qobject_cast<turtle::Form *>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleInterface);
}
