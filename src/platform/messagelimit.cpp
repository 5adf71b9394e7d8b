/*
 * Filters Qt's messages so that a text already seen is dropped, whatever its type or category, and
 * the rest go to the handler installed before; fatal ones skip the check.
 */
#include "messagelimit.h"

#include <QSet>
#include <QString>

#include <mutex>

namespace turtle {

namespace {

QtMessageHandler passOn = nullptr;
// Qt may report from any of its threads.
std::mutex seenMutex;

QSet<QString> &seen()
{
    static QSet<QString> messages;
    return messages;
}

void passOnOnce(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        std::lock_guard lock(seenMutex);
        if (seen().contains(text))
            return;
        seen().insert(text);
    }
    // Called with the lock released, so a handler that itself logs does not deadlock.
    if (passOn)
        passOn(type, context, text);
}

} // namespace

void passOnEachMessageOnce()
{
    const QtMessageHandler previous = qInstallMessageHandler(passOnOnce);
    // On a second call the previous handler is this filter itself; storing it would make it call
    // itself without end.
    if (previous != passOnOnce)
        passOn = previous;
}

} // namespace turtle
