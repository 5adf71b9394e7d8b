#include "startupfaults.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage> &heldMessages()
{
    static QList<HeldMessage> held;
    return held;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// What went wrong, in the user's terms, from what Qt said on its way down.
QString diagnosis(const QString &fatal)
{
    static const QRegularExpression x11(QStringLiteral("could not connect to display ?(.*)$"));
    static const QRegularExpression plugin(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    const auto list = available.match(fatal);
    const QString known =
        list.hasMatch() ? QStringLiteral(" (there are: %1)").arg(list.captured(1)) : QString();
    for (const HeldMessage &message : heldMessages()) {
        const auto match = x11.match(message.text);
        if (match.hasMatch()) {
            const QString display = match.captured(1).trimmed();
            return display.isEmpty()
                       ? QStringLiteral("no X display to connect to: DISPLAY is not set")
                       : QStringLiteral("cannot connect to X display %1").arg(quoted(display));
        }
        if (message.text.startsWith(QLatin1String("Failed to create wl_display"))) {
            const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
            return QStringLiteral("cannot connect to Wayland display %1").arg(quoted(display));
        }
        const auto unknown = plugin.match(message.text);
        if (unknown.hasMatch())
            return QStringLiteral("unknown window system platform %1%2")
                .arg(quoted(unknown.captured(1)), known);
    }
    return fatal.section(QLatin1Char('\n'), 0, 0);
}

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages().append({type, QByteArray(context.category), text});
        return;
    }
    std::fprintf(stderr, "turtle: %s\n", qPrintable(diagnosis(text)));
    // Nothing was started that would need ending; exit without a core, as a refusal.
    std::_Exit(1);
}

// A display that accepts the connection and then says nothing would hold the program forever:
// the window system library waits for its greeting without a deadline.
constexpr unsigned answerSeconds = 5;

QByteArray &silenceMessage()
{
    static QByteArray message;
    return message;
}

void reportSilence(int)
{
    const QByteArray &message = silenceMessage();
    [[maybe_unused]] const auto written =
        ::write(STDERR_FILENO, message.constData(), message.size());
    std::_Exit(1);
}

QByteArray describeSilence()
{
    const bool wayland =
        qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("wayland"));
    const QString display =
        wayland ? QStringLiteral("Wayland display %1")
                      .arg(quoted(qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0")))
                : QStringLiteral("X display %1").arg(quoted(qEnvironmentVariable("DISPLAY")));
    return QStringLiteral("turtle: the %1 does not answer\n").arg(display).toLocal8Bit();
}

} // namespace

StartupFaults::StartupFaults() : m_previous(qInstallMessageHandler(holdOrReport))
{
    // Prepared now: the signal handler may only write it.
    silenceMessage() = describeSilence();
    std::signal(SIGALRM, reportSilence);
    alarm(answerSeconds);
}

StartupFaults::~StartupFaults()
{
    started();
}

void StartupFaults::started()
{
    if (!m_watching)
        return;
    m_watching = false;
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    qInstallMessageHandler(m_previous);
    const QList<HeldMessage> held = std::exchange(heldMessages(), {});
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
