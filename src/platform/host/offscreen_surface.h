#pragma once

#include <memory>

#include "platform/host/display.h"

namespace Host {

/// An OpenGL ES 2 context that needs no display. It is current for as long as it lives.
class OffscreenSurface {
 public:
  /// Null, after a logged error, when the system has no EGL that can do this.
  static std::unique_ptr<OffscreenSurface> create(PixelSize size);
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;
  ~OffscreenSurface();

 private:
  OffscreenSurface() = default;
  bool open(PixelSize size);

  void* m_context = nullptr;
  void* m_surface = nullptr;
};

}  // namespace Host
