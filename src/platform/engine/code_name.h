#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/code_line.h"

namespace Engine {

/// A name of something in the content that the code asks for by a name of its own: a type of object in the
/// blueprints, a component or a state that a blueprint must hold, an effect, the attribute that a shader program
/// binds or a uniform that it looks up. It is declared at namespace scope beside the code that uses it and lists itself
/// for as long as it exists, so the content check requires each one and reports one that the content lacks at this
/// line:
///
///     const Engine::CodeName kDeadState{Engine::CodeName::State, StateName::kDead, {"CmpStateDamage"}};
///     ... StateMgr().ChangeState(kDeadState.Name());
///
/// The code hands on `Name()` wherever it handed on the text.
class CodeName {
 public:
  enum Kind {
    Blueprint,         ///< A type of object in the blueprints.
    Component,         ///< A component class that each blueprint of its holders has.
    EarlierComponent,  ///< A component class that each blueprint that holds the component named by its holder has
                       ///< before that one.
    State,             ///< A state that each blueprint of its holders has among its components.
    Effect,            ///< An animation of the effect player: the effect's name, a slash and the animation's.
    ObjectAnimation,   ///< An animation of the object sprite definition that its holder names.
    ShaderAttribute,   ///< A vertex attribute that every shader program binds by this name.
    ShaderUniform,     ///< A uniform that the engine looks up by this name in every shader program.
    Sound,             ///< A row of the table of sound effects.
  };

  /// What must hold a name: a type of object in the blueprints, or a component class, for every blueprint that holds
  /// one. Another code name is taken when it is asked for, since it may be made later.
  class Of {
   public:
    constexpr Of(const char* name) : m_name(name) {}
    constexpr Of(const CodeName& name) : m_code(&name) {}
    const char* Name() const { return m_code ? m_code->Name() : m_name; }

   private:
    const char* m_name = nullptr;
    const CodeName* m_code = nullptr;
  };

  CodeName(Kind kind, const char* name, std::initializer_list<Of> of = {}, CodeLine namedAt = {});
  CodeName(const CodeName&) = delete;
  CodeName& operator=(const CodeName&) = delete;
  ~CodeName();

  const char* Name() const { return m_name; }
  Kind GetKind() const { return m_kind; }
  const std::vector<Of>& Holders() const { return m_of; }
  CodeLine NamedAt() const { return m_namedAt; }

  /// The names of all the code that is linked, in the order they were made.
  static const std::vector<const CodeName*>& All();

 private:
  Kind m_kind;
  const char* m_name;
  std::vector<Of> m_of;
  CodeLine m_namedAt;
};

}  // namespace Engine
