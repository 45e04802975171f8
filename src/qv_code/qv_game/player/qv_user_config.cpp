/*
 * Moves the device's settings between memory and one XML file in the writable directory, using the
 * names that DefineProperties registers.
 */
#include "qv_code/qv_game/player/qv_user_config.h"

#include "action/runtime/managers/util_manager.h"
#include "framework/property/property_data.h"
#include "platform/host/files.h"

PUMO_REGISTER_PERSISTENT(qvUserConfig);

void qvUserConfig::DefineProperties(Property::PropertyData& table) {
  table.Add("IsMuteBGM", &qvUserConfig::IsMuteBGM);
  table.Add("IsMuteFX", &qvUserConfig::IsMuteFX);
  table.Add("Language", &qvUserConfig::Language);
  table.Add("ClearTutorial", &qvUserConfig::ClearTutorial);
  table.Add("CheckedCutSceneIndex", &qvUserConfig::CheckedCutSceneIndex);
  table.Add("CheekPuzzleComplete", &qvUserConfig::CheekPuzzleComplete);
  table.Add("IsReviewed", &qvUserConfig::IsReviewed);
  table.Add("sessionToken", &qvUserConfig::sessionToken);
  table.Add("IsLocalPlay", &qvUserConfig::IsLocalPlay);
  table.Add("IsSyncFacebook", &qvUserConfig::IsSyncFacebook);
  table.Add("IsSyncGoogle", &qvUserConfig::IsSyncGoogle);
}

void qvUserConfig::LoadUserConfig() {
  const std::string path = Host::writableDirectory() + kFileName;
  if (Host::fileExists(path)) {
    // The result of the read is not used for a fallback, so a file that cannot be read is not
    // overwritten with defaults here.
    UtilManager::ReadXmlFromFile(path, this);
  } else {
    // Writes the values now in memory, which in a fresh object are the defaults from the class.
    SaveUserConfig();
  }
}

bool qvUserConfig::SaveUserConfig() const {
  return UtilManager::WriteXmlToFile(Host::writableDirectory() + kFileName, this);
}
