/*
 * Checks the maps of every stage against the rules of the stage's mode, and reports mistakes at
 * the place in the map, the table or the code that they come from. CheckMaps loads the maps that a
 * stage lists and hands each, with the stage's row, to a short-lived MapCheck. Run first judges
 * the objects one by one, by where they stand and what their keys name, and then the map as a
 * whole by its mode. Reach gathers what a hero cannot walk to, so its Require calls must all come
 * before ReportHeroes.
 */
#include <map>

#include "action/data/blueprint_type.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/declared_check.h"
#include "pack/checks/inspected_layout.h"
#include "pack/checks/stage_map.h"
#include "platform/engine/tmx_reader.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_ai_controller.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_deru_controller.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_player_controller.h"
#include "qv_code/qv_game/gameplay/game_events.h"
#include "qv_code/qv_game/gameplay/modes/map_objects.h"
#include "qv_code/qv_game/gameplay/modes/qv_event.h"
#include "qv_code/qv_game/gameplay/modes/qv_role_tutorial.h"

namespace Pack {
namespace {

const DeclaredCheck kHeroReaches{
    "where a map's mistake is",
    "in a kill-all or defence stage the hero can walk to every character and spawn point; one beyond an obstacle is "
    "reported at its own line, and the count once at the hero's"};

using namespace MapObjectName;
using namespace MapObjectKey;
using Object = StageMap::Object;

// Pixels.
constexpr float kActorRadius = 16;
// How far to each side of a defence spawn point the way must be clear too: for a point at x 500,
// the stretch from 360 to 640.
constexpr float kWaveSpread = 140;

constexpr int kEndlessColumns = 180;

int AsInt(std::string_view text) { return Util::String(text).AsInt(); }

bool IsCharacter(const Object& object) {
  return IsAnyOf<std::string_view>(object.name, {kPlayer, kCompanion, kEnemy, kBoss, kMinion});
}

/// The characters that a rule names, by the controller of their rows.
struct CharacterKind {
  const Engine::Rule& rule;
  const Core::Rtti& controller;
};
// CanLookUp and RequireName both walk this table, so a rule added here is at once accepted by the
// one and looked up by the other.
const CharacterKind kCharacterKinds[] = {{MapObjectRule::kHero, qvCmpPlayerController::ms_Rtti},
                                         {MapObjectRule::kCompanion, qvCmpDeruController::ms_Rtti},
                                         {MapObjectRule::kMonster, qvCmpAIController::ms_Rtti}};

// Rules are the same when the texts of their meanings match, so two rules that share a text cannot
// be told apart here.
bool IsRule(const Engine::Rule& rule, const Engine::Rule& named) {
  return std::string_view(rule.meaning) == named.meaning;
}

/// Whether the check knows how to look up what a rule names.
bool CanLookUp(const Engine::Rule& rule) {
  return IsRule(rule, MapObjectRule::kObstacle) ||
         std::ranges::any_of(kCharacterKinds, [&](const CharacterKind& kind) { return IsRule(rule, kind.rule); });
}

/// Looks up what the value of a key names, by its rule.
void RequireName(const Spot& spot, const Engine::Rule& rule, const std::string& value) {
  if (IsRule(rule, MapObjectRule::kObstacle))
    return spot.RequireObjectAnimation(BlueprintType::kObstacle.Name(), value);
  for (const CharacterKind& kind : kCharacterKinds) {
    if (!IsRule(rule, kind.rule)) continue;
    // A null row passes the controller test below, since there is no controller to compare.
    const qvDataCharacter* row = spot.RequireRow<qvDataCharacterList>(AsInt(value));
    const std::string& controller = kind.controller.GetName().Str();
    // The message is put together before Require runs, even when the test passes, so each use of
    // the row in it needs its own guard against null.
    spot.Require(
        !row || row->CtrlClass.Str() == controller,
        "character " + value + (row && !row->CharName.IsEmpty() ? " (" + Quoted(row->CharName.View()) + ")" : "") +
            " is driven by " + (row && !row->CtrlClass.IsEmpty() ? row->CtrlClass.Str() : "no controller of its own") +
            ", and must be " + rule.meaning);
  }
}

/// The rules of one map, as one stage uses it.
class MapCheck {
 public:
  // Keeps references only, so the content, the stage row and the map must outlive the check.
  MapCheck(const ContentView& content, const qvDataStage& stage, const StageMap& map)
      : m_content(content), m_stage(stage), m_map(map) {}

  // A mode without a branch here gets the object checks alone. Only the first map of a stage must
  // hold the player; a later one may have none.
  void Run(bool isFirstMap) const {
    for (const Object& object : m_map.GetObjects()) CheckObject(object);
    if (isFirstMap) AtMap().Require(m_map.FindAll(kPlayer).size() == 1, "needs exactly one \"player\"");
    if (m_stage.RollType == RoleType::AllKill) CheckKillAll();
    if (m_stage.RollType == RoleType::Defence) CheckDefence();
    if (m_stage.RollType == RoleType::Infinite) CheckEndless();
    if (m_stage.RollType == RoleType::Tutorial) CheckTutorial();
  }

 private:
  Spot AtMap() const { return m_content.At(m_map.GetPlace()); }
  Spot At(const Object& object) const { return m_content.At(object.place); }
  bool Has(std::string_view name) const { return !m_map.FindAll(name).empty(); }
  template <class Test>
  bool Has(std::string_view name, Test test) const {
    const std::vector<const Object*> objects = m_map.FindAll(name);
    return std::any_of(objects.begin(), objects.end(), test);
  }

  // The player and obstacles belong to every mode. The default case serves the tutorial and also
  // each mode that has no case of its own.
  bool IsUsed(std::string_view name) const {
    if (name == kPlayer || name == kObstacle) return true;
    switch (m_stage.RollType) {
      case RoleType::AllKill: return IsAnyOf(name, {kCompanion, kEnemy, kBoss, kMinion});
      case RoleType::Defence: return IsAnyOf(name, {kCompanion, kEnemy, kSpawnPoint});
      case RoleType::Infinite: return IsAnyOf(name, {kSpawnPoint, kZoneBoss});
      default: return IsAnyOf(name, {kEnemy, kTrigger, kScriptSpawn});
    }
  }

  void CheckObject(const Object& object) const {
    const Spot spot = At(object);
    // An object that the mode does not use gets this one report, and its position and names are
    // not looked at.
    if (!spot.Require(IsUsed(object.name), "this mode has no use for " + Quoted(object.name))) return;
    spot.Require(object.x >= 0 && object.x < m_map.GetWidth(), "lies outside the map");
    CheckNames(object);
    // Names come first because obstacles have them too. Neither kind has to clear the floor;
    // CheckTutorial holds triggers to a rule of their own.
    if (object.name == kTrigger || object.name == kObstacle) return;

    // Characters, and everything in a defence stage, are measured at the top edge, other objects
    // at the bottom one. With the floor at 64 the limit is 80: an object with its bottom at 60 and
    // a height of 32 passes by its top, 92, but fails by its bottom.
    const bool standsOnItsTop = IsCharacter(object) || m_stage.RollType == RoleType::Defence;
    const float y = object.bottom + (standsOnItsTop ? object.height : 0);
    spot.Require(y >= m_map.FloorAt(object.x) + kActorRadius, "must be at least 16 px above the floor");
  }

  /// Looks up what the keys of the object name, by the rules that its kind declares. A type comes from its tile or
  /// its "spawn_type" when it has none of its own.
  void CheckNames(const Object& object) const {
    for (const Engine::Declared* declared : Engine::Declared::All()) {
      const bool isOfKind = declared->fileKind == std::string_view(Engine::Tmx::kObjectKind) &&
                            declared->element == object.name && declared->rule.kind == Engine::Rule::Kind::Name;
      if (!isOfKind) continue;
      const bool isType = declared->attribute == std::string_view(kType);
      // A type is looked up even if it is empty, while any other key counts only when the object
      // carries it.
      if (!isType && !object.properties.contains(declared->attribute)) continue;
      // Reported where the key is declared, not in the map, because the map is not at fault.
      // RequireName would pass over such a rule without a word.
      if (!m_content.At(CodePlace(declared->declaredAt))
               .Require(CanLookUp(declared->rule),
                        std::string("the map check cannot look up ") + declared->rule.meaning)) {
        continue;
      }
      const Spot spot = m_content.At(isType ? object.typePlace : object.PlaceOf(declared->attribute));
      RequireName(spot, declared->rule, isType ? object.type : object.Get(declared->attribute));
    }
  }

  /// For the modes in which nothing removes an obstacle. Either the thing or the hero may stand in the wrong place, so
  /// a hero who cannot get to one is reported too, once, with the count.
  class Reach {
   public:
    explicit Reach(const MapCheck& check) : m_check(check) {}

    // Tests the thing against each hero on the map, so with no hero nothing is reported.
    void Require(const Object& object, float margin = 0) {
      for (const Object* hero : m_check.m_map.FindAll(kPlayer)) {
        // The stretch runs from the hero to the far side of the margin. A hero at 100 and a point
        // at 500 with margin 140 give 100 to 640: a wall at 600 blocks the way, one at exactly 640
        // does not. The stretch must also lie within the map.
        const float left = std::min(hero->x, object.x - margin), right = std::max(hero->x, object.x + margin);
        const bool isBlocked =
            m_check.Has(kObstacle, [&](const Object* wall) { return wall->x > left && wall->x < right; });
        if (m_check.At(object).Require(!isBlocked && left >= 0 && right <= m_check.m_map.GetWidth(),
                                       "the hero cannot get to all that comes here"))
          continue;
        ++m_unreached[hero];
      }
    }

    // A hero who reaches everything has no entry in the map, and so gets no report.
    void ReportHeroes() const {
      for (const auto& [hero, count] : m_unreached) {
        m_check.At(*hero).Require(false, "the hero cannot get to all that comes here: " + std::to_string(count) +
                                             (count == 1 ? " thing lies" : " things lie") + " beyond an obstacle");
      }
    }

   private:
    const MapCheck& m_check;
    std::map<const Object*, int> m_unreached;
  };

  void CheckKillAll() const {
    Reach reach(*this);
    for (const Object& object : m_map.GetObjects()) {
      // The hero is a character too, but passes against himself: both ends of the stretch are his
      // own x, and no wall lies strictly between them.
      if (IsCharacter(object)) reach.Require(object);
    }
    reach.ReportHeroes();
    AtMap().Require(Has(kEnemy) || Has(kBoss), "needs an enemy, or it is won at once");
    AtMap().Require(Has(kBoss) || !Has(kMinion), "minions come only with a boss");
    // A stage whose badge names no character asks for nothing; otherwise the type of at least one
    // boss must be that number.
    const int badge = m_stage.GetBadgeCharacter();
    m_content.At(m_stage, "StageData")
        .Require(badge == kNoKey || Has(kBoss, [&](const Object* boss) { return AsInt(boss->type) == badge; }),
                 "the map has no such boss");
  }

  void CheckDefence() const {
    AtMap().Require(Has(kCompanion), "needs a \"player_ai\" to defend");
    Reach reach(*this);
    for (const Object* enemy : m_map.FindAll(kEnemy)) {
      reach.Require(*enemy);
      // Compares addresses to learn which is listed first, which holds only while the map keeps
      // its objects side by side in the order of the file. One companion ahead of the enemy is
      // enough.
      At(*enemy).Require(Has(kCompanion, [&](const Object* companion) { return companion < enemy; }),
                         "must be listed after the companion, or it never goes for her");
    }
    for (const Object* point : m_map.FindAll(kSpawnPoint)) {
      reach.Require(*point, kWaveSpread);
      for (const char* name : kWaveSpawnPoint) {
        // Only the presence of each property counts here, not its value.
        At(*point).Require(point->properties.contains(name), "counts only with the property " + Quoted(name));
      }
    }
    reach.ReportHeroes();
    const qvDataDefenceStage* timetable = m_content.Table<qvDataDefenceStageList>().Find(m_stage.StageData.AsInt());
    if (!timetable) return;
    // A copy, since the substitution changes it in place. A "?" needs both sides, so "L,?" becomes
    // "L,L,R" and the map must have points tagged L and R.
    Util::String pattern = timetable->spawn_pattern;
    pattern.SubstituteString("?", "L,R");
    for (const Util::String& tag : pattern.Tokenize(",")) {
      m_content.At(*timetable, "spawn_pattern")
          .Require(Has(kSpawnPoint, [&](const Object* point) { return point->Get(kSpawnTag) == tag.View(); }),
                   "the map has no spawn point " + Quoted(tag));
    }
  }

  void CheckEndless() const {
    AtMap().Require(m_map.GetColumns() == kEndlessColumns, "a zone is exactly 180 columns wide");
    AtMap().Require(Has(kSpawnPoint) && Has(kZoneBoss), "a zone needs a \"spawn_point\" and a \"spawn_boss\"");
    AtMap().Require(m_map.FindAll(kObstacle).size() <= 1, "only a zone's last obstacle ever falls");
    for (const Object* point : m_map.FindAll(kSpawnPoint)) {
      // The type must be a valid index in every spawn row, so a single row that lacks the entry is
      // reported by its key. An empty type fails before it is read as a number.
      for (const auto& [key, zone] : m_content.Table<qvDataSpawnList>().Rows) {
        m_content.At(point->typePlace)
            .Require(!point->type.empty() && zone->SpawnIndex.IsValidIndex(AsInt(point->type)),
                     "its type is no entry of spawn row " + KeyText(key));
      }
    }
  }

  void CheckTutorial() const {
    // The gate of a lesson is the obstacle that its end takes away.
    for (int lesson = static_cast<int>(Lesson::Move); lesson <= static_cast<int>(Lesson::Skill); ++lesson) {
      // A lesson without a gate needs no obstacle.
      const std::optional<int> gate = qvEvent(static_cast<Lesson>(lesson)).GetGateId();
      if (!gate) continue;
      const std::string id = std::to_string(*gate);
      // Ids are compared as text, so "07" does not match gate 7.
      AtMap().Require(Has(kObstacle, [&](const Object* wall) { return wall->Get(kMapObjectId) == id; }),
                      "needs an obstacle with the MapObjectId " + id);
    }
    // Filled by CheckCommand over all the triggers, and compared with the full range of lessons
    // only after the last one.
    std::set<int> lessons;
    for (const Object* trigger : m_map.FindAll(kTrigger)) {
      const float floor = m_map.FloorAt(trigger->x);
      // The trigger must span the floor and the 16 px above it. With the floor at 64, a bottom at
      // 60 needs a height of at least 20.
      At(*trigger).Require(trigger->bottom <= floor && trigger->bottom + trigger->height >= floor + kActorRadius,
                           "the hero never enters it");
      // One property can hold several commands, parted by ";". Each splits into its name and
      // arguments, so "name?3,12" gives three words.
      for (const Util::String& command : Util::String(trigger->Get(kCommand)).Tokenize(";")) {
        CheckCommand(m_content.At(trigger->PlaceOf(kCommand)), command.Tokenize("?,"), lessons);
      }
    }
    for (int lesson = static_cast<int>(Lesson::Move); lesson <= static_cast<int>(Lesson::Skill); ++lesson) {
      AtMap().Require(lessons.contains(lesson), "no trigger opens lesson " + std::to_string(lesson));
    }
  }

  void CheckCommand(const Spot& spot, const Util::Array<Util::String>& words, std::set<int>& lessons) const {
    using Tutorial = qvRoleTutorial;
    // The count of words is tested before any is read, so each branch below can index its
    // arguments. A known command with the wrong number of them matches nothing and ends in the
    // last branch.
    const auto is = [&](const Tutorial::Command& command) {
      return words.Size() == command.arguments + 1 && words[0] == command.name;
    };
    if (is(Tutorial::kOpenLesson)) {
      lessons.insert(words[1].AsInt());
    } else if (is(Tutorial::kShowStep)) {
      spot.RequireRow<qvDataTutorialList>(words[1].AsInt());
    } else if (is(Tutorial::kCallInPartner)) {
      // The first argument is matched as text against the types of the spawn positions, the second
      // is the character's key.
      spot.Require(Has(kScriptSpawn, [&](const Object* point) { return point->type == words[1].View(); }),
                   "there is no \"spawn_pos\" " + words[1].Str());
      RequireName(spot, MapObjectRule::kMonster, words[2].Str());
      // Fetched again for its experience, as RequireName hands back no row. A null row passes.
      const qvDataCharacter* enemy = spot.RequireRow<qvDataCharacterList>(words[2].AsInt());
      spot.Require(!enemy || enemy->GiveExp == 0, "the tutorial's enemies must give no experience");
    } else if (is(Tutorial::kRaiseEvent)) {
      spot.Require(std::ranges::find(GameEvent::kHeard, words[1].View()) != std::end(GameEvent::kHeard),
                   Quoted(words[1].View()) + " is no event that the game listens for");
    } else {
      spot.Require(is(Tutorial::kEnd), "a command is unknown, or has the wrong arguments");
    }
  }

  const ContentView& m_content;
  const qvDataStage& m_stage;
  const StageMap& m_map;
};

}  // namespace

void CheckMaps(const ContentView& content) {
  // The game's reader loads the pictures of the tile sets too.
  const LayoutStage stage(content);
  // This name hides the LayoutStage above, which must stay alive until all the maps are loaded. A
  // map that several stages list is checked anew for each, since the rules depend on the mode.
  for (const auto& [key, stage] : content.Table<qvDataWorld>().Rows) {
    for (int index = 0; index < stage->MapList.Size(); ++index) {
      // A missing map is reported with the stage's other files.
      const std::string path = content.Resolve(stage->MapList[index]);
      if (!content.HasFile(path)) continue;
      // First means index 0 in the list, so when that file is absent or does not load, no later
      // map is asked for the player in its stead.
      if (const std::optional<StageMap> map = StageMap::Load(content, path))
        MapCheck(content, *stage, *map).Run(index == 0);
    }
  }
}

}  // namespace Pack
