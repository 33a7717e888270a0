// The system's reason for a failed call (an errno value) in the user's language. The C library's
// own texts (strerror) follow neither our language setting nor a locale the programs never
// set, so the reasons users meet are translated here with every other message.
#pragma once

#include <string>

namespace hoop {

// The reason for `error` (an errno value, or the value of a std::error_code of the system or
// generic category) through msg(), its English text the C library's own ("No such file or
// directory"); the C library's text for the rare ones not listed.
std::string systemErrorText(int error);

} // namespace hoop
