#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <QString>

// libmpv, loaded when the first player is made rather than when the program starts.
//
// Linked in, libmpv brings some two hundred libraries that the dynamic loader reads before main()
// is entered, for a first window that plays nothing yet. So the programs take only mpv's headers
// (types and constants), and this class opens the library ("libmpv.so.2") on the thread that makes
// the first player, resolves the functions the players call, and is the only place that names them.
//
// Without the library there is no sound and no video, as without a sound device: the programs run
// on, and say so once in the log (tovra.components).
//
// The environment variable TOVRA_MPV_LIBRARY, when set, names the library to open in place of
// "mpv" (libNAME.so.2), to try another build of it, or none.
class MpvLibrary
{
public:
    // Opens the library the first time, which may take a moment: call it off the GUI thread.
    // Thread-safe; every later call returns at once. nullptr when the library cannot be used.
    static const MpvLibrary *load();
    // The library load() has opened: only for code that holds a player, which load() made possible.
    static const MpvLibrary &loaded();
    // Why load() gave nullptr, logged once under tovra.components; on the GUI thread, after load().
    static void warnMissing();

    // mpv_error_string()'s text, for an error from any of the calls below.
    QString errorText(int error) const { return QString::fromUtf8(errorString(error)); }

    decltype(&::mpv_client_api_version) clientApiVersion = nullptr;
    decltype(&::mpv_error_string) errorString = nullptr;
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&::mpv_set_option_string) setOptionString = nullptr;
    decltype(&::mpv_command_async) commandAsync = nullptr;
    decltype(&::mpv_set_property_async) setPropertyAsync = nullptr;
    decltype(&::mpv_get_property_async) getPropertyAsync = nullptr;
    decltype(&::mpv_observe_property) observeProperty = nullptr;
    decltype(&::mpv_wait_event) waitEvent = nullptr;
    decltype(&::mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&::mpv_render_context_create) renderContextCreate = nullptr;
    decltype(&::mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
    decltype(&::mpv_render_context_update) renderContextUpdate = nullptr;
    decltype(&::mpv_render_context_render) renderContextRender = nullptr;
    decltype(&::mpv_render_context_free) renderContextFree = nullptr;

private:
    MpvLibrary() = default;
    // Opens and resolves; an empty text when every function was found.
    QString open();
};
