// The shipped HUD's mode buttons under the UI root's event system, tapped as a finger would: Auto turns
// auto-play on without giving up, a tap on the overlay turns it off, Give-up gives up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "fake_battle_core.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/battle/battle_types.h"
#include "game/battle/game_manager.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Host messages: auto-play (its flag carried as the pointer's value) and the retire request.
constexpr int kSetAutoPlay = 12;
constexpr int kRequestRetire = 13;

// The first two segments are object names that the constructor gives to the instantiated root and
// panel; without those names the paths would not resolve.
constexpr const char* kAuto = "UI/BattleHudPanel/Main/ModeGroup/AutoButton";
constexpr const char* kOverlay = "UI/BattleHudPanel/Main/AutoPlayOverlay";
constexpr const char* kGiveUp = "UI/BattleHudPanel/Main/ModeGroup/GiveUpButton";

// The fixture puts a HUD copy over a running match with two entries and a registered GameManager.
// Taps go through the driver; results are read from the match, from the overlay's active state and
// from the messages the fake engine collects.
class HudButtonsTapTest : public platform::testing::RuntimeTest {
protected:
    HudButtonsTapTest() {
        // The restart with sample resources comes before the two Load calls, which read the UI
        // prefabs from them.
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterBattleTypes(platform::TypeRegistry::instance());
        ServiceLocator::Clear();
        // The data pointer is a number in disguise and must not be dereferenced: auto-play on
        // arrives as pointer value 1 and is stored as the pair (12, 1). For other messages the
        // stored second value has no use here.
        engine.on(&BattleCoreEngineSendEvent, [this](int id, const void* data, int) {
            messages.emplace_back(id, static_cast<int>(reinterpret_cast<std::uintptr_t>(data)));
        });
        engine.on(&BattleCoreGameIsBattleActive, [] { return 1; });

        match = std::make_shared<BattlePlayerControllers>();
        for (int i = 0; i < 2; ++i) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            entry->set_Unit(std::make_shared<OwnedUnitModel>());
            match->Entries.push_back(entry);
        }
        match->set_IsRunning(true);
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The manager is registered and given its match before the HUD is instantiated, so the
        // HUD's components find both in place from their first frame.
        ServiceLocator::Register(manager.get());
        manager->set_PlayerControllers(match);

        const Ref<GameObject> root =
            platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        root->setName("UI");
        const Ref<GameObject> panel = platform::Object::Instantiate(
            platform::Resources::Load<GameObject>("UI/BattleHudPanel"), &root->transform(), false);
        panel->setName("BattleHudPanel");
        hud = panel->GetComponent<BattleHudController>();
        tick(1, kFrame60);
    }
    // The runtime goes down first, then the locator is emptied, because it was handed a raw
    // manager pointer that the next test must not find.
    void TearDown() override {
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
    }

    // The auto-play flags posted, and whether a retire went out.
    std::vector<int> AutoPlayFlags() const {
        // Flags keep the order in which they were posted, so on followed by off reads {1, 0}.
        std::vector<int> flags;
        for (const auto& [id, flag] : messages)
            if (id == kSetAutoPlay) flags.push_back(flag);
        return flags;
    }
    bool Retired() const {
        for (const auto& message : messages)
            if (message.first == kRequestRetire) return true;
        return false;
    }

    static constexpr float kFrame60 = 1.0f / 60.0f;
    FakeBattleCore engine;
    std::vector<std::pair<int, int>> messages;
    std::shared_ptr<BattlePlayerControllers> match;
    Ref<GameManager> manager;
    Ref<BattleHudController> hud;
    // The driver passes time through this callback, one 1/60 s frame per call, so a tap runs real
    // frames of the fixture's runtime.
    platform::UiDriver driver{[this] { tick(1, kFrame60); }};
};

TEST_F(HudButtonsTapTest, AutoTurnsAutoPlayOnTheOverlayTurnsItOffAndGiveUpGivesUp) {
    ASSERT_TRUE(hud && hud->View && hud->View->AutoPlayOverlay);
    const Ref<GameObject> overlay = hud->View->AutoPlayOverlay;

    // Each tap is asserted rather than expected, since the later checks build on the state it
    // leaves.
    ASSERT_EQ(driver.Tap(kAuto).ToString(), "done");
    EXPECT_EQ(AutoPlayFlags(), std::vector<int>{1});
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(match->get_AutoPlay());
    EXPECT_FALSE(Retired());
    EXPECT_TRUE(match->get_IsRunning());

    ASSERT_EQ(driver.Tap(kOverlay).ToString(), "done");
    // The whole list is compared, so a flag posted twice by one tap would fail as surely as a
    // missing one.
    EXPECT_EQ(AutoPlayFlags(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(match->get_AutoPlay());
    EXPECT_FALSE(Retired());

    ASSERT_EQ(driver.Tap(kGiveUp).ToString(), "done");
    EXPECT_TRUE(Retired());
    // The fixture set the match running, so false here comes from the give-up itself and not from
    // a default.
    EXPECT_FALSE(match->get_IsRunning());
}

TEST_F(HudButtonsTapTest, GiveUpStaysReachableWhileTheOverlayShows) {
    ASSERT_EQ(driver.Tap(kAuto).ToString(), "done");
    // Without the overlay on screen the next tap would prove nothing about reaching the button
    // past it.
    ASSERT_TRUE(hud->View->AutoPlayOverlay->activeSelf());
    ASSERT_EQ(driver.Tap(kGiveUp).ToString(), "done");
    EXPECT_TRUE(Retired());
    // Giving up also takes the overlay down, with no separate tap on it.
    EXPECT_FALSE(hud->View->AutoPlayOverlay->activeSelf());
}

}  // namespace
