#include "messagelimit.h"

#include "perapplication.h"

#include <QSet>
#include <QString>

#include <mutex>

namespace turtle {

namespace {

QtMessageHandler passOn = nullptr;
// Qt may report from any of its threads.
std::mutex seenMutex;

// The messages passed on for one application object. Its thread makes and destroys it; any
// thread reads it, under the mutex.
class SeenMessages
{
public:
    SeenMessages();
    ~SeenMessages();
    SeenMessages(const SeenMessages &) = delete;
    SeenMessages &operator=(const SeenMessages &) = delete;

    // Whether `text` is new, remembering it; every message is new while no application
    // object has its set.
    static bool firstTime(const QString &text);

private:
    static SeenMessages *s_current;
    QSet<QString> m_texts;
};

SeenMessages *SeenMessages::s_current = nullptr;

SeenMessages::SeenMessages()
{
    std::lock_guard lock(seenMutex);
    s_current = this;
}

SeenMessages::~SeenMessages()
{
    std::lock_guard lock(seenMutex);
    if (s_current == this)
        s_current = nullptr;
}

bool SeenMessages::firstTime(const QString &text)
{
    std::lock_guard lock(seenMutex);
    if (!s_current)
        return true;
    if (s_current->m_texts.contains(text))
        return false;
    s_current->m_texts.insert(text);
    return true;
}

PerApplication<SeenMessages> seenMessages;

void passOnOnce(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg && !SeenMessages::firstTime(text))
        return;
    if (passOn)
        passOn(type, context, text);
}

} // namespace

void passOnEachMessageOnce()
{
    // Made here, on the application's thread: a message may come from any other.
    seenMessages.get();
    const QtMessageHandler previous = qInstallMessageHandler(passOnOnce);
    if (previous != passOnOnce)
        passOn = previous;
}

} // namespace turtle
