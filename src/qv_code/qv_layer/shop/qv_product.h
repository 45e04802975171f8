#pragma once

#include <array>
#include <vector>

#include "qv_code/qv_game/data/product_table.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/row_list.h"

inline const LayoutFile kProductLayout{"ccb_data/common_product.ccbi"};

class qvCommonIcon;
class qvCommonIconSmall;
namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// One product's card in the shop.
class qvProduct : public qvCCBLayerBase {
 public:
  /// Makes it the pending product and asks the player. The shop acts on the answer.
  static void Offer(int productKey, AssetType payType);

  void DeclareBindings(Engine::Bindings& bind) override;

  void SetInfoProduct(const qvDataProduct* product);
  const qvDataProduct* GetInfoProduct() const { return m_product; }

 private:
  void onPurchase() { Offer(m_product->key, m_product->PayType); }

  const qvDataProduct* m_product = nullptr;
  Engine::Label* m_title = nullptr;
  Engine::Label* m_price = nullptr;
  Engine::Label* m_count = nullptr;
  Engine::Label* m_bonus = nullptr;
  Engine::Sprite* m_newMark = nullptr;
  Engine::Sprite* m_freeMark = nullptr;
  Engine::Sprite* m_bonusMark = nullptr;
  Engine::Sprite* m_pile = nullptr;
  qvCommonIcon* m_goodsIcon = nullptr;
  qvCommonIconSmall* m_priceIcon = nullptr;
  Engine::MenuItemImage* m_buyButton = nullptr;
};

using qvProductTableViewCell = RowCell<qvProduct>;

/// The products that are for sale, sorted into categories, of which the shop's list shows one.
class qvProductTableView : public RowList<qvProduct> {
 public:
  qvProductTableView();

  /// Also sets the prices that follow the player's level.
  void InitProducts();
  /// A number that is no category shows nothing.
  void ShowCategory(int category);

  int numberOfCellsInTableView(Engine::TableView* table) override;

 private:
  void FillRow(qvProduct& row, int index) override { row.SetInfoProduct(m_products[m_category][index]); }

  int m_category = 0;
  std::array<std::vector<const qvDataProduct*>, qvDataProduct::kCategoryCount> m_products;
};
