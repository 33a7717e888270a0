// A whole file mapped read-only into memory for the length of one operation.
// Get one with MappedFile::open; the mapping ends when the object is destroyed.
#pragma once

#include "model/Status.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace hoop {

class MappedFile {
public:
    static constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the regular file at path. Fails (NotFound, Unreadable, TooLarge) without mapping
    // anything when the file is missing, is not a regular file, cannot be read, or is larger
    // than maxSize bytes. An empty file maps to an empty span.
    static Status open(const std::string& path, MappedFile& out, std::uint64_t maxSize = kNoLimit);

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }
    std::size_t size() const { return size_; }

private:
    void release();

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// Opens the regular file at path for reading without ever blocking (a FIFO or device that
// carries a design's name is refused, not waited on) and checks its size against maxSize.
// On success `fd` is open (the caller closes it) and `size` is the file's size; on failure
// (NotFound, Unreadable, TooLarge) nothing is left open.
Status openRegularFile(const std::string& path, std::uint64_t maxSize, int& fd, std::uint64_t& size);

// Whether a regular file (or a link to one) exists at path.
bool fileExists(const std::string& path);

} // namespace hoop
