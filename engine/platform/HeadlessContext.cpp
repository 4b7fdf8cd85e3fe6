/*
 * Makes an OpenGL ES context off screen through EGL. The constructor chooses a pixel format on the
 * shared display, creates a pixel buffer and a context, and makes both current; require turns a
 * failed step into an exception. The destructor frees the two but leaves the display open for
 * later contexts.
 */
#include "engine/platform/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

#include "engine/core/Format.h"

namespace engine {
namespace {

// eglGetError tells of the thread's latest EGL call, so call this right after the step it checks.
void require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(format("No headless OpenGL: cannot %s (EGL 0x%x)", step, eglGetError()));
}

/// Opened once and never terminated: terminating unloads the driver, and what it allocated then looks leaked.
EGLDisplay display() {
    // If opening throws, the static stays unset and the next call tries again.
    static EGLDisplay instance = [] {
        EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        require(opened != EGL_NO_DISPLAY && eglInitialize(opened, nullptr, nullptr), "open a display");
        return opened;
    }();
    return instance;
}

}  // namespace

HeadlessContext::HeadlessContext(int width, int height) {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,  EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8,  EGL_GREEN_SIZE, 8,  EGL_BLUE_SIZE, 8,  EGL_ALPHA_SIZE, 8,  EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, hence the count.
    require(eglChooseConfig(display(), wanted, &config, 1, &count) && count == 1, "find a pixel format");

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    _surface = eglCreatePbufferSurface(display(), config, size);
    _context = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    require(_surface && _context && eglMakeCurrent(display(), _surface, _surface, _context), "make a context");
}

HeadlessContext::~HeadlessContext() {
    // Releases the context only if it is this one, so another that has since become current stays
    // so.
    if (eglGetCurrentContext() == _context) eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), _context);
    eglDestroySurface(display(), _surface);
}

}  // namespace engine
