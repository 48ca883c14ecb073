/*
 * Makes an OpenGL ES 3 context current through EGL's surfaceless platform. No EGL surface is ever
 * bound, so pictures have to be drawn into framebuffer objects.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace pundo {

OffscreenContext::OffscreenContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        // No config is needed, because the context is never paired with an EGL surface.
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglTerminate(display);
        throw std::runtime_error("Drawing without a window needs OpenGL ES 3 (packages libegl-mesa0, libgl1-mesa-dri)");
    }
}

// The display stays open: it is the process's one, and closing it unloads the driver.
OffscreenContext::~OffscreenContext() {
    // Released first, because EGL puts off destroying a context while it is current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace pundo
