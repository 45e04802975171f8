/*
 * Runs a port's two separate paths. `Send` offers a message to the attached handlers, while
 * `HandleMessage` looks up the message's kind in the routes and calls the function found there;
 * neither path touches the other's table.
 */
#include "framework/messaging/port.h"

#include "framework/io/log.h"

namespace Messaging {

PUMO_REGISTER(Messaging::Message);
PUMO_REGISTER(Messaging::Handler);
PUMO_REGISTER(Messaging::Port);

Util::Array<const Id*> Port::GetAcceptedMessages() const {
  Util::Array<const Id*> ids;
  ids.GrowTo(m_routes.Size());
  for (const auto& route : m_routes) ids.Append(route.key);
  return ids;
}

void Port::AcceptId(const Id* id) {
  // A null route makes the kind count as accepted, though `HandleMessage` then calls nothing. A
  // kind that already has a function keeps it.
  if (!AcceptsMessage(id)) m_routes.Add(id, nullptr);
}

void Port::RefuseMethodOf(const Core::Rtti& owner) const {
  g_error("Messaging::Port::Accept - a %s takes no method of %s\n", GetClassName().AsCharPtr(),
          owner.GetName().AsCharPtr());
}

void Port::Send(const SmartPtr<Message>& message) {
  for (int i = 0; i < m_handlers.Size(); ++i) {
    const SmartPtr<Handler> handler = m_handlers[i];
    if (handler->HandleMessage(message)) message->SetHandled(true);
  }
}

void Port::HandleMessage(const SmartPtr<Message>& message) {
  const Route* route = m_routes.Find(message->GetId());
  if (route && *route) (*route)(*this, *message);
}

void Port::AttachHandler(const SmartPtr<Handler>& handler) {
  m_handlers.Append(handler);
  handler->Open();
}

void Port::RemoveHandler(const SmartPtr<Handler>& handler) {
  handler->Close();
  m_handlers.Erase(handler);
}

void Port::RemoveAllHandlers() {
  // The list is emptied before the first `Close`, so a handler attached during the walk does not
  // change what is being walked.
  for (const SmartPtr<Handler>& handler : std::exchange(m_handlers, {})) {
    if (handler->IsOpen()) handler->Close();
  }
}

}  // namespace Messaging
