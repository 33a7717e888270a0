/*
 * Maps an errno value to an English reason in a fixed table and passes that through msg(), so the
 * language is applied at each call and not when the table is built. An error outside the table
 * gets the C library's text, untranslated.
 */
#include "text/SystemError.h"

#include "text/Messages.h"

#include <cerrno>
#include <cstring>

namespace hoop {

std::string systemErrorText(int error)
{
    struct Reason
    {
        int error;
        const char* text;
    };
    // The texts are the keys msg() looks up, so each must match its source in the translation
    // table exactly; otherwise the English text is shown. The marker macro leaves the string as it
    // is.
    static constexpr Reason kReasons[] = {
        {ENOENT, HOOP_MSG_NOOP("No such file or directory")},
        {EACCES, HOOP_MSG_NOOP("Permission denied")},
        {EPERM, HOOP_MSG_NOOP("Operation not permitted")},
        {EEXIST, HOOP_MSG_NOOP("File exists")},
        {ENOTDIR, HOOP_MSG_NOOP("Not a directory")},
        {EISDIR, HOOP_MSG_NOOP("Is a directory")},
        {ENOSPC, HOOP_MSG_NOOP("No space left on device")},
        {EDQUOT, HOOP_MSG_NOOP("Disk quota exceeded")},
        {EROFS, HOOP_MSG_NOOP("Read-only file system")},
        {EIO, HOOP_MSG_NOOP("Input/output error")},
        {ENAMETOOLONG, HOOP_MSG_NOOP("File name too long")},
        {ELOOP, HOOP_MSG_NOOP("Too many levels of symbolic links")},
        {EMFILE, HOOP_MSG_NOOP("Too many open files")},
        {ENFILE, HOOP_MSG_NOOP("Too many open files in system")},
        {ENOMEM, HOOP_MSG_NOOP("Cannot allocate memory")},
        {EBUSY, HOOP_MSG_NOOP("Device or resource busy")},
        {ETXTBSY, HOOP_MSG_NOOP("Text file busy")},
        {EXDEV, HOOP_MSG_NOOP("Invalid cross-device link")},
        {ENOTEMPTY, HOOP_MSG_NOOP("Directory not empty")},
        {ENOEXEC, HOOP_MSG_NOOP("Exec format error")},
        {EINVAL, HOOP_MSG_NOOP("Invalid argument")},
        {EFBIG, HOOP_MSG_NOOP("File too large")},
        {ENXIO, HOOP_MSG_NOOP("No such device or address")},
        {ENODEV, HOOP_MSG_NOOP("No such device")},
        {EAGAIN, HOOP_MSG_NOOP("Resource temporarily unavailable")},
        {EINTR, HOOP_MSG_NOOP("Interrupted system call")},
    };
    for (const Reason& r : kReasons) {
        // ENOSPC, for example, yields "No space left on device" in the message language.
        if (r.error == error) {
            return msg(r.text);
        }
    }
    // This text bypasses msg(), so the language setting has no effect on it.
    return std::strerror(error);
}

} // namespace hoop
