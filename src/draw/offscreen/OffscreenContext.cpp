/*
 * Sets up a windowless OpenGL context through EGL and draws into a framebuffer object, since there
 * is no window surface to draw on. The constructor runs create(), which stops at the first failing
 * step and leaves its reason in error_. The result, valid_, then guards makeCurrent(),
 * readPixels() and the deletion of the framebuffer in the destructor, because the function
 * pointers they may need are filled in only part way through create().
 */
#include "draw/offscreen/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <cstring>

namespace hoop {

// Keeps the EGL and OpenGL types out of the header. The object is owned by OffscreenContext, and
// its null defaults tell the destructor and doneCurrent() how far create() got.
struct OffscreenContext::Egl
{
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
};

namespace {

// Looks up one entry point at run time and stores it in f, null included; the cast gives the
// untyped address the pointer type of f.
template <typename F> bool resolve(F& f, const char* name)
{
    f = reinterpret_cast<F>(eglGetProcAddress(name));
    return f != nullptr;
}

} // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : egl_(new Egl)
    , width_(width)
    , height_(height)
{
    // valid_ is still false while create() runs, so makeCurrent() would refuse there; create()
    // makes the context current itself.
    valid_ = create();
}

OffscreenContext::~OffscreenContext()
{
    if (egl_->context != EGL_NO_CONTEXT) {
        // Deleting OpenGL objects needs their own context current. After a failed create() the
        // delete functions may be null, so this step is skipped and objects already made go with
        // the context.
        if (valid_ && makeCurrent()) {
            egl_->deleteFramebuffers(1, &egl_->framebuffer);
            egl_->deleteRenderbuffers(1, &egl_->colour);
            egl_->deleteRenderbuffers(1, &egl_->depth);
        }
        // EGL puts off destroying a context that is still current, so it is released first.
        eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(egl_->display, egl_->context);
    }
    delete egl_;
}

// Returns false so that create() can record the reason and leave in one statement.
bool OffscreenContext::fail(std::string message)
{
    error_ = std::move(message);
    return false;
}

bool OffscreenContext::create()
{
    if (width_ <= 0 || height_ <= 0) {
        return fail("the picture size must be positive");
    }
    // This is an EGL extension function, so it has to be looked up before there is a display to
    // initialize.
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        return fail("EGL has no platform displays (eglGetPlatformDisplayEXT)");
    }
    egl_->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (egl_->display == EGL_NO_DISPLAY || !eglInitialize(egl_->display, nullptr, nullptr)) {
        return fail("no surfaceless EGL display (Mesa's EGL is needed)");
    }
    // Must precede eglCreateContext: EGL's default API is OpenGL ES, and the context is created
    // for whichever API is bound.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        return fail("EGL cannot bind desktop OpenGL");
    }
    const EGLint attributes[]
        = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    // No config is given, as a config describes surfaces and this context is made current without
    // one.
    egl_->context = eglCreateContext(egl_->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (egl_->context == EGL_NO_CONTEXT) {
        return fail("EGL could not create an OpenGL context");
    }
    if (!eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context)) {
        char code[16];
        // eglGetError() reports on the latest EGL call only, so it is read before any other. The
        // text needs at most 11 bytes: "0x", eight hex digits and the terminator.
        std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
        return fail(std::string("the offscreen OpenGL context cannot be made current (error ")
            + code + ")");
    }
    Egl& e = *egl_;
    // The chain stops at the first missing function and leaves the later pointers null.
    if (!(resolve(e.genFramebuffers, "glGenFramebuffers")
            && resolve(e.deleteFramebuffers, "glDeleteFramebuffers")
            && resolve(e.bindFramebuffer, "glBindFramebuffer")
            && resolve(e.genRenderbuffers, "glGenRenderbuffers")
            && resolve(e.deleteRenderbuffers, "glDeleteRenderbuffers")
            && resolve(e.bindRenderbuffer, "glBindRenderbuffer")
            && resolve(e.renderbufferStorage, "glRenderbufferStorage")
            && resolve(e.framebufferRenderbuffer, "glFramebufferRenderbuffer")
            && resolve(e.checkFramebufferStatus, "glCheckFramebufferStatus"))) {
        return fail("OpenGL has no framebuffer objects");
    }
    GLint maxSize = 0;
    // The limit can be queried only now that a context is current. It applies to each side
    // separately.
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width_ > maxSize || height_ > maxSize) {
        return fail("the picture is larger than OpenGL can draw (" + std::to_string(maxSize)
            + " pixels a side)");
    }
    e.genFramebuffers(1, &e.framebuffer);
    e.bindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    e.genRenderbuffers(1, &e.colour);
    e.bindRenderbuffer(GL_RENDERBUFFER, e.colour);
    e.renderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width_, height_);
    e.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, e.colour);
    e.genRenderbuffers(1, &e.depth);
    e.bindRenderbuffer(GL_RENDERBUFFER, e.depth);
    e.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width_, height_);
    e.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    // Storage that could not be allocated, or a format combination the driver rejects, shows up
    // here rather than in the calls above.
    if (e.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return fail("the offscreen framebuffer is incomplete (out of memory?)");
    }
    // Both selections are stored in the framebuffer object, so makeCurrent() only has to bind it
    // again.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return true;
}

bool OffscreenContext::makeCurrent()
{
    if (!valid_ || !eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context)) {
        return false;
    }
    // Drawing and readPixels() work on the bound framebuffer, so it is bound anew in case other
    // code bound a different one.
    egl_->bindFramebuffer(GL_FRAMEBUFFER, egl_->framebuffer);
    return true;
}

void OffscreenContext::doneCurrent()
{
    if (egl_->display != EGL_NO_DISPLAY) {
        eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
}

// Reads from whatever framebuffer is bound, so the context must be current; call makeCurrent()
// first after doneCurrent(). An invalid context gives an empty vector.
std::vector<std::uint8_t> OffscreenContext::readPixels() const
{
    if (!valid_) {
        return {};
    }
    const std::size_t row = static_cast<std::size_t>(width_) * 3;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height_));
    glFinish();
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows are packed without padding to match the buffer. With the default alignment of 4, a row
    // of 5 pixels would take 16 bytes instead of 15 and the read would run past the end. The push
    // and pop around it restore the caller's setting.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPopClientAttrib();
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // OpenGL returns the bottom row first. With height 4, output row 0 comes from row 3 and output
    // row 3 from row 0.
    for (int y = 0; y < height_; ++y) {
        std::memcpy(topDown.data() + row * static_cast<std::size_t>(y),
            bottomUp.data() + row * static_cast<std::size_t>(height_ - 1 - y), row);
    }
    return topDown;
}

} // namespace hoop
