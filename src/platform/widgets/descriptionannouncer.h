#pragma once

class QObject;

namespace turtle {

// Tells a listening screen reader that an object's description has changed: once for all
// the changes made before the event loop runs again, and not at all while none is listening.
class DescriptionAnnouncer
{
public:
    explicit DescriptionAnnouncer(QObject *described) : m_described(described) {}
    void changed();

private:
    QObject *m_described;
    bool m_pending = false;
};

} // namespace turtle
