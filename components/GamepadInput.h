#pragma once

#include "GamepadMapping.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <thread>

namespace catalogue {
class AppFolder;
}
class SdlLibrary;

// Game controllers and arcade sticks, through SDL's game-controller interface, turned into the keys
// a person would press: the left stick and the d-pad are the arrow keys (repeating while held), the
// other buttons act as GamepadMapping says. Keys go to the focus widget of the active window, or to
// an open drop-down list, the way the keyboard's do, so every control that takes keys takes the pad;
// the receiver is looked up again for every key, each repeat of a held one too.
// Page steps are left to the owner (pageStepRequested). Lives on the GUI thread and never blocks it:
// SDL is loaded and started on a thread of its own; then its event queue is polled by a timer, and
// controllers plugged in or out are noticed there. When SDL's game-controller subsystem cannot
// start, the object stays idle and says why.
class GamepadInput : public QObject
{
    Q_OBJECT
public:
    // Reads cfg\pad.txt and finds SDL's controller database cfg\gamecontrollerdb.txt.
    explicit GamepadInput(const catalogue::AppFolder &app, QObject *parent = nullptr);
    ~GamepadInput() override;

    // Loads and starts SDL, taking in that database, on a thread of its own; the pad works from
    // availabilityKnown on. Later calls do nothing.
    void start();

    static constexpr QStringView ControllerDatabasePath = catalogue::ControllerDatabasePath;

    // True until SDL has started or failed to (availabilityKnown); the pad does nothing meanwhile.
    // start() has to be called first.
    bool isStarting() const { return m_starting; }
    // The starter thread's results are read only once it has handed over (m_starting false).
    bool isAvailable() const { return !m_starting && m_sdl; }
    QString unavailableReason() const { return m_starting ? QString() : m_startFailure; }
    int controllerCount() const { return int(m_controllers.size()); }
    const GamepadMapping &mapping() const { return m_mapping; }

    // A held direction repeats its key first after `firstDelayMs`, then every `intervalMs`.
    void setRepeatDelays(int firstDelayMs, int intervalMs);

Q_SIGNALS:
    // SDL has started, or could not (isAvailable, unavailableReason).
    void availabilityKnown();
    // -1 for the previous page, +1 for the next.
    void pageStepRequested(int step);
    void controllersChanged(int count);

private:
    struct Held
    {
        QKeyCombination key;
        bool repeats = false;
        qint64 nextRepeatMs = 0;
    };

    // On the starter thread: loads SDL and starts its controller subsystem.
    void startSdl();
    void finishStart();
    void poll();
    void openController(int deviceIndex);
    void closeController(int instanceId);
    void buttonChanged(int instanceId, int button, bool down);
    void axisChanged(int instanceId, int axis, int value);
    void press(qint64 inputId, const PadAction &action);
    void release(qint64 inputId);
    void repeatHeldKeys();
    static void sendKey(QKeyCombination key, bool press, bool autoRepeat);

    GamepadMapping m_mapping;
    QString m_database;
    std::thread m_starter;
    // Written by the starter thread before it hands over to finishStart(); null when SDL did not
    // start, and m_startFailure says why.
    const SdlLibrary *m_sdl = nullptr;
    QString m_startFailure;
    bool m_starting = true;
    // SDL's controller handles by joystick instance id.
    QHash<int, void *> m_controllers;
    // The stick's direction on each axis (-1, 0, +1), by instance id and axis.
    QHash<qint64, int> m_stickDirections;
    QHash<qint64, Held> m_held;
    QTimer m_pollTimer;
    QElapsedTimer m_clock;
    int m_firstRepeatMs = 400;
    int m_repeatIntervalMs = 60;
};
