// Running another program to its end, with its arguments as bytes and no shell: the desktop's
// cache tools (update-mime-database) after the viewer wrote its files. Its standard output is
// dropped; what it writes to standard error is kept (the first few kilobytes) to say why it
// failed.
#pragma once

#include "model/Status.h"

#include <string>
#include <vector>

namespace hoop {

// Runs `program` (a path, or a name looked up in PATH) with `arguments` and waits for it, at
// most `timeoutMs` milliseconds: then it is killed and the run fails. Ok only when it exited
// with status 0; otherwise the Status names the program and says why (not found, its exit
// status and the start of its error output, killed by a signal, timed out).
Status runAndWait(
    const std::string& program, const std::vector<std::string>& arguments, int timeoutMs);

} // namespace hoop
