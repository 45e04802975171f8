#pragma once

#include "action/data/asset_type.h"
#include "qv_code/qv_game/data/design_table.h"

/// An offer of the shop.
class qvDataProduct : public Core::RefCount {
  PUMO_CLASS(qvDataProduct, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  static constexpr int kNoCategory = -1;
  static constexpr int kCategoryCount = 5;

  int StoreCategory = kNoCategory;  ///< The shop list that shows it.
  /// The pack's name, which is translated like every other word of the shop: the game's own offers give one in each
  /// language (`value_N`). A table may still give one name for all with a plain `value`, which then stands for every
  /// language that has no name of its own.
  LocalizedText Title;
  Util::String Desc;  ///< For designers only, as is `SKU`.
  AssetType PayType = AssetType::None;
  float Price = 0;  ///< Compared with the balance as it is, but shown and charged without its fraction.
  bool EnableSell = false;
  AssetType BuyType = AssetType::None;
  int BuyCount = -1;
  int BuyBonus = 0;  ///< Received on top of `BuyCount`.
  Util::String SKU;

  int key = kNoKey;  ///< Set by `qvDataProductList::CopyKeysToRows`.
};

/// The shop's offers, listed in key order.
class qvDataProductList : public KeyedTable<int, qvDataProduct> {
  PUMO_CLASS(qvDataProductList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_product.xml";
  static void DefineProperties(Property::PropertyData& table);

  /// Tells every row its key, once after loading.
  void CopyKeysToRows();
};
