#pragma once

#include <optional>

#include "action/messages/collision_messages.h"
#include "action/messages/sprite_messages.h"
#include "action/runtime/components/cmp_base.h"
#include "action/runtime/components/hit_box.h"
#include "framework/util/array.h"

/// An object's two boxes, which come with each frame of its animation: the damage box, where it can be hit, and the
/// attack box, where it hits. What the attack box touches goes on the hit list, and is spared until that is emptied.
class CmpCollision : public CmpBase {
  PUMO_CLASS(CmpCollision, CmpBase);

 public:
  ~CmpCollision() override;

  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnActivate() override;
  void OnDeactivate() override;
  /// Also runs whenever new boxes arrive, so that a frame hits as soon as it shows.
  void OnFrame() override;
  void DrawDebug() override;

  // Being hit.
  bool IsEnabled() const { return m_enabled; }
  const HitBox& GetWorldDamageBox() const { return m_worldDamageBox; }
  bool CheckDamageBox(Math::float2 point) const;
  bool CheckDamageBox(const HitBox& box) const;
  /// The damage box turned by that angle; unturned while the object itself is not rotated.
  HitBox CalcDamageBox(float degrees) const;
  /// The centre of the overlap.
  static Math::float3 GetIntersectionPoint(const HitBox& a, const HitBox& b);

  // Hitting.
  /// Strikes everything in a box of the world. The targets have reacted when it returns.
  void CheckAttack(const HitBox& attackBox);
  bool CheckHitList(int uniqueId) const { return m_hitList.Contains(uniqueId); }

 private:
  friend class DamageBoxList;

  void OnSetCollInfo(const ActionGame::SetCollInfo& message);
  void OnSetRotate(const ActionGame::SetRotate& message);
  void OnSetUseCollision(const ActionGame::SetUseCollision& message);
  void OnCheckDamageBox(ActionGame::CheckDamageBox& request) const;
  void OnGetDamageBox(ActionGame::GetDamageBox& request) const;
  void OnResetHitList(const ActionGame::NotifyResetHitList& message);

  void Strike(const CmpCollision& other, const HitBox& attackBox);
  void SetWorldDamageBox(const HitBox& box);

  bool m_enabled = true;
  HitBox m_attackBox;
  int m_attackIndex = kNoAttack;
  Util::Array<int> m_hitList;

  float m_rotation = 0;  ///< Degrees, counter-clockwise.
  HitBox m_damageBox;
  HitBox m_rotatedDamageBox;
  HitBox m_worldDamageBox;
  std::optional<size_t> m_placeInList;
};
