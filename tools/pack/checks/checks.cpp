/*
 * Runs the checks one after another over a single view of the content. What they note in that
 * view, such as the files asked for, is there for the picture check that follows them; the saves
 * come last, if a folder is given.
 */
#include "pack/checks/checks.h"

#include "pack/checks/content_view.h"

namespace Pack {
namespace {

constexpr void (*kChecks[])(const ContentView&) = {
    CheckCombat, CheckSkills,     CheckCharacters,        CheckSprites,     CheckReach,
    CheckStages, CheckMaps,       CheckProgression,       CheckTexts,       CheckStartUp,
    CheckScenes, CheckLayouts,    CheckFixedFiles,        CheckGameReaders, CheckShaders,
    CheckFields, CheckBlueprints, CheckSpriteDefinitions, CheckFormats,
};

}  // namespace

void CheckContent(const std::filesystem::path& content, const std::filesystem::path& out, Diagnostics& diagnostics,
                  const std::filesystem::path& saves) {
  const ContentView view(content, out, diagnostics);
  for (const auto check : kChecks) check(view);
  // It takes what the others have found asked for.
  CheckAskedPictures(view);
  if (!saves.empty()) CheckSaves(view, saves);
}

}  // namespace Pack
