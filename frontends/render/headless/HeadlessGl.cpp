// eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA), an ES 3 context with no config (or the first
// config that renders ES 3 where the driver wants one), made current with no surface at all.
#include "frontends/render/headless/HeadlessGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

namespace render {
namespace {

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  return false;
}

EGLContext MakeContext(EGLDisplay display) {
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  if (HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context"))
    return eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, wanted, &config, 1, &count) || count == 0) return EGL_NO_CONTEXT;
  return eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
}

}  // namespace

std::unique_ptr<HeadlessGl> HeadlessGl::Open(std::string& error) {
  if (!HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) {
    error = "EGL has no surfaceless platform (install libegl-mesa0 and libgl1-mesa-dri)";
    return nullptr;
  }
  const auto getDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display =
      getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    error = "EGL's surfaceless display did not start";
    return nullptr;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error = "EGL offers no OpenGL ES";
    return nullptr;
  }
  EGLContext context = MakeContext(display);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    error = "no OpenGL ES 3 context without a surface";
    return nullptr;
  }
  return std::unique_ptr<HeadlessGl>(new HeadlessGl(display, context));
}

// The display stays initialised for the rest of the process: it is one per process anyway, the next
// context starts without loading the driver again, and the driver is not unloaded under allocations of
// its own that it still holds (which leak checkers would then report as ours).
HeadlessGl::~HeadlessGl() {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglReleaseThread();
}

std::string HeadlessGl::Device() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace render
