#include "startupfaults.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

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

// What the watch is for; the message handler and the signal handler cannot be given it.
WindowSystemChoice &watchedChoice()
{
    static WindowSystemChoice choice;
    return choice;
}

// Where the platform that names no plugin was named, as the user wrote it.
QString namedWhere(const WindowSystemChoice &choice)
{
    const QString named = quoted(QString::fromStdString(choice.named));
    return choice.source == WindowSystemChoice::Source::CommandLine
               ? QStringLiteral("-platform %1").arg(named)
               : QStringLiteral("QT_QPA_PLATFORM=%1").arg(named);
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
    const WindowSystemChoice &choice = watchedChoice();
    if (choice.windowSystem() == WindowSystem::None)
        return QStringLiteral("%1 names no window system platform%2")
            .arg(namedWhere(choice), known);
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
            const QString display = QString::fromStdString(choice.waylandDisplay);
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

QByteArray describeSilence(const WindowSystemChoice &choice)
{
    QString display;
    switch (choice.windowSystem()) {
    case WindowSystem::X11:
        display =
            QStringLiteral("X display %1").arg(quoted(QString::fromStdString(choice.xDisplay)));
        break;
    case WindowSystem::Wayland:
        display = QStringLiteral("Wayland display %1")
                      .arg(quoted(QString::fromStdString(choice.waylandDisplay)));
        break;
    default:
        display = QStringLiteral("window system platform %1")
                      .arg(quoted(QString::fromStdString(choice.named)));
    }
    return QStringLiteral("turtle: the %1 does not answer\n").arg(display).toLocal8Bit();
}

// Connects to the X display once, under the deadline, and lets go again; the deadline ends
// when it answers. Returns why it refused, or nothing. libxcb writes a refusal's reason (a
// missing authorization, say) straight to stderr, without a newline; it is caught here and
// becomes part of our one line.
std::optional<QString> greetX11Display(const std::string &display)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return std::nullopt;
    const int savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    reportFd = savedStderr;
    dup2(pipeFds[1], STDERR_FILENO);
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const bool refused = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    // A display that refused leaves the deadline to the rest of start-up.
    if (!refused)
        alarm(0);
    dup2(savedStderr, STDERR_FILENO);
    reportFd = STDERR_FILENO;
    close(savedStderr);
    close(pipeFds[1]);
    char reason[512] = {};
    const ssize_t length = read(pipeFds[0], reason, sizeof reason - 1);
    close(pipeFds[0]);
    if (!refused)
        return std::nullopt;
    const QString why = length > 0 ? QString::fromLocal8Bit(reason, length).trimmed() : QString();
    return QStringLiteral("cannot connect to X display %1%2")
        .arg(quoted(QString::fromStdString(display)),
             why.isEmpty() ? QString() : QStringLiteral(": ") + why);
}

} // namespace

StartupFaults::StartupFaults(const WindowSystemChoice &choice)
    : m_previous(qInstallMessageHandler(holdOrReport))
{
    watchedChoice() = choice;
    // Prepared now: the signal handler may only write it.
    silenceMessage() = describeSilence(choice);
    struct sigaction watch = {};
    watch.sa_handler = reportSilence;
    sigemptyset(&watch.sa_mask);
    sigaction(SIGALRM, &watch, &m_previousAlarmAction);
    m_watchStart = std::chrono::steady_clock::now();
    m_previousAlarmSeconds = alarm(answerSeconds);
    // Under X the deadline ends with the display's greeting; elsewhere with start-up. Without
    // a display name Qt fails at once, and says why.
    if (choice.windowSystem() != WindowSystem::X11 || choice.xDisplay.empty())
        return;
    const auto refusal = greetX11Display(choice.xDisplay);
    // Qt goes on to the next platform named, if there is one, and so does the program.
    if (refusal && choice.platforms.size() == 1) {
        std::fprintf(stderr, "turtle: %s\n", qPrintable(*refusal));
        std::_Exit(1);
    }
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
