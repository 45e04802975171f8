/*
 * Spends the player's earnings by tapping through the game's own screens: rewards, draws, bag,
 * training. The player record is only read here, to decide what to tap next; the taps are what
 * change it. Spend runs the steps in that order, and a step that gives false ends the round. A
 * step that opens a screen closes it again before the next one starts.
 */
#include "drive/shopper.h"

#include <algorithm>

#include "action/data/data_spell.h"
#include "drive/screen_steps.h"
#include "drive/values.h"
#include "platform/ui/button.h"
#include "qv_code/qv_game/data/all_tables.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/equipment.h"
#include "qv_code/qv_game/rules/gates.h"
#include "qv_code/qv_game/rules/training.h"

namespace Drive {
namespace {

constexpr Engine::Vec2 kMiddleOfList{500, 300};
constexpr float kDragLength = 110;
// 14 drags of 110 cover 1540 units one way before ScrollUntil turns round for as many back.
constexpr int kDragsEachWay = 14;
/// More would push items out of the sight of their tab.
constexpr int kMostDrawsAtOnce = 2;
/// A new skill is worth saving up for: it is chosen as if it cost this share of its price.
constexpr float kAppealOfANewSkill = 0.3f;

// The type doubles as the tag of the reward's button, so the caller can tap the right row.
std::optional<int> FindWaitingAchievement() {
  for (const auto& [type, achievement] : PlayerRecord().Achievements->AchievementList) {
    if (achievement->ProgType == AchievementProgress::RewardWaiting) return static_cast<int>(type);
  }
  return std::nullopt;
}

/// In the order of their tab. The list keeps them alive: in a crowded tab a tap can miss, and another item is sold.
std::vector<SmartPtr<qvInfoItem>> ListItems(int equipmentSlot) {
  std::vector<SmartPtr<qvInfoItem>> items;
  for (const auto& [uid, item] : PlayerRecord().Items->ItemList) {
    if (GetEquipmentSlot(*item) == equipmentSlot) items.push_back(item);
  }
  return items;
}

/// Items of one kind raise the same main stat.
float WorthOf(const qvInfoItem* item) {
  // An unweighted sum, so 20 attack and 5 health count as 25. It is fit for comparing items of the
  // same slot only.
  const DataStatus& gain = *ResourceManager::Instance()->GetDataSpell(item->GetRow()->SpellIndex)->Status;
  return gain.MaxHealth + gain.AttackPower + gain.DefencePower + gain.CriticalStrikeRating;
}

struct Purchase {
  bool isSkill = false;
  int key = kNoKey;  ///< Of the skill's slot, or of the stat's row.
  int price = 0;
  // Decides the order only. Whether there are bones enough is judged by the real price.
  float feltPrice = 0;
};

std::vector<Purchase> ListPurchases() {
  std::vector<Purchase> purchases;
  // A new skill of 1000 is felt as 300 and so goes before a stat step of 400.
  const auto offer = [&](bool isSkill, int key, int price, float appeal = 1) {
    purchases.push_back({isSkill, key, price, static_cast<float>(price) * appeal});
  };
  const qvInfoUser& player = PlayerRecord();
  // A stat without a next step offers nothing.
  for (const auto& [type, stat] : player.Stats->PumoList) {
    if (const auto step = GetStatStep(*stat, stat->CurStep + 1)) offer(false, stat->DataIndex, step->price);
  }
  for (const auto& tree : qvInfoUser::SkillTreeList) {
    // Of each tree, only the latest skill that the level allows.
    const auto isOpen = [&](int key) {
      return HasReachedLevel(GetSkillOffer(*player.SkillSlots->Find(key))->OpenLevel);
    };
    // Searched from the end of the tree: if its skills open at levels 1, 5 and 10, a player of
    // level 7 gets the second. A tree with none open is passed over.
    const auto latest = std::find_if(tree.rbegin(), tree.rend(), isOpen);
    if (latest == tree.rend()) continue;
    const qvInfoSkillSlot& slot = *player.SkillSlots->Find(*latest);
    if (!slot.IsBuy) {
      offer(true, *latest, GetSkillOffer(slot)->SkillPrice, kAppealOfANewSkill);
    } else if (const qvDataSkillLevel* next = GetNextSkillLevel(slot)) {
      // An upgrade is felt at its full price. A bought skill with no further level leaves its tree
      // without an offer.
      offer(true, *latest, next->Price);
    }
  }
  return purchases;
}

}  // namespace

void Shopper::Spend() {
  if (!ClaimAchievements()) return;
  if (HasReachedLevel(kInventoryLevel)) {
    const qvInfoUser& player = PlayerRecord();
    if (!Draw(AssetType::GoldToken, player.GoldToken) || !Draw(AssetType::SilverToken, player.SilverToken)) return;
    if (!TidyBag()) return;
  }
  // Last, so that it works with the bones the earlier steps have left. Nothing follows, so its
  // result is not needed.
  Train();
}

bool Shopper::ClaimAchievements() {
  if (!FindWaitingAchievement()) return true;
  if (!TapAndSettle(m_run, "onAchievement")) return false;
  // Looked up afresh after each reward, until the record has none waiting.
  while (const std::optional<int> type = FindWaitingAchievement()) {
    if (!ScrollUntil([&] { return HasButton(m_run, "onReceiveReward", type); })) return false;
    if (!TapAndSettle(m_run, "onReceiveReward", type) || !TapAndSettle(m_run, "onOk")) return false;
  }
  return TapAndSettle(m_run, "onClose");
}

// The stock comes by reference so that the loop can follow the count in the record while draws use
// it up. With none left, the main menu is not even left.
bool Shopper::Draw(AssetType token, const int& stock) {
  if (stock == 0) return true;
  if (!TapInto(m_run, "onGacha", SceneName::kRandom)) return false;
  // Every visit starts on silver.
  if (token != AssetType::SilverToken && !TapAndSettle(m_run, "onSelect", static_cast<int>(token))) return false;
  for (int draw = 0; draw < kMostDrawsAtOnce && stock > 0; ++draw) {
    if (!TapAndSettle(m_run, "onStart")) return false;
    // The button shows only once the draw has played out, and then gets a moment to settle before
    // the tap.
    m_run.WaitUntil([this] { return HasButton(m_run, "onRetry"); }, kPatienceSeconds);
    if (!m_run.Wait(kSettleSeconds) || !TapAndSettle(m_run, "onRetry")) return false;
  }
  return TapInto(m_run, "onBack", SceneName::kMain);
}

bool Shopper::TidyBag() {
  if (!PlayerRecord().Items->IsNew()) return true;
  if (!TapInto(m_run, "onSceneInven", SceneName::kInven)) return false;
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
    if (!TidyTab(slot)) return false;
  }
  return TapInto(m_run, "onBack", SceneName::kMain);
}

bool Shopper::TidyTab(int equipmentSlot) {
  // Without such a button the tab is taken as it stands.
  if (HasButton(m_run, "onSortItem", equipmentSlot) && !TapAndSettle(m_run, "onSortItem", equipmentSlot)) return false;
  const auto pick = [&](const qvInfoItem* item) {
    // The place is worked out at each tap, because a sale moves the later items up: once the first
    // of three is gone, the second is found at cell0.
    const auto items = ListItems(equipmentSlot);
    const auto place = std::ranges::find(items, item, &SmartPtr<qvInfoItem>::Get);
    return TapNode(m_run, "cell" + std::to_string(place - items.begin()));
  };
  // Asks for what is worn at this moment, so the bar rises with each change: of worths 10, 30 and
  // 20, the first two are put on and the third is not. Equal worth does not beat, and an empty
  // slot loses to anything.
  const auto beatsWorn = [&](const qvInfoItem* item) {
    return !GetWornItem(equipmentSlot) || WorthOf(item) > WorthOf(GetWornItem(equipmentSlot));
  };

  for (const qvInfoItem* item : ListItems(equipmentSlot)) {
    if (!HasReachedLevel(item->GetRow()->RequiredLevel) || !beatsWorn(item)) continue;
    if (!pick(item) || !TapAndSettle(m_run, "onEquip")) return false;
  }
  // After the wearing, so that items are measured against the final choice. A better item beyond
  // the player's level still beats the worn one and is kept.
  for (const qvInfoItem* item : ListItems(equipmentSlot)) {
    if (!CanSellItem(*item) || beatsWorn(item)) continue;
    if (!pick(item) || !TapAndSettle(m_run, "onSell") || !TapAndSettle(m_run, "onYes")) return false;
  }
  return true;
}

// The offers are listed again each round, since a purchase changes them. When the one felt
// cheapest is too dear, training stops even if another could be paid: with 600 bones, a new skill
// of 1000 (felt 300) is saved for, and a stat step of 400 is left.
bool Shopper::Train() {
  for (;;) {
    const std::vector<Purchase> purchases = ListPurchases();
    const auto next = std::ranges::min_element(purchases, {}, &Purchase::feltPrice);
    const int bones = PlayerRecord().Bone;
    if (next == purchases.end() || next->price > bones) return true;
    if (!(next->isSkill ? BuySkill(next->key) : BuyStat(next->key))) return false;
    // Also keeps the loop from going round for ever on taps that bought nothing.
    if (PlayerRecord().Bone != bones - next->price) return m_run.Fail("a purchase did not cost its price");
  }
}

bool Shopper::BuyStat(int statKey) {
  const std::string path = "stat" + std::to_string(statKey) + "/btnBuy";
  // A visible node is not enough: its parent must also have a button for onUpgrade.
  const auto isInSight = [&] {
    Engine::Node* button = FindVisibleNode(m_run.GetStage(), path);
    return button && Engine::findButton(*button->getParent(), "onUpgrade");
  };
  return TapInto(m_run, "onPostbox", SceneName::kStat) && ScrollUntil(isInSight) && TapNode(m_run, path) &&
         m_run.Wait(kSettleSeconds) && TapAndSettle(m_run, "onYes") && TapInto(m_run, "onClose", SceneName::kMain);
}

bool Shopper::BuySkill(int slotKey) {
  if (!TapInto(m_run, "onSceneSkill", SceneName::kSkill)) return false;
  const auto choose = [&] { return TapAndSettle(m_run, "onClickSkillTree", slotKey); };
  // A bought skill is chosen first and then raised; a new one is bought from its own button and
  // chosen afterwards.
  const bool isBought =
      PlayerRecord().SkillSlots->Find(slotKey)->IsBuy
          ? choose() && TapAndSettle(m_run, "onLevelUp") && TapAndSettle(m_run, "onYes")
          : TapAndSettle(m_run, "onClickBuySkill", slotKey) && TapAndSettle(m_run, "onYes") && choose();
  return isBought && TapInto(m_run, "onClose", SceneName::kMain);
}

bool Shopper::ScrollUntil(const std::function<bool()>& isInSight) {
  for (int drag = 0; drag < 2 * kDragsEachWay && !isInSight(); ++drag) {
    const Engine::Vec2 way(0, drag < kDragsEachWay ? kDragLength : -kDragLength);
    if (!m_run.Drag(kMiddleOfList, kMiddleOfList + way) || !m_run.Wait(2 * kSettleSeconds)) return false;
  }
  // Asked once more, because the loop ends after its last drag without looking.
  return isInSight() || m_run.Fail("a list of " + m_run.GetSettledScene() + " lacks a row");
}

}  // namespace Drive
