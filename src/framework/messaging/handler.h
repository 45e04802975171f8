#pragma once

#include "framework/messaging/message.h"

namespace Messaging {

/// Can be attached to a port, to see what is sent through it.
class Handler : public Core::RefCount {
  PUMO_CLASS(Handler, Core::RefCount);

 public:
  virtual void Open() { m_isOpen = true; }
  virtual void Close() { m_isOpen = false; }
  bool IsOpen() const { return m_isOpen; }

  /// True marks the message as handled.
  virtual bool HandleMessage(const SmartPtr<Message>&) { return false; }
  virtual void DoWork() {}

 private:
  bool m_isOpen = false;
};

}  // namespace Messaging
