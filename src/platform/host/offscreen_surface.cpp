/*
 * Makes an OpenGL ES 2 context on an off-screen surface through EGL and keeps it current until the
 * object is destroyed. The display is opened at first use and shared by the whole process;
 * create() then builds the object, and its destructor gives back the context and the surface.
 */
#include "platform/host/offscreen_surface.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/host/log.h"

namespace Host {
namespace {

// It stays open for the whole process: loading the driver is the slow part of a context.
EGLDisplay sharedDisplay() {
  static const EGLDisplay display = [] {
    // Mesa's surfaceless platform needs no display server; where it can't be initialised, the
    // default display gets a try.
    EGLDisplay headless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(headless, nullptr, nullptr)) return headless;
    EGLDisplay usual = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return eglInitialize(usual, nullptr, nullptr) ? usual : EGL_NO_DISPLAY;
  }();
  return display;
}

}  // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::create(PixelSize size) {
  std::unique_ptr<OffscreenSurface> surface(new OffscreenSurface);
  if (surface->open(size)) return surface;
  logError("Nothing can be drawn: this system offers no off-screen OpenGL ES 2 through EGL.");
  return nullptr;
}

bool OffscreenSurface::open(PixelSize size) {
  // clang-format off
  const EGLint wanted[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
      EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
      EGL_STENCIL_SIZE, 8,
      EGL_NONE};
  // clang-format on
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  const EGLint extent[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};

  EGLDisplay display = sharedDisplay();
  EGLConfig config = nullptr;
  EGLint found = 0;
  // The call can succeed with no match, so the count is checked too.
  if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) return false;
  m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  m_surface = eglCreatePbufferSurface(display, config, extent);
  // After a failure part way, create() drops the object and its destructor frees whatever was
  // made.
  return m_context && m_surface && eglMakeCurrent(display, m_surface, m_surface, m_context);
}

OffscreenSurface::~OffscreenSurface() {
  // EGL puts off destroying what is still current, so the thread lets go of both first.
  eglMakeCurrent(sharedDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (m_surface) eglDestroySurface(sharedDisplay(), m_surface);
  if (m_context) eglDestroyContext(sharedDisplay(), m_context);
}

}  // namespace Host
