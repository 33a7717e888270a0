/*
 * Loads libgsf at run time and hands out a table of its functions. The first call to gsfLibrary
 * runs load(), which opens the library, resolves the symbols, initialises libgsf and silences its
 * log domains. The outcome, good or bad, is kept in a static and given to later callers, so a
 * failed load is not tried again.
 */
#include "finder/readers/GsfLibrary.h"

#include "text/Messages.h"

#include <dlfcn.h>

#include <mutex>

namespace hoop {

namespace {

void dropLogMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) { }

struct Loaded
{
    GsfLibrary library{};
    bool ok = false;
    std::string problem;
};

// Looks up one symbol and stores it with the type of the target pointer; false when the library
// does not have it.
template <typename F> bool resolve(void* handle, const char* name, F& target)
{
    target = reinterpret_cast<F>(::dlsym(handle, name));
    return target != nullptr;
}

Loaded load()
{
    Loaded l;
    void* handle = ::dlopen(HOOP_GSF_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        l.problem = msg("cannot load %1 to read compound files: %2",
            {HOOP_GSF_SONAME, error != nullptr ? error : msg("unknown error")});
        return l;
    }
    // The library stays loaded for the life of the program.
    GsfLibrary& g = l.library;
    decltype(&::gsf_init) init = nullptr;
    decltype(&::g_log_set_handler) setLogHandler = nullptr;
    // The chain stops at the first missing symbol. The GLib names are found through the same
    // handle, because dlsym also searches the libraries that the opened one depends on.
    const bool all = resolve(handle, "gsf_init", init)
        && resolve(handle, "g_log_set_handler", setLogHandler)
        && resolve(handle, "g_error_free", g.errorFree)
        && resolve(handle, "g_object_unref", g.objectUnref)
        && resolve(handle, "g_type_check_instance_is_a", g.typeCheckInstanceIsA)
        && resolve(handle, "gsf_infile_get_type", g.infileGetType)
        && resolve(handle, "gsf_infile_msole_new", g.infileMsoleNew)
        && resolve(handle, "gsf_infile_num_children", g.infileNumChildren)
        && resolve(handle, "gsf_input_memory_new", g.inputMemoryNew)
        && resolve(handle, "gsf_input_read", g.inputRead)
        && resolve(handle, "gsf_input_size", g.inputSize);
    if (!all) {
        l.problem = msg("%1 lacks a function this program needs", {HOOP_GSF_SONAME});
        return l;
    }
    // Called only once all symbols are present, and before the table is handed out, so callers
    // need not initialise libgsf themselves.
    init();
    const auto levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING
        | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO | G_LOG_LEVEL_DEBUG);
    for (const char* domain : {"libgsf", "libgsf:msole"}) {
        setLogHandler(domain, levels, dropLogMessage, nullptr);
    }
    l.ok = true;
    return l;
}

} // namespace

const GsfLibrary* gsfLibrary(std::string& why)
{
    static std::once_flag once;
    static Loaded loaded;
    // call_once makes threads that arrive during the load wait for it, so they see a finished
    // table. After that `loaded` is only read, and the returned pointer stays valid while the
    // program runs.
    std::call_once(once, [] { loaded = load(); });
    why = loaded.problem;
    return loaded.ok ? &loaded.library : nullptr;
}

} // namespace hoop
