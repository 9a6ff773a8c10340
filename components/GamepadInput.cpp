#include "GamepadInput.h"

#include "AppFolder.h"
#include "LogCategories.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>

#include "SdlLibrary.h"

namespace {

constexpr Uint32 Subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK;
// The stick counts as pushed past half its travel and as let go below a quarter, so that a stick
// resting near the edge does not chatter between pressed and released.
constexpr int StickPressed = 16000;
constexpr int StickReleased = 8000;
constexpr int PollIntervalMs = 16;

qint64 inputId(int instanceId, int input)
{
    return (qint64(instanceId) << 16) | input;
}

// The stick's directions are inputs after the buttons: two per axis.
int stickInput(int axis, int direction)
{
    return 0x100 + axis * 2 + (direction > 0 ? 1 : 0);
}

Qt::Key arrowKey(int axis, int direction)
{
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        return direction < 0 ? Qt::Key_Left : Qt::Key_Right;
    return direction < 0 ? Qt::Key_Up : Qt::Key_Down;
}

bool isArrow(QKeyCombination key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

// The widget that takes the pad's keys, as it takes the keyboard's, looked up afresh for every key:
// the focus widget of an open drop-down list, else the widget with the keyboard focus, else the
// focus widget of the active window; none with another program in front.
QWidget *keyReceiver()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget *window = QApplication::activeWindow();
    if (window && !window->isVisible()) {
        // A drop-down list that opened and closed before the window system's word of its opening
        // came in is left as the active window, hidden, with its list as the focus widget. The keys
        // belong to the window it dropped down from, which is made active again.
        QWidget *owner = window;
        while (owner && !owner->isVisible())
            owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
        if (!owner)
            return nullptr;
        owner->activateWindow();
        window = owner;
    }
    if (!window)
        return nullptr;
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && focus->window() == window)
        return focus;
    return window->focusWidget() ? window->focusWidget() : window;
}

QString keyText(QKeyCombination key)
{
    const int code = key.key();
    if (key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QString(QChar(0x1B));
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    default:
        break;
    }
    if (code >= Qt::Key_Space && code <= Qt::Key_AsciiTilde) {
        const QChar c(code);
        return (key.keyboardModifiers() & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
    }
    return {};
}

} // namespace

GamepadInput::GamepadInput(const catalogue::AppFolder &app, QObject *parent)
    : QObject(parent), m_mapping(GamepadMapping::load(app))
{
    m_clock.start();
    m_pollTimer.setInterval(PollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &GamepadInput::poll);
    m_database = app.find(ControllerDatabasePath);
}

void GamepadInput::start()
{
    if (m_starter.joinable())
        return;
    // Loading SDL and starting its controller subsystem, which looks at every input device, takes
    // tens of milliseconds: done on a thread of its own, it never holds the window back. Only the
    // news that it has ended crosses back, by a queued call (docs/threading.md).
    m_starter = std::thread([this] {
        startSdl();
        QMetaObject::invokeMethod(this, &GamepadInput::finishStart, Qt::QueuedConnection);
    });
}

GamepadInput::~GamepadInput()
{
    if (m_starter.joinable())
        m_starter.join();
    if (!m_sdl)
        return;
    for (void *controller : std::as_const(m_controllers))
        m_sdl->controllerClose(static_cast<SDL_GameController *>(controller));
    m_sdl->quitSubSystem(Subsystems);
}

void GamepadInput::startSdl()
{
    const SdlLibrary *sdl = SdlLibrary::load(&m_startFailure);
    if (!sdl)
        return;
    // No window of SDL's takes the focus, so without this SDL would think every controller event
    // belongs to some other program. SDL's signal handlers would take Ctrl+C away from Qt.
    sdl->setHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->initSubSystem(Subsystems) != 0) {
        // SDL keeps its error text per thread: it is read here or never.
        m_startFailure = QString::fromUtf8(sdl->getError());
        return;
    }
    if (!m_database.isEmpty())
        sdl->addMappingsFromRW(sdl->rwFromFile(QFile::encodeName(m_database).constData(), "rb"), 1);
    m_sdl = sdl;
}

void GamepadInput::finishStart()
{
    m_starting = false;
    if (m_sdl)
        m_pollTimer.start();
    else
        qCInfo(lcComponents).noquote()
            << QStringLiteral("Game controllers are not used: %1").arg(m_startFailure);
    Q_EMIT availabilityKnown();
}

void GamepadInput::setRepeatDelays(int firstDelayMs, int intervalMs)
{
    m_firstRepeatMs = firstDelayMs;
    m_repeatIntervalMs = qMax(1, intervalMs);
}

void GamepadInput::poll()
{
    SDL_Event event;
    while (m_sdl->pollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            buttonChanged(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            axisChanged(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        default:
            break;
        }
    }
    repeatHeldKeys();
}

void GamepadInput::openController(int deviceIndex)
{
    if (!m_sdl->isGameController(deviceIndex))
        return;
    SDL_GameController *controller = m_sdl->controllerOpen(deviceIndex);
    if (!controller)
        return;
    const int instanceId = m_sdl->joystickInstanceId(m_sdl->controllerJoystick(controller));
    if (m_controllers.contains(instanceId)) {
        // Already open (SDL reports the controllers present at start-up as added, too).
        m_sdl->controllerClose(controller);
        return;
    }
    m_controllers.insert(instanceId, controller);
    Q_EMIT controllersChanged(controllerCount());
}

void GamepadInput::closeController(int instanceId)
{
    void *controller = m_controllers.take(instanceId);
    if (!controller)
        return;
    // A key held when the controller went away would otherwise never be let go.
    const QList<qint64> held = m_held.keys();
    for (qint64 id : held) {
        if ((id >> 16) == instanceId)
            release(id);
    }
    for (auto it = m_stickDirections.begin(); it != m_stickDirections.end();) {
        it = (it.key() >> 16) == instanceId ? m_stickDirections.erase(it) : std::next(it);
    }
    m_sdl->controllerClose(static_cast<SDL_GameController *>(controller));
    Q_EMIT controllersChanged(controllerCount());
}

void GamepadInput::buttonChanged(int instanceId, int button, bool down)
{
    const qint64 id = inputId(instanceId, button);
    if (!down) {
        release(id);
        return;
    }
    const char *name = m_sdl->buttonName(SDL_GameControllerButton(button));
    if (!name)
        return;
    press(id, m_mapping.action(QString::fromLatin1(name)));
}

void GamepadInput::axisChanged(int instanceId, int axis, int value)
{
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY)
        return;
    const qint64 axisId = inputId(instanceId, axis);
    const int before = m_stickDirections.value(axisId);
    int after = before;
    if (value <= -StickPressed)
        after = -1;
    else if (value >= StickPressed)
        after = 1;
    else if (qAbs(value) < StickReleased)
        after = 0;
    if (after == before)
        return;
    m_stickDirections.insert(axisId, after);
    if (before != 0)
        release(inputId(instanceId, stickInput(axis, before)));
    if (after != 0)
        press(inputId(instanceId, stickInput(axis, after)), PadAction::keyAction(arrowKey(axis, after)));
}

void GamepadInput::press(qint64 id, const PadAction &action)
{
    // With another program in front (an emulator that was started from here) the pad is theirs.
    if (!keyReceiver())
        return;
    switch (action.kind) {
    case PadAction::None:
        return;
    case PadAction::PreviousPage:
    case PadAction::NextPage:
        Q_EMIT pageStepRequested(action.kind == PadAction::NextPage ? 1 : -1);
        return;
    case PadAction::Key:
        break;
    }
    release(id);
    const bool repeats = isArrow(action.key);
    m_held.insert(id, {action.key, repeats, m_clock.elapsed() + m_firstRepeatMs});
    sendKey(action.key, true, false);
}

void GamepadInput::release(qint64 id)
{
    const auto it = m_held.constFind(id);
    if (it == m_held.cend())
        return;
    const QKeyCombination key = it->key;
    m_held.erase(it);
    sendKey(key, false, false);
}

void GamepadInput::repeatHeldKeys()
{
    if (m_held.isEmpty())
        return;
    const qint64 now = m_clock.elapsed();
    // Collected first: a key may open a modal dialog whose event loop polls the pad again.
    QList<QKeyCombination> due;
    for (Held &held : m_held) {
        if (!held.repeats || now < held.nextRepeatMs)
            continue;
        held.nextRepeatMs = now + m_repeatIntervalMs;
        due.append(held.key);
    }
    for (QKeyCombination key : std::as_const(due))
        sendKey(key, true, true);
}

void GamepadInput::sendKey(QKeyCombination key, bool press, bool autoRepeat)
{
    QWidget *receiver = keyReceiver();
    if (!receiver)
        return;
    Qt::Key code = key.key();
    // The keyboard sends Shift+Tab as Backtab; widgets look for that.
    if (code == Qt::Key_Tab && (key.keyboardModifiers() & Qt::ShiftModifier))
        code = Qt::Key_Backtab;
    // QApplication offers a key press sent this way to the shortcuts first, as it does a typed one,
    // and QWidget turns Tab and Backtab into moves of the focus.
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, code, key.keyboardModifiers(),
                    keyText(key), autoRepeat);
    QCoreApplication::sendEvent(receiver, &event);
}
