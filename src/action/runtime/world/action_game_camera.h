#pragma once

#include "framework/core/ref_count.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"

namespace Game {
class GameObject;
}

/// The view of a stage. It follows a target sideways, stays inside the map, and converts between world and screen.
class ActionGameCamera : public Core::RefCount {
  PUMO_CLASS(ActionGameCamera, Core::RefCount);

 public:
  /// Takes the size of the screen, and looks at the start of the map.
  virtual void OnActivate();
  virtual void OnDeactivate() {}
  /// Moves towards the target. Without a map it stays where it is.
  void Update();

  Math::float2 GetSize() const { return m_viewSize; }
  const Math::float3& GetPos() const { return m_position; }
  const Math::float3& GetTarget() const { return m_target; }
  // A height counts as y.
  void SetPos(const Math::float3& position);
  void SetTarget(const Math::float3& position);
  /// Takes the position that the object has now, as it stands. Null and inactive objects are ignored.
  void SetTarget(const Game::GameObject* object);

  // The world x beyond which nothing is shown. Until one is set on the right, that is the map's end.
  float GetMinBlock() const { return m_minBlock; }
  float GetMaxBlock() const { return m_maxBlock; }
  void SetMinBlock(float x);
  /// Never less than one screen.
  void SetMaxBlock(float x);

  // z passes through these unchanged.
  Math::float3 WorldToScreen(const Math::float3& point) const;
  Math::float2 WorldToScreenFloat2(Math::float2 point) const { return point - GetViewOrigin(); }
  Math::float3 ScreenToWorld(const Math::float3& point) const;
  /// Tests a screen that is centred on the camera, which the one that is shown is not quite.
  bool IsInCamera(const Math::float3& point) const;

 private:
  /// The share of the view that lies left of the camera's position: a little more is seen ahead.
  static constexpr float kAnchorRatio = 0.48f;

  Math::float2 GetViewOrigin() const {
    return {m_position.x - m_viewSize.x * kAnchorRatio, m_position.y - m_viewSize.y / 2};
  }
  void KeepTargetInside(const Math::float2& mapSize);

  Math::float2 m_viewSize;
  Math::float3 m_position;
  Math::float3 m_target;
  float m_heightLimit = 0;
  float m_minBlock = 0;
  float m_maxBlock = 0;
};
