/*
 * Builds a desktop OpenGL context without a window on Mesa's surfaceless EGL platform and gives it
 * a framebuffer object to draw into. create() runs in a fixed order: display, API, context, make
 * current, load the framebuffer functions, check the size limits, allocate the buffers; the OpenGL
 * steps work only once the context is current. The handles live in Egl, where an empty handle
 * marks a step not yet reached, and both makeCurrent() and the destructor test for that.
 */
#include "render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace hoop {

namespace {

// The framebuffer-object entry points are not part of OpenGL 1.1; they come from the driver.
struct FramebufferFunctions
{
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;

    // Looks up one entry point and stores it in `f`, whose type gives the cast its target; a null
    // address counts as failure.
    template <typename F> static bool load(F& f, const char* name)
    {
        f = reinterpret_cast<F>(eglGetProcAddress(name));
        return f != nullptr;
    }

    // The chain stops at the first name that is not found and leaves the pointers after it null.
    bool loadAll()
    {
        return load(genFramebuffers, "glGenFramebuffers")
            && load(deleteFramebuffers, "glDeleteFramebuffers")
            && load(bindFramebuffer, "glBindFramebuffer")
            && load(genRenderbuffers, "glGenRenderbuffers")
            && load(deleteRenderbuffers, "glDeleteRenderbuffers")
            && load(bindRenderbuffer, "glBindRenderbuffer")
            && load(renderbufferStorage, "glRenderbufferStorage")
            && load(framebufferRenderbuffer, "glFramebufferRenderbuffer")
            && load(checkFramebufferStatus, "glCheckFramebufferStatus");
    }
};

// eglGetError() returns the error of the thread's latest EGL call and resets it, so this has to
// run before another EGL call. EGL_BAD_ACCESS, for instance, appears as 0x3002.
std::string eglErrorText(const char* what)
{
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string("cannot create the offscreen OpenGL context: ") + what + " (EGL error "
        + code + ")";
}

Status contextError(std::string message)
{
    return Status::error(Status::Code::Unreadable, std::move(message));
}

} // namespace

// Kept out of the header so that its users need no EGL or OpenGL headers. The defaults mean "not
// made yet".
struct OffscreenContext::Egl
{
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    FramebufferFunctions fb;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
};

OffscreenContext::OffscreenContext(int width, int height)
    : width_(width)
    , height_(height)
    , egl_(std::make_unique<Egl>())
{ }

OffscreenContext::~OffscreenContext()
{
    // Without a context no OpenGL object exists to delete, as when create() gave up at the
    // display.
    if (egl_->context == EGL_NO_CONTEXT) {
        return;
    }
    // OpenGL deletes names in the current context, so this one has to be current first.
    if (makeCurrent()) {
        if (egl_->framebuffer != 0) {
            egl_->fb.bindFramebuffer(GL_FRAMEBUFFER, 0);
            egl_->fb.deleteFramebuffers(1, &egl_->framebuffer);
        }
        const GLuint buffers[] = {egl_->colorBuffer, egl_->depthBuffer};
        egl_->fb.deleteRenderbuffers(2, buffers);
    }
    // A context that is still current is only marked by eglDestroyContext() and lives on, so it is
    // released first.
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(egl_->display, egl_->context);
    // The display stays initialised for the life of the process: every renderer uses the same one.
}

// Binds the context without surfaces, so there is no window framebuffer and drawing needs the
// framebuffer object. On the call from create() that object does not exist yet and bindFramebuffer
// is still null; the zero test keeps it from being called.
bool OffscreenContext::makeCurrent()
{
    if (eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context) != EGL_TRUE) {
        return false;
    }
    if (egl_->framebuffer != 0) {
        egl_->fb.bindFramebuffer(GL_FRAMEBUFFER, egl_->framebuffer);
    }
    return true;
}

// Releases whichever OpenGL context EGL holds current on the thread, even one that belongs to
// another OffscreenContext.
void OffscreenContext::doneCurrent()
{
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height, Status& error)
{
    if (width <= 0 || height <= 0) {
        error = contextError("cannot create the offscreen OpenGL context: empty image size");
        return nullptr;
    }
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        error = contextError(eglErrorText("EGL has no platform displays"));
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<OffscreenContext> ctx(new OffscreenContext(width, height));
    Egl& egl = *ctx->egl_;
    egl.display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Initialising a display that is already initialised succeeds without effect, so later
    // contexts can pass through here too.
    if (egl.display == EGL_NO_DISPLAY || eglInitialize(egl.display, nullptr, nullptr) != EGL_TRUE) {
        error = contextError(eglErrorText("no surfaceless EGL display"));
        return nullptr;
    }
    // The API choice is per thread and starts as OpenGL ES; it decides what eglCreateContext()
    // makes.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        error = contextError(eglErrorText("EGL offers no desktop OpenGL"));
        return nullptr;
    }
    // The compatibility profile keeps fixed-function calls such as glMatrixMode(), which a core
    // profile drops. The list is name and value pairs closed by EGL_NONE.
    const EGLint attributes[]
        = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    // No config is given because the context is used without a surface; the pixel formats come
    // from the renderbuffers below.
    egl.context = eglCreateContext(egl.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (egl.context == EGL_NO_CONTEXT) {
        error = contextError(eglErrorText("no compatibility-profile context"));
        return nullptr;
    }
    if (!ctx->makeCurrent()) {
        error = contextError(eglErrorText("the context cannot be made current"
                                          " (is another OpenGL context current on this thread?)"));
        return nullptr;
    }
    if (!egl.fb.loadAll()) {
        error = contextError("cannot create the offscreen OpenGL context: the driver has no"
                             " framebuffer objects");
        return nullptr;
    }
    // The limits can be asked only with the context current. Both sides must fit the renderbuffer
    // and the viewport limit: with 16384 for each, 16384 passes and 16385 is refused.
    GLint maxRenderbuffer = 0;
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    if (width > maxRenderbuffer || height > maxRenderbuffer || width > maxViewport[0]
        || height > maxViewport[1]) {
        error = contextError("cannot create the offscreen OpenGL context: " + std::to_string(width)
            + " x " + std::to_string(height) + " pixels is larger than the"
            + " driver draws (at most " + std::to_string(std::min(maxRenderbuffer, maxViewport[0]))
            + ")");
        return nullptr;
    }
    // OpenGL keeps error flags until they are read; emptying them here means that the check below
    // sees only errors of the buffer setup.
    while (glGetError() != GL_NO_ERROR) { }
    egl.fb.genRenderbuffers(1, &egl.colorBuffer);
    egl.fb.bindRenderbuffer(GL_RENDERBUFFER, egl.colorBuffer);
    // Storage goes to the bound renderbuffer, so each buffer is bound before it is sized.
    egl.fb.renderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
    egl.fb.genRenderbuffers(1, &egl.depthBuffer);
    egl.fb.bindRenderbuffer(GL_RENDERBUFFER, egl.depthBuffer);
    egl.fb.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    egl.fb.genFramebuffers(1, &egl.framebuffer);
    egl.fb.bindFramebuffer(GL_FRAMEBUFFER, egl.framebuffer);
    egl.fb.framebufferRenderbuffer(
        GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, egl.colorBuffer);
    egl.fb.framebufferRenderbuffer(
        GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, egl.depthBuffer);
    // One reading covers the calls since the loop above, as a flag stays set until read.
    // Completeness is asked separately because an unsupported combination of attachments need not
    // raise an error.
    const GLenum glError = glGetError();
    if (glError != GL_NO_ERROR
        || egl.fb.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = contextError(glError == GL_OUT_OF_MEMORY
                ? "cannot create the offscreen OpenGL context: out of memory"
                : "cannot create the offscreen OpenGL context: the framebuffer"
                  " is incomplete");
        return nullptr; // the destructor releases what was made and leaves nothing current
    }
    // This selection belongs to the framebuffer object, so it holds again whenever makeCurrent()
    // binds it.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    error = Status::ok();
    return ctx;
}

} // namespace hoop
