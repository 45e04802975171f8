#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/label.h"
#include "platform/layout/bindings.h"
#include "platform/layout/node_makers.h"
#include "platform/layout/timeline_manager.h"
#include "platform/layout/track_reader.h"

namespace Engine::Markup {

/// Changes each layout, once expanded, before it is built: how tests break the game's own layouts on purpose. An empty
/// one, the default, changes nothing.
using LayoutEdit = std::function<void(std::string_view path, Element& layout)>;
void setLayoutEdit(LayoutEdit edit);

/// For tools: a label that shows a word of a catalogue, and where the layout names the word.
struct WordLabel {
  RefPtr<Label> label;
  Element word;
  Place named;
};

/// For tools: a node that the file places with `at`, and that attribute.
struct Placement {
  RefPtr<Node> node;
  Attribute at;
};

/// For tools: a node that a file makes, and what the file writes to make it.
struct MadeNode {
  RefPtr<Node> node;
  std::string element;  ///< The element, or the template that makes it.
  Place place;          ///< Where the file writes it, or uses the template that makes it.
};

/// For tools: a property that a track of a timeline sets on a node, and where the track writes it.
struct PlacedTrack {
  std::string timeline;
  RefPtr<Node> node;  ///< The layout's root too.
  Track::Property property;
  Place place;
};

/// Builds the nodes, timelines and bindings of one layout file or one effect.
/// Both give an autoreleased root, or null when there were mistakes; nothing is bound then.
class TreeBuilder {
 public:
  explicit TreeBuilder(Errors& errors, Ref* owner = nullptr, int includeDepth = 0);

  Node* buildLayout(const std::string& path);
  /// For tools: the nodes are built and bound, but no class hears that it is loaded, so no game has to run.
  Node* buildLayoutToInspect(const std::string& path);
  Node* buildEffect(const Element& effect);
  TimelineManager* timelines() const { return m_manager; }
  /// Gathered only while inspecting; those of included files stay with them.
  const std::vector<WordLabel>& wordLabels() const { return m_wordLabels; }
  /// Gathered only while inspecting, in the file's order; those of included files stay with them.
  const std::vector<Placement>& placements() const { return m_placements; }
  /// Gathered only while inspecting, parents before their children; those of an included file come before the include.
  const std::vector<MadeNode>& madeNodes() const { return m_madeNodes; }
  /// Gathered only while inspecting, for the timelines of this very file.
  const std::vector<PlacedTrack>& placedTracks() const { return m_placedTracks; }

 private:
  /// The object and the name that a `member` or `on` stands for.
  struct Address {
    Ref* object;
    LayoutTarget* target;
    std::string name;
  };
  using Resolver = SelectorHandler (LayoutTarget::*)(Ref*, const char*);
  using RootReader = std::function<void(Attributes&)>;

  Node* buildTree(const Element& root, Size rootParentSize, const RootReader& readRoot);
  Node* buildNode(const Element& element, Attributes& attributes, Size parentSize);
  Node* createNode(const Element& element, const NodeSource& source);
  Node* createWithLoader(const Element& element, const Attribute& name, const NodeSource& source);
  Node* includeLayout(const Element& element, const NodeSource& source);
  void buildChildren(const Element& element, const PlacedNode& parent);

  Address addressOf(std::string_view name) const;
  /// Tells the target where the layout writes the name, for the problem that it may be.
  static SelectorHandler resolve(const Address& address, Resolver resolver, Bindings::WrittenAt at);
  static Bindings::WrittenAt writtenAt(const Attribute& attribute);
  void readNames(const PlacedNode& placed, Attributes& attributes);
  void readSelector(Node& node, Attributes& attributes);
  void noteWordLabel(const Element& element, Node& node);

  Timeline& timelineNamed(std::string_view name) { return m_timelines[std::string(name)]; }
  void addTracks(std::string_view timelines, Attributes& attributes, const PlacedNode& target);
  void readTimeline(const Element& element);
  void readTimelineTrack(const Element& element, std::string_view timelines);
  void readCall(const Element& element, std::string_view timelines);
  void expectTimeline(const Attribute* name);
  void stateLength(std::string_view timeline, const Attribute* length);
  void settleLengths();
  /// Reports the members that are null, and makes inert each target that lacks one, children first.
  void settleMembers(std::string_view path);

  Errors& m_errors;
  Ref* m_owner;
  int m_includeDepth;
  bool m_inspectsOnly = false;
  Words m_words;
  Node* m_root = nullptr;
  RefPtr<TimelineManager> m_manager;
  TimelineManager::TimelinesByName m_timelines;
  struct StatedLength {
    float seconds;
    const Attribute* attribute;
  };
  std::map<std::string, StatedLength> m_statedLengths;
  std::multimap<std::string, PlacedNode, std::less<>> m_nodesById;
  std::vector<const Element*> m_timelineElements;
  std::vector<const Attribute*> m_timelineReferences;
  /// What touches the game's objects waits until the file is known to be sound.
  std::vector<std::function<void()>> m_bindingSteps;
  std::vector<WordLabel> m_wordLabels;
  std::vector<Placement> m_placements;
  std::vector<MadeNode> m_madeNodes;
  std::vector<PlacedTrack> m_placedTracks;
  /// Where each member is first written.
  std::map<std::string, Place, std::less<>> m_members;
  struct LoadedNode {
    RefPtr<Node> node;
    NodeLoader* loader;
    std::string loaderName;
  };
  /// Parents before their children.
  std::vector<LoadedNode> m_loadedNodes;
};

}  // namespace Engine::Markup
