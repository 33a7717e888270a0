// Starting another program and not waiting for it, with its arguments as bytes: a design path
// named in GBK reaches the editor or the viewer exactly as the file system names it (Qt's
// QProcess takes its arguments as text and cannot pass such a name). No shell is involved; the
// program runs in a session of its own and is never this process's child for long (a
// grandchild, so no zombie is left behind).
#pragma once

#include "model/Status.h"

#include <string>
#include <vector>

namespace hoop {

// Starts `program` (a path, or a name looked up in PATH) with `arguments`. Ok once the program
// has been executed; otherwise the Status names the program and the reason (not found, not
// executable, ...). The new program inherits the environment and the working folder.
Status startDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace hoop
