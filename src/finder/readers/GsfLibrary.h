// libgsf, with the few GLib calls made on its objects, loaded when the first compound file is
// opened instead of at program start: libgsf brings GIO, libxml2 and ICU along, which would
// triple the start-up time of `hoop info` and of every program that never meets an EMB file.
// Used by TStructuredStorage only.
#pragma once

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <string>

namespace hoop {

struct GsfLibrary
{
    decltype(&::g_error_free) errorFree;
    decltype(&::g_object_unref) objectUnref;
    decltype(&::g_type_check_instance_is_a) typeCheckInstanceIsA;
    decltype(&::gsf_infile_get_type) infileGetType;
    decltype(&::gsf_infile_msole_new) infileMsoleNew;
    decltype(&::gsf_infile_num_children) infileNumChildren;
    decltype(&::gsf_input_memory_new) inputMemoryNew;
    decltype(&::gsf_input_read) inputRead;
    decltype(&::gsf_input_size) inputSize;

    // Whether `object` is a storage (GSF_IS_INFILE).
    bool isInfile(void* object) const
    {
        return object != nullptr
            && typeCheckInstanceIsA(static_cast<GTypeInstance*>(object), infileGetType());
    }
};

// The library, loaded and initialised once (safe from any thread), with libgsf's own log
// messages dropped: a damaged file is ordinary input, reported through Status. Null when it
// cannot be loaded; `why` then says so.
const GsfLibrary* gsfLibrary(std::string& why);

} // namespace hoop
