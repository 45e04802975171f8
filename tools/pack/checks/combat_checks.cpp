/*
 * Checks the tables that fighting draws on: the attack of a throw, the spells, the effects that
 * they play and the projectiles. Most rules concern rows that the code picks by a fixed key,
 * because the code counts on particular values in them; others hold for a whole table. The four
 * parts do not depend on each other's results. Only the part on effects gathers before it reports
 * in full, since it matches names that the file lacks with names that nothing asks for.
 */
#include <map>
#include <set>

#include "framework/property/property_data.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/nearest_name.h"
#include "platform/engine/code_name.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/gameplay/skills/grab_states.h"

namespace Pack {
namespace {

void CheckAttacks(const ContentView& content) {
  // The two fields are judged only if the row is there; the same pattern serves the fixed spells
  // and the meteors below.
  if (const tAttackInfo* thrown = content.RequireRow<tAttackInfoList>(qvCmpStateGrabAtk::kThrowAttack)) {
    content.At(*thrown, "HitActionType").Require(thrown->HitActionType != HitAction::None, "a throw must stagger");
    content.At(*thrown, "ForceSetTeam").Require(thrown->ForceSetTeam == Team::None, "a throw must have -1");
  }
}

void CheckEffectAnimations(const ContentView& content) {
  // With no set of effects to compare with, every name would seem to be lacking, so the check
  // ends.
  const std::set<std::string, std::less<>>* effects = content.Effects();
  if (!effects) return;
  // Code names the file too, as it names no row.
  std::set<std::string, std::less<>> asked;
  // The name is noted before the test, whether or not the effect exists, so that an effect in use
  // is never offered below as one that nothing plays.
  const auto require = [&](const Spot& spot, std::string_view name, const std::string& lack) {
    asked.emplace(name);
    return spot.Require(effects->contains(name), lack + Quoted(name));
  };
  std::vector<const Engine::CodeName*> lacking;
  std::string lacks = EffectsSource();
  lacks += " has no effect ";
  for (const Engine::CodeName* name : Engine::CodeName::All()) {
    const Spot code = content.At(CodePlace(name->NamedAt()));
    // The kind is tested first, so `require` neither notes nor reports names of other kinds. Only
    // names from the code go into `lacking`; a spell's lacking effect is reported at its row but
    // gets no suggestion.
    if (name->GetKind() == Engine::CodeName::Effect && !require(code, name->Name(), lacks)) lacking.push_back(name);
    if (name->GetKind() != Engine::CodeName::ObjectAnimation) continue;
    for (const Engine::CodeName::Of& sprite : name->Holders()) code.RequireObjectAnimation(sprite.Name(), name->Name());
  }
  for (const auto& [key, spell] : RowsOf(content.Table<DataSpellList>())) {
    if (!spell->SpellEffect.IsEmpty())
      require(content.At(*spell, "SpellEffect"), spell->SpellEffect, "there is no effect ");
  }
  if (lacking.empty()) return;

  // One that code plays and the file lacks is most likely one of the file's that nothing plays, renamed. The game's
  // reader gives the names; the source only the lines where they are written, or the file for one that a template
  // makes.
  const std::filesystem::path file = content.ContentFolder() / EffectsSource();
  std::map<std::string, int, std::less<>> lines;
  // If the source cannot be loaded, `lines` stays empty and the suggestions point to the file
  // without a line.
  if (const std::optional<XmlNode> source = XmlNode::Load(file, content.Mistakes())) {
    for (const XmlNode& effect : source->children) {
      if (effect.name == "effect") lines.emplace(effect.Get("name"), effect.LineOf("name"));
    }
  }
  std::vector<WrittenName> unasked;
  for (const std::string& name : *effects) {
    const auto line = lines.find(name);
    if (!asked.contains(name)) unasked.push_back({name, {file, line == lines.end() ? 0 : line->second}});
  }
  for (const Engine::CodeName* name : lacking) {
    ReportNearestUnasked(name->Name(), CodePlace(name->NamedAt()).ToString() + " plays", unasked, content.Mistakes());
  }
}

void CheckSpells(const ContentView& content) {
  // In a spell with bUseRelativeStatus the status holds shares of the target stat instead of
  // amounts, so a value that is fine in one spell can be out of range in another.
  const Property::Range& share = FieldKind::kShareOfStat;
  for (const auto& [key, spell] : RowsOf(content.Table<DataSpellList>())) {
    content.At(*spell, "Scale").Require(spell->Scale > 0, "must be above 0; 1 leaves the size alone");
    if (!spell->bUseRelativeStatus) continue;
    // Going through the registered properties means that a stat added to DataStatus is held to the
    // range without a change here.
    for (const auto& [name, stat] : DataStatus::ms_Rtti.GetPropertyData()->GetProperties()) {
      const double value = stat->GetValueWithString(spell->Status).AsDouble();
      content.At(*spell, "Status." + name.Str())
          .Require(share.Holds(value), "must be " + share.Describe().Str() + ", as bUseRelativeStatus says");
    }
  }

  // Only the presence of these rows matters, so the result is dropped.
  for (const CodeKey<int>& spell : kTestSpells) content.RequireRow<DataSpellList>(spell);

  const char* const kEndsWithAnimation = "must be 0: the end of the animation takes this spell off";
  if (const DataSpell* armour = content.RequireRow<DataSpellList>(kSuperArmorSpell)) {
    content.At(*armour, "EnableSuperArmor").Require(armour->EnableSuperArmor, "must be true in this spell");
    content.At(*armour, "DefaultSpellTime").Require(armour->DefaultSpellTime == 0, kEndsWithAnimation);
  }
  if (const DataSpell* shield = content.RequireRow<DataSpellList>(kIndestructibleSpell)) {
    // Both flags are judged in one condition and reported at EnableIndestruct, so a mistake there
    // may really lie in EnableSuperArmor.
    content.At(*shield, "EnableIndestruct")
        .Require(shield->EnableIndestruct && !shield->EnableSuperArmor, "must be true, and EnableSuperArmor false");
    content.At(*shield, "DefaultSpellTime").Require(shield->DefaultSpellTime == 0, kEndsWithAnimation);
  }
  // Either kind of guard will do, but the time rule is the reverse of the two spells above: no
  // animation takes this one off, so a time of 0 would leave it on.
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
    // The whole random range must agree. With a force of -5 and a random part from -2 to 3, the
    // start lies between -7 and -2 and always falls. With 5 it lies between 3 and 8, rises first
    // and needs gravity to come down. With 1 it lies between -1 and 4, which includes a level
    // start, so it is refused even with gravity.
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
