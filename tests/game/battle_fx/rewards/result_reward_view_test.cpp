// The result screen's reward block: the dojo layout counts the attack's wins and losses, the fight
// layout shows the damage dealt, the chapter layout swaps in the two alternative layouts, and a kind
// outside the three leaves the view as it was.
#include "game/battle_fx/rewards/result_reward_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/reward_summary.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/chest_item_model.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/resource_cache.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Text;

// Tests fill the view's fields by hand and call Show directly, so no prefab or scene is involved.
// The catalog lives in a process-wide store, which is why it is reset before the fixture adds its
// two items and again in the destructor; otherwise entries would carry over between tests.
class ResultRewardViewTest : public platform::testing::RuntimeTest {
protected:
    ResultRewardViewTest() {
        MasterDataStore::ResetInstance();
        AddCatalogItem("chest.gold", "Gold chest", "icon_chest_gold");
        AddCatalogItem("coins.100", "100 coins", "icon_coins");
        view = GameObject::Create("Reward")->AddComponent<ResultRewardView>();
        // The loop walks pointers to the view's own fields, so each assignment lands in the view
        // rather than in a copy. Every label gets its own object, which keeps a text written to
        // one field from showing up in another.
        for (Ref<Text>* text : {&view->TitleText, &view->LabelText, &view->ValueText, &view->ContextText,
                                &view->CaptionText, &view->ItemNameText, &view->CompletionText})
            *text = GameObject::Create("Text")->AddComponent<Text>();
        view->ItemIcon = GameObject::Create("Icon")->AddComponent<platform::Image>();
        view->ItemLayout = GameObject::Create("ItemLayout");
        view->AltLayoutA = GameObject::Create("AltA");
        view->AltLayoutB = GameObject::Create("AltB");
    }
    ~ResultRewardViewTest() override { MasterDataStore::ResetInstance(); }

    // The id serves both as the definition's own id and as the store key, and the key is what
    // FindCatalogItem is tested against. A second call with the same id addresses the same key.
    static void AddCatalogItem(const std::string& id, const std::string& name, const std::string& icon) {
        auto item = std::make_shared<CatalogItemDefinition>(id);
        item->DisplayName = name;
        item->IconName = icon;
        MasterDataStore::Instance().CatalogItems.Set(id, item);
    }

    // A match of two fighters; the opponent started at startHp and has hp left. The player's own
    // entry holds other values, so that reading the wrong entry shows.
    static std::shared_ptr<BattleResult> Fight(int startHp, int hp) {
        // The player's entry goes in first and the opponent's second, and the order matters to the
        // view. For Fight(1200, 450) the opponent's loss is 1200 - 450 = 750, while the player's
        // entry would give 5000 - 1 = 4999, so a mix-up cannot pass by chance.
        auto match = std::make_shared<BattlePlayerControllers>();
        for (const auto& [start, left] : {std::pair{kPlayerStartHp, kPlayerHpLeft}, std::pair{startHp, hp}}) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            auto unit = std::make_shared<OwnedUnitModel>();
            unit->set_Hp(left);
            entry->set_Unit(unit);
            entry->set_StartHp(start);
            match->Entries.push_back(entry);
        }
        return std::make_shared<BattleResult>(match, BattleResult::Settings{});
    }

    // The order is item layout, alternative A, alternative B, so {true, false, false} means that
    // just the ordinary item layout is on. Comparing the three together also catches a layout left
    // on by mistake.
    std::vector<bool> Layouts() const {
        return {view->ItemLayout->activeSelf(), view->AltLayoutA->activeSelf(), view->AltLayoutB->activeSelf()};
    }

    static constexpr int kPlayerStartHp = 5000;
    static constexpr int kPlayerHpLeft = 1;
    Ref<ResultRewardView> view;
};

TEST_F(ResultRewardViewTest, TheDojoLayoutCountsWinsAndLossesAndShowsTheFirstChest) {
    const std::shared_ptr<BattleResult> result = Fight(1000, 400);
    auto opponent = std::make_shared<DojoOpponentModel>();
    // A fight still to be fought (-1) counts on neither side.
    for (const int code : {0, 0, 1, -1}) opponent->Results.push_back(AttackRecord{"fighter", code});
    result->get_Match()->set_DojoOpponent(opponent);
    auto summary = std::make_shared<RewardSummary>();
    auto chest = std::make_shared<ChestItemModel>(nullptr);
    chest->ItemId = "chest.gold";
    summary->Chests.push_back(chest);
    view->Kind = ResultRewardView::kDojoKind;
    view->Show(result, summary);
    EXPECT_EQ(view->ValueText->text(), "2 / 1");
    EXPECT_EQ(view->ItemNameText->text(), "Gold chest");
    EXPECT_EQ(view->ItemIcon->sprite(), ResourceCache::GetSprite("icon_chest_gold"));
    EXPECT_EQ(Layouts(), (std::vector<bool>{true, false, false}));
    // Show also keeps what it was given: the getters return the same shared objects, not equal
    // copies.
    EXPECT_EQ(view->get_Result(), result);
    EXPECT_EQ(view->get_Summary(), summary);
}

// All cases run on one view, so whatever one case leaves behind is still there when the next
// begins. The log capture is created anew inside the loop, which keeps an error from one case out
// of the count of another.
TEST_F(ResultRewardViewTest, TheFightLayoutShowsTheDamageDealtAndFallsBackWithoutAnItem) {
    struct Case {
        const char* name;
        int startHp;
        int hpLeft;
        std::vector<std::string> itemIds;
        std::string damage;
        std::string itemName;
        bool logsError;
    };
    const std::vector<Case> cases = {
        {"knocked out", 1200, 0, {"coins.100"}, "1200", "100 coins", false},
        {"hurt", 1200, 450, {"coins.100"}, "750", "100 coins", false},
        {"no item", 800, 0, {}, "800", "", true},
    };
    for (const Case& c : cases) {
        platform::testing::LogCapture logs;
        auto summary = std::make_shared<RewardSummary>();
        summary->ItemIds = c.itemIds;
        view->Kind = ResultRewardView::kFightKind;
        // The leftover text makes the empty name in the last case meaningful: Show has to
        // overwrite the field with an empty string, as leaving it alone would keep "stale".
        view->ItemNameText->setText("stale");
        view->Show(Fight(c.startHp, c.hpLeft), summary);
        EXPECT_EQ(view->ValueText->text(), c.damage) << c.name;
        EXPECT_EQ(view->ItemNameText->text(), c.itemName) << c.name;
        EXPECT_EQ(logs.count(platform::LogType::Error) > 0, c.logsError) << c.name;
        EXPECT_EQ(Layouts(), (std::vector<bool>{true, false, false})) << c.name;
    }
    // This looks at the state after the last case, the one without item ids. A case with an item
    // added behind it would change the icon and break this check.
    EXPECT_EQ(view->ItemIcon->sprite(), ResourceCache::GetSprite("icon_reward_default"));
}

TEST_F(ResultRewardViewTest, TheChapterLayoutShowsTheAlternativeLayoutsTheContextAndTheCompletion) {
    const std::shared_ptr<BattleResult> result = Fight(1000, 0);
    auto chapter = std::make_shared<StoryChapter>();
    auto node = std::make_shared<StoryNode>();
    // The node gets a bare pointer, so the local shared pointer has to keep the chapter alive
    // through Show and the comparison of the completion text.
    node->Chapter = chapter.get();
    result->get_Match()->set_StoryNode(node);
    view->Context = 1;
    view->Kind = ResultRewardView::kChapterKind;
    // A null summary is allowed here; the layout is still switched and the item fields take their
    // fallbacks. Context 1 is what yields "Defeat" in the context text.
    view->Show(result, nullptr);
    EXPECT_EQ(Layouts(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(view->ContextText->text(), "Defeat");
    EXPECT_EQ(view->CompletionText->text(), chapter->GetCompletionText());
    // Without a reward item the icon falls back and the name is empty.
    EXPECT_EQ(view->ItemNameText->text(), "");
    // A context without a name of its own is shown as its number, so 7 becomes "7".
    EXPECT_EQ(ResultRewardView::ContextName(7), "7");
}

TEST_F(ResultRewardViewTest, AKindOutsideTheThreeChangesNothing) {
    view->Kind = ResultRewardView::kDojoKind;
    // A valid kind is shown first to give a known state to compare with. The fights shown
    // afterwards have other numbers (500 down to 100) and no summary, so that a layout applied by
    // mistake has different data to write.
    view->Show(Fight(1000, 0), std::make_shared<RewardSummary>());
    const std::vector<bool> layouts = Layouts();
    const std::string value = view->ValueText->text();
    const std::string title = view->TitleText->text();
    for (const int kind : {3, -1}) {
        view->Kind = kind;
        view->Show(Fight(500, 100), nullptr);
        EXPECT_EQ(Layouts(), layouts) << kind;
        EXPECT_EQ(view->ValueText->text(), value) << kind;
        EXPECT_EQ(view->TitleText->text(), title) << kind;
    }
}

TEST_F(ResultRewardViewTest, FindCatalogItemGivesTheItemOfThatIdOrNull) {
    // The fatal check comes first because the next line dereferences the result; an unknown id
    // gives null, not an empty item.
    ASSERT_NE(ResultRewardView::FindCatalogItem("coins.100"), nullptr);
    EXPECT_EQ(ResultRewardView::FindCatalogItem("coins.100")->DisplayName, "100 coins");
    EXPECT_EQ(ResultRewardView::FindCatalogItem("nothing"), nullptr);
}

}  // namespace
