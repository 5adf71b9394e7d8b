/*
 * Folds a burst of changes into one queued accessibility event, with a flag marking that one is on
 * its way.
 */
#include "descriptionannouncer.h"

#include <QAccessible>
#include <QObject>

namespace turtle {

void DescriptionAnnouncer::changed()
{
    if (m_pending || !QAccessible::isActive())
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        m_described,
        [this] {
            // Cleared before the event goes out, so a change made during its handling queues
            // another.
            m_pending = false;
            QAccessibleEvent event(m_described, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

} // namespace turtle
