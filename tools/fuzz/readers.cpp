#include "fuzz/readers.h"

#include <filesystem>

#include "action/runtime/managers/util_manager.h"
#include "drive/log_watch.h"
#include "platform/host/files.h"
#include "qv_code/engine_game_application.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"

namespace Fuzz {
namespace {

std::string SavePath() { return Host::writableDirectory() + qvNetManager::kSaveFileName; }
std::string SettingsPath() { return Host::writableDirectory() + qvUserConfig::kFileName; }

/// The whole record in memory, as the cloud copy has it.
std::string RecordText() {
  Util::String text;
  UtilManager::WriteJsonToString(text, &PlayerRecord());
  return text.Str();
}

/// Hears the complaints of the readers in silence, and any after them.
class Complaints : public Drive::LogWatch {
 public:
  Complaints() : LogWatch(false) { ExpectErrors(true); }
  /// From now on, a complaint is a fault.
  void Heed() { ExpectErrors(false); }
};

}  // namespace

Readers::Readers(std::string save) : m_save(std::move(save)), m_run({.expectsErrors = true}) {
  StartAfresh();
  LoadSave();
  m_record = RecordText();
  Settle();
}

Readers::~Readers() = default;

std::optional<std::string> Readers::Try(Input input, std::string_view bytes) {
  StartAfresh();
  return input == Input::Save ? TrySave(bytes) : input == Input::Cloud ? TryCloud(bytes) : TrySettings(bytes);
}

void Readers::StartAfresh() {
  std::error_code ignored;
  std::filesystem::remove_all(Host::writableDirectory(), ignored);
  Host::createDirectory(Host::writableDirectory());
  m_account = qvNetManager::Create();
  m_account->OnActivate();
}

void Readers::LoadSave() {
  Host::writeFile(SavePath(), m_save);
  m_account->LoadDataFromFile();
}

void Readers::Settle() {
  // What an input leaves behind goes now, and the same comes in its place each time. libFuzzer counts allocations,
  // and would take a larger record left from one input for a leak of the next.
  PlayerRecord().Nickname = {};
  GameInfo().SetupDefaultNewUser();
  m_settings = qvUserConfig::Create();
}

std::optional<std::string> Readers::TrySave(std::string_view bytes) {
  Host::writeFile(SavePath(), bytes);
  Complaints complaints;
  m_account->LoadDataFromFile();
  complaints.Heed();

  // A save that is refused is put aside when the new player is first saved, which the login does at once.
  const std::string aside = SavePath() + ".damaged";
  if (!Host::fileExists(aside) && !m_account->SaveAllData()) return "a save that was taken cannot be saved again";
  if (Host::fileExists(aside) && Host::readFile(aside) != bytes) return "the damaged save was not kept as it was";
  if (const auto fault = ReadBackSave()) return fault;
  return complaints.HasErrors() ? std::optional<std::string>("the game complained of a save that it took")
                                : std::nullopt;
}

std::optional<std::string> Readers::TryCloud(std::string_view text) {
  LoadSave();
  const std::string save = Host::readFile(SavePath());

  Complaints complaints;
  const bool isTaken = m_account->RestoreFromJson(Util::String(text));
  complaints.Heed();
  if (!isTaken) {
    if (RecordText() != m_record) return "a cloud copy that was refused changed the record";
    if (Host::readFile(SavePath()) != save) return "a cloud copy that was refused changed the save";
    return std::nullopt;
  }
  if (const auto fault = ReadBackSave()) return fault;
  return complaints.HasErrors() ? std::optional<std::string>("the game complained of a cloud copy that it took")
                                : std::nullopt;
}

std::optional<std::string> Readers::TrySettings(std::string_view bytes) {
  Host::writeFile(SettingsPath(), bytes);
  Complaints complaints;
  m_settings = qvUserConfig::Create();
  EngineGameApplication::LoadUserConfig(*m_settings);
  complaints.Heed();
  if (!m_settings->SaveUserConfig()) return "the settings that were read cannot be saved";

  const std::string written = Host::readFile(SettingsPath());
  m_settings = qvUserConfig::Create();
  EngineGameApplication::LoadUserConfig(*m_settings);
  m_settings->SaveUserConfig();
  if (Host::readFile(SettingsPath()) != written) return "the settings come back different";
  return complaints.HasErrors() ? std::optional<std::string>("the game complained of the settings that it wrote")
                                : std::nullopt;
}

std::optional<std::string> Readers::ReadBackSave() {
  // The file holds the whole saved record, so equal files are equal records.
  const std::string written = Host::readFile(SavePath());
  m_account = qvNetManager::Create();
  m_account->OnActivate();
  if (!m_account->LoadAllData()) return "the game refuses its own save";
  m_account->SaveAllData();
  if (Host::readFile(SavePath()) != written) return "the record comes back different";
  return std::nullopt;
}

}  // namespace Fuzz
