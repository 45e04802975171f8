#pragma once

#include "framework/messaging/handler.h"
#include "framework/messaging/message.h"
#include "framework/util/map.h"

namespace Messaging {

/// Something that takes messages: a component, a manager, a dispatcher. It names the kinds it takes, one line each,
/// and every message then arrives at its own function with its own type:
///
///     void CmpSprite::SetupAcceptedMessages() {
///       Super::SetupAcceptedMessages();
///       Accept<&CmpSprite::OnSetAlpha>();   // void OnSetAlpha(const SetAlpha&); a request takes a plain reference
///     }
class Port : public Core::RefCount {
  PUMO_CLASS(Port, Core::RefCount);

 public:
  // What it takes. The owner calls `SetupAcceptedMessages` before it attaches the port to a dispatcher.
  virtual void SetupAcceptedMessages() {}
  bool AcceptsMessage(const Id* id) const { return m_routes.Contains(id); }
  Util::Array<const Id*> GetAcceptedMessages() const;

  // Delivery.
  /// Offers the message to every attached handler.
  virtual void Send(const SmartPtr<Message>& message);
  /// Calls the function that was accepted for the message's kind, if there is one.
  virtual void HandleMessage(const SmartPtr<Message>& message);

  // Handlers.
  void AttachHandler(const SmartPtr<Handler>& handler);
  void RemoveHandler(const SmartPtr<Handler>& handler);
  void RemoveAllHandlers();

 protected:
  /// Takes the kind that is `Method`'s parameter. This replaces the function that a base class gave for the kind.
  template <auto Method>
  void Accept() {
    AcceptMethod<Method>(Method);
  }
  /// Takes a kind without a function for it: for a port that overrides `HandleMessage`.
  template <class Kind>
  void Accept() {
    AcceptId(&Kind::Id);
  }
  void AcceptId(const Id* id);

 private:
  using Route = void (*)(Port&, Message&);

  template <auto Method, class Owner, class Kind>
  void AcceptMethod(void (Owner::*)(Kind&)) {
    // The route takes the port for an `Owner`, so a method of a class that this port is not of never gets one.
    if (!Core::Downcast<Owner>(this)) return RefuseMethodOf(Owner::ms_Rtti);
    m_routes.Set(&Kind::Id, [](Port& port, Message& message) {
      (static_cast<Owner&>(port).*Method)(static_cast<Kind&>(message));
    });
  }
  template <auto Method, class Owner, class Kind>
  void AcceptMethod(void (Owner::*)(Kind&) const) {
    AcceptMethod<Method>(static_cast<void (Owner::*)(Kind&)>(nullptr));
  }

  void RefuseMethodOf(const Core::Rtti& owner) const;

  Util::Array<SmartPtr<Handler>> m_handlers;
  Util::Map<const Id*, Route> m_routes;
};

}  // namespace Messaging
