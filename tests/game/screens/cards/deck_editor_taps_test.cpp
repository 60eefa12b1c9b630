// The shipped deck editor document under the UI root's event system, tapped as a finger would: a card
// of each list opens the detail, the detail's buttons step, craft and remove, the editor's buttons
// create and save; the UI dump and a capture show what a player would see.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/screens/cards/card_item_view.h"
#include "game/screens/cards/owned_card_detail_panel.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/metadata_item_def.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_dump.h"
#include "platform/ui/ui_rasterizer.h"
#include "tests/game/screens/cards/deck_editor_fixture.h"

namespace {

using namespace deck_editor_testing;

// Drives the editor through UI paths: each tap goes to an object named by its path, and the
// outcome is read from the visible texts, the UI dump, the recorded message boxes and the recorded
// service calls. The fixture opens the editor on the fighter's active deck and gives card 2 a
// catalog item so that it can be crafted. A tap that lands reports "done" even when the editor
// refuses the action, so refusals are checked through the boxes.
constexpr const char* kDeckCard4 = "UI/DeckEditor/Cards/DeckList/Content/CardItem Card 4";
constexpr const char* kCraftable2 = "UI/DeckEditor/Cards/CraftableList/Content/CardItem Card 2";
constexpr const char* kNext = "UI/DeckEditor/CardDetail/NextButton";
constexpr const char* kCraft = "UI/DeckEditor/CardDetail/CraftButton";
constexpr const char* kRemove = "UI/DeckEditor/CardDetail/RemoveButton";
constexpr const char* kSave = "UI/DeckEditor/TopBar/SaveDeckButton";
constexpr const char* kNew = "UI/DeckEditor/TopBar/NewDeckButton";
constexpr const char* kFirstCraftable = "UI/DeckEditor/Cards/FirstCraftableButton";

class DeckEditorTapsTest : public DeckEditorTest {
protected:
    void SetUp() override {
        OpenEditor();
        auto catalog = std::make_shared<ItemCatalog>();
        auto item = std::make_shared<CardItemDef>();
        // The craft request names the catalog item, not the card. MetadataId "2" ties card 2 to
        // this item, so crafting it is recorded as "fighter-1/card.two".
        item->ItemId = "card.two";
        item->MetadataId = "2";
        catalog->SetItems({item});
        api->UserData->Catalog = catalog;
        model->SetUnit(fighter);
        model->SelectActiveDeck();
        panel->RefreshSelector();
        Settle();
    }
    std::string DetailName() const { return panel->CardDetail->CardView->NameText->text(); }

    // The callback lets the driver advance the game by one tick at a time. It captures the
    // fixture, which owns the driver and so outlives it.
    platform::UiDriver driver{[this] { tick(1); }};
};

TEST_F(DeckEditorTapsTest, ACardTapOpensItsDetailAndTheDetailStepsThroughTheList) {
    ASSERT_EQ(driver.Tap(kDeckCard4).ToString(), "done");
    EXPECT_EQ(DetailName(), "Card 4");
    EXPECT_TRUE(panel->CardDetail->RemoveButton->gameObject().activeSelf());
    EXPECT_FALSE(panel->CardDetail->CraftButton->gameObject().activeSelf());
    // The dump shows the opened card in the detail.
    const std::string dump = platform::UiDump::Text();
    // The " [" after Name pins the match to the name's own dump line. The check below cuts out
    // just that line, so the same text elsewhere in the dump cannot satisfy it.
    const std::size_t line = dump.find("DeckEditor/CardDetail/CardItem Card 4/Name [");
    ASSERT_NE(line, std::string::npos) << dump;
    EXPECT_NE(dump.substr(line, dump.find('\n', line) - line).find("Text \"Card 4\""), std::string::npos);

    ASSERT_EQ(driver.Tap(kNext).ToString(), "done");
    EXPECT_EQ(DetailName(), "Card 6");
    // The deck list holds cards 1, 4 and 6, so stepping on from card 6 wraps to card 1.
    ASSERT_EQ(driver.Tap(kNext).ToString(), "done");
    EXPECT_EQ(DetailName(), "Card 1");
    // The starter card shows neither action.
    EXPECT_EQ(driver.Tap(kRemove).kind, platform::UiDriverResult::Kind::Inactive);
}

TEST_F(DeckEditorTapsTest, TappingCraftOnACraftableCardCraftsItAndRedrawsTheLists) {
    ASSERT_EQ(driver.Tap(kFirstCraftable).ToString(), "done");
    EXPECT_EQ(DetailName(), "Card 2");
    // Must be set before the tap, because a successful craft triggers the reload that brings card
    // 2 into the collection.
    reloadAdds = 2;
    ASSERT_EQ(driver.Tap(kCraft).ToString(), "done");
    EXPECT_EQ(crafts, (std::vector<std::string>{"fighter-1/card.two"}));
    Settle();
    EXPECT_EQ(Ids(*cards->CraftableList), (std::vector<int>{3, 5}));
    EXPECT_EQ(Ids(*cards->CollectionList), (std::vector<int>{2}));
    // NotFound, not Inactive: the redraw leaves no item for card 2 under the craftable list,
    // instead of merely hiding it.
    ASSERT_EQ(driver.Tap(kCraftable2).kind, platform::UiDriverResult::Kind::NotFound);
}

TEST_F(DeckEditorTapsTest, TheEditorsButtonsRefuseAtTheLimitAndSaveACompleteDeck) {
    ASSERT_EQ(driver.Tap(kNew).ToString(), "done");
    EXPECT_EQ(boxes.back(), std::string(DeckEditorNames::kTooManyDecksTitle) + ": " + DeckEditorNames::kTooManyDecksMessage);
    ASSERT_EQ(driver.Tap(kSave).ToString(), "done");  // "Spare" is one short
    EXPECT_EQ(boxes.back(), std::string(DeckEditorNames::kSaveFailedTitle) + ": " + DeckEditorNames::kSaveFailedMessage);
    EXPECT_TRUE(memberList->saves.empty());

    // "Spare" goes from two cards to three, which completes the last short deck and lets the same
    // button save.
    fighter->Decks[2]->get_Cards().push_back(copyB);
    ASSERT_EQ(driver.Tap(kSave).ToString(), "done");
    ASSERT_EQ(memberList->saves.size(), 1u);
    EXPECT_EQ(memberList->saves[0][0], (std::vector<int>{1, 4, 6}));

    const std::filesystem::path capture = std::filesystem::temp_directory_path() / "deck_editor_capture.png";
    std::string error;
    // Has to be an ASSERT, since file_size throws when the file does not exist.
    ASSERT_TRUE(platform::UiRasterizer::CapturePng(capture, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(capture), 0u);
    std::filesystem::remove(capture);
}

}  // namespace
