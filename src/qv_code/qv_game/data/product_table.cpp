#include "qv_code/qv_game/data/product_table.h"

#include "framework/property/property_data.h"
#include "platform/host/language.h"

PUMO_REGISTER_PERSISTENT(qvDataProduct);

void qvDataProduct::DefineProperties(Property::PropertyData& table) {
  table.Add("StoreCategory", &qvDataProduct::StoreCategory);
  table.AddWithPlainValue("Title", &qvDataProduct::Title, Host::kLanguageCount);
  table.Add("Desc", &qvDataProduct::Desc);
  table.Add("PayType", &qvDataProduct::PayType);
  table.Add("Price", &qvDataProduct::Price, Property::AtLeast(0));
  table.Add("EnableSell", &qvDataProduct::EnableSell);
  table.Add("BuyType", &qvDataProduct::BuyType);
  table.Add("BuyCount", &qvDataProduct::BuyCount, Property::AtLeast(1));
  table.Add("BuyBonus", &qvDataProduct::BuyBonus, Property::AtLeast(0));
  table.Add("SKU", &qvDataProduct::SKU);
}

PUMO_REGISTER_PERSISTENT(qvDataProductList);

void qvDataProductList::DefineProperties(Property::PropertyData& table) {
  table.Add("ProductList", &qvDataProductList::Rows);
}

void qvDataProductList::CopyKeysToRows() {
  for (const auto& [key, row] : Rows) row->key = key;
}
