#pragma once

/// The screens, under the class names by which the start-up configuration lists them.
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

/// Each of them must be in the start-up configuration, which the content check sees to.
inline constexpr const char* kAll[] = {kLogin,     kTutorial, kCut,    kMain,  kWorld, kSelect, kLoading, kInGame,
                                       kChallenge, kSlot,     kRandom, kSkill, kInven, kStat,   kLobby};

}  // namespace SceneName
