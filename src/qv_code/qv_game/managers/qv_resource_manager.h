#pragma once

#include <map>
#include <string>
#include <vector>

#include "action/data/data_status.h"
#include "action/runtime/managers/resource_manager.h"
#include "platform/engine/ref.h"

namespace Engine {
class SpriteFrame;
}
namespace IO {
class URI;
}

/// Loads the blueprints, the design tables, the shaders and the effect data when the game starts, and keeps them for
/// the whole run. Read a table with `DesignTable<qvDataItemList>().Find(key)`.
class qvResourceManager : public ResourceManager {
  PUMO_CLASS(qvResourceManager, ResourceManager);
  PUMO_SINGLETON(qvResourceManager);

 public:
  qvResourceManager();
  ~qvResourceManager() override;

  // Loading. A file that cannot be read is reported, and its table stays empty.
  void OnActivate() override;
  void LoadScript() override;
  bool ReadXMLScriptFromAsset(const Util::String& path, Core::RefCount* object) override;
  bool ReadBINScriptFromAsset(const Util::String& path, Core::RefCount* object) override;
  /// The data files that could not be read. The game cannot be played without them.
  const Util::Array<Util::String>& GetUnreadableFiles() const { return m_unreadableFiles; }

  // Tables.
  /// Null for one that was never loaded, such as the guide pages.
  template <class Table>
  Table* FindTable() const {
    const SmartPtr<Core::RefCount>* table = m_tables.Find(&Table::ms_Rtti);
    return table ? static_cast<Table*>(table->Get()) : nullptr;
  }
  /// Takes the place of the table of its class.
  void SetTable(const SmartPtr<Core::RefCount>& table) { m_tables.Set(table->GetRtti(), table); }

  // Spells.
  /// All zeros for `kNoSpell`, and for a missing spell, which is reported.
  DataStatus GetSpellStatus(int spellId) const;
  /// One line for each stat that the spell raises, in the player's language.
  Util::Array<Util::String> GetSpellDesc(int spellId) const;

  // Shaders.
  void LoadShader();
  /// A program of that name is rebuilt in place.
  void AddShader(const Util::String& name, const IO::URI& vertexFile, const IO::URI& fragmentFile);

  // Atlases whose frames outlast a purge of the unused ones.
  void addSpriteFrameFromFile(const std::string& atlasFile, const std::string& pictureFile = {});
  void removeSpriteFrameFromFile(const std::string& atlasFile);
  void retainSpriteFrames(const std::string& atlasFile);
  void releaseSpriteFrames(const std::string& atlasFile);

 private:
  bool LoadBluePrints();
  void LoadTables();
  template <class Table>
  Table& LoadTable();
  void InitSkillList();
  void InitItemSetList();
  void InitAchievementList();
  bool NoteIfUnread(const Util::String& path, bool wasRead);

  Util::Map<const Core::Rtti*, SmartPtr<Core::RefCount>> m_tables;
  Util::Array<Util::String> m_unreadableFiles;
  std::map<std::string, std::vector<Engine::RefPtr<Engine::SpriteFrame>>> m_retainedFrames;
};

/// One of the design tables. One that is not loaded is empty.
template <class Table>
const Table& DesignTable() {
  static const Table kEmpty;
  const qvResourceManager* resources = qvResourceManager::Instance();
  const Table* table = resources ? resources->FindTable<Table>() : nullptr;
  return table ? *table : kEmpty;
}
