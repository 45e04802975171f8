#pragma once

/// Spends one of the day's entries on a challenge or an endless run, saves, and makes that stage the next to be played.
/// With none left it says so in a popup, changes nothing and gives false.
[[nodiscard]] bool TrySpendDailyEntry(int stageKey);
