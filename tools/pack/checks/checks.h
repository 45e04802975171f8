#pragma once

#include <filesystem>

namespace Pack {

class ContentView;
class Diagnostics;

/// Holds the content, already built into `out`, against every rule that the game relies on but does not test itself,
/// and against the players' saves in `saves`, when there is such a folder.
void CheckContent(const std::filesystem::path& content, const std::filesystem::path& out, Diagnostics& diagnostics,
                  const std::filesystem::path& saves = {});

// The checks. To add one, declare it here and list it in checks.cpp.
void CheckCombat(const ContentView& content);
void CheckSkills(const ContentView& content);
void CheckCharacters(const ContentView& content);
void CheckSprites(const ContentView& content);
void CheckSpriteDefinitions(const ContentView& content);
void CheckReach(const ContentView& content);
void CheckStages(const ContentView& content);
void CheckMaps(const ContentView& content);
void CheckProgression(const ContentView& content);
void CheckTexts(const ContentView& content);
void CheckStartUp(const ContentView& content);
void CheckBlueprints(const ContentView& content);
void CheckScenes(const ContentView& content);
void CheckLayouts(const ContentView& content);
void CheckFixedFiles(const ContentView& content);
void CheckGameReaders(const ContentView& content);
void CheckShaders(const ContentView& content);
void CheckFields(const ContentView& content);
void CheckFormats(const ContentView& content);
/// After all the others, which note the files that they find asked for; only when they have found no mistake.
void CheckAskedPictures(const ContentView& content);
/// `saves` holds binary saves in save/ and cloud copies in cloud/.
void CheckSaves(const ContentView& content, const std::filesystem::path& saves);

}  // namespace Pack
