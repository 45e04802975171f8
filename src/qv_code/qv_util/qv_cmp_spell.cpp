/*
 * Ties an endless effect to a spell that names one. Adding the spell creates the effect object and
 * keeps it in the spell's instance, where removal finds it again; an effect that is no longer
 * active is left alone.
 */
#include "qv_code/qv_util/qv_cmp_spell.h"

#include "action/runtime/managers/util_manager.h"
#include "framework/game/game_object_manager.h"
#include "platform/effects/effect_player.h"

PUMO_REGISTER(qvCmpSpell);

void qvCmpSpell::OnAddSpell(const DataSpell& spell, InfoSpell* instance) {
  if (spell.SpellEffect.IsEmpty()) return;
  DataCreateEffect effect;
  effect.EffectName = spell.SpellEffect;
  effect.LoopCount = Engine::EffectPlayer::kEndless;
  effect.Owner = &Self();
  instance->attachedObject = UtilManager::Instance()->CreateSSEffect(effect);
}

void qvCmpSpell::OnRemoveSpell(const DataSpell&, InfoSpell* instance) {
  const SmartPtr<Game::GameObject>& effect = instance->attachedObject;
  if (effect && effect->IsActive()) BaseGameFeature::GameObjectManager::Instance()->RemoveGameObject(effect);
}
