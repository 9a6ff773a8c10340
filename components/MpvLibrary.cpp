/*
 * Loads libmpv once per process, fills this object's function pointers from it, and keeps the
 * reason when that fails. load() runs open() exactly once under call_once and publishes the object
 * through an atomic with release and acquire ordering, so that loaded() on any thread sees the
 * filled pointers. loaded() may only be called once load() has returned non-null. warnMissing()
 * reports the kept reason at most once.
 */
#include "MpvLibrary.h"

#include "LibraryResolver.h"
#include "LogCategories.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<const MpvLibrary *> loadedLibrary{nullptr};
QString missingReason; // written once, before any reader can ask for it
// Set by the first warnMissing() call, so the reason is logged a single time however many clients
// fail.
std::atomic<bool> missingTold{false};

} // namespace

const MpvLibrary *MpvLibrary::load()
{
    static MpvLibrary library;
    static std::once_flag once;
    // Threads calling load() meanwhile wait here until the first has finished opening; a failed
    // open is never tried again.
    std::call_once(once, [] {
        missingReason = library.open();
        if (missingReason.isEmpty())
            loadedLibrary.store(&library, std::memory_order_release);
    });
    return loadedLibrary.load(std::memory_order_acquire);
}

const MpvLibrary &MpvLibrary::loaded()
{
    const MpvLibrary *library = loadedLibrary.load(std::memory_order_acquire);
    Q_ASSERT(library);
    return *library;
}

void MpvLibrary::warnMissing()
{
    if (!missingTold.exchange(true))
        qCWarning(lcComponents).noquote() << missingReason;
}

QString MpvLibrary::open()
{
    // The versioned form asks for the file of major version 2 on platforms that name libraries by
    // version.
    const QString name = LibraryResolver::chosenName("TOVRA_MPV_LIBRARY", QStringLiteral("mpv"));
    // Never unloaded (QLibrary's destructor leaves it open): cores may still be ending at exit.
    QLibrary library(name, 2);
    if (!library.load())
        return QStringLiteral("Sounds and videos are not played: libmpv cannot be loaded (%1)")
            .arg(library.errorString());
    LibraryResolver resolve(library);
    resolve(clientApiVersion, "mpv_client_api_version");
    resolve(errorString, "mpv_error_string");
    resolve(create, "mpv_create");
    resolve(initialize, "mpv_initialize");
    resolve(terminateDestroy, "mpv_terminate_destroy");
    resolve(setOptionString, "mpv_set_option_string");
    resolve(commandAsync, "mpv_command_async");
    resolve(setPropertyAsync, "mpv_set_property_async");
    resolve(getPropertyAsync, "mpv_get_property_async");
    resolve(observeProperty, "mpv_observe_property");
    resolve(waitEvent, "mpv_wait_event");
    resolve(setWakeupCallback, "mpv_set_wakeup_callback");
    resolve(renderContextCreate, "mpv_render_context_create");
    resolve(renderContextSetUpdateCallback, "mpv_render_context_set_update_callback");
    resolve(renderContextUpdate, "mpv_render_context_update");
    resolve(renderContextRender, "mpv_render_context_render");
    resolve(renderContextFree, "mpv_render_context_free");
    // Every symbol is looked up before this check, so the message names all the missing ones at
    // once.
    if (const QString missing = resolve.missing(); !missing.isEmpty())
        return QStringLiteral("Sounds and videos are not played: %1 lacks %2")
            .arg(library.fileName(), missing);
    // Within a major version mpv only adds to its interface; another one may have changed what we call.
    if (const unsigned long version = clientApiVersion(); version >> 16 != MPV_CLIENT_API_VERSION >> 16)
        return QStringLiteral(
                   "Sounds and videos are not played: %1 has mpv's client interface %2.%3, not %4.x")
            .arg(library.fileName())
            .arg(version >> 16)
            .arg(version & 0xffff)
            .arg(MPV_CLIENT_API_VERSION >> 16);
    // An empty text means success; load() publishes the library only then.
    return QString();
}
