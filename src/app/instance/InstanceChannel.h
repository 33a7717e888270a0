// How a second start of the viewer reaches the running one: a local socket in the user's
// runtime folder (see instanceFolder), named after the instance setting and the scope the
// viewer serves (InstanceScope), beside the lock file that says who runs. A request is a 32-bit
// big-endian byte count followed by the path's bytes as the file system names the file (UTF-8 or
// not; empty: no argument); the reply is one byte saying what the viewer did.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace hoop {

struct InstanceEndpoint
{
    QString lockPath;
    QString socketPath;
};

// The folder of the lock and socket: the session's runtime folder, or when the session has
// no usable one a private folder of the user's own (AppPaths::privateRuntimeDir); "" when
// neither can be had (the reason is printed on stderr).
QString instanceFolder();

// What one running viewer serves: starts of the same user on the same display with the same
// settings folder. A start on another display (another X server or Wayland compositor, another
// seat, a remote session) or with another settings folder (HOOPSCOPE_HOME) gets a viewer of
// its own: its file never goes to a window the user cannot see or that saves elsewhere.
struct InstanceScope
{
    unsigned userId = 0;
    // The displays of the session: "wayland=NAME" and "x11=HOST:NUMBER" (the screen number
    // dropped: ":0" and ":0.1" are one display), those that are set, joined by ';'.
    std::string display;
    // The settings folder made absolute and canonical where it exists; "" for none.
    std::string settingsFolder;
};

// The scope of this process: its real user, WAYLAND_DISPLAY and DISPLAY as they are in the
// environment, and `settingsFolder` (AppPaths::userDir()).
InstanceScope currentInstanceScope(const std::string& settingsFolder);

// The display part of a scope from the two variables as set ("" for unset).
std::string displayKey(const std::string& waylandDisplay, const std::string& x11Display);

// The lock and socket paths for an instance name (ProgramSettings::instanceName()) within a
// scope: "<folder>/<start of instanceName>-<16 hex digits of the hash of the name and the
// scope>.lock" and ".socket" ("hoopscope-A7D3E5F1-49f266556c14a579.socket");
// both "" when there is no folder for them (the viewer then runs on its own).
InstanceEndpoint instanceEndpoint(const QString& instanceName, const InstanceScope& scope);

// What the running viewer did with a hand-off.
enum class HandOffReply : char {
    Opened = 'o', // opened the file and listed its folder
    Raised = 'r', // no argument, or the file is already shown: only brought to the front
    Ignored = 'i', // no such file
    Failed = 'f', // the file did not load (the viewer's status bar says why)
};

// Longest path a request may carry, bytes.
inline constexpr std::uint32_t kMaxHandOffBytes = 64 * 1024;

// The request for `path`, which may be at most kMaxHandOffBytes long (longer names no file;
// the caller refuses it).
QByteArray encodeHandOff(const std::string& path);

// Parses a complete request from the front of `buffer`: the path when it is all there,
// nullopt while more bytes are needed; `malformed` is set for a length beyond the limit.
std::optional<std::string> decodeHandOff(const QByteArray& buffer, bool& malformed);

} // namespace hoop
