#pragma once

class qvDataStage;

namespace Property {
struct NameKind;
}

namespace Pack {

class ContentView;
class Spot;

/// Whether the content check holds a field of that kind: one that names a row of a table, or one that it looks up.
bool IsResolved(const Property::NameKind& kind);

// Lookups of kinds whose rules belong with the checks of their tables.
/// `StageData`, by the stage's mode.
void RequireStageData(const ContentView& content, const Spot& spot, const qvDataStage& stage);

}  // namespace Pack
