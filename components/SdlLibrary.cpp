/*
 * Loads the SDL2 shared library at run time, once per process, and fills the public function
 * pointers. load runs open under std::call_once, so concurrent first callers wait for the one
 * attempt and later calls only read its stored result. A failed attempt is never retried.
 */
#include "SdlLibrary.h"

#include "LibraryResolver.h"

#include <mutex>

const SdlLibrary *SdlLibrary::load(QString *why)
{
    static SdlLibrary library;
    static QString failure;
    static std::once_flag once;
    // The failure text is set once; an empty text marks success.
    std::call_once(once, [] { failure = library.open(); });
    if (!failure.isEmpty()) {
        if (why)
            *why = failure;
        return nullptr;
    }
    return &library;
}

QString SdlLibrary::open()
{
    // LibraryResolver chooses the name from TOVRA_SDL_LIBRARY or the default.
    const QString name = LibraryResolver::chosenName("TOVRA_SDL_LIBRARY", QStringLiteral("SDL2-2.0"));
    // Never unloaded (QLibrary's destructor leaves it open): SDL's own threads may outlive the input.
    QLibrary library(name, 0);
    if (!library.load())
        return QStringLiteral("SDL2 cannot be loaded (%1)").arg(library.errorString());
    LibraryResolver resolve(library);
    resolve(setHint, "SDL_SetHint");
    resolve(initSubSystem, "SDL_InitSubSystem");
    resolve(quitSubSystem, "SDL_QuitSubSystem");
    resolve(getError, "SDL_GetError");
    resolve(rwFromFile, "SDL_RWFromFile");
    resolve(addMappingsFromRW, "SDL_GameControllerAddMappingsFromRW");
    resolve(pollEvent, "SDL_PollEvent");
    resolve(isGameController, "SDL_IsGameController");
    resolve(controllerOpen, "SDL_GameControllerOpen");
    resolve(controllerClose, "SDL_GameControllerClose");
    resolve(controllerJoystick, "SDL_GameControllerGetJoystick");
    resolve(joystickInstanceId, "SDL_JoystickInstanceID");
    resolve(buttonName, "SDL_GameControllerGetStringForButton");
    // Even one function that cannot be resolved makes the library unusable; the message gives its
    // file name and what missing() reports.
    if (const QString missing = resolve.missing(); !missing.isEmpty())
        return QStringLiteral("%1 lacks %2").arg(library.fileName(), missing);
    return QString();
}
