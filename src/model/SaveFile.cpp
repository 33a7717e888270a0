#include "model/SaveFile.h"

#include "text/Messages.h"
#include "text/SystemError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace hoop {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferSize = 64 * 1024;
// Longest part of the target's name kept in the temporary file's name, so that the
// temporary name stays within the 255 bytes a file name may have.
constexpr std::size_t kTempNameKeep = 200;
// Symbolic links followed before giving up, as the kernel does (ELOOP).
constexpr int kMaxLinks = 40;

std::string parentOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Whether the link described by `link`, found in `folder`, may be followed: not when the folder
// is sticky and anyone may write to it (/tmp) and the link belongs neither to us nor to the
// folder's owner, since anyone could have put it there to turn our write onto a file of
// ours. The kernel applies the same rule (fs.protected_symlinks) to links it follows itself.
bool mayFollow(const struct stat& link, const std::string& folder)
{
    struct stat dir
    {
    };
    if (::stat(folder.c_str(), &dir) != 0) {
        return false;
    }
    const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

// `path` with symbolic links followed to the file they finally name, which need not exist
// yet. False with `why` set when a link cannot be read, may not be followed or the chain does
// not end.
bool followLinks(const std::string& path, std::string& target, std::string& why)
{
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st
        {
        };
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                target = current;
                return true;
            }
            why = std::strerror(errno);
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = current;
            return true;
        }
        if (!mayFollow(st, parentOf(current))) {
            why = msg("%1 is a link that another user put in a folder everyone may write to; "
                      "it is not followed",
                {current});
            return false;
        }
        std::vector<char> link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0) {
            why = std::strerror(errno);
            return false;
        }
        if (static_cast<std::size_t>(n) >= link.size()) {
            why = std::strerror(ENAMETOOLONG); // the link changed while it was read
            return false;
        }
        const std::string next(link.data(), static_cast<std::size_t>(n));
        current = !next.empty() && next.front() == '/'
            ? next
            : (fs::path(parentOf(current)) / next).string();
    }
    why = std::strerror(ELOOP);
    return false;
}

std::string randomSuffix()
{
    static constexpr char kChars[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kChars) - 2);
    std::string suffix(6, 'x');
    for (char& c : suffix) {
        c = kChars[pick(device)];
    }
    return suffix;
}

// Flushes the folder's entry of a renamed file to the disk; a folder that cannot be synced
// (some network file systems) costs nothing but that guarantee.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

SaveFile::SaveFile(std::string path, SaveDurability durability)
    : path_(std::move(path))
    , durability_(durability)
{ }

SaveFile::~SaveFile()
{
    cancel();
}

void SaveFile::fail(int err)
{
    fail(systemErrorText(err));
}

void SaveFile::fail(const std::string& why)
{
    if (status_) {
        status_
            = Status::error(Status::Code::WriteFailed, msg("cannot write %1: %2", {path_, why}));
    }
}

bool SaveFile::open()
{
    opened_ = true;
    if (path_.empty()) {
        fail(msg("no file name"));
        return false;
    }
    if (std::string why; !followLinks(path_, target_, why)) {
        fail(why);
        return false;
    }
    struct stat old
    {
    };
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        fail(msg("not a regular file"));
        return false;
    }
    const std::string folder = parentOf(target_);
    const std::string name = fs::path(target_).filename().string().substr(0, kTempNameKeep);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const std::string candidate
            = (fs::path(folder) / ("." + name + "." + randomSuffix())).string();
        // 0666 less the umask, as any new file; O_EXCL never follows or reuses an entry.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = candidate;
        } else if (errno != EEXIST) {
            fail(errno);
            return false;
        }
    }
    if (fd_ < 0) {
        fail(msg("no free temporary file name"));
        return false;
    }
    if (replacing) {
        ::fchmod(fd_, old.st_mode & 07777);
        // Keeps the group where the user may; a file of another group gets the user's own.
        if (::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) != 0) {
            errno = 0;
        }
    }
    return true;
}

bool SaveFile::writeOut(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void SaveFile::write(std::string_view bytes)
{
    if (finished_ || !status_ || (!opened_ && !open())) {
        return;
    }
    if (buffer_.empty() && bytes.size() >= kBufferSize) {
        writeOut(bytes.data(), bytes.size());
        return;
    }
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferSize) {
        writeOut(buffer_.data(), buffer_.size());
        buffer_.clear();
    }
}

void SaveFile::write(std::span<const std::uint8_t> bytes)
{
    write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Status SaveFile::commit()
{
    if (finished_) {
        return status_;
    }
    if (!opened_) {
        open();
    }
    if (status_ && !buffer_.empty()) {
        writeOut(buffer_.data(), buffer_.size());
    }
    buffer_.clear();
    // The data must be on the disk before the rename makes it the file: a full disk or a lost
    // share often shows only here.
    if (status_ && durability_ == SaveDurability::Durable && ::fdatasync(fd_) != 0
        && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) {
        fail(errno);
    }
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && errno != EINTR) {
            fail(errno);
        }
        fd_ = -1;
    }
    if (status_ && ::rename(temp_.c_str(), target_.c_str()) != 0) {
        fail(errno);
    }
    if (status_) {
        temp_.clear();
        if (durability_ == SaveDurability::Durable) {
            syncFolder(parentOf(target_));
        }
    }
    finished_ = true;
    discard();
    return status_;
}

void SaveFile::cancel()
{
    if (!finished_ && status_) {
        status_ = Status::error(
            Status::Code::WriteFailed, msg("cannot write %1: %2", {path_, msg("cancelled")}));
    }
    finished_ = true;
    discard();
}

void SaveFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    buffer_.clear();
}

Status saveFile(const std::string& path, std::string_view bytes, SaveDurability durability)
{
    SaveFile file(path, durability);
    file.write(bytes);
    return file.commit();
}

Status saveFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    return saveFile(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace hoop
