/*
 * Reads the packaged data when the manager is activated and answers lookups in it afterwards. The
 * blueprints come first, and the design tables follow only if those could be parsed; shaders,
 * effect data and layout folders come after. Each table is stored under its class, which is how
 * the linking steps and later lookups find it. The script and blueprint reads pass their result
 * through one function that collects the paths that failed. Spell descriptions are put together
 * from these tables on request, and atlas frames are kept alive by references held here.
 */
#include "qv_code/qv_game/managers/qv_resource_manager.h"

#include <optional>
#include <type_traits>

#include "action/data/action_ids.h"
#include "action/data/data_spell.h"
#include "framework/game/factory_manager.h"
#include "framework/io/binary_reader.h"
#include "framework/io/fixed_file.h"
#include "framework/io/log.h"
#include "framework/io/memory_stream.h"
#include "framework/io/uri.h"
#include "framework/io/xml_reader.h"
#include "framework/property/property_util.h"
#include "platform/effects/effect_library.h"
#include "platform/engine/shader_program.h"
#include "platform/engine/sprite_frame.h"
#include "platform/host/files.h"
#include "qv_code/qv_game/data/all_tables.h"
#include "qv_code/qv_game/data/effect_data.h"
#include "qv_code/qv_game/data/shaders.h"

namespace {

using Propoerty::PropertyUtil;
using Util::String;

const IO::FixedFile kBluePrintFile{IO::FixedFile::File, "base:blueprints.xml"};
constexpr const char* kLayoutSearchPaths[] = {"ccb_data_opt", "ccb_data_opt/resources-iphone"};

/// By `Stat`. A stat without a name still gets its line in a spell's description.
constexpr std::optional<TextId> kStatNames[kStatCount] = {
    TextId::MaxHealth, TextId::AttackPower, TextId::DefencePower, TextId::CriticalStrike,
    TextId::MoveSpeed, std::nullopt,        TextId::CoolTime};
/// By `SkillRate`.
constexpr TextId kRateNames[kSkillRateCount] = {TextId::SkillPower, TextId::SkillRange, TextId::SkillSpeed,
                                                TextId::SkillCoolTime};
constexpr float kPercent = 100;

const char* TextOf(std::optional<TextId> id) {
  return id ? DesignTable<qvDataStringTable>().GetStringByKey(*id).AsCharPtr() : "";
}

/// Null, with a report, for a file that is missing or empty.
SmartPtr<IO::MemoryStream> OpenPackaged(const String& path, bool isScrambled) {
  // A missing file and an empty one look the same here, so both are reported as missing.
  const std::string bytes = Host::readFile(path);
  if (!bytes.empty()) return IO::MemoryStream::FromBytes(bytes, isScrambled);
  g_error("ResourceManager::ReadScriptFromAsset : file open failed\n%s is missing", path.AsCharPtr());
  return nullptr;
}

// The type of reader is deduced from the function passed as `read`, so the caller picks XML or
// binary by that alone. A missing file has already been reported when there is no stream, so only
// damage is reported here.
template <class Reader>
bool ReadPackaged(const String& path, bool isScrambled, Core::RefCount* object,
                  bool (*read)(Core::RefCount*, Reader&)) {
  Reader reader(OpenPackaged(path, isScrambled));
  if (!reader.HasStream()) return false;
  if (reader.Open() && read(object, reader)) return true;
  g_error("ResourceManager::ReadScriptFromAsset : file open failed\n%s is damaged", path.AsCharPtr());
  // The test is made at compile time, so a reader without `ReportCutOff` still compiles.
  if constexpr (std::is_same_v<Reader, IO::BinaryReader>) reader.ReportCutOff(path);
  return false;
}

}  // namespace

PUMO_REGISTER(qvResourceManager);

// Constructor and destructor are defined here because the header only declares
// `Engine::SpriteFrame`, and the references in `m_retainedFrames` need the full type to let their
// frames go.
qvResourceManager::qvResourceManager() = default;
qvResourceManager::~qvResourceManager() = default;

void qvResourceManager::OnActivate() {
  Super::OnActivate();
  LoadScript();
  LoadShader();
  Engine::EffectLibrary::instance().addData(Effects::kDataFile.Name(Effects::kDataKey));
  for (const char* folder : kLayoutSearchPaths) Host::addSearchPath(folder);
}

void qvResourceManager::LoadScript() {
  Super::LoadScript();
  g_printf("qvResourceManager::LoadScript \n");
  // If the blueprints fail, no design table is loaded at all, and `DesignTable` hands out empty
  // ones.
  if (LoadBluePrints()) LoadTables();
}

bool qvResourceManager::LoadBluePrints() {
  const String path = IO::URI(kBluePrintFile.Name()).GetHostAndLocalPath();
  IO::XmlReader reader(OpenPackaged(path, false));
  // `OpenPackaged` has already reported this case, so the path is only noted.
  if (!reader.HasStream()) return NoteIfUnread(path, false);
  const bool wasRead = reader.Open() && BaseGameFeature::FactoryManager::Instance()->ParseBluePrints(reader);
  if (!wasRead) g_error("ResourceManager::%s : file open failed\n", path.AsCharPtr());
  return NoteIfUnread(path, wasRead);
}

// The read fills the null pointer, and its result is not checked: what it made is stored under its
// class either way. The stored pointer keeps the table alive, so the returned reference can be
// used for a further step, such as `CopyKeysToRows`.
template <class Table>
Table& qvResourceManager::LoadTable() {
  SmartPtr<Table> table;
  ReadScriptFromFile(Table::kFileName, table);
  SetTable(table);
  return *table;
}

// The order matters where an `Init` step follows: it dereferences the tables it needs without a
// test. `InitSkillList`, for one, needs the skill, property and level tables, so all three must be
// loaded before it.
void qvResourceManager::LoadTables() {
  LoadTable<qvDataCharacterList>();
  LoadTable<qvDataProjectileList>();
  LoadTable<qvDataLevelList>();
  LoadTable<qvDataEffectList>();
  LoadTable<qvDataItemList>();
  LoadTable<qvDataPopupList>();
  LoadTable<qvDataSpawnList>();
  LoadTable<qvDataFXList>();
  LoadTable<qvDataRewardSlotList>();
  LoadTable<qvDataCutSceneList>();
  LoadTable<qvDataPlaySpellList>().CopyKeysToRows();
  LoadTable<qvDataProductList>().CopyKeysToRows();
  LoadTable<qvDataStringTable>();
  LoadTable<qvDataSkillPropertyList>();
  LoadTable<qvDataSkillLevelList>();
  LoadTable<qvDataSkillList>();
  LoadTable<qvDataSkillSlotList>();
  InitSkillList();
  LoadTable<qvDataItemSetList>();
  InitItemSetList();
  LoadTable<qvDataAchievementList>();
  InitAchievementList();
  LoadTable<qvDataTutorialList>();
  LoadTable<qvDataStarList>();
  LoadTable<qvDataDefenceStageList>();
  LoadTable<qvDataDefenceList>();
  LoadTable<qvDataStatList>();
}

void qvResourceManager::InitSkillList() {
  FindTable<qvDataSkillList>()->AttachRows(*FindTable<qvDataSkillPropertyList>(), *FindTable<qvDataSkillLevelList>());
}

void qvResourceManager::InitItemSetList() { FindTable<qvDataItemSetList>()->SplitLists(); }

void qvResourceManager::InitAchievementList() { FindTable<qvDataAchievementList>()->SplitLists(); }

bool qvResourceManager::ReadXMLScriptFromAsset(const String& path, Core::RefCount* object) {
  return NoteIfUnread(path, ReadPackaged(path, false, object, &PropertyUtil::ReadObjectFromXML));
}

bool qvResourceManager::ReadBINScriptFromAsset(const String& path, Core::RefCount* object) {
  g_printf("qvResourceManager::ReadBINScriptFromAsset 02 %s \n", path.AsCharPtr());
  return NoteIfUnread(path, ReadPackaged(path, true, object, &PropertyUtil::ReadObjectFromBin));
}

// Hands the result back unchanged, so that a caller can note and return in one step. The list is
// not searched first, so a file that fails twice is added twice.
bool qvResourceManager::NoteIfUnread(const String& path, bool wasRead) {
  if (!wasRead) m_unreadableFiles.Append(path);
  return wasRead;
}

DataStatus qvResourceManager::GetSpellStatus(int spellId) const {
  // `kNoSpell` is sorted out before the lookup, so that having no spell is not reported as a
  // missing one.
  const SmartPtr<DataSpell> spell = spellId == kNoSpell ? nullptr : GetDataSpell(spellId);
  return spell ? *spell->Status : DataStatus();
}

Util::Array<String> qvResourceManager::GetSpellDesc(int spellId) const {
  Util::Array<String> lines;
  const SmartPtr<DataSpell> spell = FindDataSpell(spellId);
  if (!spell) return lines;

  const char* ending = TextOf(TextId::SpellLineEnding);
  // Lines for the stats come first, then those for the skill rates. A value of zero or less gives
  // no line.
  for (int stat = 0; stat < kStatCount; ++stat) {
    const float value = spell->Status->Get(static_cast<Stat>(stat));
    const char* name = TextOf(kStatNames[stat]);
    // A relative status holds fractions and is shown as a percentage, so 0.25 reads as 25%. An
    // absolute value is shown as it is. Both lose their decimals: 12.7 reads as 12.
    if (value > 0 && spell->bUseRelativeStatus) {
      lines.Append(String::StaticFormat("%s %d%% %s", name, static_cast<int>(value * kPercent), ending));
    } else if (value > 0) {
      lines.Append(String::StaticFormat("%s %d %s", name, static_cast<int>(value), ending));
    }
  }
  for (int rate = 0; rate < kSkillRateCount; ++rate) {
    // The rate is brought to a percentage and keeps one decimal. With a `kPerMille` of 1000, a
    // rate of 125 reads as 12.5%.
    const float percent = spell->SkillStatus->Get(static_cast<SkillRate>(rate)) / kPerMille * kPercent;
    if (percent > 0) lines.Append(String::StaticFormat("%s %.1f%% %s", TextOf(kRateNames[rate]), percent, ending));
  }
  return lines;
}

void qvResourceManager::LoadShader() {
  // The loop makes a `String` of each name, which is what lets the prefix be joined to it. All the
  // programs share one vertex file and differ in the fragment file.
  for (const String name : Shaders::kNames) {
    AddShader("shader_" + name, Shaders::kVertexFile.Name(), Shaders::kFragmentFiles.Name(name.AsCharPtr()));
  }
}

void qvResourceManager::AddShader(const String& name, const IO::URI& vertexFile, const IO::URI& fragmentFile) {
  using namespace Engine;
  // A cached program is reset and used again rather than replaced, so pointers to it that are held
  // elsewhere see the new build.
  ShaderProgram* program = ShaderCache::instance().getProgram(name);
  if (!program) program = ShaderProgram::create();
  program->reset();
  program->initWithFilenames(vertexFile.GetHostAndLocalPath(), fragmentFile.GetHostAndLocalPath());
  // OpenGL applies attribute bindings only when a program is linked, so they must be made before
  // `link`. Uniform locations exist only after it, which is why `updateUniforms` follows.
  for (const auto& [attribute, location] : kVertexAttributes) program->bindAttribLocation(attribute->Name(), location);
  program->link();
  program->updateUniforms();
  ShaderCache::instance().addProgram(program, name);
}

void qvResourceManager::addSpriteFrameFromFile(const std::string& atlasFile, const std::string& /*pictureFile*/) {
  Engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlasFile);
  // The frames are looked up in the cache by name, so the atlas must have been added to it before.
  retainSpriteFrames(atlasFile);
}

void qvResourceManager::removeSpriteFrameFromFile(const std::string& atlasFile) {
  Engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(atlasFile);
  // Without this, the references held here would keep the frames alive after the cache has dropped
  // them.
  releaseSpriteFrames(atlasFile);
}

// Calls are not counted: a second one for the same atlas changes nothing, and a single release
// lets the frames go however often they were retained.
void qvResourceManager::retainSpriteFrames(const std::string& atlasFile) {
  const auto [entry, isNew] = m_retainedFrames.try_emplace(atlasFile);
  if (!isNew) return;
  for (const std::string& name : Engine::SpriteFrameCache::frameNamesInFile(atlasFile)) {
    entry->second.emplace_back(Engine::SpriteFrameCache::instance().getSpriteFrameByName(name));
  }
}

// Erasing the entry destroys its references. An atlas that was never retained is ignored.
void qvResourceManager::releaseSpriteFrames(const std::string& atlasFile) { m_retainedFrames.erase(atlasFile); }
