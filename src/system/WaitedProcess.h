// Running another program to its end, with its arguments as bytes and no shell: the desktop's
// cache tools (update-mime-database) after the viewer wrote its files, or `gio` asked a
// question. Its standard output is dropped or read back; what it writes to standard error is
// kept (the first few kilobytes) to say why it failed.
#pragma once

#include "model/Status.h"

#include <string>
#include <vector>

namespace hoop {

// Runs `program` (a path, or a name looked up in PATH) with `arguments` and waits for it, at
// most `timeoutMs` milliseconds: then it is killed and the run fails. Ok only when it exited
// with status 0; otherwise the Status names the program and says why (not found, its exit
// status and the start of its error output, killed by a signal, timed out).
// `output`, when given, receives what it wrote to standard output (at most kMaxOutputBytes;
// the rest is read and dropped). `environment` entries ("NAME=value") are set for the program
// over this process's own environment.
Status runAndWait(const std::string& program, const std::vector<std::string>& arguments,
    int timeoutMs, std::string* output = nullptr, const std::vector<std::string>& environment = {});

inline constexpr std::size_t kMaxOutputBytes = 64 * 1024;

} // namespace hoop
