#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pack {

/// Gives the mistake, when the game shows pictures of that packaged path, such as "icon_skill/mitt.png", in a slot of
/// another size; nothing when the size is right or no slot fixes it.
std::optional<std::string> SlotSizeMistake(std::string_view packaged, double width, double height);

}  // namespace Pack
