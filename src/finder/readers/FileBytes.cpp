/*
 * Loads a regular file either into a buffer or as a mapping, depending on its size. Both holders
 * are emptied first, because bytes() prefers the mapping whenever it is not empty and a reused
 * object would otherwise show old data.
 */
#include "finder/readers/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hoop {

Status FileBytes::open(const std::string& path, FileBytes& out, std::uint64_t maxSize)
{
    out.buffer_.clear();
    out.mapped_ = MappedFile();
    int fd = -1;
    std::uint64_t size = 0;
    if (Status s = openRegularFile(path, maxSize, fd, size); !s) {
        return s;
    }
    // The mapping is opened from the path, so this descriptor is closed first.
    if (size > kReadLimit) {
        ::close(fd);
        return MappedFile::open(path, out.mapped_, maxSize);
    }
    // A file that shrinks while it is read gives the bytes that were there; one that grows
    // gives the size it had.
    out.buffer_.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < out.buffer_.size()) {
        const ssize_t n = ::read(fd, out.buffer_.data() + done, out.buffer_.size() - done);
        // A signal interrupted the read before it delivered anything; try again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Saved first, because close may change errno.
            const int err = errno;
            ::close(fd);
            out.buffer_.clear();
            return Status::error(Status::Code::Unreadable,
                                 std::string("cannot read the file: ") + std::strerror(err));
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Drops the zero-filled tail when the file ended before the size it had at opening.
    out.buffer_.resize(done);
    ::close(fd);
    return Status::ok();
}

} // namespace hoop
