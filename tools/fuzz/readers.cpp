#include "fuzz/readers.h"

#include <dirent.h>
#include <unistd.h>

#include <filesystem>

#include "action/runtime/managers/resource_manager.h"
#include "action/runtime/managers/util_manager.h"
#include "drive/log_watch.h"
#include "platform/host/files.h"
#include "platform/layout/words.h"
#include "qv_code/engine_game_application.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

/// The whole saved record in memory.
std::optional<std::string> Record() { return UtilManager::WriteBinToBytes(&PlayerRecord()); }

/// Every file in the directory goes, by plain calls: a directory iterator costs a good part of an input.
void EmptyDirectory(const std::string& path) {
  DIR* const directory = ::opendir(path.c_str());
  if (!directory) return;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::error_code ignored;
    if (::unlinkat(::dirfd(directory), entry->d_name, 0) != 0) fs::remove_all(path + entry->d_name, ignored);
  }
  ::closedir(directory);
}

/// Hears the complaints of the readers in silence, and any after them.
class Complaints : public Drive::LogWatch {
 public:
  Complaints() : LogWatch(false) { ExpectErrors(true); }
  /// From now on, a complaint is a fault.
  void Heed() { ExpectErrors(false); }
};

}  // namespace

Readers::Readers(std::string save)
    : m_directory(Host::writableDirectory()),
      m_savePath(m_directory + qvNetManager::kSaveFileName),
      m_asidePath(m_savePath + ".damaged"),
      m_settingsPath(m_directory + qvUserConfig::kFileName),
      m_save(std::move(save)),
      m_run({.expectsErrors = true}),
      m_language(Engine::language()) {
  StartAfresh();
  LoadSave();
  m_record = Record();
  Settle();
}

Readers::~Readers() = default;

std::optional<std::string> Readers::Try(Input input, std::string_view bytes) {
  StartAfresh();
  std::optional<std::string> fault = input == Input::Save    ? TrySave(bytes)
                                     : input == Input::Cloud ? TryCloud(bytes)
                                                             : TrySettings(bytes);
  Settle();
  return fault;
}

void Readers::StartAfresh() {
  EmptyDirectory(m_directory);
  m_account = qvNetManager::Create();
  m_account->OnActivate();
}

void Readers::LoadSave() {
  Host::writeFile(m_savePath, m_save);
  m_account->LoadDataFromFile();
}

void Readers::Settle() {
  // What an input leaves behind goes now, and the same comes in its place each time. libFuzzer counts allocations,
  // and would take a larger record left from one input for a leak of the next.
  PlayerRecord().Nickname = {};
  GameInfo().SetupDefaultNewUser();
  m_settings = qvUserConfig::Create();
  // What settings apply on being read, the language and the sound, goes back to what the game started with.
  ResourceManager::m_LangType = static_cast<int>(m_language);
  Engine::setLanguage(m_language);
  Sounds().loadConfig();
}

std::optional<std::string> Readers::TrySave(std::string_view bytes) {
  Host::writeFile(m_savePath, bytes);
  Complaints complaints;
  m_account->LoadDataFromFile();
  complaints.Heed();

  // A save that is refused, or cut off, is put aside when the record is first saved, which the login does at once.
  const bool isPutAside = fs::exists(m_asidePath);
  if (!isPutAside && !m_account->SaveAllData()) return "a save that was taken cannot be saved again";
  if (isPutAside && Host::readFile(m_asidePath) != bytes) return "the damaged save was not kept as it was";
  if (const auto fault = ReadBackSave()) return fault;
  return complaints.HasErrors() ? std::optional<std::string>("the game complained of a save that it took")
                                : std::nullopt;
}

std::optional<std::string> Readers::TryCloud(std::string_view text) {
  LoadSave();
  const std::string save = Host::readFile(m_savePath);

  Complaints complaints;
  const bool isTaken = m_account->RestoreFromJson(Util::String(text));
  complaints.Heed();
  if (!isTaken) {
    if (Record() != m_record) return "a cloud copy that was refused changed the record";
    if (Host::readFile(m_savePath) != save) return "a cloud copy that was refused changed the save";
    return std::nullopt;
  }
  if (const auto fault = ReadBackSave()) return fault;
  return complaints.HasErrors() ? std::optional<std::string>("the game complained of a cloud copy that it took")
                                : std::nullopt;
}

std::optional<std::string> Readers::TrySettings(std::string_view bytes) {
  Host::writeFile(m_settingsPath, bytes);
  Complaints complaints;
  m_settings = qvUserConfig::Create();
  EngineGameApplication::LoadUserConfig(*m_settings);
  complaints.Heed();
  if (!m_settings->SaveUserConfig()) return "the settings that were read cannot be saved";

  const std::string written = Host::readFile(m_settingsPath);
  m_settings = qvUserConfig::Create();
  EngineGameApplication::LoadUserConfig(*m_settings);
  m_settings->SaveUserConfig();
  if (Host::readFile(m_settingsPath) != written) return "the settings come back different";
  return complaints.HasErrors() ? std::optional<std::string>("the game complained of the settings that it wrote")
                                : std::nullopt;
}

std::optional<std::string> Readers::ReadBackSave() {
  // The file holds the whole saved record, so a record that is read back whole is written the same, byte for byte.
  const std::string written = Host::readFile(m_savePath);
  m_account = qvNetManager::Create();
  m_account->OnActivate();
  if (!m_account->LoadAllData()) return "the game refuses its own save";
  if (UtilManager::WriteBinToBytes(&PlayerRecord()) != written) return "the record comes back different";
  return std::nullopt;
}

}  // namespace Fuzz
