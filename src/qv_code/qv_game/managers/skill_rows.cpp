/*
 * Copies a design row into a skill object. The name and the icon are assigned directly, while each
 * property row is matched by name to a property of the skill, which then converts the text to its
 * own type.
 */
#include "qv_code/qv_game/managers/skill_rows.h"

#include "framework/io/log.h"
#include "framework/property/checked_text.h"
#include "framework/property/property_type_base.h"
#include "framework/property/property_util.h"

namespace {

void SetSkillProperty(CmpStateSkill& skill, const qvDataSkillProperty& row) {
  using Type = Util::Variant::Type;
  const PropertyTypeBase* property = Propoerty::PropertyUtil::GetPropertyByName(&skill, row.PropName);
  // A row whose name matches no property is skipped without a message.
  if (!property) return;
  // A problem with the text is only logged; the value still goes to the property below.
  if (const std::optional<Util::String> problem = Property::ProblemWith(*property, row.PropValue)) {
    g_warning("ApplySkillRow - %s of skill %d: \"%s\" %s\n", row.PropName.AsCharPtr(), row.BaseSkillKey,
              row.PropValue.AsCharPtr(), problem->AsCharPtr());
  }
  const Type type = property->GetType();
  // Other property types are not set from text: they keep their value, and an error is logged.
  if (type == Type::Int || type == Type::Float || type == Type::Bool || type == Type::String) {
    property->SetValueWithString(&skill, row.PropValue);
  } else {
    g_error("NOT MACHTED PROPERTY TYPE\n");
  }
}

}  // namespace

void ApplySkillRow(CmpStateSkill& skill, const qvDataSkill& row) {
  skill.SkillName = row.SkillStateName;
  skill.SkillIconName = row.SkillIcon;
  for (const qvDataSkillProperty* property : row.properties) SetSkillProperty(skill, *property);
}
