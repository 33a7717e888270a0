// The bytes of a whole regular file for the length of one read: small files are read into a
// buffer (one system call, no mapping to tear down, which is what a search over thousands of
// files pays for), large ones are mapped. Opening never blocks: a FIFO or device that carries
// a design's name is refused, not waited on.
#pragma once

#include "model/MappedFile.h"
#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hoop {

class FileBytes {
public:
    // Files up to this size are read; larger ones are mapped.
    static constexpr std::uint64_t kReadLimit = 8ull * 1024 * 1024;

    // Fails (NotFound, Unreadable, TooLarge) with no bytes when the file is missing, not a
    // regular file, cannot be read or is larger than maxSize.
    static Status open(const std::string& path, FileBytes& out, std::uint64_t maxSize);

    std::span<const std::uint8_t> bytes() const
    {
        return mapped_.size() > 0 ? mapped_.bytes() : std::span<const std::uint8_t>(buffer_);
    }

private:
    std::vector<std::uint8_t> buffer_;
    MappedFile mapped_;
};

} // namespace hoop
