#include "model/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hoop {

MappedFile::~MappedFile()
{
    release();
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(other.data_)
    , size_(other.size_)
{
    other.data_ = nullptr;
    other.size_ = 0;
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        release();
        data_ = other.data_;
        size_ = other.size_;
        other.data_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

void MappedFile::release()
{
    if (data_ != nullptr && size_ > 0) {
        ::munmap(const_cast<std::uint8_t*>(data_), size_);
    }
    data_ = nullptr;
    size_ = 0;
}

Status openRegularFile(const std::string& path, std::uint64_t maxSize, int& fd, std::uint64_t& size)
{
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            return Status::error(Status::Code::NotFound, "file not found");
        }
        return Status::error(Status::Code::Unreadable,
                             std::string("cannot open the file: ") + std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fd = -1;
        return Status::error(Status::Code::Unreadable, "not a regular file");
    }
    size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxSize) {
        ::close(fd);
        fd = -1;
        return Status::error(Status::Code::TooLarge,
                             "file is too large (" + std::to_string(size) + " bytes; the limit is "
                                 + std::to_string(maxSize) + ")");
    }
    return Status::ok();
}

Status MappedFile::open(const std::string& path, MappedFile& out, std::uint64_t maxSize)
{
    int fd = -1;
    std::uint64_t size = 0;
    if (Status s = openRegularFile(path, maxSize, fd, size); !s) {
        return s;
    }
    MappedFile mapped;
    if (size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            const int err = errno;
            ::close(fd);
            return Status::error(Status::Code::Unreadable,
                                 std::string("cannot map the file: ") + std::strerror(err));
        }
        ::madvise(p, static_cast<std::size_t>(size), MADV_SEQUENTIAL);
        mapped.data_ = static_cast<const std::uint8_t*>(p);
        mapped.size_ = static_cast<std::size_t>(size);
    }
    ::close(fd);
    out = std::move(mapped);
    return Status::ok();
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace hoop
