#include "model/FileBytes.h"

#include "text/Messages.h"
#include "text/SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hoop {

namespace {

constexpr std::size_t kHugePage = 2 * 1024 * 1024;

// Memory for `size` bytes of a file, left for the read to fill. Large files get memory the
// kernel may back with huge pages: reading megabytes then costs a few page faults instead of
// thousands. Null when there is no memory.
std::uint8_t* allocateBytes(std::size_t size)
{
    if (size < kHugePage) {
        return static_cast<std::uint8_t*>(std::malloc(size));
    }
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (p != nullptr) {
        ::madvise(p, rounded, MADV_HUGEPAGE);
    }
    return static_cast<std::uint8_t*>(p);
}

} // namespace

void FileBytes::Free::operator()(std::uint8_t* p) const
{
    std::free(p);
}

Status openRegularFile(const std::string& path, std::uint64_t maxSize, int& fd, std::uint64_t& size)
{
    size = 0;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            return Status::error(Status::Code::NotFound, msg("file not found"));
        }
        return Status::error(
            Status::Code::Unreadable, msg("cannot open the file: %1", {systemErrorText(err)}));
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fd = -1;
        return Status::error(Status::Code::Unreadable, msg("not a regular file"));
    }
    size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxSize) {
        ::close(fd);
        fd = -1;
        return Status::error(Status::Code::TooLarge,
            msg("file is too large (%1 bytes; the limit is %2)",
                {std::to_string(size), std::to_string(maxSize)}));
    }
    return Status::ok();
}

Status FileBytes::readOpened(int fd, std::uint64_t size, FileBytes& out)
{
    out = FileBytes();
    if (size > std::numeric_limits<std::size_t>::max() / 2) {
        return Status::error(Status::Code::TooLarge, msg("file is too large"));
    }
    const auto total = static_cast<std::size_t>(size);
    std::unique_ptr<std::uint8_t[], Free> data;
    if (total > 0) {
        data.reset(allocateBytes(total));
        if (!data) {
            return Status::error(Status::Code::TooLarge,
                msg("not enough memory to read the file (%1 bytes)", {std::to_string(size)}));
        }
    }
    std::size_t done = 0;
    while (done < total) {
        const ssize_t n = ::pread(fd, data.get() + done, total - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Status::error(Status::Code::Unreadable,
                msg("cannot read the file: %1", {systemErrorText(errno)}));
        }
        if (n == 0) {
            return Status::error(Status::Code::Truncated,
                msg("the file shrank while it was read (%1 of %2 bytes)",
                    {std::to_string(done), std::to_string(total)}));
        }
        done += static_cast<std::size_t>(n);
    }
    out.data_ = std::move(data);
    out.size_ = total;
    return Status::ok();
}

Status FileBytes::open(const std::string& path, FileBytes& out, std::uint64_t maxSize)
{
    out = FileBytes();
    int fd = -1;
    std::uint64_t size = 0;
    if (Status s = openRegularFile(path, maxSize, fd, size); !s) {
        return s;
    }
    Status status = readOpened(fd, size, out);
    ::close(fd);
    return status;
}

bool fileExists(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace hoop
