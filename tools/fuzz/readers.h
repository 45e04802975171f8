#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/game_run.h"
#include "framework/core/smart_ptr.h"
#include "fuzz/trial.h"
#include "platform/host/language.h"

class qvNetManager;
class qvUserConfig;

namespace Fuzz {

/// The readers of the three inputs, and what the game does right after reading, in a game that is started once and
/// never stepped: no scene sees the inputs, so a thousand of them take a second.
///
/// Each input gets an empty writable directory and a fresh account manager, and leaves the record of a new player and
/// fresh settings behind, so that nothing carries over from one input to the next.
class Readers {
 public:
  /// `save` is the record in memory against which a cloud copy is restored. Uses the writable directory.
  explicit Readers(std::string save);
  ~Readers();
  Readers(const Readers&) = delete;
  Readers& operator=(const Readers&) = delete;

  /// A save is read as a login reads it: one that is refused must be put aside as it was, and a new player start.
  /// A cloud copy is restored as the options restore it: one that is refused must leave the record and the save as
  /// they were. Settings are read as the start reads them. Whatever was taken is then saved, and must read back the
  /// same, without a complaint. Gives what went wrong.
  std::optional<std::string> Try(Input input, std::string_view bytes);

 private:
  std::optional<std::string> TrySave(std::string_view bytes);
  std::optional<std::string> TryCloud(std::string_view text);
  std::optional<std::string> TrySettings(std::string_view bytes);
  /// The save file holds what was written from the record in memory. A fresh login must take it, and give it back.
  std::optional<std::string> ReadBackSave();
  void StartAfresh();
  /// Into the record in memory.
  void LoadSave();
  void Settle();

  const std::string m_directory;
  const std::string m_savePath;
  const std::string m_asidePath;
  const std::string m_settingsPath;
  std::string m_save;
  /// The record that the save gives, as the game writes it.
  std::optional<std::string> m_record;
  // Each is the game's own while it is the newest of its kind. They are declared first so as to outlive the game,
  // which may still ask for them on its way out.
  SmartPtr<qvNetManager> m_account;
  SmartPtr<qvUserConfig> m_settings;
  Drive::GameRun m_run;
  Host::Language m_language;
};

}  // namespace Fuzz
