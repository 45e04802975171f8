#pragma once

#include "framework/core/singleton.h"
#include "framework/game/manager.h"

/// The player's account and save file. There is no server: the account is a random id in the settings, and the whole
/// player record is one file, which is replaced atomically after every change.
///
/// Progress is never lost here. Nothing is saved before a sign-in or a load has filled the record, a file is checked
/// before it replaces the record, and a file that cannot be read is put aside instead of being written over.
class qvNetManager : public Game::Manager {
  PUMO_CLASS(qvNetManager, Game::Manager);
  PUMO_SINGLETON(qvNetManager);

 public:
  static constexpr const char* kSaveFileName = "info_user.svr";

  void OnActivate() override;

  // The account. `SignIn` and `Login` report to the current scene with `NotifyLogin`.
  bool IsFirstLogin() const;
  /// Makes a new player, unless there is a save whose settings were lost.
  void SignIn();
  /// Makes the account's id.
  void ProcessLocalPlay();
  void Login();
  const Util::String& GetUID() const { return m_userId; }
  /// Stamps the record with today's date.
  void RequestGetDate();

  // The steps that only an account on a server has.
  static bool IsNetwork() { return true; }
  void RequestConfig() {}
  void ProcessSignIn() {}
  void ProcessLoadData();

  // Saving. Each writes the whole record; they differ in what the caller has changed. False when nothing was written.
  /// Brings level, potions and status up to date first.
  bool SaveAllData();
  bool SyncAssets() { return WriteRecord(); }
  bool SyncSkillSlots() { return WriteRecord(); }
  bool SyncWorlds() { return WriteRecord(); }
  bool SyncAchievements() { return WriteRecord(); }
  bool SyncItems() { return WriteRecord(); }
  bool SyncStats() { return WriteRecord(); }

  // Replacing the record.
  /// From the save file, with all that follows from it. Without a good one, a new player starts.
  void LoadDataFromFile();
  /// The saved progress alone. Without a good file, nothing changes and the result is false. A file that is cut off
  /// but still has all that a player needs is taken, and put aside at the next write.
  bool LoadAllData();
  /// From the text of a cloud copy, and saves. With any fault in the text, a text longer than a save holds, or a save
  /// that fails, nothing changes and the result is false.
  bool RestoreFromJson(const Util::String& json);
  void MakeNewUser();
  void DeleteAllData();

 private:
  enum class SaveState {
    NotLoaded,  ///< The record is blank, and must not be written.
    InStep,
    Behind,  ///< The last write failed, so the record is newer than the file.
  };

  bool WriteRecord();
  void PutDamagedSaveAside();

  Util::String m_savePath;
  Util::String m_userId;
  SaveState m_saveState = SaveState::NotLoaded;
  bool m_damagedSaveIsInTheWay = false;
};

inline qvNetManager& Account() { return *qvNetManager::Instance(); }
