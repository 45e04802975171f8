#pragma once

#include "action/runtime/components/cmp_sprite.h"
#include "framework/io/fixed_file.h"

/// The shadow under an actor. It stays on the ground while the actor is in the air.
class CmpShadow : public CmpSprite {
  PUMO_CLASS(CmpShadow, CmpSprite);

 public:
  static inline const IO::FixedFile kPicture{IO::FixedFile::Picture, "sprite:etc/shadow7.png"};

  CmpShadow();
};
