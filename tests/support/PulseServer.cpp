/*
 * Runs a private pulseaudio process whose files all live in a temporary folder, and exposes it
 * through a Unix socket in that folder. start() launches the process, polls the socket until a
 * connect succeeds, and only then sets PULSE_SERVER for this process. streams() asks the running
 * server through pactl, so it needs a successful start() first. end() stops the process, and both
 * the destructor and a failed start() call it. m_why holds the reason for the last failed start().
 */
#include "PulseServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

PulseServer::~PulseServer()
{
    end();
}

QString PulseServer::socketPath() const
{
    return m_folder.filePath(QStringLiteral("native"));
}

QString PulseServer::address() const
{
    return QStringLiteral("unix:") + socketPath();
}

bool PulseServer::start()
{
    if (!m_folder.isValid()) {
        m_why = QStringLiteral("no temporary folder: ") + m_folder.errorString();
        return false;
    }
    // Everything the server keeps (its cookie, its runtime folder, its state) goes to the temporary
    // folder, so it neither meets a server of the desktop nor needs one; as root it has to be told
    // that it is not the system-wide server. Clients connect without the cookie, which they would
    // look for in their own home folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(name), m_folder.path());
    // Drops any PULSE_SERVER inherited from this process, such as the one an earlier start() set
    // with qputenv.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_server.setProcessEnvironment(environment);
    m_server.setWorkingDirectory(m_folder.path());
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
         QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink"), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socketPath())});
    // A started process may not listen yet, so readiness is checked separately below by connecting
    // to the socket.
    if (!m_server.waitForStarted(10000)) {
        m_why = QStringLiteral("pulseaudio does not start: ") + m_server.errorString();
        return false;
    }
    const QDeadlineTimer deadline(30000);
    // Polls every 20 ms for up to 30 s and stops early if the process dies. readAll() then holds
    // stdout and stderr together, because the channels are merged.
    while (!socketAccepts()) {
        if (m_server.state() != QProcess::Running || deadline.hasExpired()) {
            m_why = QStringLiteral("pulseaudio does not take connections: ") +
                    QString::fromLocal8Bit(m_server.readAll());
            end();
            return false;
        }
        QThread::msleep(20);
    }
    // Set only once the socket answers, so this process and the programs it starts later find a
    // server that is ready.
    qputenv("PULSE_SERVER", address().toLocal8Bit());
    return true;
}

bool PulseServer::socketAccepts() const
{
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, which the zero-initialised struct supplies. A
    // path filling sun_path exactly is therefore refused.
    if (size_t(path.size()) >= sizeof socketAddress.sun_path)
        return false;
    std::memcpy(socketAddress.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // A successful connect means something is listening. The socket is closed at once, so nothing
    // is kept open.
    const bool accepted =
        ::connect(fd, reinterpret_cast<sockaddr *>(&socketAddress), sizeof socketAddress) == 0;
    ::close(fd);
    return accepted;
}

QStringList PulseServer::streams() const
{
    QProcess pactl;
    pactl.setWorkingDirectory(m_folder.path());
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("-s"), address(), QStringLiteral("list"), QStringLiteral("sink-inputs")});
    // On failure the result is a one-entry list carrying pactl's error, rather than an empty list
    // that would look like "no streams".
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
        return {
            QStringLiteral("(pactl failed: %1)").arg(QString::fromLocal8Bit(pactl.readAllStandardError()))};
    QStringList names;
    // MultilineOption anchors ^ and $ at each line of pactl's output. The greedy capture takes
    // everything between the first and last quote on the line.
    static const QRegularExpression name(QStringLiteral(R"re(^\s*application\.name = "(.*)"\s*$)re"),
                                         QRegularExpression::MultilineOption);
    for (auto match = name.globalMatch(QString::fromUtf8(pactl.readAllStandardOutput())); match.hasNext();)
        names.append(match.next().captured(1));
    return names;
}

void PulseServer::end()
{
    // Returns at once when nothing runs, so repeated calls are harmless.
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    // Asks politely first, and kills the process only if it has not ended after 10 s.
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}
