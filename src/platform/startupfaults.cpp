#include "startupfaults.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace turtle {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt may report from any of its threads.
std::mutex heldMutex;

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
            if (!display.isEmpty())
                return QStringLiteral("cannot connect to X display %1").arg(quoted(display));
            return qEnvironmentVariableIsSet("DISPLAY")
                       ? QStringLiteral("no X display to connect to: DISPLAY is empty")
                       : QStringLiteral("no X display to connect to: DISPLAY is not set");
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
    std::lock_guard lock(heldMutex);
    if (type != QtFatalMsg) {
        heldMessages().append({type, QByteArray(context.category), text});
        return;
    }
    std::fprintf(stderr, "turtle: %s\n", qPrintable(diagnosis(text)));
    // Nothing was started that would need ending; exit without a core, as a refusal.
    std::_Exit(1);
}

// A display that accepts the connection and then says nothing would hold the program forever:
// the window system library waits for its greeting without a deadline. Only the greeting has
// one: a display that has answered is merely slow, however many round trips Qt then needs.
constexpr unsigned answerSeconds = 5;

// Where the signal handler writes: stderr, or its saved copy while stderr is captured.
volatile sig_atomic_t reportFd = STDERR_FILENO;

QByteArray &silenceMessage()
{
    static QByteArray message;
    return message;
}

void reportSilence(int)
{
    const QByteArray &message = silenceMessage();
    [[maybe_unused]] const auto written = ::write(reportFd, message.constData(), message.size());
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

// Whether Qt will talk X first: no other platform asked for on the command line or in the
// environment, and nothing that makes Qt try Wayland before X (a Wayland session or a
// WAYLAND_DISPLAY, even an empty one).
bool willUseX11(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return false;
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith(QLatin1String("xcb"));
    return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
           qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland") &&
           !qEnvironmentVariable("DISPLAY").isEmpty();
}

// Connects to the X display once, under the deadline, and lets go again. libxcb writes a
// refusal's reason (a missing authorization, say) straight to stderr, without a newline;
// it is caught here and becomes part of our one line.
void greetX11Display()
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    const int savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    reportFd = savedStderr;
    dup2(pipeFds[1], STDERR_FILENO);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool refused = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    alarm(0);
    dup2(savedStderr, STDERR_FILENO);
    reportFd = STDERR_FILENO;
    close(savedStderr);
    close(pipeFds[1]);
    char reason[512] = {};
    const ssize_t length = read(pipeFds[0], reason, sizeof reason - 1);
    close(pipeFds[0]);
    if (!refused)
        return;
    const QString why = length > 0 ? QString::fromLocal8Bit(reason, length).trimmed() : QString();
    std::fprintf(stderr, "turtle: cannot connect to X display %s%s\n",
                 qPrintable(quoted(qEnvironmentVariable("DISPLAY"))),
                 why.isEmpty() ? "" : qPrintable(QStringLiteral(": ") + why));
    std::_Exit(1);
}

} // namespace

StartupFaults::StartupFaults(int argc, char **argv)
    : m_previous(qInstallMessageHandler(holdOrReport))
{
    // Prepared now: the signal handler may only write it.
    silenceMessage() = describeSilence();
    struct sigaction watch = {};
    watch.sa_handler = reportSilence;
    sigemptyset(&watch.sa_mask);
    sigaction(SIGALRM, &watch, &m_previousAlarmAction);
    m_watchStart = std::chrono::steady_clock::now();
    m_previousAlarmSeconds = alarm(answerSeconds);
    // Under X the deadline ends with the display's greeting; elsewhere with start-up.
    if (willUseX11(argc, argv))
        greetX11Display();
}

StartupFaults::~StartupFaults()
{
    started();
}

void StartupFaults::restoreAlarm()
{
    alarm(0);
    sigaction(SIGALRM, &m_previousAlarmAction, nullptr);
    if (m_previousAlarmSeconds == 0)
        return;
    // The program's own alarm keeps its time: whole seconds, as alarm() counts them, and one
    // that came due while the watch held the signal is delivered now rather than lost.
    const auto watched = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - m_watchStart);
    if (watched.count() >= m_previousAlarmSeconds)
        raise(SIGALRM);
    else
        alarm(m_previousAlarmSeconds - unsigned(watched.count()));
}

void StartupFaults::started()
{
    if (!m_watching)
        return;
    m_watching = false;
    restoreAlarm();
    qInstallMessageHandler(m_previous);
    QList<HeldMessage> held;
    {
        std::lock_guard lock(heldMutex);
        held = std::exchange(heldMessages(), {});
    }
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace turtle
