/*
 * Checks how a Dispatcher delivers messages to its ports and how a Port sends them to its
 * handlers. A port ties a method to a message type through Accept, and the dispatcher calls that
 * method when such a message comes. A dispatcher can itself be attached as a port, which forms
 * chains. A Bark collects the names of its receivers, so one text shows both who heard it and in
 * which order.
 */
#include "framework/messaging/dispatcher.h"

#include <gmock/gmock.h>

#include "framework/core/factory.h"
#include "framework/support/console_capture.h"

namespace {

using Messaging::Dispatcher;

struct Bark : Messaging::MessageOf<Bark> {
  std::string heardBy;
};
struct Whistle : Messaging::MessageOf<Whistle> {};

class Listener : public Messaging::Port {
 public:
  explicit Listener(char name) : m_name(name) { Accept<&Listener::OnBark>(); }
  using Port::AcceptId;

  std::function<void()> onBark = [] {};

 private:
  void OnBark(Bark& bark) {
    onBark();
    bark.heardBy += m_name;
  }

  char m_name;
};

class Cat : public Messaging::Port {
  PUMO_CLASS(Cat, Messaging::Port);

 public:
  void OnBark(Bark& bark) { bark.heardBy += "cat"; }
};

/// Hands the dispatcher the method of another class.
class Dog : public Messaging::Port {
  PUMO_CLASS(Dog, Messaging::Port);

 public:
  // Cat::OnBark is no method of Dog, so Accept has to refuse it at run time; taking it would call
  // a Cat method on a Dog object.
  void SetupAcceptedMessages() override { Accept<&Cat::OnBark>(); }
};

PUMO_REGISTER(Cat);
PUMO_REGISTER(Dog);

std::string WhoHearsABark(Dispatcher& dispatcher) {
  const auto bark = Bark::Create();
  dispatcher.HandleMessage(bark);
  return bark->heardBy;
}

TEST(Message, IsRegisteredUnderItsBareName) {
  const auto message = Core::Factory::Instance()->CreateAs<Messaging::Message>("Bark");
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->As<Bark>());
  EXPECT_FALSE(message->As<Whistle>());
}

TEST(Port, TakesNoMethodOfAClassThatItIsNot) {
  const Testing::ConsoleCapture log;
  const auto dog = Dog::Create();
  dog->SetupAcceptedMessages();
  EXPECT_FALSE(dog->AcceptsMessage(&Bark::Id));
  EXPECT_TRUE(log.contains("a Dog takes no method of Cat")) << log.text();

  Dispatcher dispatcher;
  dispatcher.AttachPort(dog);
  EXPECT_EQ(WhoHearsABark(dispatcher), "");
}

TEST(Dispatcher, DeliversInAttachOrderThroughAChain) {
  const SmartPtr<Listener> first = new Listener('a');
  const auto inner = Dispatcher::Create();
  inner->AttachPort(first);
  inner->AttachPort(new Listener('b'));
  Dispatcher outer;
  outer.AttachPort(inner);
  outer.AttachPort(new Listener('c'));

  outer.HandleMessage(Whistle::Create());
  EXPECT_EQ(WhoHearsABark(outer), "abc");
  inner->RemovePort(first);
  EXPECT_EQ(WhoHearsABark(outer), "bc");
}

TEST(Dispatcher, SurvivesPortsThatComeAndGoDuringADelivery) {
  static const Messaging::Id kOtherKinds[100];
  Dispatcher dispatcher;
  // The dispatcher holds the only reference to this port, so removing it inside its own handler
  // drops the last owner. OnBark still reads m_name after onBark returns, so the port has to
  // outlive the running call for 'a' to be heard.
  auto* leaver = new Listener('a');
  leaver->onBark = [&] {
    const SmartPtr<Listener> newcomer = new Listener('c');
    // An id is told apart by its address, so the array elements count as a hundred further kinds
    // that arrive while the delivery runs.
    for (const Messaging::Id& id : kOtherKinds) newcomer->AcceptId(&id);
    dispatcher.AttachPort(newcomer);
    dispatcher.RemovePort(leaver);
  };
  dispatcher.AttachPort(leaver);
  dispatcher.AttachPort(new Listener('b'));

  // The list closes up under the running delivery, so the port that moved into the leaver's place misses this one.
  EXPECT_EQ(WhoHearsABark(dispatcher), "ac");
  EXPECT_EQ(WhoHearsABark(dispatcher), "bc");
}

TEST(Port, SendMarksAMessageThatAHandlerTook) {
  struct Taker : Messaging::Handler {
    // The return value decides: true for a Bark marks the message as handled, false leaves the
    // Whistle unmarked.
    bool HandleMessage(const SmartPtr<Messaging::Message>& message) override { return message->Is<Bark>(); }
  };
  const SmartPtr<Taker> taker = new Taker;
  Messaging::Port port;
  port.AttachHandler(taker);
  const auto bark = Bark::Create();
  const auto whistle = Whistle::Create();
  port.Send(bark);
  port.Send(whistle);
  EXPECT_TRUE(bark->IsHandled());
  EXPECT_FALSE(whistle->IsHandled());

  // Attaching opened the handler and removal closes it; the test's own pointer keeps it alive to
  // be asked afterwards.
  EXPECT_TRUE(taker->IsOpen());
  port.RemoveAllHandlers();
  EXPECT_FALSE(taker->IsOpen());
}

}  // namespace
