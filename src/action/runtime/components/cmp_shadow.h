#pragma once

#include "action/runtime/components/cmp_sprite.h"

/// The shadow under an actor. It stays on the ground while the actor is in the air.
class CmpShadow : public CmpSprite {
  PUMO_CLASS(CmpShadow, CmpSprite);

 public:
  static constexpr const char* kPicture = "sprite:etc/shadow7.png";

  CmpShadow();
};
