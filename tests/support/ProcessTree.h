#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/types.h>

// What the kernel says about a process and the processes it started, read from /proc: who they are,
// and their memory as proportional set sizes (each shared page divided among the processes that map
// it), so that the figures of a process and its helpers add up without counting a library twice.
namespace processTree {

struct Process
{
    pid_t pid = 0;
    QString command; // the program and its arguments, spaces between
};

namespace detail {

inline QByteArray readProcFile(pid_t pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline pid_t parentOf(pid_t pid)
{
    const QByteArray stat = readProcFile(pid, "stat");
    // The command name in parentheses may hold spaces; the state and the parent come after its end.
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    return pid_t(fields.value(1).toInt());
}

// A field of a /proc file in "Name:   1234 kB" lines, in kilobytes; -1 when the process is gone.
inline qint64 kilobytes(pid_t pid, const char *file, const QByteArray &field)
{
    const QByteArray text = readProcFile(pid, file);
    if (text.isEmpty())
        return -1;
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace detail

// Every living process started by `root`, by it or by one of them, at any depth.
inline QList<Process> descendants(pid_t root)
{
    QList<pid_t> family{root};
    QList<QPair<pid_t, pid_t>> all; // pid, parent
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isNumber = false;
        const pid_t pid = pid_t(entry.toInt(&isNumber));
        if (isNumber)
            all.append({pid, detail::parentOf(pid)});
    }
    QList<Process> found;
    for (qsizetype i = 0; i < family.size(); ++i) {
        for (const auto &[pid, parent] : all) {
            if (parent != family.at(i))
                continue;
            family.append(pid);
            QByteArray command = detail::readProcFile(pid, "cmdline");
            command.replace('\0', ' ');
            found.append({pid, QString::fromLocal8Bit(command.trimmed())});
        }
    }
    return found;
}

// The processes of `root`'s family whose command line holds `text`.
inline QList<Process> descendantsRunning(pid_t root, const QString &text)
{
    QList<Process> found;
    for (const Process &process : descendants(root)) {
        if (process.command.contains(text))
            found.append(process);
    }
    return found;
}

// Proportional set size in kilobytes; -1 when the process is gone.
inline qint64 pssKilobytes(pid_t pid)
{
    return detail::kilobytes(pid, "smaps_rollup", "Pss");
}

// Resident memory that no file backs (heaps, thread stacks, decoded pictures), in kilobytes.
inline qint64 anonymousKilobytes(pid_t pid)
{
    return detail::kilobytes(pid, "status", "RssAnon");
}

} // namespace processTree
