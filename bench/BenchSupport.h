#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// How the benchmarks take their figures: clocks, the samples of repeated runs, the process's peak
// memory, and the raw reading that the catalogue's own reading is judged against.
namespace bench {

namespace detail {

inline qint64 clockNanoseconds(clockid_t clock)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace detail

// A clock that every process on the machine reads alike, for moments taken in another process.
inline qint64 monotonicNanoseconds()
{
    return detail::clockNanoseconds(CLOCK_MONOTONIC);
}

// Processor time, of this thread or of the whole process: on a busy machine the wall clock also
// counts the other programs' turns.
inline qint64 threadCpuNanoseconds()
{
    return detail::clockNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

inline qint64 processCpuNanoseconds()
{
    return detail::clockNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The milliseconds that the runs of one action took.
class Samples
{
public:
    void add(double milliseconds) { m_values.push_back(milliseconds); }
    bool isEmpty() const { return m_values.empty(); }

    double best() const { return isEmpty() ? 0 : *std::min_element(m_values.cbegin(), m_values.cend()); }
    double worst() const { return isEmpty() ? 0 : *std::max_element(m_values.cbegin(), m_values.cend()); }
    double mean() const
    {
        double total = 0;
        for (const double value : m_values)
            total += value;
        return isEmpty() ? 0 : total / double(m_values.size());
    }
    double median() const
    {
        if (isEmpty())
            return 0;
        std::vector<double> sorted = m_values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }

private:
    std::vector<double> m_values;
};

// Wall-clock milliseconds of one run of `action`.
inline double elapsedMs(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The runs of one action by the wall clock and by processor time, this thread's unless another
// processor clock is given.
class Timing
{
public:
    explicit Timing(qint64 (*cpuClock)() = threadCpuNanoseconds) : m_cpuClock(cpuClock) {}

    void time(const std::function<void()> &action)
    {
        QElapsedTimer timer;
        const qint64 cpuStart = m_cpuClock();
        timer.start();
        action();
        const qint64 elapsed = timer.nsecsElapsed();
        m_cpu.add(double(m_cpuClock() - cpuStart) / 1e6);
        m_wall.add(double(elapsed) / 1e6);
    }

    const Samples &wall() const { return m_wall; }
    const Samples &cpu() const { return m_cpu; }

private:
    qint64 (*m_cpuClock)();
    Samples m_wall;
    Samples m_cpu;
};

// How many times `measured` took as long as `baseline`, with a baseline too short to time as 1 ns.
inline double ratio(double measured, double baseline)
{
    return measured / std::max(1e-6, baseline);
}

// The process's peak resident memory (VmHWM) in megabytes; 0 where the system does not say.
inline double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Reads every file whole, as plain bytes: what the disk and the file cache alone cost. The bytes read.
inline qint64 readRaw(const QStringList &files)
{
    qint64 bytes = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return bytes;
}

// Runs the event loop for `milliseconds`, so that the quiet time after a pick runs out and the next
// pick counts as one on its own.
inline void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The benchmarks that open windows draw them off screen unless a platform is chosen.
inline void offscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace bench
