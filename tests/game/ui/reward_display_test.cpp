// The reward cell and popup filled by each reward model.
#include "game/ui/reward_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/currency_item_def.h"
#include "game/data/timed_activity.h"
#include "game/data/chest_item_model.h"
#include "game/data/currency_item_model.h"
#include "game/data/equipment_item_model.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/resource_cache.h"
#include "game/ui/deck_card_view.h"
#include "game/ui/reward_cell_view.h"
#include "game/ui/reward_popup_view.h"
#include "tests/game/ui/cell_fixture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using cell_testing::Label;
using cell_testing::Part;
using cell_testing::Picture;
using platform::GameObject;
using platform::Ref;

// The master data and the resource cache are process-wide, so both are reset before and after each
// test. The cell and the popup are wired by hand in place of a prefab, with separate labels and
// roots, so that each assertion can name the one part it is about.
class RewardDisplayTest : public platform::testing::RuntimeTest {
protected:
    RewardDisplayTest() {
        MasterDataStore::ResetInstance();
        ResourceCache::Reset();
        cell = GameObject::Create("Cell")->AddComponent<RewardCellView>();
        cell->NameText = Label("Name");
        cell->AmountText = Label("Amount");
        cell->IconImage = Picture("Icon");
        cell->CardRoot = Part("CardRoot", false);
        cardView = GameObject::Create("Card")->AddComponent<DeckCardView>();
        cell->CardView = cardView;
        popup = GameObject::Create("Popup")->AddComponent<RewardPopupView>();
        popup->TitleText = Label("Title");
        popup->BadgeText = Label("Badge");
        // The second argument is the label's format: the equipment test expects {0} to be replaced
        // by the subtitle word, with the text around it kept.
        popup->SubtitleText = Label("Subtitle", "A new {0}!");
        popup->TierText = Label("Tier");
        // The order matters, as a tier picks its label by position: the equipment test expects the
        // last of the three, index 2.
        popup->TierLabels = {"Common", "Rare", "Epic"};
        // The flags given to the popup's parts are the reverse of what the equipment test expects
        // at the end: Details and Confirm go from true to false, while NewBadge, TierRoot,
        // Highlight and SubtitleRoot go from false to true. A filler that left a part alone would
        // therefore fail.
        popup->DetailsRoot = Part("Details", true);
        popup->NewBadgeRoot = Part("NewBadge", false);
        popup->TierRoot = Part("TierRoot", false);
        popup->ConfirmRoot = Part("Confirm", true);
        popup->HighlightRoot = Part("Highlight", false);
        popup->SubtitleRoot = Part("SubtitleRoot", false);
    }
    ~RewardDisplayTest() override {
        ResourceCache::Reset();
        MasterDataStore::ResetInstance();
    }

    // Only the id varies, since the tier is expected to follow from it; the row is given no tier
    // of its own.
    static std::shared_ptr<EquipmentDefinition> Equipment(int id) {
        EquipmentRow row;
        row.id = id;
        row.name = "Gloves";
        row.spriteName = "gloves";
        row.category = "Armor";
        return std::make_shared<EquipmentDefinition>(row);
    }

    Ref<RewardCellView> cell;
    Ref<DeckCardView> cardView;
    Ref<RewardPopupView> popup;
};

TEST_F(RewardDisplayTest, AnEquipmentPopupShowsTheTierOfItsIdAndTheFormattedSubtitle) {
    // Id 2999 has to come out as "Epic", the label at index 2.
    EquipmentItemModel equipment(Equipment(2999));
    RewardDisplay::ShowInPopup(equipment, *popup);
    EXPECT_EQ(popup->TitleText->text(), "Gloves");
    EXPECT_EQ(popup->TierText->text(), "Epic");
    EXPECT_EQ(popup->SubtitleText->text(), std::string("A new ") + RewardDisplay::kEquipmentSubtitle + "!");
    EXPECT_EQ(popup->BadgeText->text(), RewardDisplay::kEquipmentBadge);
    EXPECT_TRUE(popup->NewBadgeRoot->activeSelf());
    EXPECT_TRUE(popup->TierRoot->activeSelf());
    EXPECT_TRUE(popup->HighlightRoot->activeSelf());
    EXPECT_TRUE(popup->SubtitleRoot->activeSelf());
    EXPECT_FALSE(popup->ConfirmRoot->activeSelf());
    EXPECT_FALSE(popup->DetailsRoot->activeSelf());
}

TEST_F(RewardDisplayTest, ACardCellHandsTheCardToTheCardView) {
    CardRow row;
    row.id = 5;
    row.name = "Jab";
    row.cardType = "Attack";
    const Ref<OwnedCardModel> card = OwnedCardModel::New(std::make_shared<CardDefinition>(row));
    RewardDisplay::ShowInCell(*card, *cell);
    EXPECT_TRUE(cell->CardRoot->activeSelf());
    EXPECT_EQ(cell->NameText->text(), "Jab");
    // The card view draws the card itself, so the cell's plain icon and amount are switched off
    // along with showing the card root.
    EXPECT_FALSE(cell->IconImage->gameObject().activeSelf());
    EXPECT_FALSE(cell->AmountText->gameObject().activeSelf());
    // Compares addresses: the card view must hold this very model and not an equal copy.
    EXPECT_EQ(cardView->Data().get(), card.get());
    EXPECT_EQ(cardView->refreshes(), 2) << "SetData refreshes, and the filler refreshes after it";

    RewardDisplay::ShowInPopup(*card, *popup);
    // A card keeps the subtitle but has neither badge nor tier, unlike equipment, which shows all
    // three.
    EXPECT_FALSE(popup->BadgeText->gameObject().activeSelf());
    EXPECT_FALSE(popup->TierRoot->activeSelf());
    EXPECT_TRUE(popup->SubtitleRoot->activeSelf());
}

TEST_F(RewardDisplayTest, ACurrencyCellWritesItsAmountAndAChestTitleIsUpperCase) {
    // Loaded before the cell is filled, under the same name "GO" that the definition below gives
    // for its sprite.
    ResourceCache::LoadSprites(std::vector<std::string>{"GO"});
    CurrencyItemDef definition;
    definition.Init("gold_100", nullptr, "Gold", {}, "", "GO", 100);
    CurrencyItemModel currency(definition);
    RewardDisplay::Of<CurrencyItemModel> display(currency);
    // The call goes through the interface, so this covers the virtual path of the wrapper, where
    // the other tests call the static functions with the model directly.
    IRewardDisplay& reward = display;
    reward.ShowInCell(*cell);
    EXPECT_EQ(cell->NameText->text(), "Gold");
    // The last argument of Init, 100, is written with an "x" in front.
    EXPECT_EQ(cell->AmountText->text(), "x100");
    EXPECT_FALSE(cardView->gameObject().activeSelf());

    auto chestDefinition = std::make_shared<CatalogItemDef>();
    chestDefinition->ItemId = "gold_chest";
    chestDefinition->DisplayName = "Gold chest";
    auto record = std::make_shared<TimedActivity>();
    record->Init("c-1", TimedActivity::Clock::now(), {}, chestDefinition);
    ChestItemModel chest(record);
    RewardDisplay::ShowInPopup(chest, *popup);
    // The expected text has a space, so it comes from DisplayName "Gold chest"; the ItemId
    // "gold_chest" in upper case would keep its underscore.
    EXPECT_EQ(popup->TitleText->text(), "GOLD CHEST");
    EXPECT_FALSE(popup->TierRoot->activeSelf());
}

}  // namespace
