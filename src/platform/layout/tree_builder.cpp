/*
 * Builds a tree of nodes from an expanded layout or effect in two phases. The first walks the
 * elements, makes and places nodes, and gathers names, tracks and binding steps; timelines are
 * read after the walk, once the nodes that they name exist. If the errors are still empty, the
 * second runs the binding steps, which connect members and selectors to the root or the owner, and
 * hands the timelines to the manager. A layout that is not just inspected then hides targets that
 * lack members, starts its autoplay timeline and tells the loaded nodes, children first. The state
 * belongs to one build, so a builder serves one file.
 */
#include "platform/layout/tree_builder.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/host/log.h"
#include "platform/layout/loader_library.h"
#include "platform/ui/control_button.h"
#include "platform/ui/menu.h"

namespace Engine::Markup {
namespace {

constexpr std::string_view kOwnerPrefix = "owner.";
constexpr const char* kRootId = "root";
// The outermost file has depth 0 and a file at depth 8 includes nothing more, so a layout that
// includes itself comes to an end.
constexpr int kMaxIncludeDepth = 8;
/// What a length that is written as its last key may lose to rounding, in seconds.
constexpr float kLengthTolerance = 0.001f;

std::string seconds(float time) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", time);
  return text;
}

// What binds a node to the code, and what makes it.
const Declared kId{kLayoutFile, "any node", "id", Name("a node, for the tracks of timelines; several may share one")};
const Declared kMember{kLayoutFile, "any node", "member",
                       Name("a member of the layout's root, or of the owner as owner.NAME; once in a file")};
const Declared kClass{kLayoutFile, "layout layer node sprite", "class", Name("a registered loader")};
const Declared kOn{kLayoutFile, "button control", "on",
                   Name("a selector of the root, or of the owner as owner.NAME; a button that it shows enabled before "
                        "any timeline has run takes a tap at its centre, with no node in front to take the touch")};
const Declared kFile{kLayoutFile, "include", "file", Name("another layout, below layouts/")};

// The files' roots.
const Declared kAutoplay{kLayoutFile, "layout", "autoplay", Name("a timeline of the file")};
const Declared kEffectName{kLayoutFile, "effect", "name", Name("the effect's animation, as the game plays it")};
const Declared kEffectLength{kLayoutFile, "effect", "length", Number(0, 600, "seconds")};

// Timelines.
const Declared kTrackTimelines{kLayoutFile, "track", "in", Name("timelines of the file, separated by blanks")};
const Declared kTrackNodes{kLayoutFile, "track in a timeline", "node", Name("ids of the file, separated by blanks")};
const Declared kTimelineNames{kLayoutFile, "timeline", "name", Name("the names that it adds to, separated by blanks")};
const Declared kTimelineLength{kLayoutFile, "timeline", "length", Number(0, 600, "seconds")};
const Declared kTimelineLoops{kLayoutFile, "timeline", "loop", Flag()};
const Declared kTimelineNext{kLayoutFile, "timeline", "next", Name("a timeline of the file")};
const Declared kCallTime{kLayoutFile, "call", "time", Number(0, 600, "seconds")};
const Declared kCallHandler{kLayoutFile, "call", "on", Name("a selector of the root, or of the owner as owner.NAME")};

/// What a template makes is written where the file uses the template.
Place usedAt(const Element& element) {
  // The first attribute that records a use decides; an element without one was written where it
  // stands.
  for (const Attribute& attribute : element.attributes) {
    if (!attribute.use.file.empty()) return attribute.use;
  }
  return element.place;
}

// One edit is shared by all builders of the program. It starts empty, which buildLayout tests
// before calling it.
LayoutEdit& layoutEdit() {
  static LayoutEdit edit;
  return edit;
}

}  // namespace

void setLayoutEdit(LayoutEdit edit) { layoutEdit() = std::move(edit); }

// The manager is made at once, since a loaded node may be handed it long before the timelines are
// read.
TreeBuilder::TreeBuilder(Errors& errors, Ref* owner, int includeDepth)
    : m_errors(errors),
      m_owner(owner),
      m_includeDepth(includeDepth),
      m_words(errors),
      m_manager(create<TimelineManager>()) {}

Node* TreeBuilder::buildLayout(const std::string& path) {
  // The lists of timelines, references and stated lengths point into this element, so it has to
  // outlive buildTree.
  std::optional<Element> layout = expandFile(path, "layout", m_errors);
  if (!layout) return nullptr;
  if (layoutEdit()) layoutEdit()(path, *layout);
  if (!buildTree(*layout, kDesignSize, [this](Attributes& root) { expectTimeline(root.take(kAutoplay)); })) {
    return nullptr;
  }
  // The bindings are made by now, but nothing has been started or hidden, and no node has been
  // told that it is loaded.
  if (m_inspectsOnly) return m_root;
  settleMembers(path);
  if (layout->find("autoplay")) m_manager->run(layout->text("autoplay"));
  // The list holds parents first, so walking it backwards tells a child before the parent that may
  // rely on it. Targets that settleMembers made inert are passed over.
  for (auto loaded = m_loadedNodes.rbegin(); loaded != m_loadedNodes.rend(); ++loaded) {
    auto* target = dynamic_cast<LayoutTarget*>(loaded->node.get());
    if (target && !target->isInert()) target->onNodeLoaded(loaded->node, loaded->loader);
  }
  return m_root;
}

void TreeBuilder::settleMembers(std::string_view path) {
  // A widget's own members decide before those of the layer that holds it.
  for (auto loaded = m_loadedNodes.rbegin(); loaded != m_loadedNodes.rend(); ++loaded) {
    auto* target = dynamic_cast<LayoutTarget*>(loaded->node.get());
    if (!target) continue;
    // Reported for each target, even one that can do without the members; only a target that lacks
    // needed ones is hidden below.
    target->bindings().reportUnboundMembers(path);
    if (!target->bindings().lacksMembers()) continue;
    target->makeInert();
    loaded->node->Node::setVisible(false);  // Not an override, which may reach for its members.
    Host::logError(std::string(path) + ": the " + loaded->loaderName +
                   " is hidden and does nothing, since it lacks members that it needs");
  }
}

Node* TreeBuilder::buildLayoutToInspect(const std::string& path) {
  m_inspectsOnly = true;
  return buildLayout(path);
}

Node* TreeBuilder::buildEffect(const Element& effect) {
  return buildTree(effect, {}, [this, &effect](Attributes& root) {
    root.take(kEffectName);
    // Asking for the default timeline creates it, so an effect without tracks still has one to
    // play.
    timelineNamed(kDefaultTimeline);
    if (root.number(kEffectLength)) stateLength(kDefaultTimeline, effect.find(kEffectLength.attribute));
  });
}

Node* TreeBuilder::buildTree(const Element& root, Size rootParentSize, const RootReader& readRoot) {
  {
    Attributes attributes(root, m_errors);
    readRoot(attributes);
    if (!buildNode(root, attributes, rootParentSize)) return nullptr;
  }
  // Lets the tracks of timelines name the root as "root". It also needs no id of its own for that.
  m_nodesById.emplace(kRootId, PlacedNode{m_root, rootParentSize});
  for (const Element* timeline : m_timelineElements) readTimeline(*timeline);
  // Has to follow all tracks and calls, since they stretch the timelines that a stated length is
  // compared with.
  settleLengths();
  for (const Attribute* name : m_timelineReferences) {
    if (!m_timelines.contains(name->value)) m_errors.report(name->place, "there is no timeline \"" + name->value + '"');
  }
  // The walk goes on after a mistake so that one run reports as many as it can. The errors are the
  // caller's, so one that was there before the build stops it here too.
  if (m_errors.any()) return nullptr;

  // Has to come before attach: the steps for calls add to the timelines in m_timelines, which the
  // next line moves away.
  for (const auto& bind : m_bindingSteps) bind();
  m_manager->attach(*m_root, std::move(m_timelines));
  return m_root;
}

Node* TreeBuilder::buildNode(const Element& element, Attributes& attributes, Size parentSize) {
  const NodeSource source{attributes, parentSize, m_words};
  Node* node = createNode(element, source);
  if (!node) {
    attributes.skipRest();
    return nullptr;
  }
  // The first node made is the root. It is set before the names are read, because addressOf looks
  // up members and selectors on it.
  if (!m_root) m_root = node;
  // Comes before the names, tracks and children: they use the node's position and content size as
  // the layout leaves them.
  placeNode(*node, source, element.name != "include");
  if (m_inspectsOnly) noteWordLabel(element, *node);
  if (const Attribute* at = attributes.peek(kAt); at && m_inspectsOnly) m_placements.push_back({node, *at});
  if (m_inspectsOnly)
    m_madeNodes.push_back({node, element.usedAs.empty() ? element.name : element.usedAs, usedAt(element)});
  readNames({node, parentSize}, attributes);
  readSelector(*node, attributes);
  buildChildren(element, {node, parentSize});
  return node;
}

Node* TreeBuilder::createNode(const Element& element, const NodeSource& source) {
  // An include is settled first, then a class, and the element's own name makes the node only when
  // neither applies.
  if (element.name == "include") return includeLayout(element, source);
  if (const Attribute* loader = source.attributes.take(kClass)) return createWithLoader(element, *loader, source);
  Node* node = makeNode(element.name, source);
  if (!node) m_errors.report(element.place, "there is no element or template <" + element.name + ">");
  return node;
}

Node* TreeBuilder::createWithLoader(const Element& element, const Attribute& name, const NodeSource& source) {
  NodeLoader* loader = LoaderLibrary::instance().find(name.value);
  Node* node = loader ? loader->createNode() : nullptr;
  if (!node) {
    source.attributes.reject(name, loader ? "able to make its node" : "a registered loader");
    return nullptr;
  }
  auto* target = dynamic_cast<LayoutTarget*>(node);
  // The manager is still empty here; buildTree fills it once the whole file has been read.
  if (target && loader->timelines == Timelines::HandedOver) target->takeTimelines(m_manager);
  dressLoadedNode(*node, element.name, source);
  // Recorded before the children are built, which keeps parents ahead of them in the list.
  m_loadedNodes.push_back({node, loader, name.value});
  return node;
}

Node* TreeBuilder::includeLayout(const Element& element, const NodeSource& source) {
  const std::string file = source.attributes.text(kFile);
  // The included file collects its mistakes apart, and this file records a single one at the
  // include. A good one is fully bound, and unless inspecting also told that it is loaded, before
  // this file's own binding steps run.
  Errors errors;
  TreeBuilder inner(errors, m_owner, m_includeDepth + 1);
  inner.m_inspectsOnly = m_inspectsOnly;
  Node* root = m_includeDepth < kMaxIncludeDepth ? inner.buildLayout(layoutPath(file)) : nullptr;
  // Done even when the include fails. The root of the include itself is noted later by buildNode,
  // hence after the nodes inside it.
  m_madeNodes.insert(m_madeNodes.end(), inner.m_madeNodes.begin(), inner.m_madeNodes.end());
  if (!root) m_errors.report(element.place, "cannot include \"" + file + '"');
  return root;
}

void TreeBuilder::buildChildren(const Element& element, const PlacedNode& parent) {
  for (const Element& child : element.children) {
    if (child.name == "timeline") {
      m_timelineElements.push_back(&child);  // It may name nodes that come after it.
      continue;
    }
    Attributes attributes(child, m_errors);
    if (child.name == "track") {
      // A track outside a timeline that names none with `in` goes to the default one.
      addTracks(attributes.take(kTrackTimelines) ? child.text(kTrackTimelines.attribute) : kDefaultTimeline, attributes,
                parent);
    } else if (child.name == "loop") {
      // These run apart from the timelines, so they lengthen none of them.
      loopTracks(*parent.node, readTracks(attributes, parent));
    } else if (Node* node = buildNode(child, attributes, parent.node->getContentSize())) {
      parent.node->addChild(node);
    }
  }
}

Bindings::WrittenAt TreeBuilder::writtenAt(const Attribute& attribute) {
  return {attribute.writtenAt().file, attribute.writtenAt().line};
}

TreeBuilder::Address TreeBuilder::addressOf(std::string_view name) const {
  // "owner.onClose" gives the owner and "onClose", while "onClose" alone gives the root. The
  // target is null when there is no owner or when the object is no LayoutTarget, and then nothing
  // is bound.
  const bool onOwner = name.starts_with(kOwnerPrefix);
  Ref* object = onOwner ? m_owner : m_root;
  return {object, dynamic_cast<LayoutTarget*>(object), std::string(name.substr(onOwner ? kOwnerPrefix.size() : 0))};
}

SelectorHandler TreeBuilder::resolve(const Address& address, Resolver resolver, Bindings::WrittenAt at) {
  if (!address.target) return nullptr;
  // Set before the resolver is called, so that the target knows the place if the name turns out to
  // be a problem.
  address.target->bindings().setWrittenAt(at);
  return (address.target->*resolver)(address.object, address.name.c_str());
}

void TreeBuilder::readNames(const PlacedNode& placed, Attributes& attributes) {
  const std::string id = attributes.text(kId);
  const Address member = addressOf(attributes.text(kMember));
  if (!id.empty()) {
    m_nodesById.emplace(id, placed);
    placed.node->setName(id);
  }
  if (member.name.empty()) return;
  // The map keeps duplicates, so a node whose id equals its member's name must enter once, or a
  // timeline track would be added to it twice. For "owner.title" the name entered is "title".
  if (member.name != id) m_nodesById.emplace(member.name, placed);
  placed.node->setName(member.name);
  // A second node of one member would take the binding from the first.
  const Attribute& written = *attributes.peek(kMember);
  // The key is the value as written, so "title" on the root and "owner.title" are two different
  // members.
  const auto [first, isNew] = m_members.try_emplace(written.value, written.writtenAt());
  if (!isNew) {
    m_errors.report(written, "the member \"" + written.value + "\" comes again: the node at " +
                                 std::string(first->second.file) + ':' + std::to_string(first->second.line) +
                                 " has it already, and would lose it");
  }
  if (!member.target) return;
  // The step outlives the attributes, so it keeps copies of the address and the place instead of
  // references.
  m_bindingSteps.push_back([member, node = placed.node, at = writtenAt(*attributes.peek(kMember))] {
    member.target->bindings().setWrittenAt(at);
    member.target->onAssignCCBMemberVariable(member.object, member.name.c_str(), node);
  });
}

void TreeBuilder::readSelector(Node& node, Attributes& attributes) {
  auto* button = dynamic_cast<Button*>(&node);
  if (!button || !attributes.take(kOn)) return;
  const Address selector = addressOf(attributes.text(kOn));
  button->setSelectorName(selector.name);
  m_bindingSteps.push_back([button, selector, at = writtenAt(*attributes.peek(kOn))] {
    // The class of the button picks the resolver. A menu item has no events of its own, so its
    // handler is given TouchUpInside, and it keeps its callback unset when nothing resolves.
    if (auto* control = dynamic_cast<Control*>(button)) {
      control->setHandler(resolve(selector, &LayoutTarget::onResolveCCBCCControlSelector, at));
    } else if (auto* item = dynamic_cast<MenuItem*>(button)) {
      if (const SelectorHandler handler = resolve(selector, &LayoutTarget::onResolveCCBCCMenuItemSelector, at))
        item->setCallback([handler](Ref* sender) { handler(sender, ControlEvent::TouchUpInside); });
    }
  });
}

void TreeBuilder::noteWordLabel(const Element& element, Node& node) {
  const Attribute* text = element.find("text");
  const Element* word = text ? m_words.wordOf(*text) : nullptr;
  if (!word) return;
  // A button's caption is its one label until its children are built.
  auto* label = dynamic_cast<Label*>(&node);
  // If the node is no label itself, the first label among its children is taken.
  for (Node* child : node.getChildren()) {
    if (!label) label = dynamic_cast<Label*>(child);
  }
  if (label) m_wordLabels.push_back({label, *word, text->writtenAt()});
}

void TreeBuilder::addTracks(std::string_view timelines, Attributes& attributes, const PlacedNode& target) {
  std::vector<Place> places;
  const std::vector<Track> tracks = readTracks(attributes, target, &places);
  for (size_t index = 0; index < tracks.size(); ++index) {
    const Track& track = tracks[index];
    for (std::string_view name : split(timelines, ' ')) {
      Timeline& timeline = timelineNamed(name);
      // A null node stands for the layout's root.
      timeline.tracks.push_back({target.node == m_root ? nullptr : target.node, track});
      // The last key decides, delay included: tracks of 0.4 and 1.2 seconds make a timeline of
      // 1.2.
      timeline.length = std::max(timeline.length, track.length());
      if (m_inspectsOnly) m_placedTracks.push_back({std::string(name), target.node, track.property, places[index]});
    }
  }
}

void TreeBuilder::readTimeline(const Element& element) {
  Attributes attributes(element, m_errors);
  const std::string names = attributes.text(kTimelineNames);
  if (names.empty()) m_errors.report(element.place, "<timeline> needs a name");
  const bool statesLength = attributes.number(kTimelineLength).has_value();
  const std::optional<bool> loops = attributes.flag(kTimelineLoops);
  const Attribute* next = attributes.take(kTimelineNext);
  expectTimeline(next);
  for (std::string_view name : split(names, ' ')) {
    Timeline& timeline = timelineNamed(name);
    // Only noted here, since elements further on may still add keys to the same timeline.
    if (statesLength) stateLength(name, element.find(kTimelineLength.attribute));
    // Several elements may add to one name; one that does not write `loop` leaves what an earlier
    // one set.
    if (loops) timeline.loops = *loops;
    if (next) timeline.next = next->value;
  }

  for (const Element& child : element.children) {
    if (child.name == "track") {
      readTimelineTrack(child, names);
    } else if (child.name == "call") {
      readCall(child, names);
    } else {
      m_errors.report(child.place, "a timeline cannot hold <" + child.name + ">");
    }
  }
}

void TreeBuilder::readTimelineTrack(const Element& element, std::string_view timelines) {
  if (!element.find(kTrackNodes.attribute))
    return m_errors.report(element.place, "a <track> in a timeline needs a node");
  for (std::string_view id : split(element.text(kTrackNodes.attribute), ' ')) {
    // Nodes may share an id, and each gets the track. The attributes are read afresh for each
    // node, because sizes of the parent and offsets differ between them.
    const auto [first, end] = m_nodesById.equal_range(id);
    if (first == end) m_errors.report(element.place, "there is no node \"" + std::string(id) + '"');
    for (auto named = first; named != end; ++named) {
      Attributes attributes(element, m_errors);
      attributes.take(kTrackNodes);
      addTracks(timelines, attributes, named->second);
    }
  }
}

void TreeBuilder::readCall(const Element& element, std::string_view timelines) {
  Attributes attributes(element, m_errors);
  const float time = attributes.number(kCallTime).value_or(0);
  const Address selector = addressOf(attributes.text(kCallHandler));
  if (selector.name.empty()) m_errors.report(element.place, "<call> needs a handler in \"on\"");
  // Null when the attribute is missing. That has been reported above, so the steps made below will
  // not run.
  const Attribute* on = attributes.peek(kCallHandler);
  const Bindings::WrittenAt at = on ? writtenAt(*on) : Bindings::WrittenAt{};
  for (std::string_view name : split(timelines, ' ')) {
    Timeline& timeline = timelineNamed(name);
    timeline.length = std::max(timeline.length, time);
    // The timeline is held by reference, which works because buildTree runs the steps before it
    // moves the timelines. The handler is resolved once, in the step, and later called with the
    // root as its sender.
    m_bindingSteps.push_back([&timeline, time, selector, root = m_root, at] {
      const SelectorHandler handler = resolve(selector, &LayoutTarget::onResolveCCBCCCallFuncSelector, at);
      if (handler) timeline.calls.push_back({time, [handler, root] { handler(root, ControlEvent::TouchUpInside); }});
    });
  }
}

void TreeBuilder::expectTimeline(const Attribute* name) {
  // An absent attribute comes as null and is no reference. The names are checked after all
  // timelines are read, so one may name a timeline that is written later.
  if (name) m_timelineReferences.push_back(name);
}

void TreeBuilder::stateLength(std::string_view timeline, const Attribute* length) {
  const std::optional<float> value = evaluate(length->value, length->scope);
  // The last stated length of a timeline replaces earlier ones.
  if (value) m_statedLengths.insert_or_assign(std::string(timeline), StatedLength{*value, length});
}

// Keys beyond the end would never be shown, nor calls beyond it made, and the screen that waits would go on too soon.
void TreeBuilder::settleLengths() {
  for (const auto& [name, stated] : m_statedLengths) {
    Timeline& timeline = timelineNamed(name);
    // With keys to 1.2004 a stated 1.2 passes, as 1.201 is not less; with keys to 1.5 a stated 1
    // is reported.
    if (stated.seconds + kLengthTolerance < timeline.length) {
      m_errors.report(*stated.attribute, "\"" + name + "\" lasts " + seconds(stated.seconds) +
                                             ", but its keys run to " + seconds(timeline.length) +
                                             ": a timeline is at least as long as its keys");
    }
    // A longer stated length wins as well: 2 over keys that end at 1.2 keeps the timeline going
    // for another 0.8 seconds.
    timeline.length = stated.seconds;
  }
}

}  // namespace Engine::Markup
