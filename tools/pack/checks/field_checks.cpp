/*
 * Holds fields that name a file, a row or some other thing to what the content really contains.
 * CheckFields walks the rows and the config, ForEachField goes down into nested records, and
 * ValuesOf splits a field into texts with their places. CheckFile and CheckName then test a text:
 * a name whose kind has a table is looked up there first, and kResolvers adds the rule for kinds
 * that need more or have no table. CheckValue takes the same path for a single value, after asking
 * ProblemWith about it.
 */
#include "pack/checks/field_checks.h"

#include <cassert>
#include <set>

#include "action/data/blueprint_type.h"
#include "action/runtime/components/cmp_projectile.h"
#include "framework/core/factory.h"
#include "framework/property/checked_text.h"
#include "framework/property/field_access.h"
#include "framework/property/property_data.h"
#include "framework/property/property_util.h"
#include "framework/property/record_containers.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"
#include "qv_code/qv_game/gameplay/game_events.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace Pack {
namespace {

/// One value of a field, and where it is written.
struct Value {
  Util::String text;
  Spot spot;
};

/// What the resolvers share while the content is checked.
class Lookup {
 public:
  explicit Lookup(const ContentView& content) : content(content) {}

  const ContentView& content;
};

/// Holds one value of a field of `row` to its kind of name.
using Resolver = void (*)(Lookup& lookup, const Spot& spot, const Core::RefCount& row, const Util::String& value);

/// A kind that asks for more of its row is declared by fields of one class of rows.
template <class Row>
const Row& As(const Core::RefCount& row) {
  // With NDEBUG the assert is gone and the cast is unchecked, so a kind whose resolver calls this
  // may be declared only by fields of that class of rows.
  assert(dynamic_cast<const Row*>(&row));
  return static_cast<const Row&>(row);
}

/// The state class of the skill that a skill property row belongs to, or null.
const Core::Rtti* SkillClassOf(const ContentView& content, const qvDataSkillProperty& row) {
  // Null covers three cases: no skill row, no registered class, and a class that is no skill
  // state. The callers then have nothing to compare with and stay silent.
  const qvDataSkill* skill = content.Table<qvDataSkillList>().Find(row.BaseSkillKey);
  const Core::Rtti* state = skill ? Core::Factory::Instance()->GetClassRtti(skill->SkillClassName) : nullptr;
  return state && state->IsDerivedFrom(CmpStateSkill::ms_Rtti) ? state : nullptr;
}

void RequireLook(Lookup& lookup, const Spot& spot, const Core::RefCount& row, const Util::String& look) {
  const auto& sprites = lookup.content.Sprites(SpriteDataType::Character);
  const auto sprite = sprites.find(As<qvDataCharacter>(row).SpriteName.Str());
  // The first frame of the idle animation stands for the whole rig. Without a sprite, an idle
  // animation or a frame there is nothing to test, and no report is made here.
  const SmartPtr<tAnimInfo>* idle =
      sprite == sprites.end() ? nullptr : sprite->second->AnimInfo.Find(ActorAnim::kIdle.name);
  if (!idle || (*idle)->FrameInfo.IsEmpty()) return;
  // A look has all of a rig's pictures or none.
  const std::string path = SpritePicturePath(tObjectInfo::GetTypeImageName((*idle)->FrameInfo[0]->Frame, look).View());
  if (!spot.Require(lookup.content.HasFile(path), "the rig has no such look")) return;
  // A character in the look shows each of its pictures in that look.
  for (const auto& [name, animation] : sprite->second->AnimInfo) {
    for (const SmartPtr<tFrameInfo>& frame : animation->FrameInfo) {
      if (frame->Frame != tFrameInfo::kNoImage)
        lookup.content.NoteAskedFor(SpritePicturePath(tObjectInfo::GetTypeImageName(frame->Frame, look).View()));
    }
  }
}

void RequireSkillProperty(Lookup& lookup, const Spot& spot, const Core::RefCount& row, const Util::String& name) {
  const Core::Rtti* state = SkillClassOf(lookup.content, As<qvDataSkillProperty>(row));
  if (!state) return;
  spot.Require(Propoerty::PropertyUtil::GetPropertyByName(state->Create(), name),
               state->GetName().Str() + " has no " + Quoted(name));
}

// Declared ahead because the calls form a circle: CheckName reaches RequireSkillPropertyValue
// through kResolvers, and that calls CheckName again for the property's own kind of name.
void CheckName(Lookup& lookup, const Core::RefCount& row, const PropertyTypeBase& field, const Value& value);
void CheckFile(const PropertyTypeBase& field, const Value& value);

/// The row is read as text, so the property's own rule is asked here rather than by the table's reader: its range,
/// and the file or the thing that it names.
void RequireSkillPropertyValue(Lookup& lookup, const Spot& spot, const Core::RefCount& row, const Util::String& value) {
  const qvDataSkillProperty& property = As<qvDataSkillProperty>(row);
  const Core::Rtti* state = SkillClassOf(lookup.content, property);
  const PropertyTypeBase* field =
      state ? Propoerty::PropertyUtil::GetPropertyByName(state->Create(), property.PropName) : nullptr;
  // An unknown property is the concern of RequireSkillProperty, so its value is passed over here.
  if (!field) return;
  const std::optional<Util::String> problem = Property::ProblemWith(*field, value);
  if (!spot.Require(!problem, "is no value of " + property.PropName.Str() + " in " + state->GetName().Str() + ": " +
                                  Quoted(value) + " " + problem.value_or("").Str()))
    return;
  if (field->GetFileKind()) CheckFile(*field, {value, spot});
  // The row handed on is still the skill property row, so a resolver reached this way must not
  // expect another class from As.
  if (field->GetNameKind()) CheckName(lookup, row, *field, {value, spot});
}

void RequireRandomBounds(Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& value) {
  // Read as floats so that fractions are seen: "2,5" and "2,2" hold, "2.5,5" has a bound that is
  // not whole, and "5,2" is the wrong way round.
  const Math::float2 bounds = value.AsFloat2();
  const auto isWhole = [](float bound) { return bound == std::trunc(bound); };
  spot.Require(isWhole(bounds.x) && isWhole(bounds.y) && bounds.x <= bounds.y,
               "must be " + std::string(FieldKind::kRandomBounds.meaning));
}

void RequireTreasure(Lookup&, const Spot& spot, const Core::RefCount& row, const Util::String& group) {
  // The stage's RollType decides which table the numbers are keys of: "3,5" means the items 3 and
  // 5 for Defence, and the item sets 3 and 5 otherwise.
  const bool isChallenge = As<qvDataStage>(row).RollType == RoleType::Defence;
  for (const int key : spot.RequireNumbers(group)) {
    if (isChallenge) {
      spot.RequireRow<qvDataItemList>(key);
    } else {
      spot.RequireRow<qvDataItemSetList>(key);
    }
  }
}

void RequireSoundEffect(Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& name) {
  spot.RequireRow<qvDataFXList>(name);
}

void RequireProjectile(Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& name) {
  spot.RequireRow<qvDataProjectileList>(name);
}

void RequireHeardEvent(Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& name) {
  spot.Require(std::ranges::find(GameEvent::kHeard, name.View()) != std::end(GameEvent::kHeard),
               "nothing listens for the event " + Quoted(name.View()));
}

void RequireSpritePicture(Lookup& lookup, const Spot& spot, const Core::RefCount&, const Util::String& picture) {
  constexpr std::string_view kScheme = "sprite:";
  if (picture == tFrameInfo::kNoImage) return;
  // SpritePicturePath takes a name without the scheme as well, so the scheme must be required
  // before the path is made.
  if (!spot.Require(picture.View().starts_with(kScheme), "must begin with " + Quoted(kScheme))) return;
  const std::string path = SpritePicturePath(picture.View());
  lookup.content.NoteAskedFor(path);
  spot.Require(lookup.content.HasFile(path), "no rig makes the picture " + Quoted(path));
}

void RequireSpriteDefinitionFile(Lookup& lookup, const Spot& spot, const Core::RefCount&, const Util::String& file) {
  // Keeps the stem alone, as LoadSprites does: "a/hero.xml" becomes "data_ntp/sprite/hero.bin".
  const std::string path = "data_ntp/sprite/" + std::filesystem::path(file.Str()).stem().string() + ".bin";
  spot.Require(lookup.content.HasFile(path), "no rig makes the sprite definition " + Quoted(path));
}

void RequireSpriteDefinitionName(Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& name) {
  spot.Require(!name.IsEmpty(), "must not be empty");
}

/// Each kind of name that the check looks up, with how: a kind that no table holds must be here, and a kind of row may
/// be, for what the row must be besides.
const std::pair<const Property::NameKind*, Resolver> kResolvers[] = {
    {&FieldKind::kSoundEffectOrNone, RequireSoundEffect},
    {&FieldKind::kEffectAnimationOrNone,
     [](Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& name) {
       spot.RequireObjectAnimation(BlueprintType::kEffect.Name(), name.View());
     }},
    {&FieldKind::kProjectileAnimation,
     [](Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& name) {
       spot.RequireObjectAnimation(BlueprintType::kProjectile.Name(), name.View());
     }},
    {&FieldKind::kSpellEffectOrNone,
     [](Lookup& lookup, const Spot& spot, const Core::RefCount&, const Util::String& name) {
       // Null means that the effects file was refused; no name can be judged then, and none is
       // reported here.
       const std::set<std::string, std::less<>>* effects = lookup.content.Effects();
       if (effects) spot.Require(effects->contains(name.View()), "there is no effect " + Quoted(name.View()));
     }},
    {&FieldKind::kCharacterSprite,
     [](Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& name) {
       spot.RequireSprite(SpriteDataType::Character, name.View());
     }},
    {&FieldKind::kLookOrNone, RequireLook},
    {&FieldKind::kControllerClass, [](Lookup&, const Spot& spot, const Core::RefCount&,
                                      const Util::String& name) { spot.RequireClass(name, CmpController::ms_Rtti); }},
    {&FieldKind::kProjectileClass, [](Lookup&, const Spot& spot, const Core::RefCount&,
                                      const Util::String& name) { spot.RequireClass(name, CmpProjectile::ms_Rtti); }},
    {&FieldKind::kSkillClass, [](Lookup&, const Spot& spot, const Core::RefCount&,
                                 const Util::String& name) { spot.RequireClass(name, CmpStateSkill::ms_Rtti); }},
    {&FieldKind::kSceneClass, [](Lookup&, const Spot& spot, const Core::RefCount&,
                                 const Util::String& name) { spot.RequireClass(name, qvSceneBase::ms_Rtti); }},
    {&FieldKind::kLayout, [](Lookup&, const Spot& spot, const Core::RefCount&,
                             const Util::String& name) { spot.RequirePicture(PackagedLayoutPath(name)); }},
    {&FieldKind::kSkillIconOrNone,
     [](Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& icon) {
       spot.RequirePicture(qvDataSkill::GetIconPath(icon).View());
       spot.RequirePicture(qvDataSkill::GetIconPath(icon, qvDataSkill::IconLook::On).View());
     }},
    {&FieldKind::kStateName, [](Lookup&, const Spot& spot, const Core::RefCount&,
                                const Util::String& name) { spot.Require(!name.IsEmpty(), "must not be empty"); }},
    {&FieldKind::kSkillProperty, RequireSkillProperty},
    {&FieldKind::kSkillPropertyValue, RequireSkillPropertyValue},
    {&FieldKind::kRandomBounds, RequireRandomBounds},
    {&FieldKind::kSpawnTags,
     [](Lookup&, const Spot& spot, const Core::RefCount&, const Util::String& tags) {
       spot.Require(!tags.Tokenize(",").IsEmpty(), "needs a tag");
     }},
    {&FieldKind::kStageData, [](Lookup& lookup, const Spot& spot, const Core::RefCount& row,
                                const Util::String&) { RequireStageData(lookup.content, spot, As<qvDataStage>(row)); }},
    {&FieldKind::kTreasure, RequireTreasure},
    {&FieldKind::kMonster,
     [](Lookup& lookup, const Spot& spot, const Core::RefCount&, const Util::String& key) {
       // FindRow is silent on an unknown key, and a null character passes the rule. CtrlClass is
       // compared by name, so a class derived from the AI controller would not count as a
       // monster's.
       const qvDataCharacter* character = lookup.content.FindRow<qvDataCharacterList>(key.AsInt());
       const Util::String& driver = qvCmpAIController::ms_Rtti.GetName();
       spot.Require(!character || character->CtrlClass == driver,
                    "the character " + key.Str() + " is no monster: its CtrlClass is not " + driver.Str());
     }},
    {&FieldKind::kSoundEffectRow, RequireSoundEffect},
    {&FieldKind::kProjectile, RequireProjectile},
    {&FieldKind::kHeardEvent, RequireHeardEvent},
    {&FieldKind::kSpritePicture, RequireSpritePicture},
    {&FieldKind::kSpritePictureOrNone, RequireSpritePicture},
    {&FieldKind::kSpriteDefinitionFile, RequireSpriteDefinitionFile},
    {&FieldKind::kSpriteDefinitionName, RequireSpriteDefinitionName},
};

Resolver ResolverOf(const Property::NameKind& kind) {
  for (const auto& [resolved, resolver] : kResolvers) {
    // Kinds are told apart by address, so a field must point at the very object listed here; a
    // copy with the same content has no resolver.
    if (resolved == &kind) return resolver;
  }
  return nullptr;
}

/// Visits each field of the object, its class's own first, and those of the records that it holds, with the dotted
/// name by which the content view finds them.
template <class Visit>
void ForEachField(const Core::RefCount& object, const std::string& prefix, Visit visit) {
  for (const Core::Rtti* record = object.GetRtti(); record; record = record->GetParent()) {
    if (!record->GetPropertyData()) continue;
    for (const auto& [name, field] : record->GetPropertyData()->GetProperties()) {
      const auto* nested = dynamic_cast<const Property::NestedRecord*>(field);
      if (!nested) {
        // `object` is the record that holds the field, which for a nested field is not the row;
        // the path gives the way from the row, such as "Status.MaxHealth".
        visit(object, *field, prefix + name.Str());
        continue;
      }
      for (const Property::RecordEntry& entry : nested->RecordsOf(&object)) {
        if (entry.record) ForEachField(*entry.record, prefix + name.Str() + ".", visit);
      }
    }
  }
}

/// The values of a field: one, or each element of a list or a fixed array at its own place.
std::vector<Value> ValuesOf(const ContentView& content, const Core::RefCount& row, const Core::RefCount& object,
                            const PropertyTypeBase& field, const std::string& path) {
  // The text is read from `object` by the field's bare name, while the place is sought from `row`
  // by the dotted path. Mixing the two up would break the fields of nested records.
  const Util::String name = field.GetName();
  const auto get = [&](const Util::String& step) {
    return Property::FieldAccess::Get(&object, step).value_or(Util::String());
  };
  if (field.GetDynamicData()) {
    const Spot spot = content.At(row, path);
    std::vector<Value> values;
    // A list answers to steps below its name: with a count of 2, its elements are ".0" and ".1".
    const int count = get(name + ".count").AsInt();
    for (int index = 0; index < count; ++index)
      values.push_back({get(name + "." + Util::String::FromInt(index)), spot.Element(index)});
    return values;
  }
  // At the attribute, where the element spans lines.
  const auto at = [&](const std::string& element) {
    return Spot(content, content.PlaceOf(row, element, "value"), element, &row);
  };
  if (field.GetFixedArraySize() == PropertyTypeBase::kSingleValue) return {{get(name), at(path)}};
  std::vector<Value> values;
  // An array `RewardValue` of 3 is read by the steps "RewardValue.0" to "RewardValue.2", but its
  // places are sought as "RewardValue0" to "RewardValue2", the form that the XML uses.
  for (int index = 0; index < field.GetFixedArraySize(); ++index)
    values.push_back({get(name + "." + Util::String::FromInt(index)), at(path + std::to_string(index))});
  return values;
}

/// Whether the table holds the row; a table that could not be loaded is reported already.
bool RequireRowOf(const ContentView& content, const Spot& spot, const Core::Rtti& table, const Util::String& key,
                  bool isNumber) {
  const std::optional<std::string> source = content.SourceOf(table);
  // False both for an absent row and for a table that did not load, so that CheckName runs a
  // resolver only for a row that exists. A failed load adds no report.
  return source &&
         spot.Require(content.HasRow(table, key),
                      *source + " has no row " + (isNumber ? std::to_string(key.AsInt()) : Quoted(key.View())));
}

void CheckName(Lookup& lookup, const Core::RefCount& row, const PropertyTypeBase& field, const Value& value) {
  // The field must have a name kind, since the pointer is followed without a test; the callers ask
  // first.
  const Property::NameKind& kind = *field.GetNameKind();
  const bool isText = field.GetType() == Util::Variant::Type::String;
  // There are two ways to say none: empty text where the kind is optional, and for a field that is
  // no text the kind's `none` number. Either ends the check before any lookup.
  if (isText && value.text.IsEmpty() && kind.optional) return;
  if (!isText && kind.none && value.text.AsDouble() == *kind.none) return;
  // Without a table the resolver is the sole rule; a kind that has neither passes without a
  // lookup, and IsResolved tells such kinds apart.
  if (!kind.table) {
    if (const Resolver resolve = ResolverOf(kind)) resolve(lookup, value.spot, row, value.text);
    return;
  }
  const ContentView& content = lookup.content;
  // A field that is no text holds one number. A text does so when the table's keys are numbers,
  // and "3,5" is then two keys; for a table with text keys it stays one.
  const bool isNumber = !isText || content.HasNumberKeys(*kind.table);
  // A text of keys that are numbers holds them with commas.
  Util::Array<Util::String> keys;
  if (isText && isNumber) {
    for (const int key : value.spot.RequireNumbers(value.text)) keys.Append(Util::String::FromInt(key));
  } else {
    keys.Append(value.text);
  }
  const Resolver resolve = ResolverOf(kind);
  for (const Util::String& key : keys) {
    // The resolver gets the single key rather than the whole text, and only after the table was
    // found to hold it.
    if (RequireRowOf(content, value.spot, *kind.table, key, isNumber) && resolve) resolve(lookup, value.spot, row, key);
  }
}

void CheckFile(const PropertyTypeBase& field, const Value& value) {
  const Property::FileKind& kind = *field.GetFileKind();
  if (value.text.IsEmpty()) {
    // The reader refuses one that is written empty; this is one that is left out.
    value.spot.Require(kind.optional, "must name " + kind.Describe().Str());
    // An empty text must not go on to the file lookup, even where the kind allows it, as it names
    // no path.
    return;
  }
  value.spot.RequireFileOfKind(kind, value.text);
}

/// Numbers as a person writes them: "-50" where the object's text is "-50.000000".
std::string Shown(const PropertyTypeBase& field, const Util::String& value) {
  using Kind = Util::Variant::Type;
  if (!IsAnyOf(field.GetType(), {Kind::Int, Kind::Float, Kind::Float2, Kind::Float3, Kind::Float4})) return value.Str();
  std::string shown;
  for (const Util::String& number : value.Tokenize(",")) {
    // Works number by number, with a comma before all but the first: "-50.000000,2.500000" becomes
    // "-50,2.5".
    shown += (shown.empty() ? "" : ",") + Util::String::StaticFormat("%g", number.AsDouble()).Str();
  }
  return shown;
}

}  // namespace

void CheckValue(const ContentView& content, const Spot& spot, const Core::RefCount& object,
                const PropertyTypeBase& field, const Util::String& value) {
  // A value that fails its own rule is not looked up as well, so it gives one report and not
  // several.
  if (const std::optional<Util::String> problem = Property::ProblemWith(field, value)) {
    spot.Require(false, field.GetName().Str() + "=" + Quoted(Shown(field, value)) + " " + problem->Str());
    return;
  }
  const Value held{value, spot};
  if (field.GetFileKind()) CheckFile(field, held);
  Lookup lookup(content);
  // `object` takes the place of the row here, so a resolver that calls As needs it to be of the
  // class it expects.
  if (field.GetNameKind()) CheckName(lookup, object, field, held);
}

// True when CheckName has something to hold a name of this kind to; without a table or a resolver,
// a wrong name would go unnoticed.
bool IsResolved(const Property::NameKind& kind) { return kind.table || ResolverOf(kind); }

/// The reader holds each value to its range and its kind of file; what it cannot see is whether the content makes
/// that file, or holds the row or the thing that a name names.
void CheckFields(const ContentView& content) {
  Lookup lookup(content);
  std::vector<const Core::RefCount*> rows = content.AllRows();
  // The config is added by hand, because NoteOriginsOf skips it and AllRows therefore lacks it;
  // the list is copied so that it can grow.
  rows.push_back(&content.Table<qvDataConfig>());
  for (const Core::RefCount* row : rows) {
    ForEachField(*row, "", [&](const Core::RefCount& object, const PropertyTypeBase& field, const std::string& path) {
      // Returns early, so that texts and places are not worked out for fields that name nothing.
      if (!field.GetFileKind() && !field.GetNameKind()) return;
      for (const Value& value : ValuesOf(content, *row, object, field, path)) {
        if (field.GetFileKind()) CheckFile(field, value);
        if (field.GetNameKind()) CheckName(lookup, *row, field, value);
      }
    });
  }
}

}  // namespace Pack
