// Counts how often a file is opened while the counter lives (Linux inotify), so a test can
// check that an action reads a file once. The kernel queues an event at each open, so the
// count is complete as soon as the action has returned.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace hooptest {

class FileOpens
{
public:
    explicit FileOpens(const std::string& path)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0) {
            ::inotify_add_watch(fd_, path.c_str(), IN_OPEN);
        }
    }
    ~FileOpens()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    bool valid() const { return fd_ >= 0; }

    // Opens since the counter was made; -1 when inotify is not available.
    int count()
    {
        if (fd_ < 0) {
            return -1;
        }
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                opens_ += (e->mask & IN_OPEN) != 0 ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return opens_;
    }

private:
    int fd_;
    int opens_ = 0;
};

} // namespace hooptest
