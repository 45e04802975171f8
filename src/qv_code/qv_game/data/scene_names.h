#pragma once

/// The screens that the code changes to, under their class names. The registered scene classes are the game's screens,
/// and the content check requires each of them in the start-up configuration.
namespace SceneName {

inline constexpr const char* kLogin = "qvSceneLogin";
inline constexpr const char* kTutorial = "qvSceneTutorial";
inline constexpr const char* kCut = "qvSceneCut";
inline constexpr const char* kMain = "qvSceneMain";
inline constexpr const char* kWorld = "qvSceneWorld";
inline constexpr const char* kSelect = "qvSceneSelect";
inline constexpr const char* kLoading = "qvSceneLoading";
inline constexpr const char* kInGame = "qvSceneInGame";
inline constexpr const char* kChallenge = "qvSceneChallenge";
inline constexpr const char* kSlot = "qvSceneSlot";
inline constexpr const char* kRandom = "qvSceneRandom";
inline constexpr const char* kSkill = "qvSceneSkill";
inline constexpr const char* kInven = "qvSceneInven";
inline constexpr const char* kStat = "qvSceneStat";
inline constexpr const char* kLobby = "qvSceneLobby";

}  // namespace SceneName
