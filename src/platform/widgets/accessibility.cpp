/*
 * Gives Qt's accessibility a factory that answers for canvases and top-level forms. A canvas's
 * description is composed afresh from its line count and suffix whenever it is asked for, so
 * nothing here needs updating as the drawing grows.
 */
#include "accessibility.h"

#include "canvas.h"
#include "form.h"

#include <QAccessibleWidget>

namespace turtle {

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
        // The cast holds because the constructor accepts nothing but a Canvas.
        if (kind == QAccessible::Description)
            return description(*static_cast<const Canvas *>(widget()));
        return QAccessibleWidget::text(kind);
    }

private:
    // How many lines, and what the window's owner adds (where the turtle stands, say).
    static QString description(const Canvas &canvas)
    {
        const qint64 count = canvas.linesDrawn();
        QString lines = count == 0   ? Canvas::tr("No lines drawn.")
                        : count == 1 ? Canvas::tr("1 line drawn.")
                                     : Canvas::tr("%1 lines drawn.").arg(count);
        // With 3 lines and the suffix "Facing east." this gives "3 lines drawn. Facing east.";
        // without a suffix no space is added.
        if (const std::optional<QString> more = canvas.descriptionSuffix())
            lines += QLatin1Char(' ') + *more;
        return lines;
    }
};

QAccessibleInterface *accessibleInterface(const QString &, QObject *object)
{
    if (auto *canvas = qobject_cast<Canvas *>(object))
        return new CanvasAccessible(canvas);
    // A form embedded in another widget is not a window and falls through to the null below.
    if (auto *form = qobject_cast<turtle::Form *>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    // Null means no answer from this factory, and Qt goes on to its other ways of describing the
    // object.
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleInterface);
}

} // namespace turtle
