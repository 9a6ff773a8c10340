#include "HeapTrim.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <sys/mman.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace heapTrim {

void whenQuiet()
{
#ifdef __GLIBC__
    static QTimer *timer = [] {
        auto *quiet = new QTimer(QCoreApplication::instance());
        quiet->setSingleShot(true);
        quiet->setInterval(2000);
        QObject::connect(quiet, &QTimer::timeout, [] { malloc_trim(0); });
        return quiet;
    }();
    // Not put off again by each call: quick picks one after another would put it off for ever.
    if (!timer->isActive())
        timer->start();
#endif
}

void limitArenas()
{
#ifdef __GLIBC__
    // Two arenas: the GUI thread's and one the other threads share; they allocate seldom enough not
    // to wait on each other.
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
    // glibc raises its threshold for own mappings to the largest block freed so far, so after the
    // first pictures every video frame (72 KiB for a small snap) comes from the arenas, where frames
    // of one video outlive those of the next and pin the pages between them: a pass over a list of
    // games with video snaps kept about 10 MB more than it held. A fixed threshold keeps such blocks
    // out of the arenas; decoders reuse their frames, so the mappings are not made for every frame.
    if (qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_") &&
        !qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("mmap_threshold")))
        mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

void releaseLibraryPages(const char *library)
{
#ifdef Q_OS_LINUX
    // MADV_PAGEOUT (Linux 5.4) reclaims clean file pages; older kernels refuse it and nothing changes.
    constexpr int PageOut = 21;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Only the file's own pages: what the process wrote to (its data) has no file to come back from.
        if (fields.size() < 6 || !fields.at(5).contains(library) || fields.at(1).contains('w'))
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        const quintptr start = range.value(0).toULongLong(nullptr, 16);
        const quintptr end = range.value(1).toULongLong(nullptr, 16);
        if (start && end > start)
            madvise(reinterpret_cast<void *>(start), end - start, PageOut);
    }
#else
    Q_UNUSED(library);
#endif
}

} // namespace heapTrim
