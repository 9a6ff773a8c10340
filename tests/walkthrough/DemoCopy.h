#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

// The walkthroughs run the real front end on a copy of the application folder the build lays out,
// and read what the copy's demo emulator writes to learn what a launch started.
namespace demoCopy {

// Copies a folder with everything below it; false when a file could not be copied.
inline bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

inline QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The line the demo emulator in `emulatorFolder` writes when it runs there with `arguments`.
inline QString launchedWith(const QString &emulatorFolder, const QStringList &arguments)
{
    QStringList parts;
    for (const QString &argument : arguments)
        parts << quoted(argument);
    return QStringLiteral("cwd=") + quoted(QFileInfo(emulatorFolder).canonicalFilePath()) +
           QStringLiteral(" args=") + parts.join(QLatin1Char(' '));
}

// Every line the demo emulator in `emulatorFolder` has written, one per launch.
inline QStringList emulatorLog(const QString &emulatorFolder)
{
    QFile log(QDir(emulatorFolder).filePath(QStringLiteral("demoemu.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The process ids of the demo emulators in `emulatorFolder` still running.
inline QList<qint64> runningEmulators(const QString &emulatorFolder)
{
    QList<qint64> running;
#ifdef Q_OS_LINUX
    const QString program =
        QFileInfo(QDir(emulatorFolder).filePath(QStringLiteral("demoemu"))).canonicalFilePath();
    const QDir processes(QStringLiteral("/proc"));
    for (const QString &entry : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const qint64 pid = entry.toLongLong(&isProcess);
        if (isProcess &&
            QFileInfo(processes.filePath(entry + QStringLiteral("/exe"))).symLinkTarget() == program)
            running.append(pid);
    }
#else
    Q_UNUSED(emulatorFolder);
#endif
    return running;
}

// Lays out a fresh copy of the application folder at `to`, its demo emulator's log emptied: launches
// are read from the copy's log, and what earlier runs in the build folder wrote does not count.
inline void layOutCopy(const QString &from, const QString &to, const QString &emulatorFolder)
{
    QVERIFY(copyFolder(from, to));
    QFile::remove(QDir(emulatorFolder).filePath(QStringLiteral("demoemu.log")));
    QVERIFY(QFileInfo(QDir(emulatorFolder).filePath(QStringLiteral("demoemu"))).isExecutable());
}

// A launched emulator quits by itself a moment after it started; one that does not is ended. False
// when one had to be ended.
inline bool endEmulators(const QString &emulatorFolder)
{
    const bool quitAlone = QTest::qWaitFor([&] { return runningEmulators(emulatorFolder).isEmpty(); }, 15000);
#ifdef Q_OS_UNIX
    for (const qint64 pid : runningEmulators(emulatorFolder))
        ::kill(pid_t(pid), SIGKILL);
#endif
    return quitAlone;
}

#ifdef TOVRA_CMAKE
// Lays out the empty catalogue an install starts on, as the install rules do, in `appDir`.
inline QString layOutStarter(const QString &appDir)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(TOVRA_CMAKE),
                {QStringLiteral("-DAPP_DIR=") + appDir,
                 QStringLiteral("-DPLACEHOLDER=" TOVRA_SOURCE_DIR "/demo/screens/na.jpg"),
                 QStringLiteral("-P"), QStringLiteral(TOVRA_SOURCE_DIR "/packaging/LayOutStarter.cmake")});
    if (!cmake.waitForFinished(60000))
        return QStringLiteral("the install rules did not end");
    return cmake.exitCode() == 0 ? QString() : QString::fromLocal8Bit(cmake.readAll());
}
#endif

} // namespace demoCopy
