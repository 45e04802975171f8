#pragma once

#include <vector>

namespace Pack {

/// A check that looks at what the build made, or at what a player meets, rather than at one value: a picture that
/// shows, a button in reach, a save that still loads. It is declared at namespace scope beside the check that runs it
/// and lists itself while it exists, so `pumo-pack rules` shows each with what it holds:
///
///     const DeclaredCheck kVisiblePictures{"pictures that show", "every packed picture has a visible pixel"};
class DeclaredCheck {
 public:
  DeclaredCheck(const char* name, const char* holds);
  DeclaredCheck(const DeclaredCheck&) = delete;
  DeclaredCheck& operator=(const DeclaredCheck&) = delete;
  ~DeclaredCheck();

  const char* name;   ///< "buttons in reach"
  const char* holds;  ///< What must be true of the content for it to pass.

  /// Every check of all the code that is linked, in the order they were made.
  static const std::vector<const DeclaredCheck*>& All();
};

}  // namespace Pack
