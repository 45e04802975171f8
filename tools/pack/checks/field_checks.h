#pragma once

class PropertyTypeBase;
class qvDataStage;

namespace Core {
class RefCount;
}
namespace Property {
struct NameKind;
}
namespace Util {
class String;
}

namespace Pack {

class ContentView;
class Spot;

/// Whether the content check holds a field of that kind: one that names a row of a table, or one that it looks up.
bool IsResolved(const Property::NameKind& kind);

/// Holds a value that no reader has held, such as one that a tool wrote, to the whole rule of the field of `object`
/// whose value it is: its type and range, and the file, row or thing that it names.
void CheckValue(const ContentView& content, const Spot& spot, const Core::RefCount& object,
                const PropertyTypeBase& field, const Util::String& value);

// Lookups of kinds whose rules belong with the checks of their tables.
/// `StageData`, by the stage's mode.
void RequireStageData(const ContentView& content, const Spot& spot, const qvDataStage& stage);

}  // namespace Pack
