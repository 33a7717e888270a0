// A full disk for a test: switches the fault shim (FullDiskShim.c) on for one folder while the
// object lives. The test binary must run with the shim preloaded (hoop_add_test(... FULL_DISK)
// does that); programs the test starts inherit the preload and the switch.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hoop::test {

class FullDisk
{
public:
    enum class At { Write, Sync, Close };

    // Writes to files under `folder` fail once a file would hold more than `freeBytes`
    // (At::Write), or at the flush to disk (At::Sync), or at the close (At::Close).
    explicit FullDisk(const std::string& folder, long long freeBytes = 0, At at = At::Write)
    {
        ::setenv("HOOP_FULL_DISK_FREE", std::to_string(freeBytes).c_str(), 1);
        ::setenv("HOOP_FULL_DISK_AT",
            at == At::Write      ? "write"
                : at == At::Sync ? "sync"
                                 : "close",
            1);
        ::setenv("HOOP_FULL_DISK", std::filesystem::canonical(folder).c_str(), 1);
    }
    ~FullDisk()
    {
        ::unsetenv("HOOP_FULL_DISK");
        ::unsetenv("HOOP_FULL_DISK_AT");
        ::unsetenv("HOOP_FULL_DISK_FREE");
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the shim is loaded into this process; a test that needs it asserts this first.
    static bool shimLoaded()
    {
        return ::dlsym(RTLD_DEFAULT, "hoop_full_disk_shim_loaded") != nullptr;
    }
};

} // namespace hoop::test
