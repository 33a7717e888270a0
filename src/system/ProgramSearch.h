// Finding a program the way a shell does, without one: a name with a '/' is taken as it is,
// any other name is looked up in the folders of PATH.
#pragma once

#include <string>

namespace hoop {

// Whether `path` is a regular file this user may execute.
bool isExecutableFile(const std::string& path);

// The file `program` stands for: itself when it holds a '/', else the first executable file of
// that name in PATH (default /usr/local/bin:/usr/bin:/bin); "" when there is none.
std::string findProgram(const std::string& program);

} // namespace hoop
