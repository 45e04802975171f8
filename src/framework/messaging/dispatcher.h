#pragma once

#include "framework/messaging/port.h"

namespace Messaging {

/// A port that passes each message on to every attached port that takes its kind, in the order they were attached.
/// It takes what they take, so dispatchers can be chained. Ports may come and go during a delivery.
class Dispatcher : public Port {
  PUMO_CLASS(Dispatcher, Port);

 public:
  void AttachPort(const SmartPtr<Port>& port);
  void RemovePort(SmartPtr<Port> port);
  bool HasPort(const SmartPtr<Port>& port) const { return m_ports.Contains(port); }

  /// A function that the dispatcher accepted for itself runs before the ports.
  void HandleMessage(const SmartPtr<Message>& message) override;

 private:
  Util::Array<SmartPtr<Port>> m_ports;
  // A kind's list keeps its index for good, which is what a running delivery holds on to.
  Util::Array<Util::Array<Port*>> m_portLists;
  Util::Map<const Id*, int> m_listOfKind;
};

}  // namespace Messaging
