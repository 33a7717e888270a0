// An OpenGL context with no window and no display: a desktop compatibility-profile context on
// Mesa's surfaceless EGL platform, drawing into a framebuffer object of 24-bit colour and
// 16-bit depth. Get one with OffscreenContext::create(); it is current when returned.
//
// Inside a Qt program whose windows use GLX, release the window's context first
// (QOpenGLWidget::doneCurrent()): EGL refuses to make its context current while a GLX
// context is current on the same thread. Make the window's context current again afterwards.
#pragma once

#include "model/Status.h"

#include <memory>

namespace hoop {

class OffscreenContext
{
public:
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // A context with a width x height framebuffer bound for drawing and reading. On failure
    // (no EGL, no surfaceless platform, no compatibility context, a size beyond what the
    // driver draws, no memory for the buffers) returns null and sets `error`; nothing is
    // left current then.
    static std::unique_ptr<OffscreenContext> create(int width, int height, Status& error);

    int width() const { return width_; }
    int height() const { return height_; }

    // Makes the context current again, with its framebuffer bound.
    bool makeCurrent();
    // Leaves no EGL context current on this thread.
    void doneCurrent();

private:
    struct Egl;
    OffscreenContext(int width, int height);

    int width_;
    int height_;
    std::unique_ptr<Egl> egl_;
};

} // namespace hoop
