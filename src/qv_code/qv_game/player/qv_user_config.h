#pragma once

#include "framework/core/ref_count.h"
#include "framework/core/singleton.h"

/// The settings that belong to this device rather than to the player's progress, kept as plain XML beside the save.
/// The application owns them. Whoever changes one saves them right away.
class qvUserConfig : public Core::RefCount {
  PUMO_CLASS(qvUserConfig, Core::RefCount);
  PUMO_SINGLETON(qvUserConfig);

 public:
  static void DefineProperties(Property::PropertyData& table);

  static constexpr const char* kFileName = "user_config.xml";
  static constexpr int kNoLanguage = -1;

  /// Writes the file when there is none. One that cannot be read is reported, and the settings stay as they are.
  void LoadUserConfig();
  /// A failure is reported and leaves the old file.
  bool SaveUserConfig() const;

  // Options.
  bool IsMuteBGM = false;
  bool IsMuteFX = false;
  int Language = kNoLanguage;

  // What is shown only once.
  bool ClearTutorial = false;
  Util::Array<int> CheckedCutSceneIndex;
  bool CheekPuzzleComplete = false;
  bool IsReviewed = false;

  // The account.
  Util::String sessionToken;  ///< A random id made on the first start. It is no secret, and goes nowhere.
  bool IsLocalPlay = true;
  bool IsSyncFacebook = false;  ///< Kept in the file without effect, as is the next.
  bool IsSyncGoogle = false;
};

inline qvUserConfig& UserConfig() { return *qvUserConfig::Instance(); }
