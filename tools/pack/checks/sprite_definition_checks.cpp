// What the rig compiler gives the game is held to the game's own rules, the declarations of the sprite definitions'
// fields, as what people write is held to those of the tables. The rig is where a broken value is made, so it is
// reported there: at the line of what made it where the rig has one, else at the animation's.

#include "framework/property/field_access.h"
#include "framework/property/property_data.h"
#include "framework/property/record_containers.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/field_checks.h"
#include "pack/checks/rig_places.h"
#include "pack/files.h"
#include "pack/property_xml.h"
#include "pack/rig/rig_recipe.h"

namespace Pack {
namespace {

/// Holds each value of the object's fields, and of those of its class's parents, at the place that `placeOf` gives for
/// the field's name: each element of a list or a fixed array on its own. What records it holds, and the values of a
/// map, are the caller's.
template <class PlaceOf>
void CheckValuesOf(const ContentView& content, const Core::RefCount& object, PlaceOf placeOf) {
  const auto get = [&](const Util::String& step) {
    return Property::FieldAccess::Get(&object, step).value_or(Util::String());
  };
  for (const Core::Rtti* type = object.GetRtti(); type; type = type->GetParent()) {
    if (!type->GetPropertyData()) continue;
    for (const auto& [name, field] : type->GetPropertyData()->GetProperties()) {
      if (dynamic_cast<const Property::RecordField*>(field) || dynamic_cast<const Property::StringMap*>(field))
        continue;
      const Spot spot(content, placeOf(name), {});
      if (field->GetDynamicData()) {
        const int count = get(name + ".count").AsInt();
        for (int index = 0; index < count; ++index)
          CheckValue(content, spot, object, *field, get(name + "." + Util::String::FromInt(index)));
      } else if (field->GetFixedArraySize() != PropertyTypeBase::kSingleValue) {
        for (int index = 0; index < field->GetFixedArraySize(); ++index)
          CheckValue(content, spot, object, *field, get(name + "." + Util::String::FromInt(index)));
      } else {
        CheckValue(content, spot, object, *field, get(name));
      }
    }
  }
}

/// Every field at one place.
auto At(const Place& place) {
  return [place](const Util::String&) { return place; };
}

/// The line of the rig that made the notify; the animation's for one that no line names alone, such as a move.
Place PlaceOfNotify(RigPlaces& places, const std::string& animation, const tAnimNotify& notify) {
  const auto cue = [&](Cast::Cue::Kind kind, const Util::String& name) {
    return places.Cue(animation, kind, name.View());
  };
  std::optional<Place> made;
  if (const auto* sound = dynamic_cast<const tAnimNotify_PlaySound*>(&notify))
    made = cue(Cast::Cue::Kind::Sound, sound->SoundName);
  if (const auto* shot = dynamic_cast<const tAnimNotify_SpawnProjectile*>(&notify))
    made = cue(Cast::Cue::Kind::Shoot, shot->ProjType);
  if (const auto* event = dynamic_cast<const tAnimNotify_SetGameEvent*>(&notify))
    made = cue(Cast::Cue::Kind::Event, event->EventName);
  if (const auto* change = dynamic_cast<const tAnimNotify_ChangeAttackInfoIndex*>(&notify))
    made = places.Hit(animation, change->ChangeAttackInfoIndex);
  // A place without a line is the rig as a whole.
  return made && made->line ? *made : places.Animation(animation);
}

void CheckDefinition(const ContentView& content, const tObjectInfo& sprite) {
  RigPlaces places(content, sprite.Name);
  CheckValuesOf(content, sprite, At({RigFile(content.ContentFolder(), sprite.Name)}));
  for (const auto& [name, animation] : sprite.AnimInfo) {
    const Place opened = places.Animation(name.Str());
    CheckValuesOf(content, *animation, At(opened));
    for (const SmartPtr<tFrameInfo>& frame : animation->FrameInfo) {
      // A frame's attack is made by a `hit=`, the rest by the animation's keys.
      const Place hit = frame->AtkInfo == kNoAttack ? Place{} : places.Hit(name.Str(), frame->AtkInfo);
      CheckValuesOf(content, *frame, [&](const Util::String& field) {
        return hit.line && (field == "AtkInfo" || field == "AttackBox") ? hit : opened;
      });
    }
    for (const SmartPtr<tAnimNotify>& notify : animation->NotifyInfo)
      CheckValuesOf(content, *notify, At(PlaceOfNotify(places, name.Str(), *notify)));
  }
}

/// A list that is missing or cut short is reported by the content view, which reads it first.
void CheckList(const ContentView& content, const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(content.PackagedFolder() / path);
  tObjectList list;
  if (!bytes || !FromScrambledBin(*bytes, list)) return;
  const Place place{content.PackagedFolder() / path};
  CheckValuesOf(content, list, At(place));
  const PropertyTypeBase* files = tObjectList::ms_Rtti.GetPropertyData()->GetProperty("ObjList");
  for (const auto& [key, file] : list.ObjList) CheckValue(content, Spot(content, place, {}), list, *files, file);
}

}  // namespace

void CheckSpriteDefinitions(const ContentView& content) {
  for (const auto& [type, list] : ContentView::kSpriteLists) CheckList(content, list);
  for (const SpriteDataType list : {SpriteDataType::Character, SpriteDataType::Object}) {
    for (const auto& [name, sprite] : content.Sprites(list)) CheckDefinition(content, *sprite);
  }
}

}  // namespace Pack
