#include <array>
#include <cmath>
#include <map>
#include <set>

#include "pack/checks/declared_check.h"
#include "pack/checks/inspected_layout.h"
#include "pack/checks/layout_rules.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite.h"
#include "platform/layout/loader_library.h"

namespace Pack::LayoutRules {
namespace {

using Engine::Node;
using Property = Engine::Track::Property;

/// One thing about a node that a track sets. A position is two, since `x` and `y` set one each.
enum class Aspect { X, Y, Scale, Rotation, Opacity, Color, Size, Visible, Enabled, Image, Emit };

std::vector<Aspect> AspectsOf(Property property) {
  switch (property) {
    case Property::Position: return {Aspect::X, Aspect::Y};
    case Property::X: return {Aspect::X};
    case Property::Y: return {Aspect::Y};
    case Property::Scale: return {Aspect::Scale};
    case Property::Rotation: return {Aspect::Rotation};
    case Property::Opacity: return {Aspect::Opacity};
    case Property::Color: return {Aspect::Color};
    case Property::Size: return {Aspect::Size};
    case Property::Visible: return {Aspect::Visible};
    case Property::Enabled: return {Aspect::Enabled};
    case Property::Image: return {Aspect::Image};
    case Property::Emit: return {Aspect::Emit};
  }
  return {};
}

/// As a track names it.
const char* NameOf(Property property) {
  constexpr const char* kNames[] = {"position", "x",    "y",       "scale",   "rotation", "opacity",
                                    "color",    "size", "visible", "enabled", "image",    "emit"};
  return kNames[static_cast<int>(property)];
}

/// What an aspect of a node is, as far as a player can tell.
struct Value {
  std::array<float, 3> numbers{};
  const void* picture = nullptr;

  bool operator==(const Value& other) const {
    constexpr float kTolerance = 0.01f;
    for (size_t i = 0; i < numbers.size(); ++i) {
      if (std::abs(numbers[i] - other.numbers[i]) > kTolerance) return false;
    }
    return picture == other.picture;
  }
};

Value ValueOf(const Node& node, Aspect aspect) {
  switch (aspect) {
    case Aspect::X: return {{node.getPositionX()}};
    case Aspect::Y: return {{node.getPositionY()}};
    case Aspect::Scale: return {{node.getScaleX(), node.getScaleY()}};
    case Aspect::Rotation: return {{std::remainder(node.getRotation(), 360.0f)}};
    case Aspect::Opacity: return {{float(node.getOpacity())}};
    case Aspect::Color: {
      const Engine::Color3 color = node.getColor();
      return {{float(color.r), float(color.g), float(color.b)}};
    }
    case Aspect::Size: return {{node.getContentSize().width, node.getContentSize().height}};
    case Aspect::Visible: return {{float(node.isVisible())}};
    case Aspect::Enabled: {
      const auto* button = dynamic_cast<const Engine::Button*>(&node);
      return {{float(button && button->isEnabled())}};
    }
    case Aspect::Image: {
      const auto* sprite = dynamic_cast<const Engine::Sprite*>(&node);
      return {{}, sprite ? sprite->getTexture() : nullptr};
    }
    case Aspect::Emit: {
      // A burst, or a spray of a set duration, ends by itself; only one that sprays on lasts into another state.
      const auto* particles = dynamic_cast<const Engine::ParticleSystem*>(&node);
      const bool spraysOn =
          particles && particles->isActive() && particles->settings().rate > 0 && particles->settings().duration == 0;
      return {{float(spraysOn)}};
    }
  }
  return {};
}

/// The nodes of one load by their place in the tree, which is the same in every load of the file.
class NodeIndex {
 public:
  explicit NodeIndex(const InspectedLayout& layout) : m_nodes(layout.AllNodes()) {
    for (size_t index = 0; index < m_nodes.size(); ++index) m_indices.emplace(m_nodes[index], index);
  }
  size_t Of(const Node& node) const { return m_indices.at(&node); }
  Node& At(size_t index) const { return *m_nodes[index]; }

 private:
  std::vector<Node*> m_nodes;
  std::map<const Node*, size_t> m_indices;
};

/// A state's timeline, and the nodes as it leaves them.
struct State {
  std::string_view name;
  std::optional<InspectedLayout> end;
  std::optional<NodeIndex> nodes;
  std::set<std::pair<size_t, Aspect>> sets;
};

/// Timelines that stand for the states of one thing, of which one at a time is shown: those that a class of the file
/// switches between by name, and those that the file writes together, in one <timeline> or in one track's `in`.
std::vector<std::vector<std::string_view>> StateGroups(const InspectedLayout& layout) {
  std::vector<std::vector<std::string_view>> lists = layout.TimelinesWrittenTogether();
  for (const std::string_view loader : layout.ValuesOf("class")) {
    const Engine::NodeLoader* registered = Engine::LoaderLibrary::instance().find(loader);
    if (registered) lists.emplace_back(registered->runs.played.begin(), registered->runs.played.end());
  }
  // The lists that share a timeline make one group.
  std::vector<std::set<std::string_view>> groups;
  for (const std::vector<std::string_view>& list : lists) {
    std::set<std::string_view> group;
    for (const std::string_view name : list) {
      if (layout.Timelines().hasTimeline(name)) group.insert(name);  // one that the file lacks is reported as such
    }
    std::erase_if(groups, [&group](const std::set<std::string_view>& other) {
      const bool shares =
          std::any_of(other.begin(), other.end(), [&](std::string_view name) { return group.contains(name); });
      if (shares) group.insert(other.begin(), other.end());
      return shares;
    });
    groups.push_back(std::move(group));
  }
  std::vector<std::vector<std::string_view>> found;
  for (const std::set<std::string_view>& group : groups) {
    if (group.size() > 1) found.emplace_back(group.begin(), group.end());
  }
  return found;
}

/// Whether the state leaves the aspect of the node otherwise than the file has it.
bool Changes(const State& state, const NodeIndex& rest, size_t node, Aspect aspect) {
  return state.sets.contains({node, aspect}) &&
         ValueOf(state.nodes->At(node), aspect) != ValueOf(rest.At(node), aspect);
}

bool ChangesInGroup(const std::vector<State>& states, const NodeIndex& rest, size_t node, Aspect aspect) {
  return std::any_of(states.begin(), states.end(),
                     [&](const State& state) { return Changes(state, rest, node, aspect); });
}

/// Whether the state hides the node, or makes it wholly transparent, whichever state came before. A look that the
/// state leaves alone counts only while no state of the group changes it.
bool Unseen(const State& state, const std::vector<State>& states, const NodeIndex& rest, size_t node) {
  const auto holds = [&](size_t each, Aspect aspect) {
    return state.sets.contains({each, aspect}) || !ChangesInGroup(states, rest, each, aspect);
  };
  for (const Node* each = &state.nodes->At(node); each; each = each->getParent()) {
    const size_t index = state.nodes->Of(*each);
    if (holds(index, Aspect::Visible) && !each->isVisible()) return true;
    // As the node draws itself: a transparent one leaves out its children only when it fades them too.
    const bool fades = each->cascadesOpacity() || each->getChildren().empty();
    if (holds(index, Aspect::Opacity) && each->getOpacity() == 0 && fades) return true;
  }
  return false;
}

}  // namespace

const DeclaredCheck kWholeStates{
    "states set in full",
    "each timeline that stands for a state (those that a layout's class runs by name, and those that the file writes "
    "together) sets each property that another of them changes, on a node that it leaves in sight; else it is "
    "reported at the track that changes it, naming the state that leaves it as it was"};

void States(const InspectedLayout& layout) {
  const NodeIndex rest(layout);
  for (const std::vector<std::string_view>& group : StateGroups(layout)) {
    std::vector<State> states;
    states.reserve(group.size());
    for (const std::string_view name : group) {
      State& state = states.emplace_back(State{name, layout.After(name), std::nullopt, {}});
      if (!state.end) return;
      state.nodes.emplace(*state.end);
      for (const Engine::Markup::PlacedTrack& track : layout.PlacedTracks()) {
        if (track.timeline != name) continue;
        for (const Aspect aspect : AspectsOf(track.property)) state.sets.emplace(rest.Of(*track.node), aspect);
      }
    }
    std::set<std::string> reported;
    for (const State& changing : states) {
      for (const Engine::Markup::PlacedTrack& track : layout.PlacedTracks()) {
        if (track.timeline != changing.name) continue;
        const size_t node = rest.Of(*track.node);
        for (const Aspect aspect : AspectsOf(track.property)) {
          if (!Changes(changing, rest, node, aspect)) continue;
          for (const State& other : states) {
            if (&other == &changing || other.sets.contains({node, aspect}) || Unseen(other, states, rest, node))
              continue;
            const std::string name = node == 0 ? "root" : track.node->getName();
            const std::string message = "the " + std::string(NameOf(track.property)) + " of " + Quoted(name) +
                                        " is set here, and " + std::string(other.name) +
                                        " leaves it as it was: each state of the layout must set it";
            const Spot spot = layout.At(track.place);
            if (reported.insert(spot.PlaceText() + message).second) spot.Require(false, message);
          }
        }
      }
    }
  }
}

}  // namespace Pack::LayoutRules
