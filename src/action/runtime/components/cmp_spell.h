#pragma once

#include <map>

#include "action/data/data_spell.h"
#include "action/messages/animation_messages.h"
#include "action/messages/status_messages.h"
#include "action/runtime/components/cmp_base.h"

class CmpStatus;

/// One casting of a spell on one actor.
struct InfoSpell {
  int uniqueId = kNoSpell;
  int spellIndex = kNoSpell;
  SmartPtr<DataSpell> spell;

  float timeLeft = 0;  ///< Seconds of game time.
  bool permanent = false;
  bool endsWithAnim = false;

  int stateId = kNoStateId;  ///< The state that got the skill rates, or kAllSkillStates.
  DataStatus addedStatus;
  int statusRevision = 0;  ///< Of the status that it was added to.

  /// Something shown with the spell. It is kept at the actor's position.
  SmartPtr<Game::GameObject> attachedObject;
};

/// The spells that are on an actor. Each casting changes the actor's status by itself, and is taken back by itself:
/// when its time is up, when the animation ends, on request, or when the actor leaves the game.
class CmpSpell : public CmpBase {
  PUMO_CLASS(CmpSpell, CmpBase);

 public:
  // What AddSpell gives in place of an id.
  static constexpr int kActorHasNoStatus = -1;
  static constexpr int kUnknownSpell = 0;

  /// Counts up from 100000, across all actors.
  static int GenerateSpellUniqueId();

  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnDeactivate() override;
  void OnFrame() override;

  /// Gives the id of the casting, and writes it into the request too.
  virtual int AddSpell(ActionGame::AddSpell& request);
  virtual void RemoveSpellById(int uniqueId);
  virtual void RemoveSpellBySpellIndex(int spellIndex);

 protected:
  /// Takes back what a casting has changed, except its healing.
  virtual void RemoveSpell(InfoSpell* instance);

  // For showing spells.
  virtual void OnAddSpell(const DataSpell& /*spell*/, InfoSpell* /*instance*/) {}
  virtual void OnRemoveSpell(const DataSpell& /*spell*/, InfoSpell* /*instance*/) {}
  /// For a subclass with a frame update of its own; this class does not call it.
  virtual void OnFrameSpellInstance(InfoSpell& /*instance*/) {}

 private:
  void OnAddRequest(ActionGame::AddSpell& request);
  void OnRemoveRequest(const ActionGame::RemoveSpell& request);
  void OnRemoveByIndexRequest(const ActionGame::RemoveSpellByIndex& request);
  void OnAnimEnd(const ActionGame::AnimEnd& message);

  void ApplyToStatus(InfoSpell& instance, CmpStatus& status) const;
  template <class Visit>
  void ForEachStateId(int stateId, Visit visit) const;
  template <class Predicate>
  void RemoveWhere(Predicate matches);

  static inline int ms_CurrentUniqueKey = 0;

  std::map<int, InfoSpell> m_instances;
};
