#include "settings/desktop/FileBatch.h"

#include "model/FileBytes.h"
#include "model/SaveFile.h"
#include "text/Messages.h"
#include "text/SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hoop::desktop {

namespace {

// Files of the desktop integration are small; anything larger is not one we would put back.
constexpr std::uint64_t kMaxKeptFile = 16u * 1024 * 1024;

// The bytes at `path` now: none when nothing is there (a link to a file not made yet
// included: writing makes that file); an error when something is there that cannot be read
// (so it could not be put back).
Status readBefore(const std::string& path, std::optional<std::string>& before, unsigned& mode)
{
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) {
            before.reset();
            return Status::ok();
        }
        return Status::error(
            Status::Code::Unreadable, msg("cannot read %1: %2", {path, systemErrorText(errno)}));
    }
    FileBytes file;
    if (Status s = FileBytes::open(path, file, kMaxKeptFile); !s) {
        return Status::error(s.code, msg("cannot read %1: %2", {path, s.message}));
    }
    const auto bytes = file.bytes();
    before = std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    mode = st.st_mode & 07777;
    return Status::ok();
}

Status makeParent(const std::string& path)
{
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
    }
    if (ec) {
        return Status::error(Status::Code::WriteFailed,
            msg("cannot make the folder %1: %2", {parent.string(), systemErrorText(ec.value())}));
    }
    return Status::ok();
}

Status makeExecutable(const std::string& path)
{
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0) {
        return Status::error(Status::Code::WriteFailed,
            msg("cannot mark %1 executable: %2", {path, systemErrorText(errno)}));
    }
    mode_t mode = st.st_mode & 07777;
    mode |= S_IXUSR;
    mode |= (mode & S_IRGRP) != 0 ? S_IXGRP : 0;
    mode |= (mode & S_IROTH) != 0 ? S_IXOTH : 0;
    if (::chmod(path.c_str(), mode) != 0) {
        return Status::error(Status::Code::WriteFailed,
            msg("cannot mark %1 executable: %2", {path, systemErrorText(errno)}));
    }
    return Status::ok();
}

// Removes the file a write made at `path`: where `path` is a link, the file it led to, and the
// link stays as the user made it.
void removeMadeFile(const std::string& path)
{
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0) {
        return;
    }
    if (!S_ISLNK(st.st_mode)) {
        ::unlink(path.c_str());
        return;
    }
    if (char* made = ::realpath(path.c_str(), nullptr)) {
        ::unlink(made);
        std::free(made);
    }
}

Status removeFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Status::error(
            Status::Code::WriteFailed, msg("cannot remove %1: %2", {path, systemErrorText(errno)}));
    }
    return Status::ok();
}

} // namespace

void FileBatch::write(std::string path, std::string contents, bool executable)
{
    steps_.push_back({std::move(path), std::move(contents), executable});
}

void FileBatch::remove(std::string path)
{
    steps_.push_back({std::move(path), std::nullopt, false});
}

Status FileBatch::apply()
{
    done_.clear();
    for (const Step& step : steps_) {
        std::optional<std::string> before;
        unsigned mode = 0;
        Status status = readBefore(step.path, before, mode);
        if (status && step.contents.has_value()) {
            if (before == step.contents) {
                // Already in place: rewriting it would only change its time.
                status = step.executable ? makeExecutable(step.path) : Status::ok();
            } else {
                status = makeParent(step.path);
                if (status) {
                    done_.push_back({step.path, before, mode});
                    status = saveFile(step.path, *step.contents);
                }
                if (status && step.executable) {
                    status = makeExecutable(step.path);
                }
            }
        } else if (status && before.has_value()) {
            done_.push_back({step.path, before, mode});
            status = removeFile(step.path);
        }
        if (!status) {
            undo();
            return status;
        }
    }
    return Status::ok();
}

void FileBatch::undo()
{
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
        if (it->before.has_value()) {
            if (saveFile(it->path, *it->before)) {
                ::chmod(it->path.c_str(), static_cast<mode_t>(it->mode));
            }
        } else {
            removeMadeFile(it->path);
        }
    }
    done_.clear();
}

} // namespace hoop::desktop
