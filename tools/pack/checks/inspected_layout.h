#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/checks/content_view.h"
#include "platform/host/windowless.h"
#include "platform/layout/document.h"
#include "platform/layout/timeline_manager.h"
#include "platform/layout/tree_builder.h"
#include "platform/ui/button.h"

namespace Pack {

/// Points the engine at the packaged folder, for as long as layouts are being inspected. Every picture that the game's
/// readers load meanwhile is noted as asked for.
class LayoutStage {
 public:
  explicit LayoutStage(const ContentView& content);
  ~LayoutStage();

 private:
  const ContentView& m_content;
  std::optional<Host::Windowless> m_host;
};

/// Reads a word catalogue, "ccb_data_opt/words/NAME.ccbi", with the game's own reader, and reports what it refuses.
void CheckWordCatalogue(const ContentView& content, const std::string& packagedFile);

/// A layout as the game's own reader builds it, with the way back from its nodes to the lines of its source.
/// None of the game's code has touched the nodes, so they are as the file has them.
class InspectedLayout {
 public:
  /// `name` is the path below "layouts/", without an extension. Nothing, after a report, for a file that the reader
  /// refuses. Needs a `LayoutStage`. What the file binds on "owner." is bound on `owner`, if there is one.
  static std::optional<InspectedLayout> Load(const ContentView& content, const std::string& name,
                                             Engine::Ref* owner = nullptr);

  Engine::Node& Root() const { return *m_root; }
  const Engine::TimelineManager& Timelines() const { return *m_timelines; }
  /// An attribute of the root, such as "class".
  std::string_view Get(std::string_view attribute) const { return m_markup.text(attribute); }
  /// Null when there is none.
  Engine::Node* Find(std::string_view member) const { return m_root->findDescendant(member); }
  /// Whether this very file names the member.
  bool Binds(std::string_view member) const;
  /// At any depth, included files too.
  std::vector<Engine::Node*> AllNodes() const;
  std::vector<Engine::Button*> ButtonsOf(std::string_view selector) const;
  bool Calls(std::string_view timeline, std::string_view handler) const;
  /// The values of an attribute wherever this file gives it, in the file's order.
  std::vector<std::string_view> ValuesOf(std::string_view attribute) const;
  /// The labels of this very file that show words, in the language of the load.
  const std::vector<Engine::Markup::WordLabel>& WordLabels() const { return m_wordLabels; }
  /// The nodes that this very file places with `at`, in the file's order.
  const std::vector<Engine::Markup::Placement>& Placements() const { return m_placements; }
  /// What the timelines of this very file set, a property of a node at a time, in the file's order.
  const std::vector<Engine::Markup::PlacedTrack>& PlacedTracks() const { return m_placedTracks; }
  /// The names of timelines that one <timeline> or one track's `in` of this very file lists together.
  std::vector<std::vector<std::string_view>> TimelinesWrittenTogether() const;
  /// What this file, or one that it includes, writes to make the node; null for a node that code makes.
  const Engine::Markup::MadeNode* MadeOf(const Engine::Node& node) const;
  /// Whether this very file writes it, or uses the template that makes it.
  bool Writes(const Engine::Markup::MadeNode& made) const { return made.place.file == m_markup.place.file; }
  /// Where this very file writes the node, or the include or the use of a template that brings it; for a node that
  /// neither writes, where its nearest ancestor is written.
  Spot AtNode(const Engine::Node& node) const;
  /// Puts the nodes as the game's reader leaves them: it starts the autoplay timeline, whose first keys apply at once.
  void ShowAsRead();
  /// A fresh copy, as that timeline leaves it. Nothing when there is no such timeline.
  std::optional<InspectedLayout> After(std::string_view timeline) const;

  // Where to report. What the file does not mention is reported at its root.
  Spot At() const;
  Spot AtMember(std::string_view member) const { return AtElementWith("member", member); }
  /// The first button for it, of the file's root or of its owner.
  Spot AtSelector(std::string_view selector) const;
  /// Where it is named first: a <timeline>, or else a track's `in`.
  Spot AtTimeline(std::string_view timeline) const;
  /// A place that the reader gives, in a layout or a word catalogue.
  Spot At(const Engine::Markup::Place& place) const;
  /// Where a binding problem is written, which may be in a file that this one includes; `word` is the name as the
  /// layout spells it, for a problem that the reader gave no place. What the layout lacks is reported at its root.
  Spot AtProblem(const Engine::Bindings::Problem& problem, std::string_view word) const;
  /// The source of the file, below the content folder, for a report made elsewhere.
  std::string SourceName() const;
  /// That place as a message names it.
  std::string Named(const Engine::Markup::Place& place) const;
  /// The first element whose attribute lists the word, without naming the word in messages.
  Spot AtAttribute(std::string_view attribute, std::string_view word) const;

 private:
  InspectedLayout(const ContentView& content, std::string name) : m_content(&content), m_name(std::move(name)) {}

  Spot AtElementWith(std::string_view attribute, std::string_view word) const;
  Place PlaceOf(std::string_view attribute, std::string_view word) const;

  const ContentView* m_content;
  std::string m_name;
  Engine::Markup::Element m_markup;
  Engine::RefPtr<Engine::Node> m_root;
  Engine::RefPtr<Engine::TimelineManager> m_timelines;
  std::vector<Engine::Markup::WordLabel> m_wordLabels;
  std::vector<Engine::Markup::Placement> m_placements;
  std::vector<Engine::Markup::MadeNode> m_madeNodes;
  std::vector<Engine::Markup::PlacedTrack> m_placedTracks;
};

}  // namespace Pack
