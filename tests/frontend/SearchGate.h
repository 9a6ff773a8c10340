#pragma once

#include "emulators/AvailabilitySearchTask.h"

#include <QPointer>
#include <QSemaphore>
#include <QWidget>

#include <atomic>

// Set-up for tests of a running availability search: holds every search of a page's search task
// as it comes to list folder `folder`, until released, so that a test can act on the window while
// a search runs, however fast the machine lists the folders. It counts the searches that started.
class SearchGate
{
public:
    SearchGate(QWidget *page, int folder)
    {
        m_task = page->findChild<AvailabilitySearchTask *>();
        Q_ASSERT(m_task);
        m_task->setFolderHook([this, folder](int listed) {
            if (listed == 1)
                ++m_started;
            if (listed != folder)
                return;
            m_reached.release();
            // Never held for ever: a failed test still ends.
            m_open.tryAcquire(1, 20000);
        });
    }
    // The hook points here: no search may come to it once the gate is gone.
    ~SearchGate()
    {
        release();
        if (m_task) {
            m_task->wait();
            m_task->setFolderHook({});
        }
    }

    // Whether a search has come to the folder and is held there.
    bool waitUntilHeld() { return m_reached.tryAcquire(1, 10000); }
    void release() { m_open.release(100); }
    int started() const { return m_started; }

private:
    QPointer<AvailabilitySearchTask> m_task;
    QSemaphore m_reached;
    QSemaphore m_open;
    std::atomic<int> m_started = 0;
};
