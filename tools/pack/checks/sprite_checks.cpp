#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/rig/rig_recipe.h"

namespace Pack {
namespace {

using Names = std::vector<std::string>;

Names AnimationsOf(const ContentView& content, int key, const qvDataCharacter& character) {
  const bool isHero = character.CtrlClass == "qvCmpPlayerController";
  const bool isEnemy = character.CtrlClass == "qvCmpAIController";
  Names names;
  if (isHero) names = {"throw_grab", "throw_grab_up", "throw_fly", "win"};
  if (isEnemy) names = {"pain_grab", "pain_grab_up", "spawn"};

  const auto addSkill = [&](int skillKey) {
    const qvDataSkill* row = content.Table<qvDataSkillList>().Find(skillKey);
    if (const SmartPtr<CmpStateSkill> skill = row ? MakeSkill(*row) : nullptr) {
      for (const Util::String& name : skill->GetPlayedAnims(isEnemy ? Team::Enemy : Team::Player))
        names.push_back(name.Str());
    }
  };
  const qvDataCharacter* base = content.Table<qvDataCharacterList>().Find(character.BaseStatusChar);
  for (const int skill : (base ? *base : character).SkillIndexList) addSkill(skill);
  for (int skill = kFirstHeroSkill; key == kHeroCharacter && skill <= kLastHeroSkill; ++skill) addSkill(skill);
  return names;
}

void CheckCasting(const ContentView& content, int key, const qvDataCharacter& character, const tObjectInfo& sprite) {
  for (const std::string& name : AnimationsOf(content, key, character)) {
    content.At(character, "SpriteName")
        .Require(sprite.AnimInfo.Contains(name), "the rig has no animation " + Quoted(name));
  }
  const SmartPtr<tAnimInfo>* idle = sprite.AnimInfo.Find("idle");
  if (character.CharType.IsEmpty() || !idle) return;
  // A look has all of a rig's pictures or none.
  const Util::String picture = tObjectInfo::GetTypeImageName((*idle)->FrameInfo[0]->Frame, character.CharType);
  const std::string path = "sprite_opt/" + picture.Str().substr(std::string_view("sprite:").size());
  content.At(character, "CharType").Require(content.HasFile(path), "the rig has no such look");
}

void CheckRowsNamedBy(const ContentView& content, const tObjectInfo& sprite) {
  const Spot rig = content.At({RigFile(content.ContentFolder(), sprite.Name)});
  for (const auto& [name, animation] : sprite.AnimInfo) {
    for (const SmartPtr<tFrameInfo>& frame : animation->FrameInfo) rig.OptionalRow<tAttackInfoList>(frame->AtkInfo);
    for (const SmartPtr<tAnimNotify>& notify : animation->NotifyInfo) {
      if (const auto sound = notify.Downcast<tAnimNotify_PlaySound>()) rig.RequireRow<qvDataFXList>(sound->SoundName);
      if (const auto shot = notify.Downcast<tAnimNotify_SpawnProjectile>()) {
        rig.RequireRow<qvDataProjectileList>(shot->ProjType);
      }
    }
  }
}

/// A projectile's animation starts after its row has chosen the attack, and chooses again.
void CheckProjectileAttacks(const ContentView& content, const tObjectInfo& sprite) {
  for (const auto& [key, row] : content.Table<qvDataProjectileList>().Rows) {
    const SmartPtr<tAnimInfo>* animation = sprite.AnimInfo.Find(row->ProjName);
    content.At(*row, "AttackInfoIndex")
        .Require(!animation || (*animation)->FrameInfo[0]->AtkInfo == row->AttackInfoIndex,
                 "must be the attack that the animation's \"hit\" names");
  }
}

}  // namespace

void CheckSprites(const ContentView& content) {
  for (const SpriteDataType list : {SpriteDataType::Character, SpriteDataType::Object}) {
    for (const auto& [name, sprite] : content.Sprites(list)) {
      CheckRowsNamedBy(content, *sprite);
      if (name == "projectile") CheckProjectileAttacks(content, *sprite);
    }
  }
  const auto& rigs = content.Sprites(SpriteDataType::Character);
  for (const auto& [key, character] : content.Table<qvDataCharacterList>().Rows) {
    if (const auto rig = rigs.find(character->SpriteName.Str()); rig != rigs.end()) {
      CheckCasting(content, key, *character, *rig->second);
    }
  }
}

}  // namespace Pack
