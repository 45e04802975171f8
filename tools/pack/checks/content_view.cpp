/*
 * Loads the packaged tables and sprite definitions and lets checks ask about them and report at
 * the XML source. Construction lists the packaged files, reads the tables, ties their rows to the
 * XML entries they came from, and then loads the sprites; the later steps use what the earlier
 * ones filled in. A check gets a Spot from the ContentView, which pairs a field with its place,
 * and states rules on it; a broken rule goes to the shared Diagnostics. A Spot refers to its view,
 * so the view must outlive it.
 */
#include "pack/checks/content_view.h"

#include <charconv>

#include "framework/core/factory.h"
#include "framework/property/property_data.h"
#include "framework/property/record_containers.h"
#include "framework/property/value_containers.h"
#include "pack/copy_recipe.h"
#include "pack/files.h"
#include "pack/property_xml.h"
#include "pack/rig/rig_recipe.h"
#include "pack/table_kinds.h"
#include "platform/effects/effect_library.h"
#include "platform/host/files.h"
#include "platform/host/language.h"
#include "platform/host/log.h"
#include "platform/layout/document.h"
#include "qv_code/qv_game/managers/skill_rows.h"

namespace Pack {
namespace {

/// The row that the game's reader made of an entry of a table's XML, which is the `position`th.
template <class Row>
const Core::RefCount* RowOf(const Util::Array<SmartPtr<Row>>& rows, const XmlNode&, int position) {
  return rows[position];
}

template <class Key, class Row>
const Core::RefCount* RowOf(const Util::Map<Key, SmartPtr<Row>>& rows, const XmlNode& entry, int) {
  if constexpr (std::is_scalar_v<Key>) {
    return rows[Util::String(entry.Get("key")).AsInt()];
  } else {
    return rows[entry.Get("key")];
  }
}

// Two attributes find the row here: an entry with key="12" and step="3" is rows[12][3].
template <class Row>
const Core::RefCount* RowOf(const Util::Map<int, Util::Map<int, SmartPtr<Row>>>& rows, const XmlNode& entry, int) {
  return rows[Util::String(entry.Get("key")).AsInt()][Util::String(entry.Get("step")).AsInt()];
}

// Needs no body, as it is named only inside decltype and requires. It matches maps alone, and that
// is how the code below tells a table with keys from one without.
template <class K, class V>
K KeyTypeOf(const Util::Map<K, V>&);

/// Whether the table of class T is that table and holds the row; nothing for another table.
template <class T>
std::optional<bool> RowOfTable(const ContentView& content, const Core::Rtti& table, const Util::String& key) {
  // No value means that this is another table, while false means that it is this table and lacks
  // the row. HasRow goes on after the first and stops at the second.
  if (&table != &T::ms_Rtti) return std::nullopt;
  // The config table is settled before the requires test, because RowsOf deduces its return type
  // from its body: for a class without such a container, asking would be a compile error and not
  // an unmet requirement.
  if constexpr (std::is_same_v<T, qvDataConfig>) {
    return false;
  } else if constexpr (requires { KeyTypeOf(RowsOf(content.Table<T>())); }) {
    using Key = decltype(KeyTypeOf(RowsOf(content.Table<T>())));
    // FromText turns the written key into the map's own key type. Where maps are nested, this
    // looks at the outer key alone, whatever steps lie below it.
    return RowsOf(content.Table<T>()).Contains(IO::FromText<Key>(key));
  } else {
    return false;
  }
}

template <class T>
std::optional<bool> HasNumberKeysOf(const Core::Rtti& table) {
  if (&table != &T::ms_Rtti) return std::nullopt;
  if constexpr (std::is_same_v<T, qvDataConfig>) {
    return false;
  } else if constexpr (requires(const T& rows) { KeyTypeOf(RowsOf(rows)); }) {
    return !std::is_same_v<decltype(KeyTypeOf(RowsOf(std::declval<const T&>()))), Util::String>;
  } else {
    return false;
  }
}

}  // namespace

// "sprite:hero/1.png" loses the 7 characters of its scheme and becomes "sprite_opt/hero/1.png"; a
// name without the scheme is kept whole.
std::string SpritePicturePath(std::string_view picture) {
  constexpr std::string_view kScheme = "sprite:";
  return "sprite_opt/" + std::string(picture.substr(picture.starts_with(kScheme) ? kScheme.size() : 0));
}

std::string PackagedLayoutPath(Util::String name) {
  name.SubstituteString("ccb_data", kPictureSearchPaths[0]);
  return Engine::Markup::withLayoutExtension(name);
}

ContentView::ContentView(const std::filesystem::path& content, const std::filesystem::path& out,
                         Diagnostics& diagnostics)
    : m_content(content), m_out(out), m_diagnostics(diagnostics) {
  for (const std::filesystem::path& file : ListFiles(out))
    m_files.insert(file.lexically_relative(out).generic_string());
  m_assigns.Setup();
  m_assigns.SetAssign({"root", ""});
  LoadTables();
  [this]<class... T>(TableList<T...>) { (NoteOriginsOf<T>(), ...); }(AllTables());
  MutableTable<qvDataSkillList>().AttachRows(Table<qvDataSkillPropertyList>(), Table<qvDataSkillLevelList>());
  MutableTable<qvDataWorld>().InitStages();
  // Must come after m_assigns.Setup, because LoadSprites resolves the assigns in the listed paths.
  for (const auto& [list, file] : kSpriteLists) LoadSprites(list, file);
}

std::string ContentView::KeyOf(const Core::RefCount& row) const {
  const auto origin = m_origins.find(&row);
  return origin == m_origins.end() ? std::string() : origin->second.key;
}

bool ContentView::HasRow(const Core::Rtti& table, const Util::String& key) const {
  std::optional<bool> found;
  // The fold tests whether `found` has a value, not what the value is, so it stops at the class
  // that recognises the table even when the answer is false.
  [&]<class... T>(TableList<T...>) { (void)((found = RowOfTable<T>(*this, table, key)) || ...); }(AllTables());
  return found.value_or(false);
}

bool ContentView::HasNumberKeys(const Core::Rtti& table) const {
  std::optional<bool> found;
  [&]<class... T>(TableList<T...>) { (void)((found = HasNumberKeysOf<T>(table)) || ...); }(AllTables());
  return found.value_or(false);
}

std::optional<std::string> ContentView::SourceOf(const Core::Rtti& table) const {
  const LoadedTable& loaded = m_tables.at(&table);
  return loaded.xml ? std::optional(loaded.source) : std::nullopt;
}

std::optional<std::filesystem::path> ContentView::SourceOfCopy(std::string_view packaged) const {
  // The namespace is spelled out because the bare name would find this method and not the free
  // function.
  const std::optional<std::filesystem::path> source = Pack::SourceOfCopy(packaged);
  return source ? std::optional(m_content / *source) : std::nullopt;
}

const std::map<std::string, SmartPtr<tObjectInfo>, std::less<>>& ContentView::Sprites(SpriteDataType list) const {
  return m_sprites.at(list);
}

// Out of line, and appended rather than added up: GCC 12 at -O2 warns of an overrun that there is not in a sum of
// temporary strings that it inlines.
std::string EffectsSource() {
  std::string source = "effects/";
  source.append(Effects::kDataKey).append(".xml");
  return source;
}

// Reads the effects on the first call and keeps the answer, a refusal included: the outer optional
// says whether the reading was done, the inner whether it gave a set. It borrows process-wide
// state, namely the asset root, the log sink and the EffectLibrary instance, so nothing else may
// use these during the call.
const std::set<std::string, std::less<>>* ContentView::Effects() const {
  if (!m_effects) {
    const std::string usualRoot = Host::assetRoot();
    Host::setAssetRoot(std::filesystem::absolute(m_out).native());
    const Host::LogSink usualSink = Host::setLogSink([](Host::LogPriority, std::string_view, std::string_view) {});
    Engine::EffectLibrary& library = Engine::EffectLibrary::instance();
    const std::string key = library.addData(Effects::kDataFile.Name(Effects::kDataKey));
    if (key.empty()) {
      m_effects.emplace();
    } else {
      const std::vector<std::string> names = library.animationNames(key);
      m_effects.emplace(std::in_place, names.begin(), names.end());
    }
    library.clear();
    Host::setLogSink(usualSink);
    Host::setAssetRoot(usualRoot);
  }
  return *m_effects ? &**m_effects : nullptr;
}

/// The field of that name that the class or one of its bases declares, or null.
const PropertyTypeBase* DeclaredField(const Core::Rtti* type, std::string_view name) {
  const Util::String wanted(name);
  for (; type; type = type->GetParent()) {
    const Property::PropertyData* fields = type->GetPropertyData();
    if (fields && fields->IsProperty(wanted)) return fields->GetProperty(wanted);
  }
  return nullptr;
}

/// The field, or the one value of a field of several that "RewardValue1" names as the XML writes it.
const PropertyTypeBase* FieldOrValueOf(const Core::Rtti* type, std::string_view name) {
  // The whole name is tried first, so that a field whose own name ends in a digit is not split.
  if (const PropertyTypeBase* declared = DeclaredField(type, name)) return declared;
  // In "RewardValue1" the last character that is no digit is at 10, so `digits` is 11 and the
  // index is 1. A name of digits alone gives npos + 1, which wraps to 0; a name that ends in no
  // digit gives its size.
  const size_t digits = name.find_last_not_of("0123456789") + 1;
  if (digits == 0 || digits == name.size()) return nullptr;
  const PropertyTypeBase* several = DeclaredField(type, name.substr(0, digits));
  int index = 0;
  std::from_chars(name.data() + digits, name.data() + name.size(), index);
  return several && index < several->GetFixedArraySize() ? several : nullptr;
}

/// Whether "Status.MaxHealth" names a field of the class, and of the record that its first part holds. What a record
/// held in some other way holds is not known here.
bool NamesAField(const Core::Rtti& type, std::string_view field) {
  const size_t dot = field.find('.');
  const PropertyTypeBase* declared = FieldOrValueOf(&type, field.substr(0, dot));
  if (!declared || dot == field.npos) return declared != nullptr;
  const auto* record = dynamic_cast<const Property::RecordField*>(declared);
  return !record || NamesAField(record->GetRecordClass(), field.substr(dot + 1));
}

Spot ContentView::At(const Core::RefCount& rowOrTable, std::string_view field) const {
  // A check that names a field that its row lacks would report at the row and never at the field: a fault in the
  // check, which no content can mend, so it stops the build the first time the check runs.
  if (!field.empty() && !NamesAField(*rowOrTable.GetRtti(), field)) {
    m_diagnostics.Error(PlaceOf(rowOrTable).value_or(Place{}), "the content check names a field " + Quoted(field) +
                                                                   ", which " + rowOrTable.GetClassName().Str() +
                                                                   " does not declare");
  }
  return {*this, PlaceOf(rowOrTable, field), field, &rowOrTable};
}

/// "Status.MaxHealth" is a field of the record that the field Status holds. Where a nested field is not written, its
/// record stands for it.
const XmlNode* FieldOf(const XmlNode& element, std::string_view field) {
  const size_t dot = field.find('.');
  const XmlNode* written = element.Child(field.substr(0, dot));
  if (!written || dot == field.npos) return written;
  for (const XmlNode& record : written->children) {
    // Text is passed over; the first element is taken as the record, and the loop ends with it.
    if (record.IsText()) continue;
    const XmlNode* inner = FieldOf(record, field.substr(dot + 1));
    return inner ? inner : written;
  }
  return written;
}

std::optional<Place> ContentView::PlaceOf(const Core::RefCount& rowOrTable, std::string_view field,
                                          std::string_view attribute) const {
  const auto origin = m_origins.find(&rowOrTable);
  if (origin == m_origins.end()) return std::nullopt;
  const auto& [table, element, key] = origin->second;
  const XmlNode* written = FieldOf(*element, field);
  const int line = written ? written->LineOf(attribute) : element->line;
  return Place{m_content / table->source, line};
}

Spot ContentView::At(Place place) const { return {*this, std::move(place), {}}; }

void ContentView::LoadTables() {
  for (const TableKind& kind : AllTableKinds()) {
    // The entry and its object are made before anything can fail, so Table and SourceOf also work
    // for a table that is broken.
    LoadedTable& table = m_tables[kind.root];
    table.source = kind.SourcePath();
    table.object = kind.root->Create();

    const std::filesystem::path file = m_content / table.source;
    const std::optional<std::string> xml = ReadFile(file, m_diagnostics);
    // The text is parsed twice: ParseObject gives the object to pack, and XmlNode::Parse keeps the
    // elements with their lines. The table counts as loaded when both succeed.
    const SmartPtr<Core::RefCount> written = xml ? ParseObject(*xml, *kind.root, file, m_diagnostics) : nullptr;
    if (written) table.xml = XmlNode::Parse(*xml, file, m_diagnostics);
    if (!table.xml) continue;
    // By way of the packaged form, so that the checks see just what the game will.
    FromScrambledBin(ToScrambledBin(*written), *table.object);
    // Keyed by the object that was read back, not by `written`, since that is the one Table hands
    // out. The pointers stay valid because a std::map does not move its elements.
    m_origins[table.object] = {&table, &*table.xml};
  }
}

template <class T>
void ContentView::NoteOriginsOf() {
  if constexpr (!std::is_same_v<T, qvDataConfig>) {
    const LoadedTable& table = m_tables.at(&T::ms_Rtti);
    if (!table.xml) return;
    int position = 0;
    for (const XmlNode& entry : table.xml->children) {
      const Core::RefCount* row = RowOf(RowsOf(Table<T>()), entry, position++);
      // The element kept is the record inside the entry, where the fields are written; the key is
      // an attribute of the entry around it.
      m_origins[row] = {&table, &entry.children.front(), std::string(entry.Get("key"))};
      m_rows.push_back(row);
    }
  }
}

void ContentView::LoadSprites(SpriteDataType list, const std::string& listFile) {
  // Made before the first return, so that Sprites finds the list even when its file cannot be
  // read; RequireSprite takes an empty list as already reported.
  auto& sprites = m_sprites[list];
  tObjectList entries;
  if (!LoadPackaged(listFile, entries)) return;
  for (const auto& [key, file] : entries.ObjList) {
    const SmartPtr<tObjectInfo> sprite = tObjectInfo::Create();
    const std::string name = std::filesystem::path(Resolve(file)).stem();
    // Filed under the definition's own Name rather than the file's; of two with the same name, the
    // later stays.
    if (LoadPackaged("data_ntp/sprite/" + name + ".bin", *sprite)) sprites[sprite->Name.Str()] = sprite;
  }
}

bool ContentView::LoadPackaged(const std::string& path, Core::RefCount& object) {
  const std::optional<std::string> bytes = ReadFile(m_out / path, m_diagnostics);
  return bytes && At({m_out / path}).Require(FromScrambledBin(*bytes, object), "the file is cut short");
}

bool Spot::Require(bool holds, const std::string& rule) const {
  // The result is that of the rule even for a spot without a place, so callers can branch on it
  // although nothing is reported.
  if (!holds && m_place) m_content.Mistakes().Error(*m_place, m_field.empty() ? rule : m_field + ": " + rule);
  return holds;
}

Spot Spot::Element(int index) const {
  if (!m_row || !m_place) return *this;
  std::optional<Place> place = m_content.PlaceOf(*m_row, m_field, Property::ValueList::AttributeName(index));
  // A list that gives all its elements one plain value has them all there.
  if (place && place->line == m_place->line) {
    place = m_content.PlaceOf(*m_row, m_field, Property::ValueList::kPlainAttribute);
  }
  return {m_content, place, m_field, m_row};
}

void Spot::RequireFile(std::string_view path) const {
  m_content.NoteAskedFor(path);
  Require(m_content.HasFile(path), "no source makes the file " + Quoted(path));
}

void Spot::RequirePicture(std::string_view path) const {
  // "ui/a.png" is looked for as "ccb_data_opt/ui/a.png", then as
  // "ccb_data_opt/resources-iphone/ui/a.png", and last as it stands. The path noted is the one
  // found; a picture found nowhere is noted and reported under its plain path.
  for (const char* searchPath : kPictureSearchPaths) {
    const std::string found = searchPath + ("/" + std::string(path));
    if (m_content.HasFile(found)) return m_content.NoteAskedFor(found);
  }
  RequireFile(path);
}

void Spot::RequireUri(std::string_view uri) const {
  Require(uri.find("onlyname") == std::string_view::npos, "the word \"onlyname\" drops the folders from a path");
  RequirePicture(m_content.Resolve(uri));
}

void Spot::RequireFileOfKind(const Property::FileKind& kind, const Util::String& value) const {
  // A picture may begin with an assign and lie in a search path; another file must be at just the
  // path that PathOf gives.
  kind.isPicture ? RequireUri(kind.PathOf(value)) : RequireFile(kind.PathOf(value));
}

const tObjectInfo* Spot::RequireSprite(SpriteDataType list, std::string_view name) const {
  const auto& sprites = m_content.Sprites(list);
  const auto sprite = sprites.find(name);
  if (sprite != sprites.end()) return sprite->second;
  Require(sprites.empty(), "there is no sprite definition " + Quoted(name));  // A missing list is reported already.
  return nullptr;
}

void Spot::RequireObjectAnimation(std::string_view definition, std::string_view animation) const {
  const tObjectInfo* sprite = RequireSprite(SpriteDataType::Object, definition);
  if (!sprite) return;
  const std::filesystem::path rig = RigFile(m_content.ContentFolder(), definition);
  Require(sprite->AnimInfo.Contains(animation), rig.lexically_relative(m_content.ContentFolder()).generic_string() +
                                                    " has no animation " + Quoted(animation));
}

const Core::Rtti* Spot::RequireClass(const Util::String& name, const Core::Rtti& base) const {
  const Core::Rtti* record = Core::Factory::Instance()->GetClassRtti(name);
  return Require(record && record->IsDerivedFrom(base),
                 Quoted(name) + " is no class of the kind " + base.GetName().Str())
             ? record
             : nullptr;
}

void Spot::RequireAllLanguages(const LocalizedText& text) const {
  std::string missing;
  for (int code = 0; code < Host::kLanguageCount; ++code) {
    if (text.IsValidIndex(code) && !text[code].IsEmpty()) continue;
    const std::string language(Host::languageCode(static_cast<Host::Language>(code)));
    // One that is written empty is named where it is written; those left out, where the text is.
    const Spot written = Element(code);
    if (text.IsValidIndex(code) && m_place && written.m_place && written.m_place->line != m_place->line) {
      written.Require(false, "the text is missing in " + language);
    } else {
      missing.append(" ").append(language);
    }
  }
  Require(missing.empty(), "the text is missing in" + missing);
}

Util::Array<int> Spot::RequireNumbers(const Util::String& text) const {
  for (Util::String piece : text.Tokenize(",")) {
    piece.Trim(" ");
    // Turning the number back into text must give the same piece, so "x", which reads as 0, and
    // "07", which reads as 7, are both refused.
    Require(piece == Util::String::FromInt(piece.AsInt()), Quoted(piece) + " is no whole number");
  }
  // The numbers are returned even when a piece was reported, so a caller still goes on to look
  // them up.
  return SplitNumbers(text);
}

SmartPtr<CmpStateSkill> MakeSkill(const qvDataSkill& row, bool initialised) {
  const SmartPtr<CmpStateSkill> skill = Core::Factory::Instance()->CreateAs<CmpStateSkill>(row.SkillClassName);
  if (!skill) return nullptr;
  // The row's values go in before InitState runs, so that it can work from them.
  ApplySkillRow(*skill, row);
  if (initialised) skill->InitState();
  return skill;
}

SmartPtr<CmpStateBase> MakeState(const Util::String& className) {
  const SmartPtr<CmpStateBase> state = Core::Factory::Instance()->CreateAs<CmpStateBase>(className);
  if (state) state->InitState();
  return state;
}

}  // namespace Pack
