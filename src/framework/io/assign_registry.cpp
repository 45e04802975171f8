#include "framework/io/assign_registry.h"

#include "framework/android/android_fs_wrapper.h"

namespace IO {
namespace {

/// One letter before a colon is a drive, never an assign.
constexpr int kShortestName = 2;

bool NeedsSlash(std::string_view target) {
  return !target.empty() && !target.ends_with(':') && !target.ends_with(":/");
}

}  // namespace

PUMO_REGISTER(IO::AssignRegistry);

void AssignRegistry::Setup() {
  m_isValid = true;
  SetupProjectAssigns();
}

void AssignRegistry::Discard() {
  m_assigns.Clear();
  m_isValid = false;
}

void AssignRegistry::SetupProjectAssigns() {
  SetAssign({"root", ANDROID_OS::AndroidFSWrapper::GetHomeDirectory()});
  SetAssign({"export", "root:"});
  for (const char* folder : {"base", "data", "sprite", "level", "ui", "sound"}) SetAssign({folder, folder});
}

void AssignRegistry::SetAssign(const Assign& assign) {
  m_assigns.Erase(assign.name);
  m_assigns.Add(assign.name, assign.path);
}

bool AssignRegistry::HasAssign(const Util::String& name) const { return m_assigns.Contains(name); }

Util::String AssignRegistry::GetAssign(const Util::String& name) const {
  return HasAssign(name) ? m_assigns[name] : Util::String();
}

void AssignRegistry::ClearAssign(const Util::String& name) { m_assigns.Erase(name); }

Util::Array<Assign> AssignRegistry::GetAllAssigns() const {
  Util::Array<Assign> assigns;
  for (const auto& [name, path] : m_assigns.Content()) assigns.Append({name, path});
  return assigns;
}

Util::String AssignRegistry::ResolveAssignsInString(const Util::String& text) const {
  Util::String path = text;
  for (int colon = path.FindCharIndex(':', 0); colon >= kShortestName; colon = path.FindCharIndex(':', 0)) {
    const Util::String name = path.ExtractRange(0, colon);
    if (!HasAssign(name)) break;
    const Util::String& target = m_assigns[name];
    path = target + (NeedsSlash(target) ? "/" : "") + path.ExtractToEnd(colon + 1);
  }
  path.ReplaceChars("\\", '/');
  path.TrimRight("/");
  return path;
}

URI AssignRegistry::ResolveAssigns(const URI& uri) const { return URI(ResolveAssignsInString(uri.Build())); }

}  // namespace IO
