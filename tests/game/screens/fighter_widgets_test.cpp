// The fighter screens' widgets: the comparison gauge, the team power view, the amount badge, the stats
// view, the fighter name item, the toggle tab and the action that leaves a battle under the cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/catalog_range_definition.h"
#include "game/data/fighter_class_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/stackable_item.h"
#include "game/battle/game_manager.h"
#include "game/framework/service_locator.h"
#include "game/screens/fighters/fighter_name_item_view.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/screens/fighters/leave_battle_action.h"
#include "game/screens/fighters/team_power_view.h"
#include "game/screens/fighters/toggle_tab_item.h"
#include "game/screens/fighters/unit_badge_view.h"
#include "game/screens/fighters/unit_compare_gauge.h"
#include "game/screens/fighters/unit_stats_view.h"
#include "game/screens/home/unit_compare_view.h"
#include "game/screens/home/versus_panel.h"
#include "game/services/shared_prefabs.h"
#include "game/services/sound_manager.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_item_data.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
namespace names = FighterNames;

// A small master-data set: rarity rows, four classes with their percentages against each other, power
// bands and the gauge's weights.
class FighterWidgetsTest : public platform::testing::RuntimeTest {
protected:
    // The store and the locator outlive a single test, so both are emptied before the rows go in;
    // otherwise entries left by an earlier test could answer a lookup here.
    FighterWidgetsTest() {
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
        for (int rarity = 0; rarity <= 3; ++rarity) {
            RarityRow row;
            row.rarity = rarity;
            row.spriteName = "r" + std::to_string(rarity);
            Store().Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
        }
        // Striker against None, Striker, Grappler, Defender: 0, 0, +20, -50.
        AddClass(1, "Striker", {0, 0, 20, -50});
        // Each pairing among the three real classes appears twice with opposite signs: Grappler
        // against Striker is -20 where Striker against Grappler is +20, and Defender against
        // Striker is +50. Change both cells together, since the gauge tests rely on the two
        // directions mirroring each other.
        AddClass(2, "Grappler", {0, -20, 0, 10});
        AddClass(3, "Defender", {0, 50, -10, 0});
        AddClass(4, "Technician", {0, 0, 0, 0});
        // A single card is worth 200, which turns a level 10 fighter's 100 power into 300.
        SetParameter(OwnedCardModel::kPowerParameter, 200.0f);
    }
    ~FighterWidgetsTest() override {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    static MasterDataStore& Store() { return MasterDataStore::Instance(); }
    // Setting a key again replaces its value, which is what lets SetWeights run more than once in
    // a test.
    static void SetParameter(const char* key, float value) {
        Store().GameParameters.Set(key, std::make_shared<MasterParam<float>>(key, std::vector<float>{value}));
    }
    // The percentages are read by position, so the list needs at least four entries in the order
    // None, Striker, Grappler, Defender.
    static void AddClass(int id, const char* name, std::vector<float> stats) {
        FighterClassRow row;
        row.id = id;
        row.name = name;
        row.statA = stats[0];
        row.statB = stats[1];
        row.statC = stats[2];
        row.statD = stats[3];
        Store().FighterClasses.Set(id, std::make_shared<FighterClassDefinition>(row));
    }
    // The grade shown to the player travels in the row's aux field. Both bounds are exclusive when
    // a power is matched, so a band from 0 to 50 holds 1 to 49.
    static void AddBand(int id, int grade, int lower, int upper) {
        CatalogRangeRow row;
        row.id = id;
        row.aux = grade;
        row.lowerBound = lower;
        row.upperBound = upper;
        Store().CatalogRanges.Set(id, std::make_shared<CatalogRangeDefinition>(row));
    }
    // Power at level L with rarity 0 is L squared; a 200-power card on top when asked.
    static std::shared_ptr<OwnedUnitModel> Fighter(int level, const char* fighterClass = "Striker", int hp = 100,
                                                   bool card = false) {
        FighterRow row;
        row.id = 1001;
        row.key = "f1001";
        row.name = "Kaito";
        row.fighterClass = fighterClass;
        // The fractions are picked for the stats view tests: 2.1, 4.5 and 7.2 must round up, while
        // 3.0 and 1.0 are whole and must stay as they are. 0.25 becomes a whole percentage.
        row.statListA = {2.1f, 3.0f};
        row.statListB = {1.0f};
        row.statValueA = 4.5f;
        row.statValueB = 7.2f;
        row.statValueC = 0.25f;
        auto unit = std::make_shared<OwnedUnitModel>(std::make_shared<FighterDefinition>(row), OwnedUnitModel::Own);
        unit->set_Level(level);
        unit->set_MaxHp(100);
        unit->set_Hp(hp);
        if (card) {
            auto deck = std::make_shared<CardDeck>(1, "Rush", true, "g");
            CardRow cardRow;
            cardRow.id = 5;
            cardRow.cardType = "Attack";
            // The card model below is created from the id alone, so the definition has to be in
            // the store first.
            Store().Cards.Set(5, std::make_shared<CardDefinition>(cardRow));
            deck->get_Cards().push_back(OwnedCardModel::Create(5));
            unit->Decks = {deck};
        }
        return unit;
    }
    // Reads the object's own active flag, so an inactive parent would not show up here.
    static bool Shown(const platform::Component& component) { return component.gameObject().activeSelf(); }
};

// -- Comparison gauge --

class CompareGaugeTest : public FighterWidgetsTest {
protected:
    // By default only power counts, so the score is the first fighter's share of the summed power:
    // 300 against 100 gives 300 / 400 = 0.75.
    CompareGaugeTest() { SetWeights(1.0f, 0.0f, 100.0f, 0.0f); }

    // Writes the parameters first and then builds a new gauge, because the gauge reads its weights
    // while it is being added. A test that calls this again gets a fresh slider, marks and labels,
    // and loses whatever it had set on the earlier gauge.
    void SetWeights(float power, float hp, float range, float matchUp) {
        SetParameter(names::kPowerWeightParameter, power);
        SetParameter(names::kHpWeightParameter, hp);
        SetParameter(names::kClassRangeParameter, range);
        SetParameter(names::kClassWeightParameter, matchUp);
        Ref<GameObject> object = GameObject::Create("Gauge");
        gauge = object->AddComponent<UnitCompareGauge>();
        gauge->Gauge = GameObject::Create("Slider")->AddComponent<platform::Slider>();
        // Starting in the middle lets a test see the slider move either way. A test that expects
        // 0.5 has to move the slider off it first, or it would pass without any tween.
        gauge->Gauge->SetValueWithoutNotify(0.5f);
        gauge->FavouredMark = GameObject::Create("Favoured")->AddComponent<platform::Image>();
        gauge->UnfavouredMark = GameObject::Create("Unfavoured")->AddComponent<platform::Image>();
        gauge->LeftClassBonus = GameObject::Create("Left")->AddComponent<platform::Text>();
        gauge->RightClassBonus = GameObject::Create("Right")->AddComponent<platform::Text>();
    }
    // Advances time as well as reading the slider. Call it before checking the marks, because they
    // are hidden only once their fade has ended.
    float Settled() {
        tick(5);  // past the 1 s tween and the 0.3 s mark fades
        return gauge->Gauge->value();
    }
    Ref<UnitCompareGauge> gauge;
};

TEST_F(CompareGaugeTest, TheWeightsComeFromTheFourGameParameters) {
    // Four different values, so two parameters read into each other's weight would be noticed.
    SetWeights(0.5f, 0.25f, 30.0f, 2.0f);
    EXPECT_FLOAT_EQ(gauge->PowerWeight, 0.5f);
    EXPECT_FLOAT_EQ(gauge->HpWeight, 0.25f);
    EXPECT_FLOAT_EQ(gauge->ClassRange, 30.0f);
    EXPECT_FLOAT_EQ(gauge->ClassWeight, 2.0f);
}

TEST_F(CompareGaugeTest, ThreeHundredPowerAgainstOneHundredTweensTheSliderToThreeQuarters) {
    // Level 10 gives 100 power and the card adds 200, against 100 on the other side.
    gauge->Compare(Fighter(10, "Striker", 100, true), Fighter(10));
    tick(2);  // halfway through TweenTime
    // Strictly between the start and the target, which a slider that jumped straight to its value
    // would fail.
    EXPECT_GT(gauge->Gauge->value(), 0.5f);
    EXPECT_LT(gauge->Gauge->value(), 0.75f);
    EXPECT_FLOAT_EQ(Settled(), 0.75f);
    EXPECT_TRUE(Shown(*gauge->FavouredMark));
    EXPECT_FALSE(Shown(*gauge->UnfavouredMark));
}

TEST_F(CompareGaugeTest, EqualFightersWithoutAClassEdgeScoreAHalfAndBothMarksFadeOut) {
    // Every part is now weighted, yet each yields a half: power 25 of 50, health 100 of 200, and a
    // class edge of 0 in the middle of its range. The weights add up to 6, so the score stays 0.5
    // only if the sum is divided by that total.
    SetWeights(1.0f, 2.0f, 100.0f, 3.0f);
    // Away from the expected half, so that arriving there proves the tween ran.
    gauge->Gauge->SetValueWithoutNotify(0.1f);
    gauge->Compare(Fighter(5, "Striker"), Fighter(5, "None"));  // Striker against None: 0
    EXPECT_FLOAT_EQ(Settled(), 0.5f);
    EXPECT_FALSE(Shown(*gauge->FavouredMark));
    EXPECT_FALSE(Shown(*gauge->UnfavouredMark));
    // The mark is faded to nothing as well as switched off, so whatever shows it again has to
    // bring the alpha back too.
    EXPECT_FLOAT_EQ(gauge->FavouredMark->color().a, 0.0f);
    EXPECT_FALSE(Shown(*gauge->LeftClassBonus));
    EXPECT_FALSE(Shown(*gauge->RightClassBonus));
}

TEST_F(CompareGaugeTest, TheClassShareStaysInsideTheUnitRange) {
    // Only the match-up counts: Striker against Defender is -50, Defender against Striker +50.
    struct Row {
        const char* first;
        const char* second;
        float range;
        float score;
    };
    // The share is (edge + range) / (2 * range), held between 0 and 1. An edge of -50 with range
    // 10 gives -40 / 20 and is held at 0; +50 gives 60 / 20 and is held at 1; +20 with range 40
    // gives 60 / 80 = 0.75, which needs no limit.
    for (const Row row : {Row{"Striker", "Defender", 10.0f, 0.0f}, Row{"Defender", "Striker", 10.0f, 1.0f},
                          Row{"Striker", "Grappler", 40.0f, 0.75f}}) {
        // A new gauge for each row, so every tween starts from 0.5 and not from the last row's
        // score.
        SetWeights(0.0f, 0.0f, row.range, 1.0f);
        gauge->Compare(Fighter(5, row.first), Fighter(5, row.second));
        EXPECT_FLOAT_EQ(Settled(), row.score) << row.first << " " << row.second;
    }
}

TEST_F(CompareGaugeTest, TheStrongerClassShowsItsBonusAndOneClassShowsNone) {
    // Striker over Grappler (+20): the left label, with no stat-1 masteries a bonus of 0.
    gauge->Compare(Fighter(5, "Striker"), Fighter(5, "Grappler"));
    // The labels are read without any tick: Compare switches them at once, unlike the fading
    // marks.
    EXPECT_TRUE(Shown(*gauge->LeftClassBonus));
    EXPECT_FALSE(Shown(*gauge->RightClassBonus));
    EXPECT_EQ(gauge->LeftClassBonus->text(), "+0%");

    // Striker under Defender (-50): the right label.
    gauge->Compare(Fighter(5, "Striker"), Fighter(5, "Defender"));
    // The same gauge is used again, so the left label from the comparison before has to be
    // switched off and not merely left alone.
    EXPECT_FALSE(Shown(*gauge->LeftClassBonus));
    EXPECT_TRUE(Shown(*gauge->RightClassBonus));

    // One class: no label whatever the table says.
    gauge->Compare(Fighter(5, "Defender"), Fighter(5, "Defender"));
    EXPECT_FALSE(Shown(*gauge->LeftClassBonus));
    EXPECT_FALSE(Shown(*gauge->RightClassBonus));
}

TEST_F(CompareGaugeTest, TheBonusSumsTheStatOneMasteries) {
    MasteryRow row;
    row.id = 40;
    row.name = "hp";
    row.nodeKind = "Stat";
    row.target = "Main";
    row.stat = "Health";
    row.bonusKind = "Multiplier";
    // A multiplier of 1.15 is shown as the part above 1, in percent: 15. As a float it lies
    // slightly below 1.15, so cutting off the decimals of 14.99999 would show 14.
    row.value = 1.15f;
    // The fighter is given the mastery by id, so its definition is stored before AddMastery is
    // called.
    Store().Masteries.Set(40, std::make_shared<MasteryDefinition>(row));
    const auto fighter = Fighter(5);
    fighter->AddMastery(40);
    UnitCompareGauge::SetBonusText(*fighter, gauge->LeftClassBonus.get());
    EXPECT_EQ(gauge->LeftClassBonus->text(), "+15%");
}

TEST_F(CompareGaugeTest, AMissingFighterChangesNothingAndHidesBothLabels) {
    gauge->Compare(Fighter(5, "Striker"), Fighter(5, "Grappler"));
    // Lets the first tween finish before the value is noted. Otherwise the slider could still move
    // by itself and the later comparison would say nothing about the missing fighter.
    const float before = Settled();
    gauge->Compare(nullptr, Fighter(5));
    EXPECT_FLOAT_EQ(Settled(), before);
    // The left label was on after the Striker and Grappler comparison, so this shows that a
    // missing fighter clears it even though the slider is left alone.
    EXPECT_FALSE(Shown(*gauge->LeftClassBonus));
    EXPECT_FALSE(Shown(*gauge->RightClassBonus));
}

TEST_F(FighterWidgetsTest, AGaugeWithoutItsParametersLogsEachAndKeepsZeroWeights) {
    // The capture has to exist before the component is added, since the messages are written
    // during AddComponent. The test uses the plain fixture because CompareGaugeTest would already
    // have set the parameters.
    platform::testing::LogCapture log;
    Ref<UnitCompareGauge> gauge = GameObject::Create("Gauge")->AddComponent<UnitCompareGauge>();
    EXPECT_TRUE(log.contains(std::string(names::kMissingParameter) + names::kClassWeightParameter));
    EXPECT_FLOAT_EQ(gauge->PowerWeight, 0.0f);
}

// -- Team power --

class TeamPowerTest : public FighterWidgetsTest {
protected:
    TeamPowerTest() {
        Ref<GameObject> object = GameObject::Create("Power");
        view = object->AddComponent<TeamPowerView>();
        view->Gauge = GameObject::Create("Gauge")->AddComponent<GaugeBar>();
        // Makes the gauge take its value at once, so the tests can read it straight after
        // SetFighters without ticking.
        view->Gauge->Instant = true;
        view->PowerText = GameObject::Create("PowerText")->AddComponent<platform::Text>();
        view->GradeText = GameObject::Create("GradeText")->AddComponent<platform::Text>();
        // The menu sheet holds the two cues, so each ask plays one through the sound manager's source.
        platform::audio::AudioSystem::RegisterSheetFile("power.acb",
                                                        {names::kPowerUpCue, names::kPowerDownCue});
        // The order matters: the sheet file is registered before it is loaded under the menu
        // sheet's name, and the effect source exists before Setup is called on the sound manager.
        platform::audio::AudioSystem::AddCueSheet(SoundManager::kSheets[1], "power.acb", "");
        GameObject::Create(SharedPrefabs::kEffectSourceName)->AddComponent<platform::audio::SoundSource>();
        SoundManager::get_Instance()->Setup();
        // Drops the calls recorded while setting up, so that a test sees just its own.
        platform::audio::AudioSystem::ClearCalls();
    }
    // The audio system is static and would carry the loaded sheet into the next test.
    ~TeamPowerTest() override { platform::audio::AudioSystem::RemoveCueSheet(SoundManager::kSheets[1]); }
    // Looks for the exact recorded line anywhere in the list, however old it is. Clear the calls
    // just before the action under test, or a cue from an earlier step will count.
    static bool Played(const char* cue) {
        const auto& calls = platform::audio::AudioSystem::calls();
        const std::string call = std::string("Play ") + SoundManager::kSheets[1] + " " + cue;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    Ref<TeamPowerView> view;
};

TEST_F(TeamPowerTest, NoFightersAndNoBandHoldingZeroGiveAnEmptyGaugeAndZeroes) {
    AddBand(1, 3, 0, 50);  // 0 is its lower bound: not inside
    view->SetFighters({});
    // Without a matching band the maximum is the power itself, but at least 1, so an empty team
    // gives 0 of 1 instead of 0 of 0.
    EXPECT_FLOAT_EQ(view->Gauge->get_MaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(view->Gauge->get_Value(), 0.0f);
    EXPECT_EQ(view->PowerText->text(), "0");
    EXPECT_EQ(view->GradeText->text(), "0");
}

TEST_F(TeamPowerTest, APowerOnABandsBoundUsesTheBandThatHoldsItStrictly) {
    AddBand(1, 2, 0, 100);    // 100 is its upper bound
    AddBand(2, 5, 99, 400);   // holds 100
    // Level 10 squared is 100. The first band fails because 100 is not below 100; the second
    // passes because 99 < 100 < 400, and its upper bound becomes the gauge's maximum.
    view->SetFighters({Fighter(10)});  // power 100
    EXPECT_EQ(view->GradeText->text(), "5");
    EXPECT_FLOAT_EQ(view->Gauge->get_MaxValue(), 400.0f);

    // On both bounds' edges with no other band: no band, the gauge full.
    Store().CatalogRanges.Set(2, std::make_shared<CatalogRangeDefinition>(CatalogRangeRow{}));
    view->SetFighters({Fighter(10)});
    EXPECT_EQ(view->GradeText->text(), "0");
    EXPECT_FLOAT_EQ(view->Gauge->get_MaxValue(), 100.0f);
    EXPECT_EQ(view->PowerText->text(), "100");
}

TEST_F(TeamPowerTest, TheCueTellsWhetherThePowerHeldOrFell) {
    // Power 100 + 25 = 125. The null stands for an empty place in the team and must add nothing.
    const std::vector<std::shared_ptr<OwnedUnitModel>> team{Fighter(10), Fighter(5), nullptr};
    view->SetFighters(team);
    // The first call only sets the power to compare with; whichever cue it played is dropped here.
    platform::audio::AudioSystem::ClearCalls();
    view->SetFighters(team);
    // An unchanged power counts as held and plays the same cue as a rise.
    EXPECT_TRUE(Played(names::kPowerUpCue));
    EXPECT_FALSE(Played(names::kPowerDownCue));

    platform::audio::AudioSystem::ClearCalls();
    // From 125 down to 25, so the other cue is due.
    view->SetFighters({Fighter(5)});
    EXPECT_TRUE(Played(names::kPowerDownCue));
    EXPECT_FLOAT_EQ(view->Gauge->get_Value(), 25.0f);
}

// -- Amount badge --

class BadgeItem : public ItemModel, public platform::Object {};

TEST_F(FighterWidgetsTest, TheBadgeShowsTheAmountOfAnItemThatIsStillThere) {
    Ref<GameObject> object = GameObject::Create("Item");
    Ref<UnitBadgeView> view = object->AddComponent<UnitBadgeView>();
    view->Badge = GameObject::Create("Badge");
    view->AmountText = GameObject::Create("Amount")->AddComponent<platform::Text>();

    // This item has no Data, which is what marks it as gone: the badge is hidden although the view
    // still returns the item as its model.
    BadgeItem gone;
    view->SetData(Ref<platform::Object>(&gone));
    view->OnDataChanged();
    EXPECT_FALSE(view->Badge->activeSelf());
    EXPECT_EQ(view->get_ItemModel(), &gone);

    BadgeItem none;
    auto stack = std::make_shared<StackableItem>();
    // Used up but still present. The badge depends on Data being set and not on the amount, so it
    // stays visible and reads 0.
    stack->RemainingUses = 0;
    none.Data = stack;
    view->SetData(Ref<platform::Object>(&none));
    view->OnDataChanged();
    EXPECT_TRUE(view->Badge->activeSelf());
    EXPECT_EQ(view->AmountText->text(), "0");

    // No item at all differs from an item without Data: the badge object stays on and only its
    // text is emptied.
    view->SetData(nullptr);
    view->OnDataChanged();
    EXPECT_TRUE(view->Badge->activeSelf());
    EXPECT_EQ(view->AmountText->text(), "");
    EXPECT_EQ(view->get_ItemModel(), nullptr);
}

// -- Stats view --

class StatsViewTest : public FighterWidgetsTest {
protected:
    StatsViewTest() {
        view = GameObject::Create("Stats")->AddComponent<UnitStatsView>();
        view->Stat45Text = Text("Stat45");
        view->ValueListAText = Text("A");
        view->ValueListBText = Text("B");
        view->ValueCText = Text("C");
        view->ValueDText = Text("D");
        view->PercentageText = Text("Percent");
        view->Stat45Object = GameObject::Create("Stat45Object");
        view->RarityObject1 = GameObject::Create("Rare1");
        view->RarityObject2 = GameObject::Create("Rare2");
    }
    static Ref<platform::Text> Text(const char* name) {
        Ref<platform::Text> text = GameObject::Create(name)->AddComponent<platform::Text>();
        // A marker that the view would not write itself, so a label left alone can be told from
        // one that was cleared.
        text->setText("untouched");
        return text;
    }
    std::shared_ptr<OwnedUnitModel> RareFighter(int rarity) {
        auto unit = Fighter(3);
        // Rarity is set on the owned unit and not on its definition, so it is the unit's own
        // rarity that the view must follow.
        unit->Rarity = rarity;
        return unit;
    }
    Ref<UnitStatsView> view;
};

TEST_F(StatsViewTest, WithoutBonusesEveryValueIsTheCeilingOfItsBase) {
    view->SetUnit(RareFighter(2));
    // The list's values are rounded up one by one and then joined: 2.1 becomes 3 and 3.0 stays 3.
    EXPECT_EQ(view->ValueListAText->text(), std::string("3") + names::kStatSeparator + "3");  // 2.1 and 3.0
    EXPECT_EQ(view->ValueListBText->text(), "1");
    // 4.5 goes up to 5 and, below, 7.2 to 8. Ordinary rounding would turn 7.2 into 7.
    EXPECT_EQ(view->ValueCText->text(), "5");
    EXPECT_EQ(view->ValueDText->text(), "8");
    EXPECT_EQ(view->PercentageText->text(), "25%");
    EXPECT_TRUE(view->RarityObject1->activeSelf());
    EXPECT_TRUE(view->RarityObject2->activeSelf());
}

TEST_F(StatsViewTest, AFlatBonusOnStat45ShowsFlatTimesMultiplier) {
    const auto unit = RareFighter(2);
    StatBonus bonus;
    bonus.Flat = 10;
    bonus.Multiplier = 1.5f;
    // Written into the unit's own table before SetUnit, which is when the view reads it. The text
    // is then 10 * 1.5 = 15.
    unit->get_BonusTable().Bonuses[UnitStatsView::kFlatStat] = bonus;
    view->SetUnit(unit);
    EXPECT_EQ(view->Stat45Text->text(), "15");
    EXPECT_TRUE(view->Stat45Object->activeSelf());
}

TEST_F(StatsViewTest, RarityOneLeavesValueDAndThePercentageAndHidesTheRarityObjects) {
    view->SetUnit(RareFighter(1));
    // At rarity 1 these two labels are not written at all, so they keep the text they had. Value
    // C, checked last, is still filled in.
    EXPECT_EQ(view->ValueDText->text(), "untouched");
    EXPECT_EQ(view->PercentageText->text(), "untouched");
    EXPECT_FALSE(view->RarityObject1->activeSelf());
    EXPECT_FALSE(view->RarityObject2->activeSelf());
    EXPECT_EQ(view->ValueCText->text(), "5");
}

// -- Name item and toggle tab --

TEST_F(FighterWidgetsTest, ANameItemShowsItsFighterAndKeepsItsLookForOtherData) {
    Ref<FighterNameItemView> item = GameObject::Create("Name")->AddComponent<FighterNameItemView>();
    item->NameText = GameObject::Create("Text")->AddComponent<platform::Text>();
    item->Portrait = GameObject::Create("Portrait")->AddComponent<platform::Image>();
    UnitItemData data(Fighter(3));
    item->SetData(Ref<platform::Object>(&data));
    item->OnDataChanged();
    EXPECT_EQ(item->NameText->text(), "Kaito");
    // Noted as it is, since the test cares only that the sprite stays the same and not which one
    // it is.
    const std::string portrait = item->Portrait->sprite();

    // A valid object of another type: the item has no unit for it, yet the last name and portrait
    // remain.
    BadgeItem other;
    item->SetData(Ref<platform::Object>(&other));
    item->OnDataChanged();
    EXPECT_EQ(item->get_Unit(), nullptr);
    EXPECT_EQ(item->NameText->text(), "Kaito");
    EXPECT_EQ(item->Portrait->sprite(), portrait);
}

class ToggleTabTest : public FighterWidgetsTest {
protected:
    ToggleTabTest() {
        Ref<GameObject> object = GameObject::Create("Tab");
        tab = object->AddComponent<ToggleTabItem>();
        tab->Toggle = object->AddComponent<platform::Toggle>();
        tab->UnlockedPart = GameObject::Create("Unlocked")->AddComponent<platform::Image>();
        tab->UnselectedLook = GameObject::Create("Off")->AddComponent<platform::Image>();
        tab->SelectedLook = GameObject::Create("On")->AddComponent<platform::Image>();
        tab->UnselectedLook2 = GameObject::Create("Off2")->AddComponent<platform::Image>();
        // The index is read when the tab reports and not when the callback is made, so setting
        // Index afterwards works.
        tab->Selected = [this](ToggleTabItem& selected) { reports.push_back(selected.Index); };
        tab->Index = 2;
    }
    Ref<ToggleTabItem> tab;
    std::vector<int> reports;
};

TEST_F(ToggleTabTest, InitOnAnOffToggleSendsNoEventButShowsTheUnselectedLook) {
    // Both looks start out wrong for a toggle that is off, so they come out right only if Init
    // sets them itself.
    tab->SelectedLook->setEnabled(true);
    tab->UnselectedLook->setEnabled(false);
    std::vector<bool> events;
    // Added before Init, so an event sent during Init would be caught.
    tab->Toggle->AddListener([&events](bool on) { events.push_back(on); });
    tab->Init();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tab->SelectedLook->enabled());
    EXPECT_TRUE(tab->UnselectedLook->enabled());
    EXPECT_TRUE(tab->UnselectedLook2->enabled());
    EXPECT_EQ(tab->Toggle->toggleTransition, platform::Toggle::Transition::None);
}

TEST_F(ToggleTabTest, SelectingReportsTheTabAndTurningItOffReportsNothing) {
    tab->Init();
    tab->Toggle->setIsOn(true);
    EXPECT_EQ(reports, (std::vector<int>{2}));
    EXPECT_TRUE(tab->SelectedLook->enabled());
    tab->Toggle->setIsOn(false);
    // Still a single entry: switching off changes the look but does not report.
    EXPECT_EQ(reports, (std::vector<int>{2}));
    EXPECT_FALSE(tab->SelectedLook->enabled());

    tab->SetLocked(true);
    EXPECT_FALSE(tab->UnlockedPart->enabled());
    EXPECT_TRUE(tab->get_Locked());
}

TEST_F(ToggleTabTest, DestroyingTheTabRemovesExactlyItsListener) {
    // One foreign listener goes in before the tab's own and one after it. Removing the first, the
    // last or all of them would leave a wrong set; the tab has to take out the one it added.
    tab->Toggle->AddListener([](bool) {});
    tab->Init();
    tab->Toggle->AddListener([](bool) {});
    // Kept separately because the tab is about to be destroyed. Only that component goes, so the
    // toggle on the same object lives on.
    const Ref<platform::Toggle> toggle = tab->Toggle;
    EXPECT_EQ(toggle->listenerCount(), 3u);
    platform::Object::DestroyImmediate(tab.get());
    EXPECT_EQ(toggle->listenerCount(), 2u);
    // Would call into the destroyed tab if its listener were still attached.
    toggle->setIsOn(true);
    EXPECT_TRUE(reports.empty());
}

// -- Leaving a battle --

TEST_F(FighterWidgetsTest, LeavingABattleEndsItWithoutTheMenuFollowUpAndSucceeds) {
    Ref<GameManager> manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The action is given no manager, so it has to be registered with the locator before Execute.
    ServiceLocator::Register(manager.get());
    manager->set_State(GameManager::InBattle);
    platform::testing::LogCapture log;
    LeaveBattleAction action;
    action.Execute();
    // Success is there right after a single Execute, with no tick in between.
    EXPECT_EQ(action.status(), platform::bt::TaskStatus::Success);
    EXPECT_EQ(manager->get_State(), GameManager::Idle);
    EXPECT_FALSE(log.contains(GameManager::kMenuBgm));  // the menu music belongs to the follow-up
}

TEST_F(FighterWidgetsTest, TheShownCoverOfALeftBattleHasNoFightersAndFullAlpha) {
    Ref<GameObject> cover = GameObject::Create("VersusView");
    Ref<VersusPanel> panel = cover->AddComponent<VersusPanel>();
    cover->AddComponent<UnitCompareView>();
    panel->Group = cover->AddComponent<platform::CanvasGroup>();
    // Starts invisible, so the full alpha below must come from OnCoverShown.
    panel->Group->alpha = 0.0f;
    panel->LeftView = GameObject::Create("Left")->AddComponent<UnitDetailView>();
    panel->RightView = GameObject::Create("Right")->AddComponent<UnitDetailView>();
    // Only the left side has a fighter. Both sides must end up hidden, the filled one and the one
    // that was already empty.
    panel->LeftView->SetUnit(Fighter(3));
    LeaveBattleAction::OnCoverShown(cover.get());
    EXPECT_FLOAT_EQ(panel->Group->alpha, 1.0f);
    EXPECT_EQ(panel->LeftView->get_UnitModel(), nullptr);
    EXPECT_FALSE(panel->LeftView->gameObject().activeSelf());
    EXPECT_FALSE(panel->RightView->gameObject().activeSelf());
    // The temporary reference lives until the end of the statement, so the object exists for the
    // whole call.
    LeaveBattleAction::OnCoverShown(GameObject::Create("Other").get());  // no cover there: nothing
    LeaveBattleAction::OnCoverShown(nullptr);
}

}  // namespace
