#pragma once

#include "action/runtime/components/cmp_spell.h"

/// The spells on a character, made visible: a spell's effect plays on the character for as long as the spell lasts.
class qvCmpSpell : public CmpSpell {
  PUMO_CLASS(qvCmpSpell, CmpSpell);

 protected:
  void OnAddSpell(const DataSpell& spell, InfoSpell* instance) override;
  void OnRemoveSpell(const DataSpell& spell, InfoSpell* instance) override;
};
