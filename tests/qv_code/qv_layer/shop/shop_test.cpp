/*
 * Sends the message for a finished advertisement while different products are selected, and checks
 * what the player receives.
 */
#include "action/messages/system_messages.h"
#include "qv_code/qv_game/data/product_table.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_scene/qv_scene_base.h"
#include "qv_code/support/game_fixture.h"

namespace {

class Shop : public Testing::GameTest {};

TEST_F(Shop, AWatchedAdvertisementHandsOverOnlyItsOwnOfferAndOnlyOnce) {
  constexpr int kPaidProduct = 1, kFreeProduct = 2;
  UsePackedAssets();
  SupplyTable<qvDataProductList>(R"(
    <ProductList key="1"><qvDataProduct>
      <PayType value="0"/><Price value="900"/><BuyType value="1"/><BuyCount value="100"/>
    </qvDataProduct></ProductList>
    <ProductList key="2"><qvDataProduct>
      <PayType value="8"/><BuyType value="1"/><BuyCount value="2"/><BuyBonus value="1"/>
    </qvDataProduct></ProductList>)");
  LaunchAsNewPlayer();
  qvSceneBase::Current()->GetLayerBase()->CreateCCBLayer();

  ActionGame::NotifyADComplete watched;
  // Each product gets the message twice. The paid one must yield nothing, or its 100 would show in
  // the total. The free one pays its count and its bonus once: 2 + 1 = 3, where a second payment
  // would make 6.
  for (const int product : {kPaidProduct, kFreeProduct}) {
    PlayerRecord().SelectProductIndex = product;
    qvUtilManager::SendSceneMessage(watched);
    qvUtilManager::SendSceneMessage(watched);
  }
  Screen::GetLayer(CONST_LAYER_POPUP_ITEM)->OnSceneExit();
  EXPECT_EQ(PlayerRecord().Ruby, 3);
}

}  // namespace
