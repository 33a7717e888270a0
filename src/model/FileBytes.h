// The bytes of a whole regular file, copied into memory for the length of one read. Files are
// read, never mapped: a mapped file that another program truncates kills the reader with SIGBUS
// on the first page past its new end, and designs on shared folders do change while they are
// read. Opening never blocks: a FIFO or device that carries a design's name is refused, not
// waited on. Get one with FileBytes::open; the bytes live as long as the object.
#pragma once

#include "model/Status.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>

namespace hoop {

class FileBytes
{
public:
    static constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

    // Reads the regular file at path whole. Fails with no bytes: NotFound when it is missing,
    // Unreadable when it is not a regular file or cannot be read, TooLarge when it is larger
    // than maxSize (checked before anything is allocated), Truncated when it shrank while it
    // was read. An empty file gives no bytes and Ok.
    static Status open(const std::string& path, FileBytes& out, std::uint64_t maxSize);

    // Reads the first `size` bytes of a file opened with openRegularFile (the size it gave).
    // A file that ends earlier (it shrank since it was measured) is Truncated, with no bytes.
    static Status readOpened(int fd, std::uint64_t size, FileBytes& out);

    std::span<const std::uint8_t> bytes() const { return {data_.get(), size_}; }
    std::size_t size() const { return size_; }

private:
    struct Free
    {
        void operator()(std::uint8_t* p) const;
    };
    std::unique_ptr<std::uint8_t[], Free> data_;
    std::size_t size_ = 0;
};

// Opens the regular file at path for reading without ever blocking and checks its size
// against maxSize. On success `fd` is open (the caller closes it) and `size` is the file's
// size; on failure (NotFound, Unreadable, TooLarge) nothing is left open and `fd` is -1.
Status openRegularFile(
    const std::string& path, std::uint64_t maxSize, int& fd, std::uint64_t& size);

// Whether a regular file (or a link to one) exists at path.
bool fileExists(const std::string& path);

} // namespace hoop
