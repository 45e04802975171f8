#include "framework/messaging/dispatcher.h"

namespace Messaging {

PUMO_REGISTER(Messaging::Dispatcher);

void Dispatcher::AttachPort(const SmartPtr<Port>& port) {
  m_ports.Append(port);
  for (const Id* id : port->GetAcceptedMessages()) {
    if (!m_listOfKind.Contains(id)) {
      AcceptId(id);
      m_listOfKind.Add(id, m_portLists.Size());
      m_portLists.Append({});
    }
    m_portLists[m_listOfKind[id]].Append(port);
  }
}

void Dispatcher::RemovePort(SmartPtr<Port> port) {
  for (Util::Array<Port*>& list : m_portLists) list.Erase(port);
  m_ports.Erase(port);
}

void Dispatcher::HandleMessage(const SmartPtr<Message>& message) {
  // A port may drop the dispatcher's last owner. One that has no owner lives on the stack or inside another object.
  const SmartPtr<Dispatcher> keepAlive = GetRefCount() > 0 ? this : nullptr;
  Port::HandleMessage(message);

  const int* found = m_listOfKind.Find(message->GetId());
  if (!found) return;
  const int list = *found;
  for (int i = 0; i < m_portLists[list].Size(); ++i) {
    const SmartPtr<Port> port = m_portLists[list][i];
    port->HandleMessage(message);
  }
}

}  // namespace Messaging
