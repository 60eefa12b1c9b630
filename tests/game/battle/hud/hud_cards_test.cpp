// The card hands and the special-skill button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "fake_battle_core.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_touch_input.h"
#include "game/battle/battle_types.h"
#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_hp_gauge.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/battle/hud/battle_timer_view.h"
#include "game/battle/hud/gauge_skill_button.h"
#include "game/battle/hud/hud_dump_describers.h"
#include "game/data/card_deck.h"
#include "game/framework/service_locator.h"
#include "game/services/shared_prefabs.h"
#include "game/services/sound_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_source.h"
#include "platform/core/screen.h"
#include "platform/core/type_registry.h"
#include "platform/render/primitive_prefab.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_dump.h"
#include "tests/game/battle/hud/hud_test_rig.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Animator;
using platform::Ref;
namespace names = BattleHudNames;

// Drives the player's and the opponent's card lists, the skill button, the gauge and the timer
// directly, without the HUD document, on widgets built by the shared rig. A hand is opened with
// Init, then SetCard or UpdateCardCharge feeds it host values, and RemoveCard takes a card away.
// Most checks count animator triggers, because the same value arrives again and again and must act
// just on a change. Several tests install static handlers, sound sheets or a bridge instance, and
// these are taken down before the test ends so that the next one starts without them.
class HudCardsTest : public platform::testing::RuntimeTest {
protected:
    HudCardsTest() { RegisterBattleTypes(platform::TypeRegistry::instance()); }

    // The index must hold a shown card: the slot is dereferenced without a null check, and the
    // reference cast throws if its transform is not a RectTransform.
    static platform::Vector2 Placed(const BattleCardList& list, int index) {
        return dynamic_cast<platform::RectTransform&>(list.GetSlot(index)->transform()).anchoredPosition();
    }
};

TEST_F(HudCardsTest, NineCardsFillThreeColumnsFromTheTopRow) {
    const Ref<BattleCardList> list = hud_rig::Cards();
    list->Init(2, 9, 0);
    for (int i = 0; i < 9; ++i) list->SetCard(i, 10 + i, 0, 0, 0, false, 0.0f);
    // Columns are 256 apart around x = 0 and rows 512 apart going down from 1280. Card 4 is row 1,
    // column 1, giving x = 0 and y = 1280 - 512 = 768; card 8 is row 2, column 2, giving x = 256
    // and y = 1280 - 1024 = 256.
    EXPECT_EQ(Placed(*list, 0), (platform::Vector2{-256.0f, 1280.0f}));
    EXPECT_EQ(Placed(*list, 4), (platform::Vector2{0.0f, 768.0f}));
    EXPECT_EQ(Placed(*list, 8), (platform::Vector2{256.0f, 256.0f}));
    list->SetCard(9, 19, 0, 0, 0, false, 0.0f);  // beyond the capacity
    EXPECT_EQ(list->GetSlot(9), nullptr);
}

TEST_F(HudCardsTest, ThreeCardsFormOneRowAndATenthCardIsNeverShown) {
    const Ref<BattleCardList> list = hud_rig::Cards();
    list->Init(2, 3, 0);
    for (int i = 0; i < 3; ++i) list->SetCard(i, 10 + i, 0, 0, 0, false, 0.0f);
    // With a capacity of three the row starts at x = 0 and runs right, instead of being centred as
    // the nine-card grid is.
    EXPECT_EQ(Placed(*list, 0).x, 0.0f);
    EXPECT_EQ(Placed(*list, 1).x, 256.0f);
    EXPECT_EQ(Placed(*list, 2).x, 512.0f);

    // Removed cards do not return to the pool: the round's nine views run out.
    list->Init(2, 3, 0);
    // Four rounds of three make twelve attempts. Rounds one to three use up the nine views, and in
    // the fourth GetSlot gives null and RemoveCard meets an empty slot.
    int shown = 0;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 3; ++i) {
            list->SetCard(i, 10 + i, 0, 0, 0, false, 0.0f);
            if (list->GetSlot(i)) ++shown;
            list->RemoveCard(i);
        }
    }
    EXPECT_EQ(shown, 9);
}

TEST_F(HudCardsTest, ChargeStartsOnceReadiesOnceAndTheFillRisesByAFrameStep) {
    const Ref<BattleCardList> list = hud_rig::Cards();
    list->Init(2, 3, 0);
    // The last two arguments are the usable flag and the charge. Starting at -1 leaves the charge
    // below zero, so the 0.3 that follows is the first value that counts as charging.
    list->SetCard(0, 7, 0, 0, 0, true, -1.0f);
    const Ref<BattleCardSlotView> slot = list->GetSlot(0);
    ASSERT_TRUE(slot);
    const Ref<Animator> animator = slot->Animator;
    list->SetCard(0, 7, 0, 0, 0, true, 0.3f);
    list->SetCard(0, 7, 0, 0, 0, true, 0.3f);
    // The value 0.3 was sent twice but the trigger fired once: it marks the step into charging,
    // not each update.
    EXPECT_EQ(animator->TriggerCount(names::kCardChargeStart), 1);
    list->SetCard(0, 7, 0, 0, 0, true, 1.0f);
    list->SetCard(0, 7, 0, 0, 0, true, 1.0f);
    EXPECT_EQ(animator->TriggerCount(names::kCardReady), 1);
    // The flag has been true in each call so far, yet the trigger count is one, so repeated
    // updates do not fire it again.
    EXPECT_EQ(animator->TriggerCount(names::kCardUsable), 1);
    // The charge stays at 1 while the flag drops, which isolates the unusable trigger from any
    // change of charge.
    list->SetCard(0, 7, 0, 0, 0, false, 1.0f);
    EXPECT_EQ(animator->TriggerCount(names::kCardUnusable), 1);

    // From 0 to 1 takes at least 60 frames; a fall is at once.
    list->SetCard(0, 7, 0, 0, 0, false, 0.0f);
    // SetCard sets the charge aimed at; the shown fill moves in Tick, so a Tick comes before each
    // reading.
    slot->Tick();
    EXPECT_EQ(slot->get_ShownCharge(), 0.0f);
    list->SetCard(0, 7, 0, 0, 0, false, 1.0f);
    // The bound of 200 ends the loop if the fill stalls below 1, and the check of the fill image
    // then fails instead of the test hanging.
    int frames = 0;
    while (slot->get_ShownCharge() < 1.0f && frames < 200) {
        slot->Tick();
        ++frames;
    }
    EXPECT_GE(frames, 60);
    EXPECT_FLOAT_EQ(slot->ChargeFill->fillAmount(), 1.0f);
    // Going from 1 down to 0.2 takes a single Tick, unlike the stepped rise.
    list->SetCard(0, 7, 0, 0, 0, false, 0.2f);
    slot->Tick();
    EXPECT_FLOAT_EQ(slot->get_ShownCharge(), 0.2f);
}

TEST_F(HudCardsTest, ChargeStartAndReadyEachAskForTheCardCueOnce) {
    FakeBattleCore engine;
    const Ref<BattleSceneController> scene =
        platform::GameObject::Create("Scene")->AddComponent<BattleSceneController>();
    const Ref<BattleCardList> list = hud_rig::Cards();
    list->Init(2, 3, 0);
    // The card is placed before the sheet and the sound source exist, so the requests counted
    // later belong to the charge steps.
    list->SetCard(0, 7, 0, 0, 0, true, -1.0f);
    // The battle sheet holds the cue: each request plays it through the sound manager's source.
    platform::audio::AudioSystem::RegisterSheetFile("battle.acb", {BattleSceneNames::kCardSelectCue});
    platform::audio::AudioSystem::AddCueSheet(SoundManager::kSheets[2], "battle.acb", "");
    // The source object carries the name from SharedPrefabs and exists before the sound manager's
    // Setup runs.
    platform::GameObject::Create(SharedPrefabs::kEffectSourceName)
        ->AddComponent<platform::audio::SoundSource>();
    SoundManager::get_Instance()->Setup();
    // The text must equal the audio system's log entry exactly, so it is built from the same sheet
    // and cue constants as the registration above.
    const std::string played =
        std::string("Play ") + SoundManager::kSheets[2] + " " + BattleSceneNames::kCardSelectCue;
    // Counts over the whole log, so the totals add up: 1 after charging starts, 2 once the card is
    // ready.
    const auto requests = [&played] {
        const auto& calls = platform::audio::AudioSystem::calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), played));
    };
    list->SetCard(0, 7, 0, 0, 0, true, 0.3f);
    list->SetCard(0, 7, 0, 0, 0, true, 0.3f);
    EXPECT_EQ(requests(), 1);
    list->SetCard(0, 7, 0, 0, 0, true, 1.0f);
    list->SetCard(0, 7, 0, 0, 0, true, 1.0f);
    EXPECT_EQ(requests(), 2);
    // The audio system and the locator are static and outlive the test body, so the sheet and the
    // services are taken out by hand.
    platform::audio::AudioSystem::RemoveCueSheet(SoundManager::kSheets[2]);
    ServiceLocator::Clear();
}

TEST_F(HudCardsTest, StateIconShowsOnlyStatesZeroToThree) {
    const Ref<BattleCardList> list = hud_rig::Cards();
    list->Init(2, 3, 0);
    list->SetCard(0, 7, 0, 0, 2, false, 0.0f);
    const Ref<BattleCardSlotView> slot = list->GetSlot(0);
    EXPECT_TRUE(slot->StateIcon->enabled());
    // One value above the range and one below it. Both go to the same slot, whose icon was just
    // on, so the update has to switch it off.
    for (const int state : {5, -1}) {
        list->SetCard(0, 7, 0, 0, state, false, 0.0f);
        EXPECT_FALSE(slot->StateIcon->enabled()) << state;
    }
}

TEST_F(HudCardsTest, RemovingACardWithoutIdNotifiesNoDeck) {
    const Ref<BattleCardList> list = hud_rig::Cards();
    auto deck = std::make_shared<CardDeck>();
    list->SetDeck(deck);
    int notified = 0;
    // The event belongs to the class, not to one deck. The handler is kept in a variable because
    // the same one is passed to remove_CardUsed, and it must go before the captured counter leaves
    // scope.
    const CardDeck::CardUsedHandler handler = [&notified](CardDeck&, const Ref<OwnedCardModel>&) { ++notified; };
    CardDeck::add_CardUsed(handler);
    list->Init(2, 3, 0);
    // An id of -1 still takes up a slot, so removing it raises the slot event, but there is no
    // card to report to the deck.
    list->SetCard(0, -1, 0, 0, 0, false, 0.0f);
    int slotEvents = 0;
    // This is a single static handler that refers to a local counter, so it is reset to null below
    // before the test returns.
    BattleCardSlotView::set_CardUsed([&slotEvents](BattleCardSlotView&) { ++slotEvents; });
    list->RemoveCard(0);
    list->RemoveCard(0);  // gone already
    list->RemoveCard(40);
    BattleCardSlotView::set_CardUsed(nullptr);
    CardDeck::remove_CardUsed(handler);
    EXPECT_EQ(notified, 0);
    // Of the three removals just the first finds a card; the repeat and index 40 raise nothing.
    EXPECT_EQ(slotEvents, 1);
}

TEST_F(HudCardsTest, OpponentCardsChargeOnceAndReadyOnce) {
    const Ref<BattleOpponentCardList> list = hud_rig::OpponentCards();
    list->Init(3, 3);
    // Traced in order: 0.0 fires nothing, 0.5 starts the charge, 0.7 is still the same stage, the
    // first 1.0 makes it ready and the second changes nothing.
    for (const float ratio : {0.0f, 0.5f, 0.7f, 1.0f, 1.0f}) list->UpdateCardCharge(1, ratio);
    // The reference is kept because GetView(1) gives null after the removal, while the animator's
    // trigger count is still to be read.
    const Ref<Animator> card = list->GetView(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->TriggerCount(names::kOpponentChargeStart), 1);
    EXPECT_EQ(card->TriggerCount(names::kOpponentReady), 1);
    list->UpdateCardCharge(5, 1.0f);  // beyond the capacity: ignored
    list->RemoveCard(0);              // never shown: ignored
    list->RemoveCard(1);
    EXPECT_EQ(card->TriggerCount(names::kOpponentUsed), 1);
    EXPECT_EQ(list->GetView(1), nullptr);
}

// Init makes two hands of hidden cards. A used card plays out for the destroy delay, then waits
// hidden; a card that charges later shows it again, fresh, in its own place, rather than a new copy.
TEST_F(HudCardsTest, AUsedOpponentCardIsShownAgainForALaterCard) {
    const Ref<BattleOpponentCardList> list = hud_rig::OpponentCards();
    list->Init(3, 3);
    tick();
    ASSERT_EQ(list->transform().childCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(list->transform().GetChild(i).gameObject().activeSelf());
    // A jump straight to 1.0 shows the card as well; no lower ratio has to come first.
    list->UpdateCardCharge(2, 1.0f);
    const Ref<Animator> card = list->GetView(2);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->gameObject().activeSelf());
    list->RemoveCard(2);
    // Fifths of the delay keep the checks clear of the boundary: three steps reach 0.6 of it, with
    // the card still visible, and six reach 1.2, when it is hidden.
    const float step = names::kCardDestroyDelay / 5.0f;
    tick(3, step);
    EXPECT_TRUE(card->gameObject().activeSelf()) << "still playing out";
    EXPECT_EQ(card->TriggerCount(names::kOpponentUsed), 1);
    tick(3, step);
    EXPECT_FALSE(card->gameObject().activeSelf()) << "hidden once played out";
    list->UpdateCardCharge(0, 0.5f);
    // The view that served index 2 now serves index 0, compared by address to prove that it is the
    // same object.
    EXPECT_EQ(list->GetView(0).get(), card.get());
    EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_EQ(list->transform().childCount(), 6) << "no new copy";
    EXPECT_FALSE(card->GetTrigger(names::kOpponentReady));
    // The earlier use left this count at 1, so zero shows that the animator was reset. Without the
    // reset the reused card would carry its old triggers into the new charge.
    EXPECT_EQ(card->TriggerCount(names::kOpponentUsed), 0);
    EXPECT_EQ(card->TriggerCount(names::kOpponentChargeStart), 1);
    // A ratio of 0.5 is stage 1, charging but not ready.
    EXPECT_EQ(list->GetChargeStage(0), 1);
}

TEST_F(HudCardsTest, SkillButtonPressHandsTheSpecialBitToTheHost) {
    FakeBattleCore engine;
    engine.on(&BattleCorePollResourceRequest, [](int*, const char**, int*) { return -1; });
    platform::Screen::SetResolution(1920, 1080);
    // The bridge is a static instance that the button's press reaches through the touch input, so
    // it is created before the press and shut down at the end.
    BattleNativeBridge::CreateInstance(platform::PrimitivePrefab::Line(),
                                       platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Sphere),
                                       platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cylinder),
                                       platform::PrimitivePrefab::Primitive(platform::PrimitiveType::Cube));
    const Ref<GaugeSkillButton> button = hud_rig::View()->SkillButton;
    button->OnPress();
    BattleTouchInput& input = BattleNativeBridge::get_Instance()->get_TouchInput();
    // The input word is read after an Update, which carries the press into it.
    input.Update();
    // The mask limits the check to the special bit, so other input bits do not matter.
    EXPECT_EQ(input.GetInput(0) & static_cast<uint32_t>(names::kSpecialSkillBit),
              static_cast<uint32_t>(names::kSpecialSkillBit));
    // The fill is clamped to 0..1: 3.0 gives 1 and -0.5 gives 0.
    button->SetFill(3.0f);
    EXPECT_EQ(button->GetFill(), 1.0f);
    button->SetFill(-0.5f);
    EXPECT_EQ(button->GetFill(), 0.0f);
    BattleNativeBridge::Shutdown();
}

// The dump's lines of the HUD widgets: what each shows, at fixed precision.
TEST_F(HudCardsTest, TheDumpShowsTheHandsGaugeAndTimer) {
    // The describers must be registered before any line is dumped, as they supply the text after
    // the bar.
    RegisterHudDumpDescribers();
    const auto line = [](const platform::Component& c) { return platform::UiDump::Line(c.gameObject()); };
    const Ref<BattleCardList> list = hud_rig::Cards();
    list->Init(2, 3, 0);
    list->SetCard(0, 10, 0, 0, 0, false, 0.5f);
    // Slot 1 is left empty on purpose, and a dash holds its place in both lists so that later
    // entries keep their position.
    list->SetCard(2, 12, 0, 0, 0, false, 1.0f);
    EXPECT_NE(line(*list).find(" | BattleCardList cards=[10 - 12] charges=[0.500 - 1.000]"),
              std::string::npos)
        << line(*list);

    const Ref<BattleOpponentCardList> opponent = hud_rig::OpponentCards();
    opponent->Init(3, 3);
    opponent->UpdateCardCharge(0, 0.5f);
    // The third card gets no charge: it appears as none and is left out of the count of 2.
    opponent->UpdateCardCharge(1, 1.0f);
    EXPECT_NE(line(*opponent).find(" | BattleOpponentCardList cards=2 charges=[charging ready none]"),
              std::string::npos)
        << line(*opponent);

    const Ref<BattleHpGauge> gauge = platform::GameObject::Create("Gauge")->AddComponent<BattleHpGauge>();
    gauge->SetTarget(0.25f);
    // The trail still reads 1.000 because no frame has passed since the target was set.
    EXPECT_NE(line(*gauge).find(" | BattleHpGauge target=0.250 trail=1.000"), std::string::npos)
        << line(*gauge);

    const Ref<BattleTimerView> timer = platform::GameObject::Create("Timer")->AddComponent<BattleTimerView>();
    timer->SetTime(42.5f);
    EXPECT_NE(line(*timer).find(" | BattleTimerView time=42.5 alternate=off"), std::string::npos)
        << line(*timer);
}

}  // namespace
