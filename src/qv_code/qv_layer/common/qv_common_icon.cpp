/*
 * Shows one of several stacked sprites by hiding all the others, with a map from kind to sprite
 * that the bindings fill.
 */
#include "qv_code/qv_layer/common/qv_common_icon.h"

#include "framework/io/log.h"
#include "platform/engine/sprite.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvCommonIcon>("qvCCBLayerCommonIconLoader") &&
                         Engine::registerLoader<qvCommonIconSmall>("qvCCBLayerCommonIconSmallLoader");

}  // namespace

void qvCommonIcon::DeclareBindings(Engine::Bindings& bind) {
  // The subscript creates the entry, and a std::map does not move its entries, so the bound
  // reference stays valid while the others are added.
  bind.Member("sprBone", m_pictures[AssetType::Bone]);
  bind.Member("sprRuby", m_pictures[AssetType::Ruby]);
  bind.Member("sprToken", m_pictures[AssetType::SilverToken]);
  bind.Member("sprPotion", m_pictures[AssetType::Potion]);
  bind.Member("sprPuzzle", m_pictures[AssetType::Puzzle]);
  bind.Member("sprTokenGold", m_pictures[AssetType::GoldToken]);
  bind.Member("sprAD", m_pictures[AssetType::Advertisement]);
}

void qvCommonIcon::SetIconType(AssetType kind) {
  for (const auto& [itsKind, picture] : m_pictures) {
    if (picture) picture->setVisible(itsKind == kind);
  }
  // This looks for a declared kind, not for a sprite. By now the loop has hidden every picture, so
  // an undeclared kind leaves nothing visible.
  if (!m_pictures.contains(kind))
    g_error("qvCommonIcon::SetIconType - Invalid Icon Type %d \n", static_cast<int>(kind));
}
