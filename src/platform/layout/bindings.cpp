/*
 * Matches the names that a layout writes with the members and selectors that a class declares. The
 * hooks of LayoutTarget pass a name on to its Bindings, which are made and filled on first use;
 * assign then sets the member's pointer, and resolve gives a handler. Both mark the entry as named
 * and note names that nobody declared. The reporting methods work from those marks, so they tell
 * the truth only once the layout has been read.
 */
#include "platform/layout/bindings.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

#include "platform/host/log.h"

namespace Engine {
namespace {

// The first entry of a name wins. The pointer leads into the vector, so it is good only until
// another entry is added.
template <class Entry>
Entry* findEntry(std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::find_if(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
  return found == entries.end() ? nullptr : &*found;
}

/// The attributes of a layout that name members and selectors.
constexpr std::string_view kMember = "member";
constexpr std::string_view kSelector = "on";

std::string belowSourceFolder(std::string_view file) {
  constexpr std::string_view kFolder = "src/";
  // The last such folder counts: "src/game/src/ui/menu.cpp" gives "ui/menu.cpp". A path without
  // one stays whole.
  const size_t at = file.rfind(kFolder);
  return std::string(at == file.npos ? file : file.substr(at + kFolder.size()));
}

}  // namespace

std::string Bindings::Numbered(const char* pattern, int number) {
  char name[128];
  // The pattern "item%02d" with 7 gives "item07". A name longer than 127 characters is cut off.
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

void Bindings::assign(std::string_view name, Node* node) {
  MemberEntry* member = findEntry(m_members, name);
  if (!member)
    return m_mismatches.push_back(
        {"member " + std::string(name) + " is not declared", kMember, std::string(name), m_writtenAt});
  member->named = true;
  // The entry's function writes the class's own pointer even when the cast fails, so a wrong node
  // also clears what an earlier one of that name had set. The entry's node is kept in step with
  // it.
  member->node = member->assign(node) ? node : nullptr;
  if (member->isNull())
    m_mismatches.push_back({"member " + member->name + " is of another class", kMember, member->name, m_writtenAt});
}

SelectorHandler Bindings::resolve(std::string_view name) {
  SelectorEntry* selector = findEntry(m_selectors, name);
  if (!selector) {
    m_mismatches.push_back(
        {"selector " + std::string(name) + " is not declared", kSelector, std::string(name), m_writtenAt});
    return nullptr;
  }
  selector->named = true;
  // The handler refers to the target, which must outlive it. Inertness is asked at each call,
  // because the target can become inert after its handlers were given out.
  return [&target = m_target, handler = selector->handler](Ref* sender, ControlEvent event) {
    if (!target.isInert()) handler(sender, event);
  };
}

void Bindings::reportUnboundMembers(std::string_view layout) const {
  for (const MemberEntry& member : m_members) {
    if (member.isMissing() || (member.named && member.isNull())) report(member, layout);
  }
}

bool Bindings::lacksMembers() const {
  return std::ranges::any_of(m_members, [](const MemberEntry& member) {
    if (member.isNull()) return member.required;
    // Only the members held directly are looked at, so a nested target must have been made inert
    // before its holder is asked.
    const auto* target = dynamic_cast<const LayoutTarget*>(member.node);
    return target && target->isInert();
  });
}

void Bindings::reportForeignMethod(const std::string& selector) {
  m_mismatches.push_back({"selector " + selector + " is a method of another class", {}, {}});
  Host::logError("the handler of the selector " + selector + " is a method of another class than its target's");
}

void Bindings::report(const MemberEntry& member, std::string_view layout) {
  Host::logError(belowSourceFolder(member.origin.file) +
                 " function:onAssignCCBMemberVariable line:" + std::to_string(member.origin.line));
  Host::logError(std::string(layout) + ": the layout has no node of the right class for the member " + member.name);
}

std::vector<Bindings::Problem> Bindings::problems() const {
  // A member whose node was of another class is already among these and counts as named, so the
  // loop below does not list it again.
  std::vector<Problem> all = m_mismatches;
  for (const Entry& member : m_members) {
    if (member.isMissing())
      all.push_back({"member " + member.name + " is not in the layout", {}, {}, {}, member.origin});
  }
  for (const Entry& selector : m_selectors) {
    if (selector.isMissing())
      all.push_back({"selector " + selector.name + " is not in the layout", {}, {}, {}, selector.origin});
  }
  return all;
}

bool LayoutTarget::onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) {
  if (dynamic_cast<LayoutTarget*>(target) == this) bindings().assign(name, node);
  return true;
}

SelectorHandler LayoutTarget::find(Ref* target, const char* name) {
  return dynamic_cast<LayoutTarget*>(target) == this ? bindings().resolve(name) : nullptr;
}

Bindings& LayoutTarget::bindings() {
  if (!m_bindings) {
    // Stored before the declarations run, so a call to bindings() from within them finds this
    // object instead of starting over. The call below is virtual, so the first use must not come
    // from a base class's constructor.
    m_bindings = std::make_unique<Bindings>(*this);
    DeclareBindings(*m_bindings);
  }
  return *m_bindings;
}

std::vector<std::string> bindingProblems(Node& root) {
  std::vector<std::string> problems;
  if (auto* target = dynamic_cast<LayoutTarget*>(&root)) {
    // A target that no layout has bound declares its names here, and each required one is then
    // listed as missing.
    for (const Bindings::Problem& problem : target->bindings().problems()) {
      problems.push_back(std::string(typeid(root).name()) + ": " + problem.text);
    }
  }
  for (Node* child : root.getChildren()) {
    for (std::string& problem : bindingProblems(*child)) problems.push_back(std::move(problem));
  }
  return problems;
}

}  // namespace Engine
