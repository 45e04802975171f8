#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/code_line.h"
#include "platform/engine/node.h"
#include "platform/engine/value.h"
#include "platform/ui/control_event.h"

namespace Engine {

class LayoutTarget;
class TimelineManager;
struct NodeLoader;

/// What a selector calls. A menu item's tap and a timeline's call come as TouchUpInside.
using SelectorHandler = std::function<void(Ref* sender, ControlEvent event)>;

/// The members and selectors that a class offers to layouts, and the record of which of them were bound.
class Bindings {
 public:
  /// The line that declares a member, for the error when it cannot be bound.
  using Origin = CodeLine;

  explicit Bindings(LayoutTarget& target) : m_target(target) {}

  // Members. One whose node is missing or of another class is null, and is reported. A target that lacks one of its
  // required members is inert: see LayoutTarget::isInert.
  template <class T>
  void Member(std::string name, T*& member, Origin origin = Origin()) {
    const auto assign = [&member](Node* node) { return (member = dynamic_cast<T*>(node)) != nullptr; };
    m_members.push_back({{std::move(name), origin}, assign});
  }
  template <class T>
  void OptionalMember(std::string name, T*& member, Origin origin = Origin()) {
    Member(std::move(name), member, origin);
    m_members.back().required = false;
  }
  /// An array whose elements are named by a pattern with "%d" or "%02d".
  template <class Array>
  void Members(const char* pattern, Array& members, int firstNumber = 0, Origin origin = Origin()) {
    for (auto& member : members) Member(Numbered(pattern, firstNumber++), member, origin);
  }
  static std::string Numbered(const char* pattern, int number);

  /// The handler is a method of the target that takes (), (Ref* sender) or (Ref* sender, ControlEvent event). One of
  /// another class is reported, and the selector stays undeclared.
  template <class Class, class... Parameters>
  void Selector(std::string name, void (Class::*method)(Parameters...), Origin origin = Origin()) {
    auto* target = dynamic_cast<Class*>(&m_target);
    if (!target) return reportForeignMethod(name);
    Selector(
        std::move(name), [target, method](Parameters... arguments) { (target->*method)(arguments...); }, origin);
  }
  /// The same with any function of those forms.
  template <class Function>
  void Selector(std::string name, Function function, Origin origin = Origin()) {
    m_selectors.push_back(
        {{std::move(name), origin}, [function]([[maybe_unused]] Ref* sender, [[maybe_unused]] ControlEvent event) {
           if constexpr (std::is_invocable_v<Function, Ref*, ControlEvent>) {
             function(sender, event);
           } else if constexpr (std::is_invocable_v<Function, Ref*>) {
             function(sender);
           } else {
             function();
           }
         }});
  }
  /// For a selector that not every layout of the class uses. A selector of an inert target does nothing.
  template <class Handler>
  void OptionalSelector(std::string name, Handler handler, Origin origin = Origin()) {
    Selector(std::move(name), handler, origin);
    m_selectors.back().required = false;
  }

  /// Where a layout writes a name: its packaged file, which stays valid for the life of the process, and the line.
  struct WrittenAt {
    std::string_view file;
    int line = 0;
  };

  /// A member or selector that only one of code and layout knows, or whose node is of another class.
  struct Problem {
    std::string text;
    /// The layout's attribute that names it, "member" or "on", and the name there; empty for what the layout lacks.
    std::string_view attribute;
    std::string name;
    /// Where the name is written, which may be a file that the layout includes; no file when the reader did not say.
    WrittenAt writtenAt = {};
    /// The line of code that declares a name that the layout lacks.
    std::optional<CodeLine> declaredAt = {};
  };

  // For the layout reader. A name that was not declared is harmless, but counts as a problem.
  /// Where the names that come next are written, for their problems.
  void setWrittenAt(WrittenAt place) { m_writtenAt = place; }
  void assign(std::string_view name, Node* node);
  SelectorHandler resolve(std::string_view name);
  /// Logs each member that the layout at that path left null: one that is missing, but for an optional one, or whose
  /// node is of another class.
  void reportUnboundMembers(std::string_view layout) const;
  /// Whether a required member is null, or any member holds an inert target: then the target cannot work.
  bool lacksMembers() const;
  std::vector<Problem> problems() const;

 private:
  struct Entry {
    bool isMissing() const { return required && !named; }

    std::string name;
    Origin origin;
    bool required = true;
    bool named = false;
  };
  struct MemberEntry : Entry {
    bool isNull() const { return !node; }

    std::function<bool(Node*)> assign;
    Node* node = nullptr;  ///< What the member holds.
  };
  struct SelectorEntry : Entry {
    SelectorHandler handler;
  };

  static void report(const MemberEntry& member, std::string_view layout);
  void reportForeignMethod(const std::string& selector);

  LayoutTarget& m_target;
  std::vector<MemberEntry> m_members;
  std::vector<SelectorEntry> m_selectors;
  std::vector<Problem> m_mismatches;
  WrittenAt m_writtenAt;
};

/// The root or the owner of a layout: a node that the reader hands its named nodes to, and asks for handlers.
/// A class says what it has in DeclareBindings, from which the reader's hooks below are answered.
class LayoutTarget {
 public:
  virtual ~LayoutTarget() = default;

  /// Called once, before the first binding.
  virtual void DeclareBindings(Bindings& /*bind*/) {}
  /// The timelines of the file that the node stands in, given as soon as the node is made.
  virtual void takeTimelines(TimelineManager* /*timelines*/) {}
  /// The whole file is built and bound, and its root has no parent yet.
  virtual void onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {}

  /// True when the layout that made it lacked a member that it needs, or held one as a node of another class. The
  /// reader then hid it and told it nothing more, and its selectors do nothing: its code, which takes its members as
  /// given, never runs. Whoever makes such a target from a file should leave it out, as if the file were unreadable.
  bool isInert() const { return m_inert; }
  /// For the reader, once the file is bound.
  void makeInert() { m_inert = true; }

  // The reader's hooks. They do nothing for a target other than this object. No class of the game reads a custom
  // property, so the reader refuses one in a file, and never calls the hook.
  virtual bool onAssignCCBMemberVariable(Ref* target, const char* name, Node* node);
  virtual bool onAssignCCBCustomProperty(Ref* /*target*/, const char* /*name*/, const Value& /*value*/) { return true; }
  virtual SelectorHandler onResolveCCBCCMenuItemSelector(Ref* target, const char* name) { return find(target, name); }
  virtual SelectorHandler onResolveCCBCCControlSelector(Ref* target, const char* name) { return find(target, name); }
  virtual SelectorHandler onResolveCCBCCCallFuncSelector(Ref* target, const char* name) { return find(target, name); }

  Bindings& bindings();

 private:
  SelectorHandler find(Ref* target, const char* name);

  std::unique_ptr<Bindings> m_bindings;
  bool m_inert = false;
};

/// Every member or selector in a tree that only one of code and layout knows, or whose node is of another class.
std::vector<std::string> bindingProblems(Node& root);

}  // namespace Engine
