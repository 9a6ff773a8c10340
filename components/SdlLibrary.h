#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QString>

// SDL2, opened when the game-controller input starts rather than when the program starts.
//
// Linked in, SDL2 and the sound and display libraries it needs (some thirty) were read by the
// dynamic loader before main() was entered, which held back the first paint of a window that asks
// nothing of a controller yet. So the programs take only SDL's headers (types and constants), and
// this class opens the library ("libSDL2-2.0.so.0") on the thread that starts the controller input,
// resolves the functions it calls, and is the only place that names them.
//
// The environment variable TOVRA_SDL_LIBRARY, when set, names the library to open in place of
// "SDL2-2.0" (libNAME.so.0), to try another build of it, or none.
class SdlLibrary
{
public:
    // Opens the library the first time, which may take a moment: call it off the GUI thread.
    // Thread-safe; every later call returns at once. nullptr when the library cannot be used, and
    // `why` (when given) says why.
    static const SdlLibrary *load(QString *why = nullptr);

    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;
    decltype(&::SDL_RWFromFile) rwFromFile = nullptr;
    decltype(&::SDL_GameControllerAddMappingsFromRW) addMappingsFromRW = nullptr;
    decltype(&::SDL_PollEvent) pollEvent = nullptr;
    decltype(&::SDL_IsGameController) isGameController = nullptr;
    decltype(&::SDL_GameControllerOpen) controllerOpen = nullptr;
    decltype(&::SDL_GameControllerClose) controllerClose = nullptr;
    decltype(&::SDL_GameControllerGetJoystick) controllerJoystick = nullptr;
    decltype(&::SDL_JoystickInstanceID) joystickInstanceId = nullptr;
    decltype(&::SDL_GameControllerGetStringForButton) buttonName = nullptr;

private:
    SdlLibrary() = default;
    // Opens and resolves; an empty text when every function was found.
    QString open();
};
