#pragma once

#include "framework/core/ref_count.h"
#include "framework/util/string.h"

namespace IO {

/// One place where the console's messages end up. This base ignores them all; a handler overrides the channels that
/// it shows.
class ConsoleHandler : public Core::RefCount {
  PUMO_CLASS(ConsoleHandler, Core::RefCount);

 public:
  // Called by the console.
  virtual void Open() { m_isOpen = true; }
  virtual void Close() { m_isOpen = false; }
  virtual void Update() {}
  bool IsOpen() const { return m_isOpen; }

  // The channels. The text is finished: it is never a format.
  virtual void Print(const Util::String& /*text*/) {}
  virtual void Error(const Util::String& /*text*/) {}
  virtual void Warning(const Util::String& /*text*/) {}
  virtual void Confirm(const Util::String& /*text*/) {}
  virtual void DebugOut(const Util::String& /*text*/) {}

  // Typed input, for a handler that has any.
  virtual bool HasInput() { return false; }
  virtual Util::String GetInput() { return {}; }

 private:
  bool m_isOpen = false;
};

}  // namespace IO
