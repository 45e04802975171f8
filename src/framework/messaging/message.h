#pragma once

#include <array>
#include <string_view>

#include "framework/core/ref_count.h"

namespace IO {
class BinaryReader;
class BinaryWriter;
}  // namespace IO

namespace Messaging {

/// The address of a message class's one `Id` is the kind of its messages.
class Id {};

/// Something that one part of the game tells or asks another. Delivery is a plain call, and may nest; a request's
/// answer is written into the message, where the sender reads it afterwards. New kinds derive from `MessageOf`.
class Message : public Core::RefCount {
  PUMO_CLASS(Message, Core::RefCount);

 public:
  static constexpr Messaging::Id Id{};
  virtual const Messaging::Id* GetId() const { return &Id; }

  // The kind.
  template <class Kind>
  bool Is() const {
    return GetId() == &Kind::Id;
  }
  /// This message as a `Kind`; null if it is of another.
  template <class Kind>
  Kind* As() {
    return Is<Kind>() ? static_cast<Kind*>(this) : nullptr;
  }
  template <class Kind>
  const Kind* As() const {
    return Is<Kind>() ? static_cast<const Kind*>(this) : nullptr;
  }

  /// Lets a message that lives on the stack be sent, which costs no allocation. Receivers never keep a message.
  ///
  ///     GetDamageBox request;
  ///     object->SendMsg(request);
  operator SmartPtr<Message>() {
    if (GetRefCount() == 0) AddRef();  // The stack is its owner, and never lets go.
    return this;
  }

  // Set by `Port::Send`; it never stops a delivery.
  bool IsHandled() const { return m_handled; }
  void SetHandled(bool handled) { m_handled = handled; }

  // For kinds that travel through a stream.
  virtual void Encode(const SmartPtr<IO::BinaryWriter>&) {}
  virtual void Decode(const SmartPtr<IO::BinaryReader>&) {}

 private:
  bool m_handled = false;
};

/// The name of `T` without its namespace, cut out of this function's signature, which ends in "T = Name]".
template <class T>
constexpr auto BareClassName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature = signature.substr(0, signature.rfind(']'));
  return signature.substr(signature.find_last_of(": ") + 1);
}

/// Makes `Kind` a kind of message, registered under its bare class name:
///
///     struct SetAlpha : Messaging::MessageOf<SetAlpha> {
///       int alpha = 0;
///     };
template <class Kind>
class MessageOf : public Message {
 public:
  static const Core::Rtti ms_Rtti;
  const Core::Rtti* GetRtti() const override { return &ms_Rtti; }
  static Core::RefCount* FactoryCreator() { return new Kind; }
  static SmartPtr<Kind> Create() { return new Kind; }
  static bool RegisterWithFactory() { return ms_Rtti.Register(); }

  static constexpr Messaging::Id Id{};
  const Messaging::Id* GetId() const override { return &Id; }
};

template <class Kind>
const Core::Rtti MessageOf<Kind>::ms_Rtti(BareClassName<Kind>(), &FactoryCreator, &Message::ms_Rtti, sizeof(Kind));

/// A kind gets its record once some code makes one. Those that only data could name get theirs by being listed:
///
///     [[gnu::used]] constexpr auto kRecords = Messaging::RecordsOf<SetAlpha, SetScale>();
template <class... Kinds>
constexpr auto RecordsOf() {
  return std::array{&Kinds::ms_Rtti...};
}

}  // namespace Messaging
