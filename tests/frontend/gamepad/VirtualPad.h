#pragma once

#include <QString>
#include <QtTest>

#define SDL_MAIN_HANDLED
#include <SDL.h>

// A game controller plugged into SDL without any device: what a person does with a pad, for the
// tests. Each action waits until the program's polling has taken it in (SDL's view of the
// controller shows it), so that a press and its release are never merged into nothing.
class VirtualPad
{
public:
    VirtualPad()
    {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_sdl = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) == 0;
        if (!m_sdl)
            m_why = QString::fromUtf8(SDL_GetError());
    }
    ~VirtualPad()
    {
        unplug();
        if (m_sdl)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    // Why SDL's game-controller subsystem cannot start here; empty when it can.
    const QString &unavailable() const { return m_why; }

    bool plugIn()
    {
        if (!m_sdl)
            return false;
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) {
            m_why = QString::fromUtf8(SDL_GetError());
            return false;
        }
        m_joystick = SDL_JoystickOpen(index);
        return m_joystick != nullptr;
    }

    void unplug()
    {
        if (!m_joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        // Device indices shift as devices come and go; the instance id stays.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }

    // Presses and lets go of a button, by SDL's name for it ("a", "leftshoulder", "dpdown").
    [[nodiscard]] bool press(const char *name)
    {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name);
        return button != SDL_CONTROLLER_BUTTON_INVALID && setButton(button, true) && setButton(button, false);
    }
    [[nodiscard]] bool pressRepeatedly(const char *name, int times)
    {
        for (int i = 0; i < times; ++i) {
            if (!press(name))
                return false;
        }
        return true;
    }

    // Holds a button down until letGo().
    [[nodiscard]] bool hold(const char *name)
    {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name);
        return button != SDL_CONTROLLER_BUTTON_INVALID && setButton(button, true);
    }
    [[nodiscard]] bool letGo(const char *name)
    {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name);
        return button != SDL_CONTROLLER_BUTTON_INVALID && setButton(button, false);
    }

    // Pushes the left stick all the way in a direction (dx, dy of -1, 0 or +1), then lets it go.
    [[nodiscard]] bool flick(int dx, int dy)
    {
        return tilt(SDL_CONTROLLER_AXIS_LEFTX, dx * SDL_JOYSTICK_AXIS_MAX) &&
               tilt(SDL_CONTROLLER_AXIS_LEFTY, dy * SDL_JOYSTICK_AXIS_MAX) &&
               tilt(SDL_CONTROLLER_AXIS_LEFTX, 0) && tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    }

    // Pushes the left stick all the way in a direction and holds it there until centreStick().
    [[nodiscard]] bool holdStick(int dx, int dy)
    {
        return tilt(SDL_CONTROLLER_AXIS_LEFTX, dx * SDL_JOYSTICK_AXIS_MAX) &&
               tilt(SDL_CONTROLLER_AXIS_LEFTY, dy * SDL_JOYSTICK_AXIS_MAX);
    }
    [[nodiscard]] bool centreStick()
    {
        return tilt(SDL_CONTROLLER_AXIS_LEFTX, 0) && tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    }

private:
    bool setButton(SDL_GameControllerButton button, bool down)
    {
        if (!m_joystick || SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0) != 0)
            return false;
        return QTest::qWaitFor([&] { return SDL_JoystickGetButton(m_joystick, button) == (down ? 1 : 0); });
    }
    bool tilt(SDL_GameControllerAxis axis, int value)
    {
        if (!m_joystick || SDL_JoystickSetVirtualAxis(m_joystick, axis, Sint16(value)) != 0)
            return false;
        return QTest::qWaitFor([&] { return SDL_JoystickGetAxis(m_joystick, axis) == Sint16(value); });
    }

    bool m_sdl = false;
    QString m_why;
    SDL_Joystick *m_joystick = nullptr;
};
