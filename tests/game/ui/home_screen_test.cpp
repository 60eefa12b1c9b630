// The home screen: its static panel openers, the back action and the header's modes.
#include "game/ui/home/home_screen_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/services/match_host.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/ui/dialog_base.h"
#include "game/ui/home/home_header_view.h"
#include "game/ui/home/home_names.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/quit_request.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Exercises the home screen's static openers, its back action, the header modes and the quit
// answer. The fixture gives the view stack manager two hidden panels, and OpenDialog() adds
// dialogs on top, so the tests can see which actions close them. Back events travel through the
// static message hub to OnBack(), which counts them. For quitting, HeldBattle stands in as the
// running match and holds its end callback until the test calls it.
class HomeScreenTest : public platform::testing::RuntimeTest {
protected:
    HomeScreenTest() {
        // The hub's listeners are static and outlast a test, while one of them points at this
        // fixture. It is therefore emptied here and again in the destructor.
        MessageHub::Cleanup();
        stack = ViewStackManager::Instance();
        for (const char* name : {HomeNames::kPanel2, HomeNames::kPanel4}) {
            const Ref<GameObject> panel = GameObject::Create(name);
            // Panels start hidden, so one that is shown later was opened by the test or the code
            // it calls.
            panel->SetActive(false);
            stack->AddLoadedPanel(*panel);
        }
    }
    ~HomeScreenTest() override { MessageHub::Cleanup(); }

    Ref<DialogBase> OpenDialog() {
        const Ref<GameObject> object = GameObject::Create("Dialog");
        const Ref<DialogBase> dialog = object->AddComponent<DialogBase>();
        stack->AttachDialog(object.get(), nullptr);
        return dialog;
    }
public:
    // Public because a test body is a class derived from this one, and C++ does not let it form
    // &HomeScreenTest::OnBack from a protected member.
    void OnBack() { ++backs; }

protected:
    Ref<ViewStackManager> stack;
    int backs = 0;
};

TEST_F(HomeScreenTest, OpeningAShownPanelClosesNoDialogAndOpeningAnotherClosesThem) {
    stack->FindPanel(HomeNames::kPanel4)->SetActive(true);
    const Ref<DialogBase> dialog = OpenDialog();
    // Panel 4 is already shown, so opening it changes nothing and the dialog survives. Opening
    // panel 2 below is a real switch: it closes the dialog and hides panel 4.
    HomeScreenController::OpenPanel4();
    EXPECT_EQ(stack->OpenDialogs().size(), 1u);
    EXPECT_TRUE(stack->IsShown(HomeNames::kPanel4));

    HomeScreenController::OpenPanel2();
    EXPECT_TRUE(stack->OpenDialogs().empty());
    EXPECT_TRUE(stack->IsShown(HomeNames::kPanel2));
    EXPECT_FALSE(stack->IsShown(HomeNames::kPanel4));
}

TEST_F(HomeScreenTest, BackClosesAnOpenDialogOnlyThenBroadcastsToItsListeners) {
    MessageHub::AddListener<>(HomeNames::kBackEvent, {this, &HomeScreenTest::OnBack});
    OpenDialog();
    OpenDialog();
    // One back closes both dialogs and is used up by that, so backs stays 0. With none left, the
    // next back is broadcast and backs becomes 1.
    HomeScreenController::HandleBack();
    EXPECT_TRUE(stack->OpenDialogs().empty());
    EXPECT_EQ(backs, 0);
    HomeScreenController::HandleBack();
    EXPECT_EQ(backs, 1);

    // With back disabled the action neither closes the dialog nor reaches the listener.
    stack->set_BackEnabled(false);
    OpenDialog();
    HomeScreenController::HandleBack();
    EXPECT_EQ(stack->OpenDialogs().size(), 1u);
    EXPECT_EQ(backs, 1);
    stack->set_BackEnabled(true);
}

TEST_F(HomeScreenTest, BackWithoutListenersDoesNothing) {
    EXPECT_EQ(MessageHub::GetListenerCount(HomeNames::kBackEvent), 0);
    HomeScreenController::HandleBack();
    // CloseDialogs reports whether it closed something, and nothing is open here.
    EXPECT_FALSE(HomeScreenController::CloseDialogs());
    EXPECT_EQ(backs, 0);
}

TEST_F(HomeScreenTest, SetModeSwitchesTheHeaderObjectsAndKeepsTheInverse) {
    const Ref<GameObject> home = GameObject::Create("Home");
    const Ref<HomeHeaderView> header = home->AddComponent<HomeHeaderView>();
    // SetMode switches these objects, so they have to be filled in first.
    for (auto& object : header->ModeObjects) object = GameObject::Create("Mode");
    const Ref<HomeScreenController> controller = home->AddComponent<HomeScreenController>();
    ASSERT_EQ(controller->get_Header(), header.get());

    controller->SetMode(true);
    EXPECT_FALSE(header->ModeObjects[0]->activeSelf());
    EXPECT_TRUE(header->ModeObjects[1]->activeSelf());
    EXPECT_FALSE(header->ModeObjects[2]->activeSelf());
    EXPECT_TRUE(header->ModeObjects[3]->activeSelf());
    // The context stores the opposite of the argument: SetMode(true) leaves Mode false, with
    // objects 1 and 3 active and 0 and 2 inactive.
    EXPECT_FALSE(controller->get_Context()->Mode);
    controller->SetMode(false);
    EXPECT_TRUE(header->ModeObjects[0]->activeSelf());
    EXPECT_FALSE(header->ModeObjects[1]->activeSelf());
    EXPECT_TRUE(controller->get_Context()->Mode);
}

// A battle that ends only when the test says so.
class HeldBattle : public Service, public IMatchHost {
public:
    const std::shared_ptr<BattlePlayerControllers>& get_PlayerControllers() const override { return controllers; }
    void set_PlayerControllers(std::shared_ptr<BattlePlayerControllers> c) override { controllers = std::move(c); }
    void StartBattle(bool, bool, Callback) override {}
    void EndBattle(bool, bool, std::function<void()> done) override {
        ++ends;
        // Kept instead of called, which lets the test look at the state between the request to end
        // and the end itself.
        pending = std::move(done);
    }
    std::shared_ptr<BattlePlayerControllers> controllers;
    int ends = 0;
    std::function<void()> pending;
};

TEST_F(HomeScreenTest, TheQuitAnswerEndsARunningBattleFirstAndQuitsAfterIt) {
    platform::QuitRequest::reset();
    const Ref<HomeScreenController> home = GameObject::Create("Home")->AddComponent<HomeScreenController>();
    // A declined quit is checked with no battle registered, where an accepted one would quit at
    // once.
    home->OnQuitAnswer(false);
    EXPECT_FALSE(platform::QuitRequest::requested());

    const auto battle = std::make_shared<HeldBattle>();
    ServiceLocator::Register(battle);
    home->OnQuitAnswer(true);
    EXPECT_EQ(battle->ends, 1);
    EXPECT_FALSE(platform::QuitRequest::requested());
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(battle->pending);
    // Plays the end of the battle; the quit request appears only now.
    battle->pending();
    EXPECT_TRUE(platform::QuitRequest::requested());

    // Without a game manager the answer quits at once.
    platform::QuitRequest::reset();
    // Removes the battle, and the reset above clears the earlier request, so the next result comes
    // from this answer alone.
    ServiceLocator::Clear();
    home->OnQuitAnswer(true);
    EXPECT_TRUE(platform::QuitRequest::requested());
    // The request flag is static; resetting it keeps this quit from showing up in a later test.
    platform::QuitRequest::reset();
}

}  // namespace
