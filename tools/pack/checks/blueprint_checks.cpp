// The blueprints, read by the game's own reader, and what the code asks of them: the types of object that it makes,
// and the components and states that its objects must have.

#include "framework/core/factory.h"
#include "framework/game/factory_manager.h"
#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/files.h"
#include "platform/engine/code_name.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;
using BaseGameFeature::BluePrintFile;
using Engine::CodeName;

/// A blueprint as it is written.
struct Written {
  // Both point into the tree that was parsed in CheckBlueprints, so a Written is valid only as
  // long as that root is neither destroyed nor changed.
  const XmlNode* node;
  std::vector<const XmlNode*> components;

  std::string_view Type() const { return node->Get(BluePrintFile::kType.attribute); }
  static std::string_view ClassOf(const XmlNode* component) {
    return component->Get(BluePrintFile::kComponentClass.attribute);
  }
};

// The objects of the blueprint file in the order they are written, each with its components in
// their order. It holds a reference to the content and pointers into the parsed root, so both must
// outlive it. The constructor fills the list once and the checks only read it, which keeps the
// pointers that Find and HoldersOf hand out valid.
class Blueprints {
 public:
  Blueprints(const ContentView& content, const fs::path& file, const XmlNode& root) : m_content(content), m_file(file) {
    for (const XmlNode& node : root.children) {
      if (node.name != BluePrintFile::kObject.element) continue;
      // Used only within this turn of the loop: the next emplace_back may move the elements. An
      // object without components still gets an entry, since its type must be checked and found
      // too.
      Written& written = m_written.emplace_back(Written{&node, {}});
      for (const XmlNode& component : node.children) {
        if (component.name == BluePrintFile::kComponent.element) written.components.push_back(&component);
      }
    }
  }

  /// Each value that a rule of the reader leaves to the check.
  void CheckNames() const {
    // This goes from the file to the code: a type that no CodeName of the kind Blueprint carries
    // is reported at its own line. CheckCodeName goes the other way, so a type renamed on one side
    // alone shows up from both.
    for (const Written& written : m_written) {
      At(*written.node, BluePrintFile::kType.attribute)
          .Require(FindCode(CodeName::Blueprint, written.Type()),
                   "the game makes no object of the type " + Quoted(written.Type()));
      for (const XmlNode* component : written.components) {
        if (!component->Find(BluePrintFile::kComponentClass.attribute)) continue;  // The reader reports it.
        At(*component, BluePrintFile::kComponentClass.attribute)
            .RequireClass(Util::String(Written::ClassOf(component)), Game::GameComponent::ms_Rtti);
      }
    }
  }

  /// Each name that the code gives the blueprints, in every blueprint that must have it.
  void CheckCodeName(const CodeName& name) const {
    // A mistake in the name itself is reported at the place in the code that gives it; a blueprint
    // that falls short is reported at its own line, with the code's place added in brackets.
    const Spot code = m_content.At(CodePlace(name.NamedAt()));
    const std::string asked = " (" + CodePlace(name.NamedAt()).ToString() + ")";
    // This first switch settles what needs no holder. A component name that is no component class
    // ends here, or each holder would be blamed for it as well. Kinds that are not listed leave
    // through the default; effects and object animations, for instance, are handled in
    // CheckEffectAnimations.
    switch (name.GetKind()) {
      case CodeName::Blueprint:
        code.Require(Find(name.Name()), m_file.filename().string() + " has no blueprint " + Quoted(name.Name()) +
                                            ", whose objects the game makes");
        return;
      case CodeName::Component:
      case CodeName::EarlierComponent:
        if (!code.RequireClass(name.Name(), Game::GameComponent::ms_Rtti)) return;
        break;
      case CodeName::State: break;
      default: return;
    }
    // A holder names either a component class or a type of object, and HoldersOf turns it into the
    // blueprints concerned. One name can therefore give several mistakes, one for each blueprint
    // that lacks what is asked.
    for (const CodeName::Of& holder : name.Holders()) {
      for (const Written* written : HoldersOf(code, holder.Name())) {
        const Spot spot = At(*written->node, BluePrintFile::kType.attribute);
        switch (name.GetKind()) {
          case CodeName::Component:
            spot.Require(FirstDerived(*written, name.Name()) != written->components.size(),
                         "needs the component " + std::string(name.Name()) + asked);
            break;
          case CodeName::EarlierComponent:
            // FirstDerived gives the number of components when it finds none, so one comparison
            // covers both a wrong order and an absence. Of three components with the holder at 1,
            // a name at 0 passes (0 < 1), one at 2 fails (2 < 1), and an absent one fails too (3 <
            // 1).
            spot.Require(FirstDerived(*written, name.Name()) < FirstDerived(*written, holder.Name()),
                         "needs the component " + std::string(name.Name()) + " before " + holder.Name() + asked);
            break;
          default:
            spot.Require(HasState(*written, name.Name()), "needs the state " + Quoted(name.Name()) +
                                                              " among its components, since " + holder.Name() +
                                                              " changes to it" + asked);
        }
      }
    }
  }

 private:
  Spot At(const XmlNode& node, const char* attribute) const { return m_content.At({m_file, node.LineOf(attribute)}); }

  // With two blueprints of the same type, the first one written is found. The pointer is into
  // m_written.
  const Written* Find(std::string_view type) const {
    for (const Written& written : m_written) {
      if (written.Type() == type) return &written;
    }
    return nullptr;
  }

  // The kind must match as well as the name, since one list holds the names of all kinds.
  static const CodeName* FindCode(CodeName::Kind kind, std::string_view name) {
    for (const CodeName* code : CodeName::All()) {
      if (code->GetKind() == kind && code->Name() == name) return code;
    }
    return nullptr;
  }

  /// The blueprints of a type, or those that hold a component class.
  std::vector<const Written*> HoldersOf(const Spot& code, const char* holder) const {
    // A registered class is tried first, so a name that is both a class and a type of object is
    // taken as the class. A name that is neither is reported at the code and yields an empty list,
    // so the caller's loop does nothing.
    std::vector<const Written*> holders;
    if (Core::Factory::Instance()->GetClassRtti(holder)) {
      for (const Written& written : m_written) {
        if (FirstDerived(written, holder) != written.components.size()) holders.push_back(&written);
      }
    } else if (code.Require(FindCode(CodeName::Blueprint, holder),
                            Quoted(holder) + " is neither a component class nor a type of object")) {
      if (const Written* written = Find(holder)) holders.push_back(written);  // A missing one is reported once.
    }
    return holders;
  }

  /// The position of the first component of the class or one derived from it; the number of components if none.
  static size_t FirstDerived(const Written& written, const char* className) {
    // The walk follows the written order and stops at the first match, which the check for an
    // earlier component relies on. Returning the size for "none" keeps that result above every
    // real position.
    for (size_t at = 0; at < written.components.size(); ++at) {
      const Core::Rtti* record =
          Core::Factory::Instance()->GetClassRtti(Util::String(Written::ClassOf(written.components[at])));
      // A class name that the factory does not know has no record and is passed over here;
      // CheckNames holds the same name against the factory's classes and reports it.
      if (record && record->IsDerivedFrom(className)) return at;
    }
    return written.components.size();
  }

  // A state's name is asked of an instance, so each component's class is made for the question and
  // dropped again. A component for which MakeState gives nothing does not count.
  static bool HasState(const Written& written, std::string_view state) {
    return std::any_of(written.components.begin(), written.components.end(), [&](const XmlNode* component) {
      const SmartPtr<CmpStateBase> made = MakeState(Util::String(Written::ClassOf(component)));
      return made && made->GetStateName() == state;
    });
  }

  const ContentView& m_content;
  fs::path m_file;
  std::vector<Written> m_written;
};

/// What the game's reader objects to, at its line.
void ReadAsTheGameDoes(const ContentView& content, const fs::path& file, const std::string& text) {
  // The text is parsed a second time, now by the game's reader, so that its own rules decide what
  // is refused. The blueprints that it makes are not used here; only its list of problems is.
  IO::XmlReader reader(IO::MemoryStream::FromBytes(text));
  if (!reader.Open()) return;  // Reported where the file was loaded.
  const SmartPtr<BaseGameFeature::FactoryManager> factory = BaseGameFeature::FactoryManager::Create();
  // This must come before the loop below, which passes the reader's problems on to the content's
  // mistakes.
  if (!factory->ParseBluePrints(reader)) reader.Reject("the root must be <%s>", BluePrintFile::kRoot.element);
  for (const IO::XmlProblem& problem : reader.GetProblems())
    content.Mistakes().Error({file, problem.line}, problem.message.Str());
}

}  // namespace

void CheckBlueprints(const ContentView& content) {
  const fs::path file = content.ContentFolder() / "blueprints.xml";
  const std::optional<std::string> text = ReadFile(file, content.Mistakes());
  const std::optional<XmlNode> root = text ? XmlNode::Parse(*text, file, content.Mistakes()) : std::nullopt;
  // Without a tree there is nothing to compare. Stopping here also keeps every name in the code
  // from being reported as lacking its blueprint because of one unreadable file.
  if (!root) return;
  ReadAsTheGameDoes(content, file, *text);
  // Declared after root, which it points into, and so destroyed before it.
  const Blueprints blueprints(content, file, *root);
  blueprints.CheckNames();
  for (const CodeName* name : CodeName::All()) blueprints.CheckCodeName(*name);
}

}  // namespace Pack
