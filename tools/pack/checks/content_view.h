#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "action/data/action_ids.h"
#include "action/data/attack_info.h"
#include "action/data/data_spell.h"
#include "action/data/sprite_info.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "framework/io/assign_registry.h"
#include "pack/diagnostics.h"
#include "pack/xml_node.h"
#include "platform/engine/code_line.h"
#include "qv_code/qv_game/data/all_tables.h"
#include "qv_code/qv_game/data/code_key.h"
#include "qv_code/qv_game/data/effect_data.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace Pack {

class Spot;

/// Where a picture is also looked for. The first is the layouts' folder.
inline constexpr const char* kPictureSearchPaths[] = {"ccb_data_opt", "ccb_data_opt/resources-iphone"};

/// The source of the effect player's file that the game loads, below the content folder.
std::string EffectsSource();

/// The packaged file of a picture that a sprite definition names, "sprite:PATH".
std::string SpritePicturePath(std::string_view picture);

/// The file that the game reads for a layout that a table names.
std::string PackagedLayoutPath(Util::String name);

/// All of the content, loaded for the checks: the tables as the game holds them, each row with its place in its
/// source, the sprite definitions, and the names of the packaged files.
class ContentView {
 public:
  /// `out` is the packaged folder, already built. A table that is missing or broken is reported here, once: it is then
  /// seen as empty, and no rule that involves it is reported.
  ContentView(const std::filesystem::path& content, const std::filesystem::path& out, Diagnostics& diagnostics);

  const std::filesystem::path& ContentFolder() const { return m_content; }
  const std::filesystem::path& PackagedFolder() const { return m_out; }
  Diagnostics& Mistakes() const { return m_diagnostics; }

  // The tables.
  template <class T>
  const T& Table() const {
    return static_cast<const T&>(*m_tables.at(&T::ms_Rtti).object);
  }
  /// The source of a table, from the content folder; nothing when it could not be loaded.
  std::optional<std::string> SourceOf(const Core::Rtti& table) const;

  // The packaged files.
  bool HasFile(std::string_view path) const { return m_files.contains(path); }
  const std::set<std::string, std::less<>>& Files() const { return m_files; }
  /// "level:town/1.tmx" is "level/town/1.tmx".
  std::string Resolve(std::string_view uri) const { return m_assigns.ResolveAssignsInString(uri).Str(); }
  /// The source in the content folder of a packaged copy, such as "ccb_data_opt/main.ccbi"; nothing for a packaged file
  /// that is no copy.
  std::optional<std::filesystem::path> SourceOfCopy(std::string_view packaged) const;
  /// Notes that something that the game reads asks for the packaged file, as a check finds it: a field, a line of
  /// code, a layout. Whatever a check requires is noted, found or not.
  void NoteAskedFor(std::string_view path) const { m_askedFor.emplace(path); }
  /// The packaged files that the checks have found asked for so far.
  const std::set<std::string, std::less<>>& AskedFor() const { return m_askedFor; }
  /// The sprite definitions of one list, by name.
  const std::map<std::string, SmartPtr<tObjectInfo>, std::less<>>& Sprites(SpriteDataType list) const;
  /// The effects that the game plays by name, as its effect reader makes them of their packaged file, templates and
  /// conditions applied; null when the reader refuses the file, which the check of the game's readers reports.
  const std::set<std::string, std::less<>>* Effects() const;
  /// The packaged lists of sprite definitions that the game loads, each below the packaged folder.
  static constexpr std::pair<SpriteDataType, const char*> kSpriteLists[] = {
      {SpriteDataType::Character, "data_ntp/data_sprite_character.bin"},
      {SpriteDataType::Object, "data_ntp/data_sprite_object.bin"}};

  /// Every row of every table, in the order of the tables and of their sources.
  const std::vector<const Core::RefCount*>& AllRows() const { return m_rows; }
  /// The key of a row as its source writes it; empty for a row without one.
  std::string KeyOf(const Core::RefCount& row) const;
  /// Whether the table holds a row of that key, written as a source writes it. A table without keys holds none.
  bool HasRow(const Core::Rtti& table, const Util::String& key) const;
  /// Whether the table's keys are numbers.
  bool HasNumberKeys(const Core::Rtti& table) const;

  // Where to report.
  /// A field of a row, such as "CoolTime", or of a record in a row, such as "Status.MaxHealth"; without a field, the
  /// row or the table itself.
  Spot At(const Core::RefCount& rowOrTable, std::string_view field = {}) const;
  /// Where that is written, down to one of the field's attributes; nothing for what no table holds.
  std::optional<Place> PlaceOf(const Core::RefCount& rowOrTable, std::string_view field = {},
                               std::string_view attribute = {}) const;
  Spot At(Place place) const;
  /// The row of that key, or null, without a word: for a key that a field gives, which the field's rule holds.
  template <class T, class Key>
  auto* FindRow(const Key& key) const;
  /// For a row that the code itself asks for.
  template <class T, class Key>
  auto* RequireRow(const Key& key) const;
  /// For a row that the code asks for by a key that it gives: a table that lacks it is reported at the code's line.
  template <class T, class Key>
  auto* RequireRow(const CodeKey<Key>& key) const;

 private:
  struct LoadedTable {
    SmartPtr<Core::RefCount> object;
    std::string source;
    std::optional<XmlNode> xml;  ///< Absent when the table could not be loaded.
  };
  struct Origin {
    const LoadedTable* table;
    const XmlNode* element;
    std::string key = {};
  };

  void LoadTables();
  template <class T>
  void NoteOriginsOf();
  void LoadSprites(SpriteDataType list, const std::string& listFile);
  bool LoadPackaged(const std::string& path, Core::RefCount& object);
  template <class T>
  T& MutableTable() {
    return const_cast<T&>(Table<T>());
  }

  std::filesystem::path m_content;
  std::filesystem::path m_out;
  Diagnostics& m_diagnostics;
  IO::AssignRegistry m_assigns;
  std::map<const Core::Rtti*, LoadedTable> m_tables;
  std::map<const Core::RefCount*, Origin> m_origins;
  std::vector<const Core::RefCount*> m_rows;
  std::set<std::string, std::less<>> m_files;
  std::map<SpriteDataType, std::map<std::string, SmartPtr<tObjectInfo>, std::less<>>> m_sprites;
  mutable std::optional<std::optional<std::set<std::string, std::less<>>>> m_effects;
  mutable std::set<std::string, std::less<>> m_askedFor;
};

/// The container of any table.
template <class T>
const auto& RowsOf(const T& table) {
  return table.Rows;
}
inline const auto& RowsOf(const tAttackInfoList& table) { return table.AttackInfoList; }
inline const auto& RowsOf(const DataSpellList& table) { return table.MapList; }

template <class T, class Key>
auto* ContentView::FindRow(const Key& key) const {
  const auto* row = RowsOf(Table<T>()).Find(key);
  if constexpr (std::is_same_v<T, qvDataDefenceList>) {
    return row;
  } else {
    return row ? row->Get() : nullptr;
  }
}

/// A key as messages show it.
template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_convertible_v<Key, std::string_view>) {
    return Quoted(key);
  } else {
    return std::to_string(static_cast<int>(key));
  }
}

/// A place in the content about which a check states its rules. A rule that does not hold is reported there.
class Spot {
 public:
  /// A spot without a place reports nothing. `row` is the row whose field it is, if any.
  Spot(const ContentView& content, std::optional<Place> place, std::string_view field,
       const Core::RefCount* row = nullptr)
      : m_content(content), m_place(std::move(place)), m_field(field), m_row(row) {}

  /// Returns `holds`.
  bool Require(bool holds, const std::string& rule) const;
  /// Where a rule that does not hold is reported, as "file:line"; empty for a spot that reports nothing.
  std::string PlaceText() const { return m_place ? m_place->ToString() : std::string(); }
  const std::string& Field() const { return m_field; }
  /// Element `index` of a list field, at its own attribute where the source gives it one, as it gives each language
  /// of a text.
  Spot Element(int index) const;

  // Rows of tables. Each gives the row, or null.
  template <class T, class Key>
  auto* RequireRow(const Key& key) const {
    auto* row = m_content.FindRow<T>(key);
    if (const auto source = m_content.SourceOf(T::ms_Rtti)) Require(row, *source + " has no row " + KeyText(key));
    return row;
  }
  /// For a field in which `kNoKey` means none.
  template <class T>
  auto* OptionalRow(int key) const {
    return key == kNoKey ? nullptr : RequireRow<T>(key);
  }

  // Packaged files.
  void RequireFile(std::string_view path) const;
  /// The file may also lie in the pictures' search path.
  void RequirePicture(std::string_view path) const;
  /// A picture or map whose path may begin with an assign such as "level:".
  void RequireUri(std::string_view uri) const;
  /// The file that a value of a field of that kind names.
  void RequireFileOfKind(const Property::FileKind& kind, const Util::String& value) const;

  // Other things that data names.
  const tObjectInfo* RequireSprite(SpriteDataType list, std::string_view name) const;
  /// An animation of one of the object definitions, such as "effect".
  void RequireObjectAnimation(std::string_view definition, std::string_view animation) const;
  /// Gives the class if it is registered and derives from `base`, else null.
  const Core::Rtti* RequireClass(const Util::String& name, const Core::Rtti& base) const;
  void RequireAllLanguages(const LocalizedText& text) const;
  /// Gives the numbers of a text such as "3,5,7". The game would read a stray word as 0.
  Util::Array<int> RequireNumbers(const Util::String& text) const;

 private:
  const ContentView& m_content;
  std::optional<Place> m_place;
  std::string m_field;
  const Core::RefCount* m_row;
};

template <class T, class Key>
auto* ContentView::RequireRow(const Key& key) const {
  return At(Table<T>()).template RequireRow<T>(key);
}

template <class T, class Key>
auto* ContentView::RequireRow(const CodeKey<Key>& key) const {
  return At(CodePlace(key.givenAt)).template RequireRow<T>(key.key);
}

/// A key of a list of ids as the code spells it, such as "Popup::NoToken (107)".
template <class Key>
std::string CodeKeyText(std::string_view list, const CodeKey<Key>& key) {
  return std::string(list) + "::" + key.name + " (" + KeyText(key.key) + ")";
}

/// Requires a row of the table for each key of a list of ids that the code gives, each at its line, and every key
/// once: two names of one key are reported at both lines, since either may be wrong.
template <class T, class Key>
void RequireRowsOf(const ContentView& content, std::string_view list, std::span<const CodeKey<Key>> keys) {
  for (const CodeKey<Key>& key : keys) {
    content.RequireRow<T>(key);
    for (const CodeKey<Key>& other : keys) {
      content.At(CodePlace(key.givenAt))
          .Require(&other == &key || other.key != key.key, CodeKeyText(list, key) + " shares its key with " +
                                                               CodeKeyText(list, other) + " at " +
                                                               CodePlace(other.givenAt).ToString());
    }
  }
}

/// Requires the keys of a table to be `first`, `first` + 1 and so on, and at least `count` of them.
template <class T>
void RequireKeysFrom(const ContentView& content, int first, int count = 1) {
  const int size = RowsOf(content.Table<T>()).Size();
  for (int key = first; key < first + std::max(count, size); ++key) content.RequireRow<T>(key);
}

/// The skill that an actor gets from a row, with `InitState` run when `initialised`; null when the row names no skill
/// class.
SmartPtr<CmpStateSkill> MakeSkill(const qvDataSkill& row, bool initialised = true);
/// A state of the class that a blueprint names, with `InitState` run; null when the name is no state class.
SmartPtr<CmpStateBase> MakeState(const Util::String& className);

template <class T>
bool IsAnyOf(T value, std::initializer_list<T> choices) {
  return std::find(choices.begin(), choices.end(), value) != choices.end();
}

}  // namespace Pack
