// The fighter card popup (fill, details toggle, close through its button) and the gear notice panel
// (title from the equipment table, and the records that are logged and still complete).
#include "game/battle_fx/rewards/small_reward_views.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/equipment_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/metadata_item_def.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Both tests put their own rows into the shared MasterDataStore, so it is emptied around each of
// them and no fighter, rarity or equipment row is carried over.
class SmallRewardViewsTest : public platform::testing::RuntimeTest {
protected:
    SmallRewardViewsTest() { MasterDataStore::ResetInstance(); }
    ~SmallRewardViewsTest() override { MasterDataStore::ResetInstance(); }
};

// Follows one popup through its life: filled from the fighter's key, details hidden at first and
// flipped by each toggle, then closed by a click that runs the callback and deactivates the
// popup's object.
TEST_F(SmallRewardViewsTest, ThePopupShowsTheFighterTogglesItsDetailsAndClosesOnce) {
    // Registered under id 0; the fighter row below sets just its id and key and names no rarity.
    MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    FighterRow row;
    row.id = 3;
    row.key = "brawler";
    auto unit = std::make_shared<OwnedUnitModel>(std::make_shared<FighterDefinition>(row), OwnedUnitModel::Own);
    const Ref<GameObject> object = GameObject::Create("Popup");
    const Ref<FighterCardRefs> refs = object->AddComponent<FighterCardRefs>();
    refs->CloseButton = GameObject::Create("Close")->AddComponent<platform::Button>();
    refs->NameText = GameObject::Create("Name")->AddComponent<platform::Text>();
    refs->CaptionText = GameObject::Create("Caption")->AddComponent<platform::Text>();
    refs->Details = GameObject::Create("Details");
    refs->Details->transform().SetParent(&object->transform());
    const Ref<FighterCardPopup> popup = object->AddComponent<FighterCardPopup>();
    int closed = 0;
    popup->Setup(unit, [&] { ++closed; });
    // The second Setup is deliberate: if it added another click listener beside the first, the
    // single click below would raise closed to 2.
    popup->Setup(unit, [&] { ++closed; });
    EXPECT_EQ(refs->NameText->text(), "brawler");
    EXPECT_EQ(refs->CaptionText->text(), "About brawler");
    EXPECT_FALSE(refs->Details->activeSelf());
    popup->ToggleDetails();
    EXPECT_TRUE(refs->Details->activeSelf());
    popup->ToggleDetails();
    EXPECT_FALSE(refs->Details->activeSelf());
    EXPECT_TRUE(refs->CloseButton->Click());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(object->activeSelf());
}

// Completion must not depend on the lookup: whoever waits for the callback gets it exactly once,
// even when no title can be found.
TEST_F(SmallRewardViewsTest, TheGearNoticeTakesItsTitleFromTheEquipmentRowAndAlwaysCompletes) {
    EquipmentRow row;
    row.id = 12;
    row.name = "Iron Gloves";
    row.category = "Armor";
    MasterDataStore::Instance().Equipment.Set(12, std::make_shared<EquipmentDefinition>(row));
    const auto gear = [](const std::string& metadataId) {
        auto item = std::make_shared<GearItemDef>();
        item->ItemId = "gear." + metadataId;
        item->MetadataId = metadataId;
        return item;
    };
    struct Case {
        const char* name;
        std::shared_ptr<CatalogItemDef> item;
        std::string title;
    };
    // Id "12" matches the row stored above. "13" is a number without a row, "twelve" is no number,
    // and the card is not gear at all; these three leave the title empty by different routes.
    const std::vector<Case> cases = {{"known gear", gear("12"), "Iron Gloves"},
                                     {"unknown gear", gear("13"), ""},
                                     {"non-numeric id", gear("twelve"), ""},
                                     {"another kind", std::make_shared<CardItemDef>(), ""}};
    const Ref<GearNoticePanel> panel = GameObject::Create("Gear")->AddComponent<GearNoticePanel>();
    panel->TitleText = GameObject::Create("Title")->AddComponent<platform::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is shared by all cases, so "Iron Gloves" from the first would still be showing
        // if a later Setup wrote no title.
        panel->TitleText->setText("");
        int done = 0;
        panel->Setup(c.item, [&] { ++done; });
        // Two ticks leave room for a completion that arrives in a later frame, and would also
        // reveal a second one.
        tick(2);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(panel->TitleText->text(), c.title);
    }
    // Still 1 after four Setups on the same panel, so the amount does not add up over calls.
    EXPECT_EQ(panel->get_Amount(), 1);
}

}  // namespace
