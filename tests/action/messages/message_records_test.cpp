/*
 * Creates each class that the factory lists under Messaging::Message by its name and checks that
 * no two share an id.
 */
#include <gtest/gtest.h>

#include <set>

#include "action/messages/sprite_messages.h"
#include "framework/core/factory.h"

namespace {

TEST(MessageCatalogue, EveryKindIsMadeByItsBareNameAndHasAnIdOfItsOwn) {
  const Core::Factory& factory = *Core::Factory::Instance();
  std::set<const Messaging::Id*> ids;
  for (const Core::Rtti* record : factory.GetDerivedClassList("Messaging::Message")) {
    if (record == &Messaging::Message::ms_Rtti) continue;
    const auto message = factory.CreateAs<Messaging::Message>(record->GetName());
    ASSERT_TRUE(message) << record->GetName();
    // Ids are compared by address, and insert reports false when an earlier kind already brought
    // the same one.
    EXPECT_TRUE(ids.insert(message->GetId()).second) << record->GetName();
  }
  EXPECT_GE(ids.size(), 85u);
  EXPECT_TRUE(factory.CreateAs<Messaging::Message>("SetAlpha")->Is<ActionGame::SetAlpha>());
  EXPECT_FALSE(factory.ClassExists("ActionGame::SetAlpha"));
}

}  // namespace
