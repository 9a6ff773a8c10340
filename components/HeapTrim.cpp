#include "HeapTrim.h"

#include <QCoreApplication>
#include <QTimer>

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
#endif
}

} // namespace heapTrim
