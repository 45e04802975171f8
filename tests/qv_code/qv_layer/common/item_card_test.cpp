/*
 * Checks that an item card turns a table row, and the stats of the spell that the row names, into
 * labels and pictures. The constructor supplies both rows before it launches and loads the card.
 * Spell stats are changed in place, so a test has to set the item again before the card shows
 * them.
 */
#include "platform/engine/sprite.h"
#include "platform/engine/texture_cache.h"
#include "qv_code/qv_game/data/character_table.h"
#include "qv_code/qv_layer/common/qv_item_card.h"
#include "qv_code/support/layer_fixture.h"

namespace {

class ItemCard : public Testing::LayerTest<qvItemCard> {
 protected:
  ItemCard() {
    SupplyTable<qvDataItemList>(R"(
      <ItemList key="1"><qvDataItem>
        <ItemName value_0="Hoodie"/> <ItemType value="1"/> <Rairity value="2"/> <RequiredLevel value="5"/>
        <Icon value="icon_item/cloth_2.png"/> <SpellIndex value="1001"/>
      </qvDataItem></ItemList>
      <ItemList key="2"><qvDataItem>
        <ItemName value_0="Rubies"/> <ItemType value="5"/> <ItemCount value="500"/>
      </qvDataItem></ItemList>)");
    Launch();
    Load("ccb_data/common_item_card.ccbi");
  }

  bool HasPicture(const char* sprite, const char* path) const {
    // Compares pointers, which works because the cache gives the same texture for a path it
    // already holds.
    return Find<Engine::Sprite>(sprite).getTexture() == Engine::TextureCache::instance().load(path);
  }
};

TEST_F(ItemCard, EquipmentShowsTheLastOfItsMainAndSubStats) {
  DataStatus& status = *ResourceManager::Instance()->GetDataSpell(1001)->Status;
  status.AttackPower = 30;
  // This rating takes the main place from AttackPower, and its fraction is dropped: 5.9 reads +5.
  status.CriticalStrikeRating = 5.9f;
  layer->SetDataItemIndex(1);
  EXPECT_EQ(TextOf("labelLevel"), "Lv. 5");
  EXPECT_EQ(TextOf("labelMainStat"), "+5");
  EXPECT_TRUE(HasPicture("sprMainIcon", "common_item/icon_card_cri.png"));
  EXPECT_TRUE(HasPicture("sprBG", "common_item/case_card_rare.png"));
  EXPECT_FALSE(Shows("labelSubStat") || Shows("nodeAsset"));

  // Pixels per second and thousandths both read as what they are worth in percent.
  status.MoveSpeed = 0.015f * DesignTable<qvDataCharacterList>().Find(kHeroCharacter)->Status->MoveSpeed;
  layer->SetDataItemIndex(1);
  EXPECT_TRUE(Shows("labelSubStat"));
  EXPECT_EQ(TextOf("labelSubStat"), "+1.5%");
  // 40 thousandths are 4.0 percent, and this stat takes the single sub label from the move speed.
  status.CoolTimeReduceRating = 40;
  layer->SetDataItemIndex(1);
  EXPECT_EQ(TextOf("labelSubStat"), "+4.0%");
}

TEST_F(ItemCard, ACurrencyShowsItsAmountAndAnUnknownKeyChangesNothing) {
  layer->SetDataItemIndex(2);
  // Key 77 has no row, so the rubies of key 2 stay on the card.
  layer->SetDataItemIndex(77);
  EXPECT_EQ(TextOf("labelName"), "Rubies");
  EXPECT_EQ(TextOf("labelAssetCount"), "500");
  EXPECT_TRUE(Shows("sprRuby"));
  EXPECT_FALSE(Shows("sprBone") || Shows("nodeItem"));

  layer->SetInfoItem(nullptr);
  EXPECT_FALSE(layer->isVisible());
}

}  // namespace
