#include "qv_code/qv_game/managers/qv_net_manager.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "action/messages/system_messages.h"
#include "action/runtime/managers/util_manager.h"
#include "framework/android/aos_platform.h"
#include "framework/io/log.h"
#include "platform/host/clock.h"
#include "platform/host/files.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"

namespace {

using ActionGame::LoginStep;

void Announce(LoginStep step, bool success) {
  ActionGame::NotifyLogin notice;
  notice.step = step;
  notice.success = success;
  UtilManager::SendSceneMessage(notice);
}

void Recompute(qvInfoUser& record) {
  record.CalcCurLevel();
  record.CalcPotionTime();
  record.UpdateStatus();
}

bool AdoptIfComplete(qvInfoUser& scratch) {
  if (!scratch.IsComplete()) return false;
  scratch.ClampToValidRanges();
  PlayerRecord().SetProgress(scratch);
  return true;
}

Util::String UnusedNameBeside(const Util::String& path) {
  Util::String name = path + ".damaged";
  for (int number = 2; Host::fileExists(name); ++number) name = path + ".damaged" + Util::String::FromInt(number);
  return name;
}

}  // namespace

PUMO_REGISTER(qvNetManager);

void qvNetManager::OnActivate() {
  Super::OnActivate();
  m_savePath = Host::writableDirectory() + kSaveFileName;
}

bool qvNetManager::IsFirstLogin() const { return UserConfig().sessionToken.IsEmpty(); }

void qvNetManager::SignIn() {
  // The date comes first, or the daily entries of a save that is kept would be refilled for a day that is not today.
  RequestGetDate();
  LoadDataFromFile();
  Announce(LoginStep::SignIn, false);
}

void qvNetManager::ProcessLocalPlay() {
  UserConfig().sessionToken = GetNewGuid();
  UserConfig().IsLocalPlay = true;
  UserConfig().SaveUserConfig();
}

void qvNetManager::Login() {
  RequestGetDate();
  m_userId = UserConfig().sessionToken;
  LoadDataFromFile();
  Announce(LoginStep::Login, true);
}

void qvNetManager::RequestGetDate() {
  qvInfoUser& record = PlayerRecord();
  record.LoginTime = Host::wallClockSeconds();
  const Host::Date today = Host::localDateAt(record.LoginTime);
  record.Year = today.year;
  record.Month = today.month;
  record.Day = today.day;
  record.DayOfYear = today.dayOfYear;
}

void qvNetManager::ProcessLoadData() {
  SaveAllData();
  UserConfig().IsLocalPlay = false;
  UserConfig().SaveUserConfig();
}

bool qvNetManager::SaveAllData() {
  Recompute(PlayerRecord());
  return WriteRecord();
}

bool qvNetManager::WriteRecord() {
  // The tutorial is played with a record that nobody has logged in to, and it is not the player's.
  if (m_saveState == SaveState::NotLoaded) return false;
  if (m_damagedSaveIsInTheWay) PutDamagedSaveAside();
  const bool written = !m_damagedSaveIsInTheWay && UtilManager::WriteBinToFile(m_savePath, &PlayerRecord());
  m_saveState = written ? SaveState::InStep : SaveState::Behind;
  return written;
}

void qvNetManager::LoadDataFromFile() {
  if (m_saveState == SaveState::Behind) {
    SaveAllData();
  } else if (LoadAllData()) {
    Recompute(PlayerRecord());
    // What was kept of a save that was cut off replaces it at once, so that the damaged one is put aside now.
    if (m_saveState == SaveState::Behind) WriteRecord();
  } else {
    m_damagedSaveIsInTheWay = Host::fileExists(m_savePath);
    MakeNewUser();
  }
}

bool qvNetManager::LoadAllData() {
  using BinRead = UtilManager::BinRead;
  qvInfoUser scratch;
  if (!Host::fileExists(m_savePath)) return false;
  const BinRead read = UtilManager::ReadBinFromFileAsFarAsItGoes(m_savePath, &scratch);
  if (read == BinRead::Failed || !AdoptIfComplete(scratch)) return false;
  m_saveState = SaveState::InStep;
  if (read == BinRead::CutOff) {
    // The file may hold more than could be read, so it is kept, and the record goes into a new one.
    g_error("%s is cut off, but has all that a player needs, and the player goes on with what it holds",
            m_savePath.AsCharPtr());
    m_damagedSaveIsInTheWay = true;
    m_saveState = SaveState::Behind;
  }
  return true;
}

bool qvNetManager::RestoreFromJson(const Util::String& json) {
  // A plain value that the text leaves out stays as it is, while lists and nested records are always replaced.
  // Reading adds to a list, so the scratch one starts empty.
  qvInfoUser scratch;
  scratch.SetProgress(PlayerRecord());
  scratch.Puzzles.Clear();
  // Reading makes new nested records, so those that `before` shares stay as they are.
  const SavedProgress before = PlayerRecord();
  const SaveState stateBefore = m_saveState;
  if (!UtilManager::ReadJsonFromString(json, &scratch) || !AdoptIfComplete(scratch)) {
    g_error("The cloud copy is not a player record that can be saved, and was left alone");
    return false;
  }
  m_saveState = SaveState::Behind;
  if (SaveAllData()) return true;

  // A copy that is taken but not saved would be gone at the next start, and every save after it might fail too.
  g_error("The cloud copy could not be saved to %s, so the record stays as it was", m_savePath.AsCharPtr());
  PlayerRecord().SetProgress(before);
  m_saveState = stateBefore;
  Recompute(PlayerRecord());
  return false;
}

void qvNetManager::MakeNewUser() {
  GameInfo().SetupDefaultNewUser();
  m_saveState = SaveState::Behind;
  SaveAllData();
}

void qvNetManager::DeleteAllData() { Host::removeFile(m_savePath.Str()); }

void qvNetManager::PutDamagedSaveAside() {
  const Util::String aside = UnusedNameBeside(m_savePath);
  if (std::rename(m_savePath.AsCharPtr(), aside.AsCharPtr()) != 0 && errno != ENOENT) {
    g_error("%s is damaged and cannot be moved aside (%s), so progress is not saved", m_savePath.AsCharPtr(),
            std::strerror(errno));
    return;
  }
  g_error("%s is damaged. It is kept as %s", m_savePath.AsCharPtr(), aside.AsCharPtr());
  m_damagedSaveIsInTheWay = false;
}
