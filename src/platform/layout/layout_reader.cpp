/*
 * Builds the node tree of one layout file and keeps the timelines from its builder for
 * getTimelines to hand out.
 */
#include "platform/layout/layout_reader.h"

#include "platform/layout/tree_builder.h"

namespace Engine {

Node* LayoutReader::read(std::string_view path, Ref* owner) {
  Markup::Errors errors;
  Markup::TreeBuilder builder(errors, owner);
  m_timelines = builder.timelines();
  return builder.buildLayout(Markup::withLayoutExtension(path));
}

}  // namespace Engine
