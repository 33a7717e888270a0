// The outcome of an operation on outside input: success, or what went wrong as a short text
// a window can show ("file is too short to hold a design"). Readers return it instead of
// throwing, and leave their target unchanged whenever it is not Ok.
#pragma once

#include <string>
#include <utility>

namespace hoop {

struct Status
{
    enum class Code {
        Ok,
        Ignored, // not this reader's kind of file; nothing was read and nothing is wrong
        NotFound,
        Unreadable,
        TooShort,
        TooLarge,
        Truncated,
        BadData,
        WriteFailed,
        NoOpenGl, // no OpenGL context could be made, or made current, for the drawing
    };

    Code code = Code::Ok;
    std::string message;

    static Status ok() { return {}; }
    static Status error(Code code, std::string message) { return {code, std::move(message)}; }

    bool isOk() const { return code == Code::Ok; }
    explicit operator bool() const { return isOk(); }
};

} // namespace hoop
