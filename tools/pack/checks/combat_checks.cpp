#include "framework/property/property_data.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "platform/engine/code_name.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/gameplay/skills/grab_states.h"

namespace Pack {
namespace {

void CheckAttacks(const ContentView& content) {
  if (const tAttackInfo* thrown = content.RequireRow<tAttackInfoList>(qvCmpStateGrabAtk::kThrowAttack)) {
    content.At(*thrown, "HitActionType").Require(thrown->HitActionType != HitAction::None, "a throw must stagger");
    content.At(*thrown, "ForceSetTeam").Require(thrown->ForceSetTeam == Team::None, "a throw must have -1");
  }
}

void CheckEffectAnimations(const ContentView& content) {
  const std::filesystem::path file = content.ContentFolder() / EffectsSource();
  const std::optional<XmlNode> effects = XmlNode::Load(file, content.Mistakes());
  if (!effects) return;
  // Code names the file too, as it names no row.
  const auto require = [&](const Spot& spot, std::string_view name, const std::string& lack) {
    const auto isIt = [&](const XmlNode& node) { return node.name == "effect" && node.Get("name") == name; };
    spot.Require(std::any_of(effects->children.begin(), effects->children.end(), isIt), lack + Quoted(name));
  };
  for (const Engine::CodeName* name : Engine::CodeName::All()) {
    const Spot code = content.At(CodePlace(name->NamedAt()));
    if (name->GetKind() == Engine::CodeName::Effect) require(code, name->Name(), EffectsSource() + " has no effect ");
    if (name->GetKind() != Engine::CodeName::ObjectAnimation) continue;
    for (const Engine::CodeName::Of& sprite : name->Holders()) code.RequireObjectAnimation(sprite.Name(), name->Name());
  }
  for (const auto& [key, spell] : RowsOf(content.Table<DataSpellList>())) {
    if (!spell->SpellEffect.IsEmpty())
      require(content.At(*spell, "SpellEffect"), spell->SpellEffect, "there is no effect ");
  }
}

void CheckSpells(const ContentView& content) {
  const Property::Range& share = FieldKind::kShareOfStat;
  for (const auto& [key, spell] : RowsOf(content.Table<DataSpellList>())) {
    content.At(*spell, "Scale").Require(spell->Scale > 0, "must be above 0; 1 leaves the size alone");
    if (!spell->bUseRelativeStatus) continue;
    for (const auto& [name, stat] : DataStatus::ms_Rtti.GetPropertyData()->GetProperties()) {
      const double value = stat->GetValueWithString(spell->Status).AsDouble();
      content.At(*spell, "Status." + name.Str())
          .Require(share.Holds(value), "must be " + share.Describe().Str() + ", as bUseRelativeStatus says");
    }
  }

  for (const CodeKey<int>& spell : kTestSpells) content.RequireRow<DataSpellList>(spell);

  const char* const kEndsWithAnimation = "must be 0: the end of the animation takes this spell off";
  if (const DataSpell* armour = content.RequireRow<DataSpellList>(kSuperArmorSpell)) {
    content.At(*armour, "EnableSuperArmor").Require(armour->EnableSuperArmor, "must be true in this spell");
    content.At(*armour, "DefaultSpellTime").Require(armour->DefaultSpellTime == 0, kEndsWithAnimation);
  }
  if (const DataSpell* shield = content.RequireRow<DataSpellList>(kIndestructibleSpell)) {
    content.At(*shield, "EnableIndestruct")
        .Require(shield->EnableIndestruct && !shield->EnableSuperArmor, "must be true, and EnableSuperArmor false");
    content.At(*shield, "DefaultSpellTime").Require(shield->DefaultSpellTime == 0, kEndsWithAnimation);
  }
  if (const DataSpell* guard = content.RequireRow<DataSpellList>(kBossRecoverySpell)) {
    content.At(*guard).Require(guard->EnableSuperArmor || guard->EnableIndestruct, "this spell must guard the boss");
    content.At(*guard, "DefaultSpellTime")
        .Require(guard->DefaultSpellTime > 0, "must be above 0: nothing else ends it");
  }
}

void CheckProjectiles(const ContentView& content) {
  for (const auto& [key, row] : content.Table<qvDataProjectileList>().Rows) {
    content.At(*row, "MaxRange").Require(row->MaxRange > 0, "must be above 0, or the projectile vanishes at once");
  }
  for (const CodeKey<const char*>& key : kMeteors) {
    const qvDataProjectile* meteor = content.RequireRow<qvDataProjectileList>(key);
    if (!meteor) continue;
    // Gravity is switched off for a projectile that starts out level.
    const float lowest = meteor->ProjForce.z + meteor->ProjForceRandomZ.x;
    const float highest = meteor->ProjForce.z + meteor->ProjForceRandomZ.y;
    content.At(*meteor, "ProjForce").Require(highest < 0 || (lowest > 0 && meteor->ApplyGravity), "a meteor must fall");
  }
}

}  // namespace

void CheckCombat(const ContentView& content) {
  CheckAttacks(content);
  CheckSpells(content);
  CheckEffectAnimations(content);
  CheckProjectiles(content);
}

}  // namespace Pack
