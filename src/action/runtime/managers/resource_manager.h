#pragma once

#include <string_view>

#include "action/data/attack_info.h"
#include "action/data/data_spell.h"
#include "action/data/sprite_info.h"
#include "framework/core/singleton.h"
#include "framework/game/manager.h"

/// Stands in for a text that is missing in the player's language.
inline const Util::String g_DefaultLangStr = "???";

/// Loads and holds what actors are made of: sprite definitions, attacks and spells. It also knows under which names
/// the data files ship, and in which language texts are wanted.
class ResourceManager : public Game::Manager {
  PUMO_CLASS(ResourceManager, Game::Manager);
  PUMO_SINGLETON(ResourceManager);

 public:
  using SpriteMap = Util::Map<Util::String, SmartPtr<tObjectInfo>>;

  ResourceManager() { m_LangType = 0; }

  /// Drops the sprite definitions.
  void OnDeactivate() override;
  /// Loads it all. A file that cannot be read is reported, and its part stays empty.
  virtual void LoadScript();
  void DestorySpriteList(SpriteDataType type);

  // Lookups give null for what is not there. Those for attacks and spells report it too, unless they say Find.
  const tObjectInfo* GetDataSpriteCharacter(std::string_view name) const;
  const tObjectInfo* GetDataSpriteObject(std::string_view name) const;
  const tAttackInfo* GetAttackInfo(int id) const;
  SmartPtr<DataSpell> GetDataSpell(int id) const;
  SmartPtr<DataSpell> FindDataSpell(int id) const;

  // Data files.
  /// "data/data_spell.xml" ships as "data_ntp/data_spell.bin".
  static Util::String GetScriptName(Util::String name);
  /// The slot holds a new record afterwards, even when the file could not be read.
  template <class T>
  bool ReadScriptFromFile(const Util::String& name, SmartPtr<T>& slot) {
    slot = T::Create();
    return ReadScript(name, slot);
  }
  virtual bool ReadXMLScriptFromAsset(const Util::String& path, Core::RefCount* object);
  virtual bool ReadBINScriptFromAsset(const Util::String& path, Core::RefCount* object);

  // Languages.
  /// Picks from a text's translations.
  static const Util::String& GetLocalString(const Util::Array<Util::String>& texts);
  /// The player's language, as an index into the translations.
  static inline int m_LangType = -1;

 protected:
  void LoadDataSpriteList(const tObjectList& list, SpriteMap& sprites);
  tObjectInfo* LoadDataSprite(const Util::String& name, SpriteMap& sprites);

  SpriteMap m_characterSprites;
  SpriteMap m_objectSprites;
  SmartPtr<tAttackInfoList> m_attacks = tAttackInfoList::Create();
  SmartPtr<DataSpellList> m_spells = DataSpellList::Create();

 private:
  bool ReadScript(const Util::String& name, Core::RefCount* object);
  void LoadSprites(const Util::String& listName, SpriteMap& sprites);
};
