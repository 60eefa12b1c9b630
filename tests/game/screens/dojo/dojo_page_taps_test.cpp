// The dojo page of the shipped battle-mode screen, tapped through the UI root's event system: the
// challenge tab enters the dojo's home, its attack button opens the attack picker without a team and
// the opponent list with a full one, an opponent's fight button its set-up, whose own fight button
// stores the dojo match; back returns home before leaving the dojo.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/data/battle_player_controllers.h"
#include "game/screens/dojo/dojo_list_types.h"
#include "game/screens/dojo/dojo_screen_controller.h"
#include "game/screens/dojo/dojo_screen_types.h"
#include "game/screens/home/versus_names.h"
#include "game/screens/live_events/live_event_types.h"
#include "game/ui/screen_component_types.h"
#include "game/ui/store/store_names.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_types.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/screens/dojo/dojo_fight_fixture.h"
#include "tests/game/ui/dialog_root.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The path follows object names from the screen downwards. The parts of the page are addressed by
// adding to it.
constexpr const char* kPage = "BattleModeScreen/Pages/ChallengeContainer/DojoPage";

// Runs the real documents with real taps, on top of the fight fixture's services and master data.
// Only the match host is a recording one, which lets a test read the match that was stored.
class DojoPageTapsTest : public dojo_fight::DojoFightTest {
protected:
    DojoPageTapsTest() {
        // The shipped documents load from the source tree.
        restart(testing_ui::WithSampleResources(options()));
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        RegisterScreenComponentTypes(registry);
        // Registered only if the calls above have not done so already, which avoids a second entry
        // for the same type.
        if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
        RegisterLiveEventTypes(registry);
        RegisterDojoListTypes(registry);
        RegisterDojoScreenTypes(registry);
        root = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        // Paths are resolved by object name, so the root and the screen get exactly the names the
        // tests write in their paths.
        root->setName("UI");
        // Where the view stack puts its panels: under the UI root's camera.
        platform::GameObject* const panels =
            platform::UiDriver::Resolve(std::string("UI/") + UiNames::kPanelParentName);
        // A constructor cannot use the ASSERT macros, because they return from the function. A
        // missing panel parent is therefore reported here, and the screen goes under the root
        // instead.
        EXPECT_TRUE(panels);
        const Ref<GameObject> screen =
            platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/BattleModeScreen"),
                                          panels ? &panels->transform() : &root->transform(), false);
        screen->setName("BattleModeScreen");
        screen->SetActive(true);
        // Listening begins before the first tap, and the indices are kept in order, so a test can
        // compare the whole history of backdrops.
        MessageHub::AddListener<int>(VersusNames::kBackdropEvent, {this, &DojoPageTapsTest::OnBackdrop});
        // Gives the new screen two frames to settle before something in it is tapped.
        tick(2, kTapFrame);
    }

    void OnBackdrop(const int& index) { backdrops.push_back(index); }
    // A failed tap ends only this helper, not the test, so the checks that follow it still run.
    // The driver's answer appears in the message together with the path.
    void Tap(const std::string& path) { ASSERT_EQ(driver.Tap(path).ToString(), "done") << path; }
    // Asks for the whole chain of parents, so a part under a hidden parent is not shown. A path
    // that leads nowhere also gives false.
    static bool Shown(const std::string& part) {
        const GameObject* object = platform::UiDriver::Resolve(std::string(kPage) + "/" + part);
        return object && object->activeInHierarchy();
    }
    // Looked up again on each call, and null without a page, so the first use in a test is checked
    // before the state is read.
    static Ref<DojoScreenController> Controller() {
        GameObject* const page = platform::UiDriver::Resolve(kPage);
        return page ? page->GetComponent<DojoScreenController>() : nullptr;
    }

    static constexpr float kTapFrame = 1.0f / 60.0f;
    Ref<GameObject> root;
    std::vector<int> backdrops;
    // The driver advances time through this function, one frame of a sixtieth of a second per
    // call.
    platform::UiDriver driver{[this] { tick(1, kTapFrame); }};
};

TEST_F(DojoPageTapsTest, TheChallengeTabEntersTheDojoHomeAndItsAttackButtonOpensThePicker) {
    Tap("BattleModeScreen/Header/ChallengeButton");
    ASSERT_TRUE(Controller());
    EXPECT_TRUE(Shown("Home"));
    EXPECT_EQ(Controller()->get_State(), DojoScreenController::kHome);
    EXPECT_EQ(backdrops, std::vector<int>{2});

    Tap(std::string(kPage) + "/Home/AttackButton");
    // No team has been saved in this test, which is why the attack button leads to the picker and
    // not to the opponents.
    EXPECT_EQ(Controller()->get_State(), DojoScreenController::kAttackTeam);
    EXPECT_TRUE(Shown("AttackPicker"));
    EXPECT_FALSE(Shown("Home"));

    // The battle-mode screen's back reaches the page: home first, then out of the dojo.
    MessageHub::Broadcast<>(StoreNames::kBackEvent);
    EXPECT_EQ(Controller()->get_State(), DojoScreenController::kHome);
    EXPECT_TRUE(Shown("Home"));
    MessageHub::Broadcast<>(StoreNames::kBackEvent);
    // Entering gave 2 and leaving gives 1. The attack button and the first back add nothing, so
    // moving about inside the dojo keeps its backdrop.
    EXPECT_EQ(backdrops, (std::vector<int>{2, 1}));
}

TEST_F(DojoPageTapsTest, WithAFullTeamAnOpponentsFightButtonLeadsToItsFightSetUp) {
    // The team has to be saved before the attack button is tapped, because that tap decides
    // between the picker and the opponents.
    UseTeam(team);
    challenges.get_State().set_Opponents(
        std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>(1, opponent));
    Tap("BattleModeScreen/Header/ChallengeButton");
    Tap(std::string(kPage) + "/Home/AttackButton");
    EXPECT_EQ(Controller()->get_State(), DojoScreenController::kOpponents);
    EXPECT_TRUE(Shown("Opponents"));
    EXPECT_FALSE(Shown("Home"));
    EXPECT_FALSE(Shown("AttackPicker"));

    const GameObject* const content = platform::UiDriver::Resolve(std::string(kPage) + "/Opponents/Content");
    ASSERT_TRUE(content);
    ASSERT_EQ(content->transform().childCount(), 1);
    // The item is made while the test runs, so its name is read from the object instead of being
    // written into the path.
    const std::string item = content->transform().GetChild(0).gameObject().name();
    Tap(std::string(kPage) + "/Opponents/Content/" + item + "/FightButton");
    EXPECT_EQ(Controller()->get_State(), DojoScreenController::kFightSetup);
    EXPECT_TRUE(Shown("FightSetup"));
    EXPECT_FALSE(Shown("Opponents"));
    const GameObject* const count = platform::UiDriver::Resolve(std::string(kPage) + "/FightSetup/FightCount");
    ASSERT_TRUE(count);
    // No attack has begun on this opponent yet, so the text is at the first fight of the team
    // size.
    EXPECT_EQ(count->GetComponent<platform::Text>()->text(), "Fight 1 of 3");

    // The set-up's fight button stores the dojo match and starts the attack.
    Tap(std::string(kPage) + "/FightSetup/StartButton");
    const std::shared_ptr<BattlePlayerControllers> match = host.get_PlayerControllers();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->get_MatchType(), BattlePlayerControllers::kDojoMatch);
    EXPECT_EQ(match->get_DojoOpponent(), opponent);
    ASSERT_EQ(match->Entries.size(), 2u);
    // The first fight pairs the first of each side, own0 against defender0.
    EXPECT_EQ(match->Entries[0]->get_Unit(), team[0]);
    EXPECT_EQ(match->Entries[1]->get_Unit(), opponent->Fighters[0]);
    EXPECT_TRUE(opponent->IsInProgress);

    // Back goes one level up from the set-up, to the opponents and not to the home, even though
    // the attack has started by now.
    MessageHub::Broadcast<>(StoreNames::kBackEvent);
    EXPECT_EQ(Controller()->get_State(), DojoScreenController::kOpponents);
    EXPECT_TRUE(Shown("Opponents"));
}

TEST_F(DojoPageTapsTest, ThePickerLeftOpenIsHiddenOnceTheTeamIsSavedAndTheOpponentsShow) {
    Tap("BattleModeScreen/Header/ChallengeButton");
    Tap(std::string(kPage) + "/Home/AttackButton");
    // Confirms that the picker is really open, since the check that it is hidden later would mean
    // nothing otherwise.
    ASSERT_TRUE(Shown("AttackPicker/ConfirmButton"));
    // What the picker's saved action does.
    UseTeam(team);
    Controller()->ShowOpponents();
    EXPECT_TRUE(Shown("Opponents"));
    EXPECT_FALSE(Shown("AttackPicker"));
    EXPECT_FALSE(Shown("DefencePicker"));
}

// The world rectangle of a laid-out object: left, bottom, right, top.
std::array<float, 4> WorldBox(const GameObject& object) {
    const auto* rect = object.transform().As<platform::RectTransform>();
    // An object without a rectangle gives four zeros, which the height check in the test below
    // turns into a failure.
    if (!rect) return {};
    // Two opposite corners are enough: corner 0 is the bottom left and corner 2 the top right.
    const std::array<platform::Vector3, 4> corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

TEST_F(DojoPageTapsTest, TheOpponentItemsLieInsideTheListOneBelowTheOther) {
    UseTeam(team);
    auto opponents = std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>();
    for (int i = 0; i < 3; ++i) {
        auto rival = std::make_shared<DojoOpponentModel>();
        rival->DisplayName = "Rival " + std::to_string(i);
        // The rivals share the same fighters; only their names differ, since this test looks at
        // positions alone.
        rival->Fighters = opponent->Fighters;
        opponents->push_back(rival);
    }
    challenges.get_State().set_Opponents(opponents);
    Tap("BattleModeScreen/Header/ChallengeButton");
    Tap(std::string(kPage) + "/Home/AttackButton");
    // The items are new after the tap, and the layout needs frames to place them before their
    // corners are read.
    tick(2, kTapFrame);

    const GameObject* const content = platform::UiDriver::Resolve(std::string(kPage) + "/Opponents/Content");
    ASSERT_TRUE(content);
    const std::array<float, 4> list = WorldBox(*content);
    std::vector<std::array<float, 4>> items;
    for (int i = 0; i < content->transform().childCount(); ++i) {
        const GameObject& child = content->transform().GetChild(i).gameObject();
        // Inactive children take no visible place in the list, so they are left out of the count
        // and of the order.
        if (child.activeSelf()) items.push_back(WorldBox(child));
    }
    ASSERT_EQ(items.size(), 3u);
    // Half a unit of tolerance for rounding in the layout's float arithmetic.
    constexpr float kSlack = 0.5f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [left, bottom, right, top] = items[i];
        // Height comes first: items squashed to nothing at one spot would pass the limits and the
        // order below.
        EXPECT_GT(top - bottom, 1.0f) << "item " << i;
        EXPECT_GE(left, list[0] - kSlack) << "item " << i;
        EXPECT_GE(bottom, list[1] - kSlack) << "item " << i;
        EXPECT_LE(right, list[2] + kSlack) << "item " << i;
        EXPECT_LE(top, list[3] + kSlack) << "item " << i;
        // In list order, each below the one before.
        if (i > 0) {
            // Upward is positive, so this item's top may not rise above the bottom of the one
            // before. With that bottom at 300, a top of up to 300.5 passes.
            EXPECT_LE(top, items[i - 1][1] + kSlack) << "item " << i;
        }
    }
    // The first starts at the list's top.
    EXPECT_NEAR(items[0][3], list[3], 1.0f);
}

}  // namespace
