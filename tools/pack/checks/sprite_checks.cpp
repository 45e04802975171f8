#include <set>

#include "action/data/anim_notify.h"
#include "action/data/blueprint_type.h"
#include "framework/game/factory_manager.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/nearest_name.h"
#include "pack/checks/rig_places.h"
#include "pack/rig/rig_recipe.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"
#include "qv_code/qv_game/managers/qv_data_create_character.h"

namespace Pack {
namespace {

/// An animation that a fighter plays, with what plays it, for the message.
struct Played {
  PlayedAnim animation;
  std::string player;
  int skill = kNoKey;                         ///< The skill whose rows may name it.
  const qvDataCharacter* listedBy = nullptr;  ///< The row whose `SkillIndexList` gives that skill.
};

/// Where a skill's rows name that animation: the value of its `AnimName` row.
std::optional<Place> WhereRowsName(const ContentView& content, int skill, const Util::String& animation) {
  for (const SmartPtr<qvDataSkillProperty>& row : content.Table<qvDataSkillPropertyList>().Rows) {
    if (row->BaseSkillKey == skill && row->PropName == CmpStateBase::kAnimNameField && row->PropValue == animation)
      return content.PlaceOf(*row, "PropValue");
  }
  return std::nullopt;
}

std::vector<Played> AnimationsOf(const ContentView& content, const XmlNode& blueprints, int key,
                                 const qvDataCharacter& character) {
  const Team team = character.CtrlClass == qvCmpAIController::ms_Rtti.GetName() ? Team::Enemy : Team::Player;
  std::vector<Played> played;
  const auto add = [&](const CmpStateBase* state, const std::string& player, int skill = kNoKey,
                       const qvDataCharacter* listedBy = nullptr) {
    if (!state) return;
    for (const PlayedAnim& name : state->GetPlayedAnims(team)) played.push_back({name, player, skill, listedBy});
  };
  // The states that its blueprint gives it, whatever its skills.
  const std::filesystem::path blueprintFile = content.ContentFolder() / "blueprints.xml";
  using BaseGameFeature::BluePrintFile;
  for (const XmlNode& blueprint : blueprints.children) {
    const std::string_view blueprintType = blueprint.Get(BluePrintFile::kType.attribute);
    if (blueprintType != BlueprintOf(key)) continue;
    for (const XmlNode& component : blueprint.children) {
      const std::string type(component.Get(BluePrintFile::kComponentClass.attribute));
      add(MakeState(type), "the state " + type + " of the blueprint " + Quoted(blueprintType) + " (" +
                               Place{blueprintFile, component.line}.ToString() + ")");
    }
  }

  const auto addSkill = [&](int skillKey, const qvDataCharacter* listedBy) {
    const qvDataSkill* row = content.Table<qvDataSkillList>().Find(skillKey);
    if (!row) return;
    add(MakeSkill(*row),
        "the skill " + Quoted(row->SkillStateName) + " (" + row->SkillClassName.Str() + ", " +
            content.PlaceOf(*row).value_or(Place{}).ToString() + ")",
        skillKey, listedBy);
  };
  const qvDataCharacter* base = content.Table<qvDataCharacterList>().Find(character.BaseStatusChar);
  const qvDataCharacter& lister = base ? *base : character;
  for (const int skill : lister.SkillIndexList) addSkill(skill, &lister);
  for (int skill = kFirstHeroSkill; key == kHeroCharacter && skill <= kLastHeroSkill; ++skill) addSkill(skill, nullptr);
  return played;
}

template <class Notify>
bool HasNotify(const tAnimInfo& animation) {
  return std::any_of(animation.NotifyInfo.begin(), animation.NotifyInfo.end(),
                     [](const SmartPtr<tAnimNotify>& notify) { return notify.Downcast<Notify>() != nullptr; });
}

/// An animation must be fit for the way that a state plays it: a loop never ends, and what a state counts on the
/// animation for must be in it. It is reported where the rig writes the animation, with what plays it.
void CheckUse(const ContentView& content, RigPlaces& places, const tAnimInfo& animation, const Played& played) {
  const std::string name = played.animation.name.Str();
  const AnimUse& use = played.animation.use;
  const std::optional<Engine::CodeLine>& namedAt = played.animation.namedAt;
  const std::string code = namedAt ? " (named at " + CodePlace(*namedAt).ToString() + ")" : "";
  const auto require = [&](bool holds, const std::string& rule) {
    if (!holds) content.At(places.Animation(name)).Require(false, Quoted(name) + " " + rule + code);
  };
  switch (use.ending) {
    case AnimEnding::Awaited: require(!animation.Loop, "must not loop: " + played.player + " waits for its end"); break;
    case AnimEnding::Looped:
      require(animation.Loop, "must loop: " + played.player + " plays it for as long as it lasts");
      break;
    case AnimEnding::Left: break;
  }
  require(!use.Needs(AnimNeeds::Untouchable) || HasNotify<tAnimNotify_SetIndestructible>(animation),
          "must be untouchable, or " + played.player + " escapes nothing");
  require(!use.Needs(AnimNeeds::Shot) || HasNotify<tAnimNotify_SpawnProjectile>(animation),
          "must shoot, or " + played.player + " fires nothing");
}

void CheckCasting(const ContentView& content, const XmlNode& blueprints, int key, const qvDataCharacter& character,
                  const tObjectInfo& sprite) {
  // Rigs are shared, so the message names what plays the animation rather than who. One that the code names is
  // reported at its line, naming the rig; one that a table names, at the rig.
  const std::filesystem::path rigFile = RigFile(content.ContentFolder(), sprite.Name);
  RigPlaces places(content, sprite.Name);
  for (const Played& each : AnimationsOf(content, blueprints, key, character)) {
    const auto& [played, player, skill, listedBy] = each;
    const std::string name = played.name.Str();
    if (const SmartPtr<tAnimInfo>* animation = sprite.AnimInfo.Find(name)) {
      CheckUse(content, places, **animation, each);
      continue;
    }
    // The row that gives a fighter a skill its rig cannot play may be the mistake, as may the rig.
    if (listedBy) {
      content.At(*listedBy, "SkillIndexList")
          .Require(false, "gives " + player + ", whose animation " + Quoted(name) + " " +
                              rigFile.lexically_relative(content.ContentFolder()).string() + " lacks");
    }
    if (played.namedAt) {
      content.At(CodePlace(*played.namedAt))
          .Require(sprite.AnimInfo.Contains(name), rigFile.lexically_relative(content.ContentFolder()).string() +
                                                       " has no animation " + Quoted(name) + ", which " + player +
                                                       " plays");
    } else {
      // A row names it: reported where the row does, since the row or the rig may be wrong.
      const std::string rig = rigFile.lexically_relative(content.ContentFolder()).string();
      content.At(WhereRowsName(content, skill, played.name).value_or(Place{rigFile}))
          .Require(false, rig + " has no animation " + Quoted(name) + ", which " + player + " plays");
    }
  }
  const SmartPtr<tAnimInfo>* idle = sprite.AnimInfo.Find(ActorAnim::kIdle.name);
  if (character.CharType.IsEmpty() || !idle) return;
  // A look has all of a rig's pictures or none.
  const std::string path =
      SpritePicturePath(tObjectInfo::GetTypeImageName((*idle)->FrameInfo[0]->Frame, character.CharType).View());
  content.At(character, "CharType").Require(content.HasFile(path), "the rig has no such look");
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

/// A look that no row wears, while a row asks for one that the rig lacks, is most likely that one misspelt. The row is
/// reported by `CheckCasting`, since either may be the mistake.
void CheckLooks(const ContentView& content, const std::string& rig) {
  std::set<std::string> worn;
  for (const auto& [key, character] : content.Table<qvDataCharacterList>().Rows) {
    if (character->SpriteName == rig && !character->CharType.IsEmpty()) worn.insert(character->CharType.Str());
  }
  RigPlaces places(content, rig);
  std::string wanted;
  for (const std::string& type : worn) {
    const auto isIt = [&](const Cast::Look& look) { return look.name == type; };
    if (std::none_of(places.Looks().begin(), places.Looks().end(), isIt)) wanted += " " + Quoted(type);
  }
  if (wanted.empty()) return;
  for (const Cast::Look& look : places.Looks()) {
    if (look.name.empty() || worn.contains(look.name)) continue;
    content.At(look.place)
        .Require(false, "no character wears the look " + Quoted(look.name) + ", and tables/char.xml asks for" + wanted +
                            ", which the rig lacks");
  }
}

/// An animation that code plays and a rig lacks is most likely one of the rig's that nothing plays, renamed: that one
/// is reported too, at its line. What plays an animation of a shared rig is whatever plays it on any character that
/// wears the rig.
void CheckRenamedAnimations(const ContentView& content, const XmlNode& blueprints, const std::string& rig,
                            const tObjectInfo& sprite) {
  std::vector<Played> played;
  for (const auto& [key, character] : content.Table<qvDataCharacterList>().Rows) {
    if (character->SpriteName != rig) continue;
    std::ranges::move(AnimationsOf(content, blueprints, key, *character), std::back_inserter(played));
  }
  const auto isPlayed = [&](const Util::String& name) {
    return std::ranges::any_of(played, [&](const Played& each) { return each.animation.name == name; });
  };
  RigPlaces places(content, rig);
  std::vector<WrittenName> unplayed;
  for (const auto& [name, animation] : sprite.AnimInfo) {
    if (!isPlayed(name)) unplayed.push_back({name.Str(), places.Animation(name.View())});
  }
  for (const Played& each : played) {
    const std::optional<Engine::CodeLine>& namedAt = each.animation.namedAt;
    if (!namedAt || sprite.AnimInfo.Contains(each.animation.name)) continue;
    ReportNearestUnasked(each.animation.name.View(), each.player + " plays (" + CodePlace(*namedAt).ToString() + ")",
                         unplayed, content.Mistakes());
  }
}

}  // namespace

void CheckSprites(const ContentView& content) {
  for (const SpriteDataType list : {SpriteDataType::Character, SpriteDataType::Object}) {
    for (const auto& [name, sprite] : content.Sprites(list)) {
      if (name == BlueprintType::kProjectile.Name()) CheckProjectileAttacks(content, *sprite);
    }
  }
  // Reported by the start-up checks too, where it cannot be read.
  const XmlNode blueprints =
      XmlNode::Load(content.ContentFolder() / "blueprints.xml", content.Mistakes()).value_or(XmlNode{});
  const auto& rigs = content.Sprites(SpriteDataType::Character);
  for (const auto& [key, character] : content.Table<qvDataCharacterList>().Rows) {
    if (const auto rig = rigs.find(character->SpriteName.Str()); rig != rigs.end()) {
      CheckCasting(content, blueprints, key, *character, *rig->second);
    }
  }
  for (const auto& [name, sprite] : rigs) {
    CheckLooks(content, name);
    CheckRenamedAnimations(content, blueprints, name, *sprite);
  }
}

}  // namespace Pack
