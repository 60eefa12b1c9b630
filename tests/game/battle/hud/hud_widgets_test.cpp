// The status-panel widgets, read from the animator log and the images they draw.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/battle/battle_types.h"
#include "game/battle/hud/battle_hp_gauge.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/battle_status_panel.h"
#include "game/battle/hud/battle_timer_view.h"
#include "game/battle/hud/buff_icon_row.h"
#include "game/battle/hud/combo_damage_counter.h"
#include "game/battle/hud/damage_number_pool.h"
#include "game/battle/hud/round_mark_view.h"
#include "game/ui/digit_number_view.h"
#include "game/ui/world_point_follower.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Animator;
using platform::GameObject;
using platform::Image;
using platform::Ref;
namespace names = BattleHudNames;

// Keeps the order of the animator log but drops every call that is not a trigger, so a test can
// compare the whole firing sequence at once.
std::vector<std::string> triggers(const Animator& animator) {
    std::vector<std::string> fired;
    for (const Animator::Call& call : animator.calls())
        if (call.kind == Animator::CallKind::Trigger) fired.emplace_back(call.name);
    return fired;
}

// The array index is the digit itself, so the sprite name read from an image tells which digit the
// widget chose.
std::array<std::string, 10> digits() {
    std::array<std::string, 10> sprites;
    for (int i = 0; i < 10; ++i) sprites[static_cast<std::size_t>(i)] = "digit_" + std::to_string(i);
    return sprites;
}

// Registers the battle types once per test, before any widget is added. The helpers give each
// widget or image an object of its own, so nothing is shared unless a test wires it.
class HudWidgetTest : public platform::testing::RuntimeTest {
protected:
    HudWidgetTest() { RegisterBattleTypes(platform::TypeRegistry::instance()); }
    template <class T>
    static Ref<T> Widget(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    static Ref<Image> ImageOn(const char* name) { return GameObject::Create(name)->AddComponent<Image>(); }
};

// Four values leave three triggers, so one of the pushes fires nothing. The final 0 hides the
// counter but does not redraw it: the shown value stays 5 and the ones image keeps digit_5.
TEST_F(HudWidgetTest, ComboDamageAppearsCountsUpAndResetsKeepingTheNumberDrawn) {
    const auto counter = Widget<ComboDamageCounter>("Counter");
    counter->Animator = counter->gameObject().AddComponent<Animator>();
    counter->DigitSprites = digits();
    counter->Tens = ImageOn("Tens");
    counter->Ones = ImageOn("Ones");
    for (const int value : {1, 3, 5, 0}) counter->SetValue(value);
    EXPECT_EQ(triggers(*counter->Animator),
              (std::vector<std::string>{names::kCounterAppear, names::kCounterCountUp, names::kCounterReset}));
    EXPECT_EQ(counter->get_Shown(), 5);
    EXPECT_EQ(counter->Ones->sprite(), "digit_5");
    EXPECT_FALSE(counter->get_Visible());
}

// Expected result for one value. The tens sprite is checked even when tensShown is false, because
// hiding works through the image's enabled flag and the sprite is still set.
struct DigitCase {
    int value;
    std::string ones;
    std::string tens;
    bool tensShown;
};

class ComboDigitsTest : public HudWidgetTest, public ::testing::WithParamInterface<DigitCase> {};

// No animator is assigned here, so SetValue must also work without one. The value 150 is held to
// 99 and draws two nines, 42 draws a four and a two, and 7 sets digit_0 in the tens image but
// disables it.
TEST_P(ComboDigitsTest, ShowsAtMostTwoDigits) {
    const auto counter = Widget<ComboDamageCounter>("Counter");
    counter->DigitSprites = digits();
    counter->Tens = ImageOn("Tens");
    counter->Ones = ImageOn("Ones");
    counter->SetValue(GetParam().value);
    EXPECT_EQ(counter->Ones->sprite(), GetParam().ones);
    EXPECT_EQ(counter->Tens->sprite(), GetParam().tens);
    EXPECT_EQ(counter->Tens->enabled(), GetParam().tensShown);
}

INSTANTIATE_TEST_SUITE_P(Values, ComboDigitsTest,
                         ::testing::Values(DigitCase{150, "digit_9", "digit_9", true},
                                           DigitCase{7, "digit_7", "digit_0", false},
                                           DigitCase{42, "digit_2", "digit_4", true}));

// The checks depend on the order of the times, because the timer remembers whether it is already
// warning. Each trigger count is a running total since the start of the test.
TEST_F(HudWidgetTest, TimerWarnsOnceCalmsAndShowsNoLimit) {
    const auto timer = Widget<BattleTimerView>("Timer");
    timer->Animator = timer->gameObject().AddComponent<Animator>();
    timer->DigitSprites = digits();
    timer->TensObject = GameObject::Create("Tens");
    timer->Tens = timer->TensObject->AddComponent<Image>();
    timer->OnesObject = GameObject::Create("Ones");
    timer->Ones = timer->OnesObject->AddComponent<Image>();
    timer->NoLimitObject = GameObject::Create("NoLimit");

    // The warning starts at 10.0 itself. The repeated 10.0 and the 9.5 fall within the same
    // warning, so the count stays at 1.
    timer->SetTime(10.0f);
    timer->SetTime(10.0f);
    timer->SetTime(9.5f);
    EXPECT_EQ(timer->Animator->TriggerCount(names::kTimerWarning), 1);
    // Going back above the limit calms the timer once and makes a new warning possible: 10.5
    // followed by 9.9 brings the warning total to 2, not 3.
    timer->SetTime(11.0f);
    EXPECT_EQ(timer->Animator->TriggerCount(names::kTimerCalm), 1);
    timer->SetTime(10.5f);
    timer->SetTime(9.9f);
    EXPECT_EQ(timer->Animator->TriggerCount(names::kTimerWarning), 2);
    // Fractions are cut off, not rounded: 5.7 draws 0 and 5. The leading zero is a real digit
    // here, unlike in the combo counter, which disables its tens image.
    timer->SetTime(5.7f);
    EXPECT_EQ(timer->Tens->sprite(), "digit_0");
    EXPECT_EQ(timer->Ones->sprite(), "digit_5");
    EXPECT_FALSE(timer->NoLimitObject->activeSelf());
    // A negative time means no limit: the sign object appears and the tens object goes off. NaN
    // after that must leave the stored time at -1 and never reach the getter.
    timer->SetTime(-1.0f);
    EXPECT_TRUE(timer->NoLimitObject->activeSelf());
    EXPECT_FALSE(timer->TensObject->activeSelf());
    timer->SetTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(timer->GetTime(), -1.0f);
}

struct RatioCase {
    float ratio;
    float target;
};

class HpRatioTest : public HudWidgetTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(HpRatioTest, IsClampedToTheGauge) {
    const auto gauge = Widget<BattleHpGauge>("Gauge");
    // A known target is set first so that the NaN case has something to keep: it must leave 0.5 in
    // place, while 1.2 becomes 1 and -0.5 becomes 0.
    gauge->SetTarget(0.5f);
    gauge->SetTarget(GetParam().ratio);
    EXPECT_EQ(gauge->GetTarget(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Ratios, HpRatioTest,
                         ::testing::Values(RatioCase{1.2f, 1.0f}, RatioCase{-0.5f, 0.0f}, RatioCase{0.25f, 0.25f},
                                           RatioCase{std::numeric_limits<float>::quiet_NaN(), 0.5f}));

// The trail starts at 1 and may move only after the delay of 0.5 has run out. The new target
// starts the countdown, the first tick leaves 0.25 of it, and the NaN in between must not set it
// back to 0.5.
TEST_F(HudWidgetTest, HpTrailWaitsThenFallsByItsStepAndNaNNeverRestartsTheDelay) {
    const auto gauge = Widget<BattleHpGauge>("Gauge");
    gauge->Delay = 0.5f;
    gauge->Step = 0.25f;
    gauge->Back = ImageOn("Back");
    gauge->SetTarget(0.4f);
    gauge->Tick(0.25f);
    gauge->SetTarget(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(gauge->get_Countdown(), 0.25f);
    // This tick uses up the delay and takes the first step at once, from 1 to 0.75.
    gauge->Tick(0.25f);
    EXPECT_FLOAT_EQ(gauge->get_Trail(), 0.75f);
    // Steps are taken per tick and not scaled by time, so even a tick of zero seconds moves the
    // trail. It goes to 0.5, and the next step would reach 0.25 but stops at the target, 0.4.
    gauge->Tick(0.0f);
    gauge->Tick(0.0f);
    EXPECT_FLOAT_EQ(gauge->get_Trail(), 0.4f);
    EXPECT_FLOAT_EQ(gauge->Back->fillAmount(), 0.4f);
}

// A value pushed every frame, in range or not, starts the delay once: the trail falls after it.
TEST_F(HudWidgetTest, HpTrailFallsUnderAValuePushedEveryFrame) {
    // All three values clamp to a target of 0. The change test has to use the clamped value:
    // comparing -0.5 with a stored 0 would see a change every frame, restart the delay each time
    // and hold the trail at 1.
    for (const float pushed : {0.0f, -0.5f, -1e9f}) {
        const auto gauge = Widget<BattleHpGauge>("Gauge");
        gauge->Delay = 0.5f;
        // With a step of 0 the trail still has to arrive at the target once the delay is over, so
        // a zero step must not mean standing still.
        gauge->Step = 0.0f;
        for (int frame = 0; frame < 150; ++frame) {  // 2.5 s at 60 frames a second
            gauge->SetTarget(pushed);
            gauge->Tick(1.0f / 60.0f);
        }
        EXPECT_EQ(gauge->GetTarget(), 0.0f) << pushed;
        EXPECT_EQ(gauge->get_Trail(), 0.0f) << pushed;
    }
}

// Levels stay within 0 to 3: 12 is stored as 3 and -4 as 0. The two images draw different sprites
// for one level, level_5 on the second and level_6 on the first at level 3, so each is checked by
// name.
TEST_F(HudWidgetTest, GaugeLevelsAreClampedToTheirSprites) {
    const auto gauge = Widget<BattleHpGauge>("Gauge");
    gauge->LevelImages = {ImageOn("A"), ImageOn("B")};
    for (std::size_t i = 0; i < gauge->LevelSprites.size(); ++i) gauge->LevelSprites[i] = "level_" + std::to_string(i);
    gauge->SetLevel(3);
    EXPECT_EQ(gauge->LevelImages[1]->sprite(), "level_5");
    gauge->SetLevel(12);
    EXPECT_EQ(gauge->get_Level(), 3);
    EXPECT_EQ(gauge->LevelImages[0]->sprite(), "level_6");
    gauge->SetLevel(-4);
    EXPECT_EQ(gauge->get_Level(), 0);
}

TEST_F(HudWidgetTest, DamageNumbersPickTheirSizeAndReuseThePool) {
    const Ref<GameObject> prefab = GameObject::Create("Number");
    prefab->AddComponent<Animator>();
    prefab->AddComponent<DigitNumberView>();
    prefab->AddComponent<WorldPointFollower>();
    const auto pool = Widget<DamageNumberPool>("Pool");
    pool->Prefab = prefab;
    // The pool must have its prefab before it is filled, and filling creates three items.
    pool->Fill();
    ASSERT_EQ(pool->get_Items().size(), 3u);
    // The values sit on both sides of each limit: 29 is small, 30 and 99 are medium, and 100 is
    // large.
    const std::vector<std::pair<int, const char*>> cases{
        {29, names::kDamageSmall}, {30, names::kDamageMedium}, {99, names::kDamageMedium}, {100, names::kDamageLarge}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        pool->Show(cases[i].first, {1.0f, 2.0f, 3.0f});
        // Items are handed out in turn, so the fourth number, at i = 3, lands on item 0 again. The
        // size animation must be the last call on that item's animator, also when the item is
        // reused.
        const Ref<GameObject>& item = pool->get_Items()[i % 3];
        EXPECT_EQ(item->GetComponent<Animator>()->calls().back().name, cases[i].second) << cases[i].first;
        EXPECT_EQ(item->GetComponent<DigitNumberView>()->get_Value(), 0);  // no digit images: nothing fits
    }
    EXPECT_EQ(pool->get_Items().size(), 3u);
    // Four numbers over three items leave the cursor at 4 mod 3, which is 1, and the pool has not
    // grown.
    EXPECT_EQ(pool->get_Cursor(), 1);
}

// A negative count fires the special trigger on every mark. With count 1, mark 0 is below the
// count and lights, while mark 1 goes off.
TEST_F(HudWidgetTest, RoundMarksLightBelowTheCountAndSpecialForNegative) {
    const auto marks = Widget<RoundMarkView>("Marks");
    marks->Marks = {GameObject::Create("M0")->AddComponent<Animator>(), GameObject::Create("M1")->AddComponent<Animator>()};
    marks->SetCount(-1);
    EXPECT_EQ(triggers(*marks->Marks[0]), std::vector<std::string>{names::kRoundMarkSpecial});
    EXPECT_EQ(triggers(*marks->Marks[1]), std::vector<std::string>{names::kRoundMarkSpecial});
    marks->SetCount(1);
    // Repeating the same count must fire nothing: mark 0 ends with two triggers in all, special
    // and then on.
    marks->SetCount(1);
    EXPECT_EQ(triggers(*marks->Marks[0]).back(), names::kRoundMarkOn);
    EXPECT_EQ(triggers(*marks->Marks[1]).back(), names::kRoundMarkOff);
    EXPECT_EQ(triggers(*marks->Marks[0]).size(), 2u);
}

// The two panels start blinking at different moments on one shared clock. The second must join the
// running cycle instead of beginning its own.
TEST_F(HudWidgetTest, WarningsSwitchedOnApartBlinkInPhase) {
    std::array<Ref<BattleStatusPanel>, 2> panels;
    for (auto& panel : panels) {
        panel = Widget<BattleStatusPanel>("Panel");
        panel->Warning = GameObject::Create("Warning");
        panel->Warning->AddComponent<Animator>();
    }
    clock->advance(0.1);
    panels[0]->SetBlinking(true);
    clock->advance(0.2);
    panels[1]->SetBlinking(true);
    // No tick runs in this test, so each animator still reads the position it was started at.
    // Comparing the difference keeps the check independent of where the first one began.
    const float first = panels[0]->Warning->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float second = panels[1]->Warning->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // 0.2 s later the first warning has run 0.4 of its 0.5 s cycle: the second starts where it is.
    EXPECT_NEAR(second - first, 0.4f, 1e-4f);
    EXPECT_EQ(panels[1]->Warning->GetComponent<Animator>()->calls().back().name, names::kBlinkState);
    panels[0]->SetBlinking(false);
    EXPECT_FALSE(panels[0]->Warning->activeSelf());
}

// One buff and its expected look. The fill is compared only when the buff is shown, so the 0 in
// the hidden cases is just a filler.
struct BuffCase {
    int value;
    int time1;
    int time2;
    bool shown;
    float fill;
};

class BuffTest : public HudWidgetTest, public ::testing::WithParamInterface<BuffCase> {};

// Values 1 to 3 are shown, and 0, 4 and -2 hide the slot. The fill is time1 over time2, so 30 of
// 60 gives 0.5, and a time2 of 0 must give an empty fill instead of a division by zero.
TEST_P(BuffTest, ShowsValidBuffsAndHidesTheRest) {
    const auto row = Widget<BuffIconRow>("Buffs");
    const Ref<GameObject> slot = GameObject::Create("Slot");
    const Ref<GameObject> child = GameObject::Create("Fill");
    // The fill image has to be a child of the slot, because the row is handed only the slot object
    // and finds the images from there.
    child->transform().SetParent(&slot->transform(), false);
    slot->AddComponent<Image>();
    child->AddComponent<Image>();
    row->Slots[2] = slot;
    for (std::size_t i = 0; i < row->BuffSprites.size(); ++i) row->BuffSprites[i] = "buff_" + std::to_string(i);
    const BattleBuffInfo buff{1, GetParam().value, GetParam().time1, GetParam().time2};
    row->SetBuff(2, &buff);
    EXPECT_EQ(slot->activeSelf(), GetParam().shown);
    if (GetParam().shown) {
        // Sprites advance by two per value for this buff: value 1 uses buff_0 and value 3 uses
        // buff_4.
        EXPECT_EQ(slot->GetComponent<Image>()->sprite(), "buff_" + std::to_string(2 * (GetParam().value - 1)));
        EXPECT_FLOAT_EQ(child->GetComponent<Image>()->fillAmount(), GetParam().fill);
    }
    row->SetBuff(7, &buff);  // ignored
    // A null buff clears the slot. This matters in the shown cases, where the slot is still active
    // at this point.
    row->SetBuff(2, nullptr);
    EXPECT_FALSE(slot->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Values, BuffTest,
                         ::testing::Values(BuffCase{1, 30, 60, true, 0.5f}, BuffCase{3, 10, 0, true, 0.0f},
                                           BuffCase{4, 1, 2, false, 0.0f}, BuffCase{-2, 1, 2, false, 0.0f},
                                           BuffCase{0, 1, 2, false, 0.0f}));

// The buff itself is valid, with value 2 and times 1 and 2, so the slot can only be hidden because
// its second image is absent.
TEST_F(HudWidgetTest, ABuffSlotWithOneImageIsHidden) {
    const auto row = Widget<BuffIconRow>("Buffs");
    row->Slots[0] = GameObject::Create("Slot");
    row->Slots[0]->AddComponent<Image>();
    const BattleBuffInfo buff{1, 2, 1, 2};
    row->SetBuff(0, &buff);
    EXPECT_FALSE(row->Slots[0]->activeSelf());
}

}  // namespace
