/*
 * Steps fighters through their states and checks the order of calls, how long states and
 * cool-downs last, and which presses are remembered. The Noting states write their enter, update
 * and exit calls to the journal, and Update runs one frame and hands those lines over. A change
 * asked for between frames stays pending until the next step, so a test asks first and steps
 * afterwards.
 */
#include "action/runtime/managers/input_manager.h"
#include "action/runtime/states/movement_states.h"
#include "action/runtime/world/action_time_server.h"
#include "action/support/arena.h"
#include "framework/game/game_object_manager.h"

namespace {

using Testing::Actor;
using testing::ElementsAre;

/// A state with actions, which notes its calls and the argument "n".
class Noting : public CmpStateBase {
 public:
  Noting(const char* name, StatePriority priority, std::vector<std::string>& journal) : m_journal(journal) {
    m_stateName = name;
    m_priority = priority;
    m_hasActions = true;
  }
  void EnterAction(int action) override {
    Note("enter", action, StateMgr().GetStateArg("n", 0));
    if (duringEnter) duringEnter();
  }
  void UpdateAction(int action, float) override { Note("update", action, StateMgr().GetStateArg("n", 0)); }
  void ExitAction(int action) override { Note("exit", action); }

  // Runs inside EnterAction, to make a request while the manager is still changing state.
  std::function<void()> duringEnter;

 private:
  // An argument of 0 is left out, so a missing "n=" shows that the manager no longer had it: "A
  // enter 2 n=5", then "A update 2".
  void Note(const char* what, int action, int arg = 0) {
    m_journal.push_back(m_stateName.Str() + " " + what + " " + std::to_string(action) +
                        (arg ? " n=" + std::to_string(arg) : ""));
  }

  std::vector<std::string>& m_journal;
};

struct StateMachine : Testing::ArenaTest {
  // Goes through the message, which can carry a start action and an argument; the tests call
  // ChangeState on the manager when they want to give just a name.
  void Request(const char* name, int startAction = kNoAction, int arg = 0) {
    ActionGame::ChangeState change;
    change.stateName = name;
    change.startAction = startAction;
    if (arg) change.args.Append({"n", arg});
    actor->SendMsg(change);
  }
  std::vector<std::string> Update() {
    Step();
    return std::exchange(journal, {});
  }

  // Declared before the actor, whose initialiser attaches it.
  SmartPtr<Noting> a = new Noting("A", StatePriority::Normal, journal);
  Actor actor = AddFighter(
      300, Team::Player,
      {a, new Noting("B", StatePriority::Normal, journal), new Noting("Urgent", StatePriority::Urgent, journal)});
  CmpStateManager& states = States(actor);
};

TEST_F(StateMachine, OnlyAHigherPriorityReplacesAPendingChange) {
  EXPECT_TRUE(states.ChangeState("StateIdle"));
  // StateIdle gives way to A, but B has the same priority as A and is refused. Urgent then
  // replaces A, which is therefore not entered at all.
  EXPECT_TRUE(states.ChangeState("A"));
  EXPECT_FALSE(states.ChangeState("B"));
  EXPECT_TRUE(states.ChangeState("Urgent"));
  EXPECT_FALSE(states.ChangeState("Nowhere"));
  EXPECT_TRUE(log.contains("Nowhere"));
  EXPECT_THAT(Update(), ElementsAre("Urgent enter 0", "Urgent update 0"));
  EXPECT_TRUE(states.ChangeState("B")) << "the current state's priority plays no part";
  EXPECT_THAT(Update(), ElementsAre("Urgent exit 0", "B enter 0", "B update 0"));
}

TEST_F(StateMachine, ArgumentsLastForTheEntryAndTheStartActionUntilTheNextMessage) {
  Request("A", 2, 5);
  EXPECT_THAT(Update(), ElementsAre("A enter 2 n=5", "A update 2"));
  // Asked for by name alone, B takes over the start action 2 from the last message.
  states.ChangeState("B");
  EXPECT_THAT(Update(), ElementsAre("A exit 2", "B enter 2", "B update 2"));
}

TEST_F(StateMachine, ARequestMadeWhileAStateEntersKeepsItsArguments) {
  // A's arguments are dropped once it has entered; the 9 that came in meanwhile must outlast that.
  a->duringEnter = [&] { Request("Urgent", kNoAction, 9); };
  Request("A", kNoAction, 5);
  Update();
  EXPECT_THAT(Update(), ElementsAre("A exit 0", "Urgent enter 0 n=9", "Urgent update 0"));
}

TEST_F(StateMachine, AnActionFollowsTheUpdateAndDoesNotLeakIntoTheNextState) {
  Request("A");
  Update();
  states.ChangeAction(1);
  EXPECT_THAT(Update(), ElementsAre("A update 0", "A exit 0", "A enter 1"));
  states.ChangeAction(2);
  // The state change goes before the update, and the waiting action 2 is dropped along with A, so
  // B begins at 0.
  Request("B");
  EXPECT_THAT(Update(), ElementsAre("A exit 1", "B enter 0", "B update 0"));
}

TEST_F(StateMachine, JumpFallAndDownFindTheirWayBack) {
  states.ChangeState("StateJump");
  StepUntil([&] { return states.GetCurrentAction() == CmpStateJump::kFly; });
  EXPECT_EQ(actor->GetState().velocity.x, 200);
  StepUntil([&] { return StateOf(actor) == "StateMove"; });

  for (const auto& [state, seconds] : {std::pair("StateFall", 0.0f), {"StateDown", 1.5f + 0.35f}}) {
    StepUntil([&] { return actor->GetState().grounded; });
    states.ChangeState(state);
    Step();
    // Without this, a fall of 0 s could also mean that the state was not entered.
    ASSERT_EQ(StateOf(actor), state);
    EXPECT_NEAR(StepUntil([&] { return StateOf(actor) == "StateMove"; }), seconds, 0.06f);
  }
}

struct Skills : Testing::ArenaTest {
  Skills() { skill.CoolTime = 2; }
  void Use() {
    States(actor).ChangeState(kAttack);
    Step();
  }
  float SecondsUntilReady() {
    return StepUntil([&] { return skill.IsReady(); });
  }

  Actor actor = AddFighter(300, Team::Player);
  CmpStateSkill& skill = Skill(actor);
};

TEST_F(Skills, CoolFromTheirStartOnGameTime) {
  actor->GetState().velocity.x = 200;
  Use();
  EXPECT_TRUE(actor->GetState().skillActive);
  EXPECT_EQ(actor->GetState().velocity.x, 0);
  // Holds the actor for a second, which must not lengthen the 2 s.
  actor->SetDelayTime(0, 1);
  EXPECT_NEAR(SecondsUntilReady(), 2, 0.04f);
  EXPECT_FALSE(actor->GetState().skillActive);

  Status(actor).GetCurStatus().CoolTimeReduceRating = 1000;
  SpellData(1).SkillStatus->CoolTimeReduceRate = 2000;
  skill.SetPassiveSpell(1);
  // The actor has been in the game for a while, so the skill is started again by hand after its
  // passive spell is set.
  skill.OnStart();
  ActionTimeServer::Instance()->SetDeltaRate(0.5f, 0);
  Use();
  EXPECT_NEAR(SecondsUntilReady(), 1, 0.04f);
}

TEST_F(Skills, OneThatIsCutShortAtOnceIsRefunded) {
  // The limit for a refund is 0.3 s. The refunded use comes first, as the other one leaves the
  // skill cooling.
  for (const float seconds : {0.25f, 0.31f}) {
    Use();
    StepSeconds(seconds);
    States(actor).ChangeState("StateMove");
    Step();
    EXPECT_EQ(skill.IsReady(), seconds < 0.3f);
  }
}

TEST_F(Skills, OneThatCoolsFromItsExitIsNeverRefunded) {
  struct Grab : CmpStateSkill {
    Grab() {
      SkillName = "Grab";
      SkillSlot = kAttackSkillSlot;
      CoolTime = 1;
      m_coolsFromExit = true;
    }
  };
  // BuildFighter attaches the extras before its own attack skill, so Grab gets the slot that both
  // name.
  const Actor grabber = AddFighter(500, Team::Player, {new Grab});
  ASSERT_EQ(Skill(grabber).SkillName, "Grab") << "the first to name a slot has it";
  States(grabber).ChangeState("Grab");
  Step();
  EXPECT_EQ(Skill(grabber).GetCoolState(), CoolState::InUse);
  States(grabber).ChangeState("StateMove");
  // The skill was left after one frame, soon enough for a refund had it cooled from its start;
  // here the full second begins at the exit.
  EXPECT_NEAR(StepUntil([&] { return Skill(grabber).IsReady(); }), 1, 0.04f);
}

TEST_F(Skills, RememberThePressesThatTheSceneLetsThrough) {
  InputManager& input = *InputManager::Instance();
  input.AddListener(&States(actor));
  Use();
  input.ProcessInput(InputId::Attack, ENUM_INPUT_TOUCH_TYPE::Began, {});
  input.ProcessInput(InputId::Evade, ENUM_INPUT_TOUCH_TYPE::Ended, {});
  sceneKeepsInput = true;
  input.ProcessInput(InputId::Left, ENUM_INPUT_TOUCH_TYPE::Began, {});
  StepSeconds(0.1f);
  // The press is 0.1 s old, inside 0.15 and outside 0.05. A release is not remembered, nor is a
  // press that the scene keeps, and using the skill again forgets the earlier press.
  EXPECT_TRUE(skill.IsPendingInput(InputId::Attack, 0.15f));
  EXPECT_FALSE(skill.IsPendingInput(InputId::Attack, 0.05f));
  EXPECT_FALSE(skill.IsPendingInput(InputId::Evade, 1));
  EXPECT_FALSE(skill.IsPendingInput(InputId::Left, 1));
  Use();
  EXPECT_FALSE(skill.IsPendingInput(InputId::Attack, 1));

  // Holds the component, so the pointer stays valid after the actor is gone.
  const SmartPtr<CmpStateManager> listener = &States(actor);
  BaseGameFeature::GameObjectManager::Instance()->RemoveGameObjectImmediate(actor);
  EXPECT_FALSE(input.RemoveListener(listener)) << "an actor that has left the game no longer listens";
}

}  // namespace
