/*
 * Binds the fields of the shop's offers to their names and hands each row its key. `key` is not a
 * declared property, so code that starts from a row alone can rely on it only after
 * `CopyKeysToRows` has run.
 */
#include "qv_code/qv_game/data/product_table.h"

#include "framework/property/property_data.h"
#include "platform/host/language.h"
#include "qv_code/qv_game/data/field_kinds.h"

namespace {

// With five categories this allows -1 to 4, and it follows `kCategoryCount` when a list is added.
constexpr Property::Range kStoreCategory = Property::Between(
    qvDataProduct::kNoCategory, qvDataProduct::kCategoryCount - 1, "a list of the shop, or -1 for none");

}  // namespace

PUMO_REGISTER_PERSISTENT(qvDataProduct);

void qvDataProduct::DefineProperties(Property::PropertyData& table) {
  table.Add("StoreCategory", &qvDataProduct::StoreCategory, kStoreCategory);
  table.AddWithPlainValue("Title", &qvDataProduct::Title, Host::kLanguageCount, FieldKind::kCaption);
  table.Add("Desc", &qvDataProduct::Desc, FieldKind::kDesignersNote);
  table.Add("PayType", &qvDataProduct::PayType, FieldKind::kAssetType);
  table.Add("Price", &qvDataProduct::Price, Property::AtLeast(0));
  table.Add("EnableSell", &qvDataProduct::EnableSell);
  table.Add("BuyType", &qvDataProduct::BuyType, FieldKind::kAssetType);
  // The default of -1 lies outside this range, so a row has to state its count. A count of 100
  // with a bonus of 10 hands over 110.
  table.Add("BuyCount", &qvDataProduct::BuyCount, Property::AtLeast(1));
  table.Add("BuyBonus", &qvDataProduct::BuyBonus, Property::AtLeast(0));
  table.Add("SKU", &qvDataProduct::SKU, FieldKind::kDesignersNote);
}

PUMO_REGISTER_PERSISTENT(qvDataProductList);

void qvDataProductList::DefineProperties(Property::PropertyData& table) {
  table.Add("ProductList", &qvDataProductList::Rows);
}

void qvDataProductList::CopyKeysToRows() {
  for (const auto& [key, row] : Rows) row->key = key;
}
