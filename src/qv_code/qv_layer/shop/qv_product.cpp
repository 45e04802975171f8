/*
 * Sorts the products on sale into categories and shows them as cards. InitProducts builds the
 * category lists, ShowCategory picks one and reloads, and the table then takes its length from
 * that list and fills a card for an index in it. A tap on a card's button goes through Offer,
 * which records the product's key and opens a question; no payment happens here. InitProducts has
 * to run before ShowCategory, or the lists are empty.
 */
#include "qv_code/qv_layer/shop/qv_product.h"

#include "framework/io/fixed_file.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/shop.h"
#include "qv_code/qv_layer/common/qv_common_icon.h"

namespace {

constexpr Engine::Size kCardSize{295, 430};
constexpr int kLargestPile = 3;

const bool kRegistered = Engine::registerLoader<qvProduct>("qvCCBLayerProductLoader");

// Guards the index into the category lists, since both a product's StoreCategory and the number
// given to ShowCategory may lie outside them.
bool IsCategory(int category) { return category >= 0 && category < qvDataProduct::kCategoryCount; }

struct Pile {
  AssetType goods;
  const char* name;
};
// The name and the pile's size complete the picture's file name: Ruby with size 2 gives
// icon_product/ruby_2.png. New goods need an entry here to get a pile, and pictures for sizes 1 to
// 3.
constexpr Pile kPiles[] = {{AssetType::Bone, "bone"},
                           {AssetType::Ruby, "ruby"},
                           {AssetType::SilverToken, "token"},
                           {AssetType::GoldToken, "token_gold"},
                           {AssetType::Potion, "potion"}};
/// By the goods and the size of the pile.
const IO::FixedFile kPilePictures{IO::FixedFile::Picture,
                                  "icon_product/%s_%d.png",
                                  {IO::FilePart(kPiles, &Pile::name), IO::FilePart::Numbers(1, kLargestPile)}};

/// Null for goods that have no pile.
const char* GetPileName(AssetType goods) {
  for (const Pile& pile : kPiles) {
    if (pile.goods == goods) return pile.name;
  }
  return nullptr;
}

/// From 1. It grows with every smaller pack of the same goods that can be paid for.
int GetPileSize(const qvDataProduct& product) {
  // With paid packs of 100, 500, 1000 and 5000 of the same goods, the sizes are 1, 2, 3 and 3
  // again, because the result is capped at the largest picture. Packs with equal counts share a
  // size. A pack paid for by advertisement gets a size too, but does not raise that of others.
  int size = 1;
  for (const auto& [key, other] : DesignTable<qvDataProductList>().Rows) {
    const bool isSold = other->EnableSell && other->PayType != AssetType::Advertisement;
    if (isSold && other->BuyType == product.BuyType && other->BuyCount < product.BuyCount) ++size;
  }
  return std::min(size, kLargestPile);
}

}  // namespace

void qvProduct::Offer(int productKey, AssetType payType) {
  // Stored before the question opens, because whoever handles the answer finds the product through
  // this key.
  PlayerRecord().SelectProductIndex = productKey;
  qvUtilManager::ShowCommonPopup(payType == AssetType::Advertisement ? Popup::ConfirmWatchAd : Popup::ConfirmPurchase);
}

void qvProduct::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelTitle", m_title);
  bind.Member("labelPrice", m_price);
  bind.Member("labelCount", m_count);
  bind.Member("labelBonus", m_bonus);
  bind.Member("sprNew", m_newMark);
  bind.Member("sprFree", m_freeMark);
  bind.Member("sprBonus", m_bonusMark);
  bind.Member("sprPile", m_pile);
  bind.Member("ccbIcon", m_goodsIcon);
  bind.Member("ccbPayType", m_priceIcon);
  bind.Member("btnBuy", m_buyButton);
  bind.Selector("onPurchase", &qvProduct::onPurchase);
}

void qvProduct::SetInfoProduct(const qvDataProduct* product) {
  // The purchase button reads the key and the pay type through this pointer, so a card needs a
  // product before it can be tapped.
  m_product = product;
  m_title->setString(GameText(product->Title));
  m_newMark->setVisible(false);
  m_freeMark->setVisible(product->PayType == AssetType::Advertisement);

  m_goodsIcon->SetIconType(product->BuyType);
  m_count->setString(Util::String::StaticFormat("x%d", product->BuyCount));
  const bool hasBonus = product->BuyBonus > 0;
  m_bonusMark->setVisible(hasBonus);
  // The label is emptied when there is no bonus, since a reused card would otherwise keep the text
  // of its former product.
  m_bonus->setString(hasBonus ? Util::String::StaticFormat("+ %d", product->BuyBonus) : "");
  const char* pile = GetPileName(product->BuyType);
  m_pile->setVisible(pile != nullptr);
  if (pile) m_pile->setPicture(kPilePictures.Name(pile, GetPileSize(*product)));

  m_price->setString(Util::String::FromInt(static_cast<int>(product->Price)));
  m_priceIcon->SetIconType(product->PayType);
  // The price and its icon lie on the button.
  m_buyButton->setVisible(IsProductOnOffer(*product));
}

qvProductTableView::qvProductTableView() : RowList(kProductLayout, kCardSize) {}

void qvProductTableView::InitProducts() {
  PriceTokensForLevel();
  // Emptied first, so that a second call does not list the products twice.
  m_products = {};
  for (const auto& [key, product] : DesignTable<qvDataProductList>().Rows) {
    if (product->EnableSell && IsCategory(product->StoreCategory))
      m_products[product->StoreCategory].push_back(product);
  }
}

void qvProductTableView::ShowCategory(int category) {
  m_category = category;
  Reload();
  // The former category may have been scrolled, so the new one is put back to the origin.
  GetView()->setContentOffset({});
}

int qvProductTableView::numberOfCellsInTableView(Engine::TableView*) {
  return IsCategory(m_category) ? static_cast<int>(m_products[m_category].size()) : 0;
}
