#pragma once

#include <string_view>

#include "platform/layout/timeline_manager.h"

namespace Engine {

/// Builds the node tree of a layout file; docs/layouts.md describes the format.
class LayoutReader {
 public:
  /// An autoreleased root, or null after the file's mistakes have been logged. ".ccbi" is added to a path that lacks
  /// it. The owner gets the bindings that begin with "owner.", if it is a LayoutTarget.
  Node* read(std::string_view path, Ref* owner = nullptr);
  /// Those of the file that was read last. They outlive the reader.
  TimelineManager* getTimelines() const { return m_timelines; }

 private:
  RefPtr<TimelineManager> m_timelines;
};

}  // namespace Engine
