/*
 * Exercises game objects and their components from attachment to removal, above all when a
 * callback changes the very collection being walked. Spawn attaches one object with a component
 * for each name given, Build makes one that is not attached, and the components write their calls
 * to the journal. Taking the journal empties it, so each expectation covers only what happened
 * since the last one. Removal comes in two forms: RemoveGameObject waits for the end of the frame,
 * while RemoveGameObjectImmediate and Cleanup act at once.
 */
#include "framework/support/small_game.h"

namespace Testing {
namespace {

using Game::GameComponent;
using Game::GameObject;
using GameObjects = SmallGameTest;

// Asks for frame callbacks without overriding OnFrame, so the base version runs and logs the setup
// error that a test below expects.
class Paw : public GameComponent {
  PUMO_CLASS(Paw, GameComponent);
  void SetupCallbacks() override { RegisterCallback(ENUM_CALLBACK_TYPE::Frame); }
};
PUMO_REGISTER(Paw);

class ClawedPaw : public Paw {
  PUMO_CLASS(ClawedPaw, Paw);
};
PUMO_REGISTER(ClawedPaw);

TEST_F(GameObjects, AreLoadedAndStartedOnlyDuringPlay) {
  // The message goes out while b is being activated, so a and b receive it and c, not yet active,
  // does not.
  journal.During("b.activate", [] { Objects().Broadcast(Ping()); });
  Spawn({"a", "b", "c"});
  EXPECT_EQ(journal.Take(), "a.activate b.activate a.ping b.ping c.activate");
  Server().Start();
  EXPECT_EQ(journal.Take(), "a.start b.start c.start");
  // Once play has started, a new object is loaded and started as soon as it is activated.
  Spawn({"late"});
  EXPECT_EQ(journal.Take(), "late.activate late.load late.start");
}

TEST_F(GameObjects, FindADerivedComponentByClassButNotByName) {
  const auto object = Build({"other"});
  const auto paw = ClawedPaw::Create();
  object->AttachGameComponent(paw);
  EXPECT_EQ(object->FindGameComponent<Paw>(), paw.Get());
  EXPECT_EQ(object->FindGameComponent("ClawedPaw"), paw.Get());
  // The search by name compares the object's own class name, while the template form also accepts
  // derived classes.
  EXPECT_EQ(object->FindGameComponent("Paw"), nullptr);

  Objects().AttachGameObject(object);
  Frame();
  EXPECT_TRUE(log.contains("GameComponent::OnFrame() called (callback setup error?)"));
}

TEST_F(GameObjects, SpeedFactorsAddUpAndRunOutInGameTime) {
  GameObject* object = Spawn({});
  // Dividing the object's frame time by the fixed step gives its speed: 1 is normal and 0 stands
  // still.
  const auto speedInNextFrame = [&] {
    Frame();
    return object->GetFrameTime() / SteadyTimeServer::kFrameTime;
  };
  // The first argument is the speed factor and the second how long it lasts. Factor 0 holds for
  // one frame, factor 3 has no time left and adds nothing, and then the speed is 1 again.
  object->SetDelayTime(0, 0.5f);
  object->SetDelayTime(3, 0);
  EXPECT_EQ(speedInNextFrame(), 0);
  EXPECT_EQ(speedInNextFrame(), 1);

  // Both factors apply in the first frame, 0.5 + 0.25 = 0.75. The 0.3 seconds are then used up and
  // 0.25 remains.
  object->SetDelayTime(0.5f, 0.3f);
  object->SetDelayTime(0.25f, 10);
  EXPECT_EQ(speedInNextFrame(), 0.75f);
  EXPECT_EQ(speedInNextFrame(), 0.25f);
  object->ClearDeltaTime();
  EXPECT_EQ(speedInNextFrame(), 1);
}

TEST_F(GameObjects, KeepTheirStateRecordThroughDeactivation) {
  // These references keep the object and its component alive after removal. The counts of 1
  // further down prove that nothing else still holds them.
  const SmartPtr<GameObject> object = Spawn({"spell"});
  const SmartPtr<GameComponent> spell = object->GetGameComponent()[0];
  object->SetOwner(Spawn({}));
  object->GetState().scale = 4;
  // The state must still be reachable here: 4 is halved to the 2 expected below.
  journal.During("spell.deactivate", [&] { spell->GetGameObject()->GetState().scale /= 2; });
  Objects().RemoveGameObjectImmediate(object);

  EXPECT_EQ(object->GetState().scale, 2);
  EXPECT_EQ(object->GetOwner(), nullptr);
  EXPECT_EQ(object->GetRefCount(), 1);
  EXPECT_EQ(spell->GetRefCount(), 1);
  object->RemoveGameComponent(spell);
  EXPECT_TRUE(log.contains("does not exist on entity!"));
}

TEST_F(GameObjects, OneThatIsNeverAttachedIsFreed) {
  // The built object is gone by the end of this statement, so the component must drop its pointer
  // back to it.
  const SmartPtr<GameComponent> component = Build({"a"})->GetGameComponent()[0];
  EXPECT_EQ(component->GetRefCount(), 1);
  EXPECT_EQ(component->GetGameObject(), nullptr);
}

TEST_F(GameObjects, AComponentCanRemoveItselfInMidPass) {
  GameObject* object = Spawn({"a", "b"});
  journal.During("a.frame", [&] { object->RemoveGameComponent(object->GetGameComponent()[0]); });
  EXPECT_EQ(Frame(), "a.begin b.begin a.frame b.frame b.end");
  object->SendMsg(Ping());
  EXPECT_EQ(journal.Take(), "b.ping");
}

TEST_F(GameObjects, OneCanBeRemovedAtOnceFromInsideItsOwnCalls) {
  for (const char* call : {"a.activate", "a.start", "a.frame", "a.ping"}) {
    SCOPED_TRACE(call);
    Server().Start();
    journal.During(call, [] { Objects().Cleanup(); });
    // Empties the journal at the last deactivation expected, so whatever is in it afterwards came
    // too late.
    journal.During("b.deactivate", [&] { journal.Take(); });
    Spawn({"a", "b"});
    // Frame() would take the entries that the check below needs, so the frame is run directly.
    game.OnFrame();
    Objects().Broadcast(Ping());
    EXPECT_EQ(journal.Take(), "") << "calls came after the removal";
    EXPECT_FALSE(Objects().HasActiveEntities());
  }
}

TEST_F(GameObjects, RemovalWaitsForTheEndOfTheFrameAndTakesItsConsequencesAlong) {
  const int caster = Spawn({"caster"})->GetUniqueId();
  const int aura = Spawn({"aura"})->GetUniqueId();
  // The aura's removal is requested while removals are already being carried out, and must still
  // happen in the same frame.
  journal.During("caster.deactivate", [&] { Objects().RemoveGameObject(aura); });
  Objects().RemoveGameObject(caster);
  // A repeated request must not deactivate the caster twice or log an error.
  Objects().RemoveGameObject(caster);
  EXPECT_TRUE(Objects().FindGameObject(caster)->IsRemovePending());

  EXPECT_THAT(Frame(), testing::EndsWith("caster.end aura.end caster.deactivate aura.deactivate"));
  EXPECT_TRUE(Objects().GetGameObjects().IsEmpty());
  EXPECT_EQ(log.text(), "");
  Objects().RemoveGameObject(aura);
  EXPECT_TRUE(log.contains("RemoveGameObject failed : invalid unique id index"));
}

TEST_F(GameObjects, AnIdIsReportedAsUnknownOnlyAfterCompaction) {
  const int id = Spawn({})->GetUniqueId();
  GameObject* next = Spawn({});
  // The entry stays behind as an empty slot, so the lookup gives null without a message until
  // compaction drops it.
  Objects().RemoveGameObjectImmediate(id);
  EXPECT_EQ(Objects().GetGameObjectByUniqueId(id), nullptr);
  Objects().RemoveNullEntriesFromArrays();
  EXPECT_FALSE(Objects().ExistsGameObjectByUniqueId(id));
  EXPECT_EQ(Objects().GetGameObjectByUniqueId(id + 1), next);
  EXPECT_EQ(log.text(), "");

  EXPECT_EQ(Objects().GetGameObjectByUniqueId(id), nullptr);
  EXPECT_TRUE(log.contains("GameObjectManager::GetGameObjectByUniqueId"));
}

TEST_F(GameObjects, CleanupDeactivatesEachOnceInAttachOrder) {
  Spawn({"a"});
  GameObject* b = Spawn({"b"});
  Objects().RemoveGameObject(Spawn({"c"}));
  // A removal requested during cleanup is refused with a log entry, since b is about to be
  // deactivated anyway and must not be called twice.
  journal.During("a.deactivate", [&] { Objects().RemoveGameObject(b); });
  journal.Take();

  game.gameUnit->CleanupWorld();
  EXPECT_EQ(journal.Take(), "a.deactivate b.deactivate c.deactivate");
  EXPECT_TRUE(log.contains("GameObjectManager is in clean up process"));
  EXPECT_EQ(Frame(), "");
}

TEST_F(GameObjects, AWalkPassesOverGapsAndNewcomers) {
  Spawn({"a"});
  GameObject* b = Spawn({"b"});
  Spawn({"c"});
  journal.During("a.ping", [&] {
    Objects().RemoveGameObjectImmediate(b);
    // Twenty additions make the list grow during the walk. The newcomers get no ping, and c must
    // still get its own.
    for (int i = 0; i < 20; ++i) Spawn({"spark"});
    journal.Take();
  });
  Objects().Broadcast(Ping());
  EXPECT_EQ(journal.Take(), "c.ping");
}

}  // namespace
}  // namespace Testing
