/*
 * Tests when a state machine changes state and what a state may do to its machine from inside its
 * own calls. ChangeState only records a request; UpdateState first updates the current state, then
 * exits it and enters the new one. Each state notes its calls in the journal, where the tests also
 * hook in their changes.
 */
#include "framework/game/micro_state_machine.h"

#include "framework/support/small_game.h"

namespace Testing {
namespace {

class Mood : public MicroState {
 public:
  explicit Mood(Journal& journal) : m_journal(journal) {}
  void OnEnter() override { Note(".enter"); }
  void OnExit() override { Note(".exit"); }
  void OnUpdate(float) override { Note(".update"); }

 private:
  void Note(const char* what) { m_journal.Note(GetClassName().Str() + what); }
  Journal& m_journal;
};

class Calm : public Mood {
  // Mood has no PUMO_CLASS of its own, so MicroState is named as the parent.
  PUMO_CLASS(Calm, MicroState);
  using Mood::Mood;
};
PUMO_REGISTER(Calm);

class Angry : public Mood {
  PUMO_CLASS(Angry, MicroState);
  using Mood::Mood;
};
PUMO_REGISTER(Angry);

class MicroStates : public SmallGameTest {
 protected:
  MicroStates() {
    machine->AddState(Calm::Create(journal));
    machine->AddState(Angry::Create(journal));
    // The request takes effect in the update that follows, which also empties the journal, so
    // tests begin in Calm with a state time of 0.
    machine->ChangeState<Calm>();
    Update();
  }

  std::string Update() {
    machine->UpdateState(0.5f);
    return journal.Take();
  }

  SmartPtr<MicroStateMachine> machine = MicroStateMachine::Create();
};

TEST_F(MicroStates, AChangeFollowsTheUpdateAndCarriesItsArgumentsOnce) {
  journal.During("Calm.update", [&] {
    EXPECT_EQ(machine->GetStateTime(), 0.5f);
    machine->AddStateArg({"grudge", 7});
    machine->ChangeState<Angry>();
  });
  // The machine already reports the new state while the old one is leaving.
  journal.During("Calm.exit", [&] { EXPECT_TRUE(machine->IsInState<Angry>()); });
  journal.During("Angry.enter", [&] {
    EXPECT_EQ(machine->GetStateArg("grudge").GetInt(), 7);
    // A change requested on entering waits until after the next update, even when it names the
    // same state; otherwise entering would repeat without end.
    machine->ChangeState<Angry>();
  });
  EXPECT_EQ(Update(), "Calm.update Calm.exit Angry.enter");
  EXPECT_EQ(machine->GetStateTime(), 0);
  EXPECT_FALSE(machine->IsStateArg("grudge"));
  EXPECT_EQ(machine->GetStateArg("grudge").GetType(), Util::Variant::Type::Void);
  EXPECT_EQ(Update(), "Angry.update Angry.exit Angry.enter");
}

TEST_F(MicroStates, AnUnknownOrEmptyNameLeavesTheStateAlone) {
  for (const char* name : {"Sleepy", ""}) {
    machine->ChangeState<Angry>();
    // The unusable name also replaces the pending change to Angry, so Calm stays. Two such updates
    // of 0.5 add up to the state time of 1.
    machine->ChangeState(name);
    EXPECT_EQ(Update(), "Calm.update");
  }
  EXPECT_EQ(machine->GetStateTime(), 1);

  machine->AddStateArg({"", 1});
  EXPECT_TRUE(log.contains("MicroStateMachine::AddStateArg - var name is empty"));
}

TEST_F(MicroStates, AStateCanEndItsOwnMachine) {
  journal.During("Calm.update", [&] {
    machine->ChangeState<Angry>();
    machine->Cleanup();
    machine->Cleanup();
    EXPECT_FALSE(machine->HasState("Calm"));
    // UpdateState is still running when the test lets go of the machine, and must finish without
    // entering Angry or leaving Calm twice.
    machine = nullptr;
  });
  EXPECT_EQ(Update(), "Calm.update Calm.exit");
}

TEST_F(MicroStates, AMachineGoesWithoutCleanup) {
  const SmartPtr<MicroState> state = machine->GetCurrentState();
  machine = nullptr;
  EXPECT_EQ(state->GetRefCount(), 1);
  // The state outlives its machine here, so its pointer back must have been cleared.
  EXPECT_EQ(state->GetStateMachine(), nullptr);
}

}  // namespace
}  // namespace Testing
