// The translations of every text of translations/*.ts, generated at build time
// (cmake/GenerateMessageTable.cmake); only texts whose translation differs from the source.
#pragma once

#include <cstddef>

namespace hoop {

struct MessageEntry
{
    const char* source;
    const char* chinese; // the source itself when the Chinese text is the same
    const char* english;
};

extern const MessageEntry kMessages[];
extern const std::size_t kMessageCount;

} // namespace hoop
