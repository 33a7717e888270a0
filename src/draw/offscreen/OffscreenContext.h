// An OpenGL context without any window: Mesa's surfaceless EGL platform, a compatibility
// profile (so the fixed-function pipeline draws) and a framebuffer object of the requested
// size with 8-bit RGB colour and a 16-bit depth buffer. For benchmarks, tests and offscreen
// pictures. Construct it, check valid(), draw, readPixels().
//
// In a Qt program on X11 the windows' GLX context must be released (doneCurrent) before this
// context can be made current on the same thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hoop {

class OffscreenContext
{
public:
    // Creates the context and the framebuffer and makes them current. Sizes must be positive
    // and within the implementation's render buffer limit; otherwise valid() is false.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool valid() const { return valid_; }
    // Why the context could not be made, for a message.
    const std::string& error() const { return error_; }

    int width() const { return width_; }
    int height() const { return height_; }

    // Makes the context and its framebuffer current again; false when that failed.
    bool makeCurrent();
    // Leaves no context current on this thread.
    void doneCurrent();

    // Waits for drawing to finish and returns width x height pixels of 3 bytes red, green,
    // blue, top row first (the picture as drawn with y growing downwards).
    std::vector<std::uint8_t> readPixels() const;

private:
    bool create();
    bool fail(std::string message);

    struct Egl;
    Egl* egl_ = nullptr;
    int width_;
    int height_;
    bool valid_ = false;
    std::string error_;
};

} // namespace hoop
