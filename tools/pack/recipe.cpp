/*
 * Keeps the recipes in one constant table, each with its version and planning function, and hands
 * callers a view that stays valid throughout the program.
 */
#include "pack/recipe.h"

#include "pack/copy_recipe.h"
#include "pack/picture_recipe.h"
#include "pack/rig/rig_recipe.h"
#include "pack/sound/sound_recipe.h"
#include "pack/table_recipe.h"

namespace Pack {

std::span<const Recipe> AllRecipes() {
  static constexpr Recipe kRecipes[] = {
      {"sounds", 2, PlanSounds}, {"rigs", 2, PlanRigs},     {"pictures", 3, PlanPictures},
      {"tables", 1, PlanTables}, {"copies", 1, PlanCopies},
  };
  return kRecipes;
}

}  // namespace Pack
