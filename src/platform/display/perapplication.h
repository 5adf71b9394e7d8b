#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace turtle {

// A value kept for the application object that is alive: made when first asked for,
// destroyed with that application object, and made afresh for the next one. What belongs to
// one application object (its display's atoms, the fonts registered with it, the palettes
// made from its palette) is kept this way, so that none outlives it or serves the next one.
// The value lives in a child of the application object: it is asked for on the
// application's own thread only, while an application object exists.
template <class T>
class PerApplication
{
public:
    T &get()
    {
        QCoreApplication *application = QCoreApplication::instance();
        Q_ASSERT(application);
        if (!m_holder || m_holder->parent() != application)
            m_holder = new Holder(application);
        return m_holder->value;
    }

private:
    struct Holder : QObject
    {
        using QObject::QObject;
        T value{};
    };

    QPointer<Holder> m_holder;
};

} // namespace turtle
