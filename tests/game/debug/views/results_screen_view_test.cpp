// The results screen's widgets: outcome, time, fighters, the rank gauge, rewards and the rank-up dialog.
#include "game/debug/views/results_screen_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/backend/reward_summary.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/battle_result.h"
#include "game/data/currency_item_def.h"
#include "game/data/currency_item_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/debug/views/debug_view_types.h"
#include "game/framework/message_hub.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/type_registry.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Puts every widget on a game object of its own, so hiding one, such as a banner, leaves the rest
// active.
template <class T>
Ref<T> Widget(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

// All units share the same fighter row, so the tests tell them apart by pointer and not by
// content.
std::shared_ptr<OwnedUnitModel> Unit(int hp) {
    FighterRow row;
    row.id = 2;
    row.key = "striker";
    auto unit = std::make_shared<OwnedUnitModel>(std::make_shared<FighterDefinition>(row), 4);
    unit->set_MaxHp(1000);
    unit->set_Hp(hp);
    return unit;
}

// The gap between the two values is what the result figure shows: a start of 1000 and 600 left
// give 400.
std::shared_ptr<BattlePlayerEntry> Entry(int startHp, int hp) {
    auto entry = std::make_shared<BattlePlayerEntry>();
    entry->set_Unit(Unit(hp));
    entry->set_StartHp(startHp);
    return entry;
}

class ResultsScreenViewTest : public platform::testing::RuntimeTest {
protected:
    ResultsScreenViewTest() {
        MessageHub::Cleanup();
        // The types are registered before the first component is created from them.
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterDebugViewTypes(platform::TypeRegistry::instance());
        MasterDataStore::ResetInstance();
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
        const Ref<GameObject> panel = GameObject::Create("ResultsScreen");
        view = panel->AddComponent<ResultsScreenView>();
        view->BannerA = Widget<platform::Text>("BannerA");
        view->BannerB = Widget<platform::Text>("BannerB");
        view->TitleText = Widget<platform::Text>("Title");
        view->TimeText = Widget<platform::Text>("Time");
        view->RankText = Widget<platform::Text>("Rank");
        view->PlayerFigure = Widget<AnimatedNumberText>("PlayerFigure");
        view->OpponentFigure = Widget<AnimatedNumberText>("OpponentFigure");
        view->ThirdFigure = Widget<AnimatedNumberText>("ThirdFigure");
        // Instant figures take their final value within the call, so the tests can read it without
        // stepping a tween. The gauge is left out on purpose, as its animation is tested.
        for (auto* figure : {&view->PlayerFigure, &view->OpponentFigure, &view->ThirdFigure}) (*figure)->Instant = true;
        view->PlayerUnitView = Widget<UnitDetailView>("PlayerUnit");
        view->OpponentUnitView = Widget<UnitDetailView>("OpponentUnit");
        view->ProgressGauge = Widget<GaugeBar>("Gauge");
        view->ProgressGauge->Fill = Widget<platform::Image>("Fill");
        mainData = GameObject::Create("MainData")->AddComponent<MainDataService>();
        // These bounds give two spans: the current rank runs from 1000 to 2000, and the previous
        // one from 500 to 1000. The gauge test below is worked out from them.
        mainData->LevelStartExperience = 1000;
        mainData->LevelEndExperience = 2000;
        mainData->PreviousLevelStartExperience = 500;
        mainData->Level.set_Value(4);
        // The view gets a plain pointer, so the fixture keeps the reference in a member for as
        // long as the view is used.
        view->MainData = mainData.get();
    }
    // The message hub and the data store are shared between tests, so they are cleared here as
    // well as in the constructor.
    ~ResultsScreenViewTest() override {
        MessageHub::Cleanup();
        MasterDataStore::ResetInstance();
    }

    // The match starts without entries; a test that needs fighters pushes them through get_Match
    // before showing the result.
    std::shared_ptr<BattleResult> Result(int outcome, float seconds) {
        auto match = std::make_shared<BattlePlayerControllers>();
        auto result = std::make_shared<BattleResult>(match, BattleResult::Settings{});
        result->set_Winner(outcome);
        result->set_RoundTime(seconds);
        return result;
    }

    Ref<ResultsScreenView> view;
    Ref<MainDataService> mainData;
};

TEST_F(ResultsScreenViewTest, TheOutcomePicksTitleColourAndBanner) {
    view->Kind0Color = {0.0f, 1.0f, 0.0f, 1.0f};
    view->Kind1Color = {1.0f, 0.0f, 0.0f, 1.0f};
    struct Case {
        int outcome;
        std::string title;
        platform::Color color;
        bool bannerA;
    };
    // Only 0 and 1 have a title and colour of their own. Any other number, negative ones included,
    // gets an empty title and the neutral colour, and shares banner B with a loss.
    for (const Case& c : {Case{0, ResultsScreenView::kWinTitle, view->Kind0Color, true},
                          Case{1, ResultsScreenView::kLossTitle, view->Kind1Color, false},
                          Case{2, "", ResultsScreenView::kOtherColor, false},
                          Case{-3, "", ResultsScreenView::kOtherColor, false}}) {
        SCOPED_TRACE(c.outcome);
        view->ShowResult(Result(c.outcome, 0.0f).get());
        EXPECT_EQ(view->TitleText->text(), c.title);
        EXPECT_EQ(view->TitleText->color().g, c.color.g);
        EXPECT_EQ(view->TitleText->color().b, c.color.b);
        EXPECT_EQ(view->BannerA->gameObject().activeSelf(), c.bannerA);
        EXPECT_EQ(view->BannerB->gameObject().activeSelf(), !c.bannerA);
    }
}

TEST_F(ResultsScreenViewTest, TheTimeShowsWholeMinutesAndSeconds) {
    // Fractions are cut off, not rounded: 125.9 becomes 125 seconds, or 2 * 60 + 5, and 59.99
    // stays at 59 instead of turning into a full minute. Minutes are not carried into hours, and
    // seconds are not padded with a zero.
    for (const auto& [seconds, text] : {std::pair{125.9f, "2m 5s"}, std::pair{59.99f, "0m 59s"},
                                        std::pair{0.0f, "0m 0s"}, std::pair{600.0f, "10m 0s"}}) {
        view->ShowResult(Result(0, seconds).get());
        EXPECT_EQ(view->TimeText->text(), text) << seconds;
    }
}

TEST_F(ResultsScreenViewTest, OneMatchEntryFillsOnlyThePlayerSide) {
    const auto previous = Unit(10);
    // The opponent view starts with a unit of its own, so the test can tell a side left alone from
    // one that was cleared.
    view->OpponentUnitView->SetUnit(previous);
    const auto result = Result(0, 30.0f);
    result->get_Match()->Entries.push_back(Entry(1000, 600));
    view->ShowResult(result.get());
    EXPECT_EQ(view->PlayerUnitView->get_Unit(), result->get_Match()->Entries[0]->get_Unit());
    EXPECT_EQ(view->PlayerFigure->get_CurrentValue(), 400.0f);
    EXPECT_EQ(view->OpponentUnitView->get_Unit(), previous);

    // The second entry belongs to the opponent, whose figure is 900 - 100 = 800. The same result
    // is shown again, so the view has to read the entries afresh.
    result->get_Match()->Entries.push_back(Entry(900, 100));
    view->ShowResult(result.get());
    EXPECT_EQ(view->OpponentUnitView->get_Unit(), result->get_Match()->Entries[1]->get_Unit());
    EXPECT_EQ(view->OpponentFigure->get_CurrentValue(), 800.0f);
}

TEST_F(ResultsScreenViewTest, NoResultClearsTheWidgets) {
    const auto result = Result(0, 30.0f);
    result->get_Match()->Entries.push_back(Entry(1000, 600));
    // A real result is shown first, since the checks on an untouched view would prove little about
    // clearing.
    view->ShowResult(result.get());
    view->ShowResult(nullptr);
    EXPECT_EQ(view->PlayerUnitView->get_Unit(), nullptr);
    // Both banners are hidden here, whereas a result of any outcome shows exactly one of them.
    EXPECT_FALSE(view->BannerA->gameObject().activeSelf());
    EXPECT_FALSE(view->BannerB->gameObject().activeSelf());
    EXPECT_EQ(view->TimeText->text(), "");
    EXPECT_EQ(view->PlayerFigure->get_CurrentValue(), 0.0f);
}

TEST_F(ResultsScreenViewTest, TheGaugeSpansTheRankAndAnimatesByTheGain) {
    struct Case {
        const char* name;
        int before;
        int gained;
        bool promoted;
        float span;
        float start;
        float end;
    };
    // After a promotion the gauge covers the previous rank: 900 - 500 = 400 is the start, and 400
    // + 150 = 550 is capped at the span of 500. Without one it covers the current rank: 1200 -
    // 1000 = 200 is the start and 200 + 150 = 350 the end, out of 1000.
    for (const Case& c : {Case{"promoted", 900, 150, true, 500.0f, 400.0f, 500.0f},
                          Case{"not promoted", 1200, 150, false, 1000.0f, 200.0f, 350.0f}}) {
        SCOPED_TRACE(c.name);
        view->UpdateProgress(c.before, c.gained, c.promoted);
        EXPECT_EQ(view->ProgressGauge->get_MaxValue(), c.span);
        EXPECT_FALSE(view->ProgressGauge->Instant);
        // The value is already the end value while the fill still shows the start; only the image
        // lags behind.
        EXPECT_EQ(view->ProgressGauge->get_Value(), c.end);
        // The fill jumped to the start at once and tweens from there.
        EXPECT_FLOAT_EQ(view->ProgressGauge->Fill->fillAmount(), c.start / c.span);
        // Steps a little past the tween's length, so that it has finished whatever the rounding.
        platform::Tween::Step(view->ProgressGauge->TweenTime + 0.1f);
        EXPECT_FLOAT_EQ(view->ProgressGauge->Fill->fillAmount(), c.end / c.span);
        // The rank number comes from the data service's level, which stays at 4, and not from the
        // promoted flag.
        EXPECT_EQ(view->RankText->text(), "Rank 4");
    }
}

TEST_F(ResultsScreenViewTest, SetProgressReadsTheGainUnderTheProgressKey) {
    // Only the amount under the progress key counts, so the 100 of "SC" is ignored: 1200 - 1000 +
    // 150 = 350.
    view->SetProgress({{ResultsScreenView::kProgressKey, 150}, {"SC", 100}}, 1200, false);
    EXPECT_EQ(view->get_ProgressGained(), 150);
    EXPECT_EQ(view->ProgressGauge->get_Value(), 350.0f);
    // A missing key means a gain of 0, not the 150 kept from the call before, and the gauge stays
    // at its start of 200.
    view->SetProgress({{"SC", 100}}, 1200, false);
    EXPECT_EQ(view->get_ProgressBefore(), 1200);
    EXPECT_EQ(view->get_ProgressGained(), 0);
    EXPECT_EQ(view->ProgressGauge->get_Value(), 200.0f);
}

TEST_F(ResultsScreenViewTest, CloseOpenDialogWithoutADialogAnswersFalse) {
    // With nothing open the call is harmless and reports that it closed nothing.
    EXPECT_FALSE(view->CloseOpenDialog());
    EXPECT_EQ(view->get_OpenDialog(), nullptr);
}

TEST_F(ResultsScreenViewTest, RewardAmountsAndSummaryFillTheListWithTheSpecialEffects) {
    const Ref<GameObject> listObject = GameObject::Create("Rewards");
    listObject->SetActive(false);
    view->RewardList = listObject->AddComponent<IconAmountListView>();
    view->RewardList->ItemTemplate = Widget<RewardItemView>("Item");
    const Ref<GameObject> prefab = GameObject::Create("Sparkle");
    view->SpecialPrefabB = prefab->AddComponent<RewardEffect>();
    // The value is held by shared pointer, and the check below compares pointers, so the effect
    // must be given this very object and not an equal one.
    view->SpecialValueB = std::make_shared<int>(7);

    // In this call "SC" gets the special effect and "XP" gets none. The summary further down
    // treats the same "SC" as an ordinary currency.
    view->ShowRewardAmounts({{"SC", 100}, {"XP", 50}});
    auto items = view->RewardList->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->get_Entry()->get_Amount(), 100);
    ASSERT_TRUE(items[0]->EffectInstance);
    EXPECT_TRUE(items[0]->EffectInstance->get_Playing());
    EXPECT_EQ(items[0]->EffectInstance->Value, view->SpecialValueB);
    EXPECT_FALSE(items[1]->EffectInstance);

    // The summary compares the codes exactly.
    RewardSummary summary;
    CurrencyItemDef upper;
    upper.CurrencyCode = "SC";
    upper.Amount = 3;
    CurrencyItemDef lower;
    lower.CurrencyCode = ResultsScreenView::kSpecialCodeB;
    lower.Amount = 4;
    summary.Currencies = {std::make_shared<CurrencyItemModel>(upper), std::make_shared<CurrencyItemModel>(lower)};
    view->ShowRewardSummary(summary);
    // The items are fetched again because the summary replaces the rows: there are two, not four
    // added up. Now only the exact special code, in the second row, carries an effect.
    items = view->RewardList->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0]->EffectInstance);
    EXPECT_TRUE(items[1]->EffectInstance);

    view->ClearRewards();
    EXPECT_EQ(view->RewardList->get_Count(), 0);
}

}  // namespace
