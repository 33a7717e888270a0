// Whether a folder may hold this user's settings, lock and socket. A folder that another user
// owns, or that others may write to, could hold a config.ini planted by someone else (whose
// editor setting would then run as this user) or a socket that impersonates the viewer.
#pragma once

#include "model/Status.h"

#include <string>

namespace hoop {

// "" when the folder at path is fit to use or does not exist yet; otherwise why not, as a
// sentence naming the folder. Fit: a folder (a link to one is followed) owned by this user or
// by root, that no other user may write to (neither "others" nor a group other than the
// user's own).
std::string folderTrustProblem(const std::string& path);

// Makes the folder at path when it is missing (its parents with the usual permissions, the
// folder itself readable and writable by this user only) and checks it as above.
Status makeOwnFolder(const std::string& path);

// The user's home folder: $HOME, or the home of the user's entry in the password database
// when HOME is unset or empty; "" when neither is known.
std::string userHomeDir();

} // namespace hoop
