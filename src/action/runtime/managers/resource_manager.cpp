/*
 * Reads the data files into maps of records and answers lookups from them. LoadScript reads two
 * lists of sprite files, then each file that they name, and after those the attacks and the
 * spells. Every read goes through ReadScriptFromFile, which fills the slot with a new record
 * before ReadScript picks the shipped name and the reader. Deactivation drops the sprites but
 * keeps attacks and spells.
 */
#include "action/runtime/managers/resource_manager.h"

#include "action/runtime/managers/util_manager.h"
#include "framework/io/log.h"
#include "framework/io/uri.h"

namespace {

// The key's type is left open so that a string_view can search a map with String keys.
template <class Key, class Record, class Wanted>
Record* FindRecord(const Util::Map<Key, SmartPtr<Record>>& records, const Wanted& key) {
  const SmartPtr<Record>* record = records.Find(key);
  return record ? record->Get() : nullptr;
}

/// Definitions name their pictures under "sprite:", and the pictures ship under "sprite_opt/".
void RedirectPicture(Util::String& path) {
  // The marker for no picture is not a path and has to stay as it is, as does an empty name.
  if (path.IsEmpty() || path == tFrameInfo::kNoImage) return;
  // The folder is replaced in the resolved path, so resolving comes first.
  path = IO::URI(path).GetHostAndLocalPath();
  path.SubstituteString("sprite/", "sprite_opt/");
}

}  // namespace

PUMO_REGISTER(ResourceManager);

void ResourceManager::OnDeactivate() {
  DestorySpriteList(SpriteDataType::Character);
  DestorySpriteList(SpriteDataType::Object);
  Super::OnDeactivate();
}

void ResourceManager::LoadScript() {
  LoadSprites("data/data_sprite_character.xml", m_characterSprites);
  LoadSprites("data/data_sprite_object.xml", m_objectSprites);
  ReadScriptFromFile(tAttackInfoList::kFileName, m_attacks);
  ReadScriptFromFile(DataSpellList::kFileName, m_spells);
}

void ResourceManager::LoadSprites(const Util::String& listName, SpriteMap& sprites) {
  SmartPtr<tObjectList> list;
  ReadScriptFromFile(listName, list);
  // The list can be dereferenced even after a failed read, because the slot then holds a new
  // record.
  LoadDataSpriteList(*list, sprites);
}

void ResourceManager::LoadDataSpriteList(const tObjectList& list, SpriteMap& sprites) {
  for (const auto& [key, path] : list.ObjList) {
    // Only the file name of the listed path counts: "a/b/hero.xml" is read from
    // "data/sprite/hero.xml". Without a slash, rfind gives npos, which wraps to 0 when 1 is added,
    // and the whole path is kept.
    const std::string_view fileName = path.View().substr(path.View().rfind('/') + 1);
    LoadDataSprite(Util::String("data/sprite/") + fileName, sprites);
  }
}

tObjectInfo* ResourceManager::LoadDataSprite(const Util::String& name, SpriteMap& sprites) {
  SmartPtr<tObjectInfo> sprite;
  ReadScriptFromFile(name, sprite);
  for (const auto& [animName, anim] : sprite->AnimInfo) {
    for (tFrameInfo* frame : anim->FrameInfo) {
      RedirectPicture(frame->Frame);
      for (Util::String& path : frame->AvatarPath) RedirectPicture(path);
    }
  }
  // The key is the name inside the definition, not the list's key or the file name.
  return sprites.Add(sprite->Name, sprite);
}

// The sprite getters return bare pointers that keep nothing alive, so don't hold on to one across
// this call.
void ResourceManager::DestorySpriteList(SpriteDataType type) {
  if (type == SpriteDataType::Character) m_characterSprites.Clear();
  if (type == SpriteDataType::Object) m_objectSprites.Clear();
}

const tObjectInfo* ResourceManager::GetDataSpriteCharacter(std::string_view name) const {
  return FindRecord(m_characterSprites, name);
}

const tObjectInfo* ResourceManager::GetDataSpriteObject(std::string_view name) const {
  return FindRecord(m_objectSprites, name);
}

const tAttackInfo* ResourceManager::GetAttackInfo(int id) const {
  const tAttackInfo* attack = FindRecord(m_attacks->AttackInfoList, id);
  if (!attack) g_error("ResourceManager::GetAttackInfo - InvalidIndex %d\n", id);
  return attack;
}

SmartPtr<DataSpell> ResourceManager::GetDataSpell(int id) const {
  // The result shares ownership, so a spell outlives a reload for as long as the caller keeps it.
  SmartPtr<DataSpell> spell = FindDataSpell(id);
  if (!spell) g_error("ResourceManager::GetDataSpell - InvalidIndex %d\n", id);
  return spell;
}

SmartPtr<DataSpell> ResourceManager::FindDataSpell(int id) const { return FindRecord(m_spells->MapList, id); }

Util::String ResourceManager::GetScriptName(Util::String name) {
  name.SubstituteString("data/", "data_ntp/");
  name.SubstituteString(".xml", ".bin");
  return name;
}

bool ResourceManager::ReadScript(const Util::String& name, Core::RefCount* object) {
  const Util::String path = GetScriptName(name);
  // The extension is looked at after the renaming, so "data/data_spell.xml" goes to the binary
  // reader.
  return path.GetFileExtension() == "xml" ? ReadXMLScriptFromAsset(path, object) : ReadBINScriptFromAsset(path, object);
}

bool ResourceManager::ReadXMLScriptFromAsset(const Util::String& path, Core::RefCount* object) {
  return UtilManager::ReadXmlFromFile(path, object);
}

bool ResourceManager::ReadBINScriptFromAsset(const Util::String& path, Core::RefCount* object) {
  return UtilManager::ReadBinFromFile(path, object);
}

const Util::String& ResourceManager::GetLocalString(const Util::Array<Util::String>& texts) {
  // With two translations, index 2 gives the default text, and so does a negative index or an
  // empty list.
  return texts.IsValidIndex(m_LangType) ? texts[m_LangType] : g_DefaultLangStr;
}
