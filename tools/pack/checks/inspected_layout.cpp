/*
 * Builds a packaged layout with the engine's own reader and keeps two views of it: the live nodes
 * and timelines, and the expanded markup they come from. Questions about written names search the
 * markup, while questions about nodes walk the tree. Both lead to places in packaged files, which
 * SourcePlace turns back into places in the sources before anything is reported. A LayoutStage has
 * to exist before a load, since it sets the asset root and search paths. What the reader logs
 * during a load becomes reports through a log sink swapped in for that time.
 */
#include "pack/checks/inspected_layout.h"

#include "platform/engine/texture_cache.h"
#include "platform/host/files.h"
#include "platform/host/log.h"
#include "platform/layout/expression.h"
#include "platform/layout/tree_builder.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using Engine::Markup::Element;

constexpr std::string_view kExtension = ".ccbi";

// A packaged file with no known source is reported under its own path in the packaged folder, so a
// report has a file to name either way.
Place SourcePlace(const ContentView& content, std::string_view packagedFile, int line) {
  return {content.SourceOfCopy(packagedFile).value_or(content.PackagedFolder() / packagedFile), line};
}

/// A message may name another packaged layout, such as the one that holds a template.
std::string WithSourceNames(const ContentView& content, std::string text) {
  const std::string folder = std::string(kPictureSearchPaths[0]) + '/';
  for (size_t start = text.find(folder); start != text.npos; start = text.find(folder, start)) {
    const size_t end = text.find(kExtension, start);
    // A mention of the folder with no extension after it names no layout, so the rest of the text
    // stays as it is.
    if (end == text.npos) break;
    const std::string source = SourcePlace(content, text.substr(start, end + kExtension.size() - start), 0).ToString();
    text.replace(start, end + kExtension.size() - start, source);
    // The search resumes behind the inserted source, so a source path that itself contains the
    // folder is not replaced again.
    start += source.size();
  }
  return text;
}

/// The reader logs its complaints as "FILE.ccbi:LINE: problem", or without the line. Other lines only lead up to those.
void ReportLogLine(const ContentView& content, std::string_view text) {
  const Host::FileComplaint complaint = Host::FileComplaint::of(text);
  if (!complaint.file.ends_with(kExtension)) return;
  content.Mistakes().Error(SourcePlace(content, complaint.file, complaint.line),
                           WithSourceNames(content, std::string(complaint.problem)));
}

/// Runs the reader with its log turned into reports.
template <class Read>
void ReportingReaderLog(const ContentView& content, const Read& read) {
  const Host::LogSink usualSink = Host::setLogSink(
      [&content](Host::LogPriority, std::string_view, std::string_view text) { ReportLogLine(content, text); });
  read();
  // The sink captures `content` by reference, so it has to be gone before this call returns.
  Host::setLogSink(usualSink);
}

// Compares whole words: "in out" lists "out", but "fadeout" does not.
bool Lists(std::string_view names, std::string_view name) { return Util::String(names).Tokenize(" ").Contains(name); }

/// The first element, in the file's order, that passes the test.
template <class Test>
const Element* FindElement(const Element& element, const Test& test) {
  // An element is tested before its children, and a child's whole subtree before the next child. A
  // test that always answers false therefore visits every element, which some callers use as a
  // plain walk.
  if (test(element)) return &element;
  for (const Element& child : element.children) {
    if (const Element* found = FindElement(child, test)) return found;
  }
  return nullptr;
}

}  // namespace

LayoutStage::LayoutStage(const ContentView& content) : m_content(content) {
  Host::setAssetRoot(fs::absolute(content.PackagedFolder()).native());
  for (const char* folder : kPictureSearchPaths) Host::addSearchPath(folder);
  // The host starts once the root and search paths are set; the destructor ends it before it
  // clears them.
  m_host.emplace();
}

LayoutStage::~LayoutStage() {
  // The host's end empties the cache of pictures.
  const std::string root = Host::assetRoot();
  for (const std::string& file : Engine::TextureCache::instance().files()) {
    // Only cached files under the asset root are noted, with the root cut off the front; other
    // pictures are passed over.
    if (file.starts_with(root)) m_content.NoteAskedFor(std::string_view(file).substr(root.size()));
  }
  m_host.reset();
  Host::clearSearchPaths();
  Host::setAssetRoot({});
}

void CheckWordCatalogue(const ContentView& content, const std::string& packagedFile) {
  Engine::Markup::Errors errors;
  // Nothing looks at `errors` afterwards: the reports come from the lines that the reader logs.
  ReportingReaderLog(content, [&] { Engine::Markup::readWords(packagedFile, errors); });
}

std::optional<InspectedLayout> InspectedLayout::Load(const ContentView& content, const std::string& name,
                                                     Engine::Ref* owner) {
  const std::string path = Engine::Markup::layoutPath(name);
  Engine::Markup::Errors errors;
  Engine::Markup::TreeBuilder builder(errors, owner);
  InspectedLayout layout(content, name);
  ReportingReaderLog(content, [&] {
    // The getters below hand over what this build gathered, so the build comes first. The layout
    // keeps its own hold on the results, as the builder ends with this function.
    layout.m_root = builder.buildLayoutToInspect(path);
    layout.m_timelines = builder.timelines();
    layout.m_wordLabels = builder.wordLabels();
    layout.m_placements = builder.placements();
    layout.m_madeNodes = builder.madeNodes();
    layout.m_placedTracks = builder.placedTracks();
  });

  if (!layout.m_root) return std::nullopt;
  // This second pass over the file runs with the usual sink, so its log lines do not become
  // reports twice. The dereference relies on the build above having accepted the file.
  layout.m_markup = *Engine::Markup::expandFile(path, "layout", errors);
  return layout;
}

std::vector<Engine::Node*> InspectedLayout::AllNodes() const {
  std::vector<Engine::Node*> nodes{m_root};
  // Breadth first: a root with children A and B, where A holds C, gives root, A, B, C. The loop
  // goes by index because the vector grows, and may move, while it runs.
  for (size_t next = 0; next < nodes.size(); ++next) {
    for (Engine::Node* child : nodes[next]->getChildren()) nodes.push_back(child);
  }
  return nodes;
}

std::vector<Engine::Button*> InspectedLayout::ButtonsOf(std::string_view selector) const {
  std::vector<Engine::Button*> buttons;
  for (Engine::Node* node : AllNodes()) {
    auto* button = dynamic_cast<Engine::Button*>(node);
    if (button && button->getSelectorName() == selector) buttons.push_back(button);
  }
  return buttons;
}

bool InspectedLayout::Binds(std::string_view member) const {
  return FindElement(m_markup, [&](const Element& element) { return element.text("member") == member; });
}

// The handler may stand on the timeline element or on anything inside it. If one element lists the
// timeline without the call, the search goes on to later ones, so a timeline spread over several
// elements is covered.
bool InspectedLayout::Calls(std::string_view timeline, std::string_view handler) const {
  const auto isTheCall = [&](const Element& element) { return element.text("on") == handler; };
  return FindElement(m_markup, [&](const Element& element) {
    return element.name == "timeline" && Lists(element.text("name"), timeline) && FindElement(element, isTheCall);
  });
}

std::vector<std::string_view> InspectedLayout::ValuesOf(std::string_view attribute) const {
  std::vector<std::string_view> values;
  FindElement(m_markup, [&](const Element& element) {
    // Tests for presence, not for text, so an attribute written as empty still adds a value.
    if (element.find(attribute)) values.push_back(element.text(attribute));
    return false;
  });
  return values;
}

std::vector<std::vector<std::string_view>> InspectedLayout::TimelinesWrittenTogether() const {
  std::vector<std::vector<std::string_view>> lists;
  FindElement(m_markup, [&](const Element& element) {
    const std::string_view names = element.name == "timeline" ? element.text("name")
                                   : element.name == "track"  ? element.text("in")
                                                              : "";
    std::vector<std::string_view> list = Engine::Markup::split(names, ' ');
    // A name of "in out" gives the list {in, out}; a single name, or an element of another kind,
    // adds nothing.
    if (list.size() > 1) lists.push_back(std::move(list));
    return false;
  });
  return lists;
}

void InspectedLayout::ShowAsRead() {
  const std::string_view autoplay = Get("autoplay");
  if (autoplay.empty() || !m_timelines->hasTimeline(autoplay)) return;
  m_timelines->run(autoplay);
  // Stopping at once keeps the nodes at what starting the timeline applied.
  m_timelines->stop();
}

std::optional<InspectedLayout> InspectedLayout::After(std::string_view timeline) const {
  // Loading again leaves this layout's own nodes untouched. The copy is built without an owner,
  // even if this layout had one.
  std::optional<InspectedLayout> copy = m_timelines->hasTimeline(timeline) ? Load(*m_content, m_name) : std::nullopt;
  if (copy) copy->m_timelines->showEndOf(timeline);
  return copy;
}

const Engine::Markup::MadeNode* InspectedLayout::MadeOf(const Engine::Node& node) const {
  // An include comes after what its file makes, and stands for the included root.
  const auto made = std::find_if(m_madeNodes.rbegin(), m_madeNodes.rend(),
                                 [&node](const Engine::Markup::MadeNode& each) { return each.node == &node; });
  return made == m_madeNodes.rend() ? nullptr : &*made;
}

Spot InspectedLayout::AtNode(const Engine::Node& node) const {
  // Take a label deep inside an included file: its entry names that other file, so the walk climbs
  // to the included root, whose last entry is the include written here. Nodes without an entry are
  // climbed past in the same way.
  for (const Engine::Node* each = &node; each; each = each->getParent()) {
    const Engine::Markup::MadeNode* made = MadeOf(*each);
    if (made && Writes(*made)) return At(made->place);
  }
  return At();
}

Spot InspectedLayout::At() const {
  return m_content->At(SourcePlace(*m_content, m_markup.place.file, m_markup.place.line));
}

Spot InspectedLayout::AtTimeline(std::string_view timeline) const {
  const auto names = [&](const Element& element) {
    return element.name == "timeline" && Lists(element.text("name"), timeline);
  };
  const Element* found = FindElement(m_markup, names);
  // No <timeline> element names it, so the tracks are searched instead, and failing those the root
  // is reported.
  if (!found) return AtElementWith("in", timeline);
  const Engine::Markup::Place& place = found->find("name")->place;
  return {*m_content, SourcePlace(*m_content, place.file, place.line), timeline};
}

Spot InspectedLayout::At(const Engine::Markup::Place& place) const {
  return m_content->At(SourcePlace(*m_content, place.file, place.line));
}

std::string InspectedLayout::Named(const Engine::Markup::Place& place) const {
  const Place source = SourcePlace(*m_content, place.file, place.line);
  // The path is made relative by its text alone, without a look at the disk.
  return Place{source.file.lexically_relative(m_content->ContentFolder()), source.line}.ToString();
}

std::string InspectedLayout::SourceName() const {
  const Place source = SourcePlace(*m_content, m_markup.place.file, m_markup.place.line);
  return source.file.lexically_relative(m_content->ContentFolder()).generic_string();
}

Spot InspectedLayout::AtProblem(const Engine::Bindings::Problem& problem, std::string_view word) const {
  // A place from the reader comes first, then the first element whose attribute lists the word,
  // then the root.
  if (!problem.writtenAt.file.empty()) return At(Engine::Markup::Place{problem.writtenAt.file, problem.writtenAt.line});
  return problem.attribute.empty() ? At() : AtAttribute(problem.attribute, word);
}

Spot InspectedLayout::AtAttribute(std::string_view attribute, std::string_view word) const {
  return m_content->At(PlaceOf(attribute, word));
}

Spot InspectedLayout::AtSelector(std::string_view selector) const {
  // A button of the owner's names it "owner.NAME".
  const std::string owners = "owner." + std::string(selector);
  // For "onClose", any mention of "owner.onClose" wins, even if a plain "onClose" stands earlier
  // in the file. The spot carries the plain selector in both cases.
  const bool isOwners = FindElement(m_markup, [&](const Element& each) { return Lists(each.text("on"), owners); });
  return {*m_content, PlaceOf("on", isOwners ? owners : selector), selector};
}

Spot InspectedLayout::AtElementWith(std::string_view attribute, std::string_view word) const {
  return {*m_content, PlaceOf(attribute, word), word};
}

Place InspectedLayout::PlaceOf(std::string_view attribute, std::string_view word) const {
  const Element* found = FindElement(m_markup, [&](const Element& each) { return Lists(each.text(attribute), word); });
  // The place is that of the attribute itself, not of its element, which matters when an element
  // spans several lines. With no match it is the root's place.
  const Engine::Markup::Place& place = found ? found->find(attribute)->place : m_markup.place;
  return SourcePlace(*m_content, place.file, place.line);
}

}  // namespace Pack
