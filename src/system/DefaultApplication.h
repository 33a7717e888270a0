// Whether the desktop has a program for a kind of file or address, as GIO answers it (the
// `gio` tool, run without a shell and in the C locale so its answer can be read). Asked before
// handing a file or a web address to the desktop: starting the desktop's opener succeeds even
// when nothing will open the file, and the user would see nothing happen.
#pragma once

#include <string>

namespace hoop {

class DefaultApplication
{
public:
    enum class Found {
        Yes, // a program is known (desktopId() names it)
        No, // GIO knows of no program for the type
        CannotTell, // `gio` is not installed, failed or did not answer in time
    };

    // The program for `mimeType` ("application/x-wilcom-emb", "inode/directory",
    // "x-scheme-handler/https"). Waits for `gio` at most `timeoutMs` milliseconds.
    static DefaultApplication forType(const std::string& mimeType, int timeoutMs = 5000);

    // The type GIO gives the file `path` (bytes) from its name and content; "" when it cannot
    // tell (no `gio`, no such file).
    static std::string typeOfFile(const std::string& path, int timeoutMs = 5000);

    // The type of a web address's scheme: "x-scheme-handler/https" for "https://...", "" for
    // an address without a scheme.
    static std::string typeOfAddress(const std::string& address);

    Found found() const { return found_; }
    // The desktop entry of the program ("org.gnome.Nautilus.desktop"); "" unless found.
    const std::string& desktopId() const { return desktopId_; }

private:
    Found found_ = Found::CannotTell;
    std::string desktopId_;
};

} // namespace hoop
