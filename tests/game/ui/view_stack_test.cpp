/*
 * Runs the view stack against panel and dialog documents that most tests write to a temporary
 * resource folder. A request by name loads the document over later frames, places the object under
 * the UI root, then shows or hides it and tells its controller and the message hub, so tests tick
 * between asking and checking. The UI root, camera and dialog parent must exist before the stack
 * is made ready, which makeStack sees to. Two tests build the root from a document instead, and
 * the last mixes random operations and checks the lists after them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/framework/message_hub.h"
#include "game/ui/dialog_base.h"
#include "game/ui/panel_view.h"
#include "game/ui/settings/settings_names.h"
#include "game/ui/settings/sub_page_menu_controller.h"
#include "game/ui/tasks/show_view_task.h"
#include "game/ui/tracked_view.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_controller.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_opener.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/layer_mask.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Records what the panel machinery tells it.
class RecordingController : public ViewController {
public:
    // The argument says whether the panel's state really changed, so the log can tell a repeated
    // show or hide from an effective one.
    void OnEnter(bool changed) override { calls.push_back(changed ? "enter changed" : "enter"); }
    void OnExit(bool changed) override { calls.push_back(changed ? "exit changed" : "exit"); }
    // Called by the names registered in the fixture, not through a virtual method. Only panels
    // that hide by layer are expected to log these two.
    void OnLayerShown() { calls.push_back("layer shown"); }
    void OnLayerHidden() { calls.push_back("layer hidden"); }
    std::vector<std::string> calls;
};

// Each test gets a fresh runtime whose resources come from its own folder, and a record of the
// panels announced as shown.
class ViewStackTest : public platform::testing::RuntimeTest {
protected:
    ViewStackTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = dataDir.path() / "resources";
        // Layer 8 gets the hidden layer's name, which the layer test later looks up by that name.
        chosen.layerNames = {{8, UiNames::kHiddenLayerName}};
        restart(chosen);
        // Registration follows the restart. The sample documents test, which restarts once more,
        // has to register the UI types again as well.
        RegisterUiTypes(platform::TypeRegistry::instance());
        platform::TypeRegistry::instance()
            .add<RecordingController>("RecordingController")
            .base<ViewController>()
            .method(UiNames::kShowMessage, &RecordingController::OnLayerShown)
            .method(UiNames::kHideMessage, &RecordingController::OnLayerHidden);
        MessageHub::AddListener<std::string>(UiNames::kPanelShown, {this, &ViewStackTest::OnPanelShown});
    }
    // The listener points at this fixture, so it has to go before the fixture does.
    void TearDown() override {
        MessageHub::RemoveListener<std::string>(UiNames::kPanelShown, {this, &ViewStackTest::OnPanelShown});
        RuntimeTest::TearDown();
    }

    // The path is relative to the resource root and may hold folders, which are created first
    // because opening a file for writing does not make them.
    void writeResource(const std::string& path, const std::string& text) {
        const auto file = dataDir.path() / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The panel gets a controller that logs its calls and one child button named after it: panel
    // "A" has "AButton", the name that the click tests expect.
    void writePanel(const std::string& name, bool byLayer = false, int sortOrder = 0) {
        writeResource("UI/" + name + ".json", R"({"kind": "prefab", "root": {"name": ")" + name +
                                                  R"(", "components": [
            {"type": "PanelView", "fields": {"HideByLayer": )" +
                                                  (byLayer ? "true" : "false") + R"(}},
            {"type": "PanelSortOrder", "fields": {"SortOrder": )" +
                                                  std::to_string(sortOrder) + R"(}},
            {"type": "RecordingController"}],
            "children": [{"name": ")" + name + R"(Button", "components": [{"type": "Button"}]}]}})");
    }
    // The root object is named "x" whatever the file is called. Finding a dialog as "D9" therefore
    // shows that the stack goes by the name it was opened with.
    void writeDialog(const std::string& name, int priority) {
        writeResource("UI/" + name + ".json", R"({"kind": "prefab", "root": {"name": "x", "components": [
            {"type": "DialogBase", "fields": {"Priority": )" +
                                                  std::to_string(priority) + "}}]}}");
    }

    // The UI root with its camera (also the panel parent) and dialog parent, and a ready view stack.
    Ref<ViewStackManager> makeStack() {
        // The named objects come before the first use of the stack, and the two ticks after it
        // give the stack time to find them.
        Ref<GameObject> root = GameObject::Create(UiNames::kUiRootName);
        Ref<GameObject> camera = GameObject::Create(UiNames::kCameraObjectName);
        camera->AddComponent<platform::Camera>();
        camera->transform().SetParent(&root->transform());
        GameObject::Create(UiNames::kDialogParentName)->transform().SetParent(&root->transform());
        Ref<ViewStackManager> stack = ViewStackManager::Instance();
        tick(2);
        return stack;
    }
    // The panel must have been written by writePanel, because a missing controller would be
    // dereferenced here.
    static RecordingController& controllerOf(GameObject* panel) {
        return *panel->GetComponent<RecordingController>();
    }

    void OnPanelShown(const std::string& name) { shown.push_back(name); }
    std::vector<std::string> shown;
};

// Covers the whole path of a first show: request, later load, callback, and hiding what was up
// before.
TEST_F(ViewStackTest, ShowLoadsAnUnloadedPanelHiddenThenShowsItAndHidesTheOthers) {
    writePanel("A");
    writePanel("B");
    Ref<ViewStackManager> stack = makeStack();
    // B is shown first, so that there is another panel for the later show of A to hide.
    stack->Show("B", false, nullptr);
    tick(2);
    ASSERT_TRUE(stack->IsShown("B"));

    std::vector<GameObject*> received;
    stack->Show("A", true, [&](GameObject* panel) { received.push_back(panel); });
    EXPECT_TRUE(received.empty());  // the load finishes on a later frame
    tick(2);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], stack->FindPanel("A"));
    EXPECT_EQ(received[0]->name(), "A");
    // Panels hang under the camera object and dialogs under the dialog parent, so each kind has
    // its own sibling order.
    EXPECT_EQ(received[0]->transform().parent()->gameObject().name(), UiNames::kCameraObjectName);
    EXPECT_TRUE(stack->IsShown("A"));
    EXPECT_FALSE(stack->IsShown("B"));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "A"), 1);
    // A fresh panel is first hidden, which counts as a change, and only then shown. A controller
    // must therefore expect an exit before its first enter.
    EXPECT_EQ(controllerOf(received[0]).calls, (std::vector<std::string>{"exit changed", "enter changed"}));
}

TEST_F(ViewStackTest, AShowViewTaskShowsItsViewAndSucceeds) {
    writePanel("A");
    writePanel("B");
    Ref<ViewStackManager> stack = makeStack();
    stack->Show("B", false, nullptr);
    tick(2);
    ShowViewTask task;
    task.ViewName = "A";
    task.Execute();
    // The task reports success as soon as it has asked for the view. It does not wait for the
    // load, which is why the ticks come before the next checks.
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    tick(2);
    EXPECT_TRUE(stack->IsShown("A"));
    EXPECT_FALSE(stack->IsShown("B"));  // the others are hidden by default
}

// Uses the same menu twice, once with the blocking view up and once after hiding it, so that view
// alone decides whether back goes home.
TEST_F(ViewStackTest, TheSubPageMenusBackGoesHomeUnlessTheBlockingViewIsUp) {
    writePanel(SettingsNames::kBackBlockingView);
    writePanel(SettingsNames::kHomeView);
    Ref<ViewStackManager> stack = makeStack();
    Ref<SubPageMenuController> menu = GameObject::Create("Menu")->AddComponent<SubPageMenuController>();
    stack->Show(SettingsNames::kBackBlockingView, false, nullptr);
    tick(2);
    // This back must be ignored altogether; the ticks give a wrongly started load time to show up.
    menu->OnBack();
    tick(2);
    EXPECT_FALSE(stack->IsShown(SettingsNames::kHomeView));
    stack->Hide(SettingsNames::kBackBlockingView);
    tick(2);
    menu->OnBack();
    tick(2);
    EXPECT_TRUE(stack->IsShown(SettingsNames::kHomeView));
}

// The second request comes while the first is still loading and must join it instead of starting
// another load. Both callbacks then get the same panel, in the order of the requests.
TEST_F(ViewStackTest, TwoShowsOfOneUnloadedNameCreateOnePanelAndCallBothInOrder) {
    writePanel("A");
    Ref<ViewStackManager> stack = makeStack();
    std::vector<std::string> calls;
    stack->Show("A", false, [&](GameObject* panel) { calls.push_back("first " + panel->name()); });
    stack->Show("A", true, [&](GameObject* panel) { calls.push_back("second " + panel->name()); });
    EXPECT_TRUE(stack->IsLoading("A"));
    tick(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first A", "second A"}));
    EXPECT_EQ(stack->State().LoadedPanels.size(), 1u);
    // One child under the camera proves that no second copy was made, which the list of loaded
    // panels alone might not reveal.
    EXPECT_EQ(platform::GameObject::Find(UiNames::kCameraObjectName)->transform().childCount(), 1);
    EXPECT_FALSE(stack->IsLoading("A"));
}

TEST_F(ViewStackTest, AMissingPanelPrefabIsLoggedWithoutCallback) {
    Ref<ViewStackManager> stack = makeStack();
    platform::testing::LogCapture log;
    bool called = false;
    // Show has no failure handler here, so the log is the only sign of a bad name and the callback
    // must stay silent.
    stack->Show("Nowhere", false, [&](GameObject*) { called = true; });
    tick(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.contains("UI/Nowhere"));
    EXPECT_FALSE(stack->IsLoading("Nowhere"));  // a later Show tries again
}

TEST_F(ViewStackTest, ANewDialogStandsAfterDialogsOfEqualPriority) {
    for (int priority : {1, 5, 9}) writeDialog("D" + std::to_string(priority), priority);
    Ref<ViewStackManager> stack = makeStack();
    // Opened in rising priority, the three dialogs stand at sibling indices 0, 1 and 2.
    for (const char* name : {"D1", "D5", "D9"}) stack->OpenImmediate(name, nullptr);
    DialogBase* opened = nullptr;
    stack->OpenImmediate("D5", [&](DialogBase* dialog) { opened = dialog; });
    ASSERT_NE(opened, nullptr);
    // With priorities 1, 5 and 9 already standing, a new 5 goes after the old 5 and before the 9.
    // That is index 2, and the 9 moves to index 3.
    EXPECT_EQ(opened->gameObject().transform().GetSiblingIndex(), 2);
    EXPECT_FALSE(opened->gameObject().activeSelf());  // handed over still hidden
    EXPECT_EQ(stack->OpenDialogs().size(), 4u);

    // Closing takes the dialog off the list at once, with no tick between.
    opened->Close();
    EXPECT_EQ(stack->OpenDialogs().size(), 3u);
    EXPECT_EQ(stack->FindDialog("D9")->Priority, 9);
}

// An open can fail in two ways: the document does not exist, or it loads but has no DialogBase on
// it. Each must call the failure handler once and never the success one, which gives 2 in total.
TEST_F(ViewStackTest, AFailedDialogOpenCallsTheFailureHandlerOnce) {
    writeResource("UI/NotADialog.json", R"({"kind": "prefab", "root": {"name": "x"}})");
    Ref<ViewStackManager> stack = makeStack();
    platform::testing::LogCapture log;
    int failures = 0;
    bool opened = false;
    stack->Open(
        "Missing", [&](DialogBase*) { opened = true; }, [&] { ++failures; });
    stack->Open(
        "NotADialog", [&](DialogBase*) { opened = true; }, [&] { ++failures; });
    tick(3);
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(opened);
    // The object loaded without a dialog component must not be left behind in the list.
    EXPECT_TRUE(stack->OpenDialogs().empty());
}

TEST_F(ViewStackTest, HidingAnInactivePanelReportsNoChange) {
    writePanel("A");
    Ref<ViewStackManager> stack = makeStack();
    MessageHub::MarkPermanent(UiNames::kPanelDisabled);
    stack->Show("A", false, nullptr);
    tick(2);
    GameObject* panel = stack->FindPanel("A");
    // The first hide is a real change. The log is cleared after it, so only the repeated hide is
    // checked.
    stack->Hide("A");
    int disabledEvents = 0;
    const MessageCallback<std::string> count = [&](const std::string&) { ++disabledEvents; };
    MessageHub::AddListener<std::string>(UiNames::kPanelDisabled, count);
    controllerOf(panel).calls.clear();
    stack->Hide("A");
    // A repeated hide still tells the controller to exit, but with no change, and sends no
    // disabled message.
    EXPECT_EQ(controllerOf(panel).calls, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(disabledEvents, 0);
    MessageHub::RemoveListener<std::string>(UiNames::kPanelDisabled, count);
}

// In this mode a hidden panel stays active and only changes its layer, so checking activeSelf
// would not tell whether it is shown.
TEST_F(ViewStackTest, ALayerModePanelMovesBetweenLayersAndStaysActive) {
    writePanel("L", true);
    Ref<ViewStackManager> stack = makeStack();
    stack->Show("L", false, nullptr);
    tick(2);
    GameObject* panel = stack->FindPanel("L");
    const int visible = platform::LayerMask::NameToLayer(UiNames::kUiRootName);
    EXPECT_EQ(panel->layer(), visible);
    // The child must change layer with its panel. A layer belongs to one object, so moving the
    // root alone would leave the button where it was.
    EXPECT_EQ(panel->transform().GetChild(0).gameObject().layer(), visible);
    // The first load hides and then shows, as with an ordinary panel, and each layer message comes
    // before the matching exit or enter.
    EXPECT_EQ(controllerOf(panel).calls,
              (std::vector<std::string>{"layer hidden", "exit changed", "layer shown", "enter changed"}));
    controllerOf(panel).calls.clear();
    stack->Show("L", false, nullptr);
    // Showing a panel that is already visible gives a plain enter and no layer message.
    EXPECT_EQ(controllerOf(panel).calls, (std::vector<std::string>{"enter"}));
    stack->Hide("L");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->layer(), platform::LayerMask::NameToLayer(UiNames::kHiddenLayerName));
}

TEST_F(ViewStackTest, PreloadCompletesAtOnceForNoNamesAndSkipsAMissingOne) {
    writePanel("A");
    writePanel("C");
    Ref<ViewStackManager> stack = makeStack();
    int completions = 0;
    const MessageCallback<bool> count = [&](const bool&) { ++completions; };
    MessageHub::AddListener<bool>(UiNames::kPreloadComplete, count);
    std::vector<bool> results;
    stack->PreloadPanels({}, false, [&](bool done) { results.push_back(done); });
    // With nothing to load, the callback and the completion message both come inside the call;
    // there has been no tick yet.
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(completions, 1);

    platform::testing::LogCapture log;
    // The missing name stands in the middle on purpose: the preload must log it, go on to "C", and
    // still report true once at the end.
    stack->PreloadPanels({"A", "Missing", "C"}, false, [&](bool done) { results.push_back(done); });
    tick(10);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(completions, 2);
    ASSERT_NE(stack->FindPanel("A"), nullptr);
    ASSERT_NE(stack->FindPanel("C"), nullptr);
    // Preloaded panels are loaded but not shown.
    EXPECT_FALSE(stack->FindPanel("C")->activeSelf());
    EXPECT_TRUE(log.contains("UI/Missing"));
    MessageHub::RemoveListener<bool>(UiNames::kPreloadComplete, count);
}

TEST_F(ViewStackTest, PanelsOrderBySortValueAmongTheirSiblings) {
    writePanel("Top", false, 5);
    writePanel("Low", false, 1);
    writePanel("Mid", false, 3);
    Ref<ViewStackManager> stack = makeStack();
    // The show order is 5, 1, 3, so neither the order of requests nor its reverse would give the
    // sorted result 1, 3, 5.
    for (const char* name : {"Top", "Low", "Mid"}) stack->Show(name, false, nullptr);
    tick(3);
    EXPECT_EQ(stack->FindPanel("Low")->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(stack->FindPanel("Mid")->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(stack->FindPanel("Top")->transform().GetSiblingIndex(), 2);
}

// Follows a preloaded panel from binding through a click to its destruction.
TEST_F(ViewStackTest, BoundButtonsReportClicksUntilThePanelGoes) {
    writePanel("A");
    Ref<ViewStackManager> stack = makeStack();
    stack->PreloadPanels({"A"}, false, nullptr);
    tick(3);
    // In this flow the panel is preloaded first and initialised afterwards, and a click is then
    // expected to be reported by the button's object name.
    stack->InitializePanels();
    GameObject* panel = stack->FindPanel("A");
    stack->ShowObject(panel, true);
    std::vector<std::string> clicks;
    const MessageCallback<std::string> record = [&](const std::string& name) { clicks.push_back(name); };
    MessageHub::AddListener<std::string>(UiNames::kButtonClicked, record);
    Ref<platform::Button> button = panel->GetComponentInChildren<platform::Button>();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, (std::vector<std::string>{"AButton"}));
    EXPECT_EQ(stack->LastClickedObject(), &button->gameObject());
    // Binding again must add no second listener, or one click would be reported twice.
    stack->BindButtonClicks(*panel, true);  // bound once only
    EXPECT_EQ(button->listenerCount(), 1u);

    // Nobody tells the stack about this destruction, yet the panel must be gone from its list, so
    // that later lookups do not meet a dead object.
    platform::Object::DestroyImmediate(panel);
    EXPECT_EQ(stack->FindPanel("A"), nullptr);
    EXPECT_TRUE(stack->State().LoadedPanels.empty());
    MessageHub::RemoveListener<std::string>(UiNames::kButtonClicked, record);
}

// A panel that its first Show loads is bound as a preloaded one: a click reports and runs its opener.
TEST_F(ViewStackTest, APanelLoadedByItsFirstShowHasItsButtonsBound) {
    writePanel("A");
    writePanel("B");
    Ref<ViewStackManager> stack = makeStack();
    // No preload and no InitializePanels here, so the show itself has to bind the buttons.
    stack->Show("A", true, nullptr);
    tick(2);
    GameObject* panel = stack->FindPanel("A");
    ASSERT_NE(panel, nullptr);
    Ref<platform::Button> button = panel->GetComponentInChildren<platform::Button>();
    // The opener is added after the button was bound, and the button still has one listener at the
    // end. The bound handler must therefore look for openers at the time of the click.
    Ref<ViewOpener> opener = button->gameObject().AddComponent<ViewOpener>();
    opener->ViewName = "B";
    opener->HideOthers = true;
    std::vector<std::string> clicks;
    const MessageCallback<std::string> record = [&](const std::string& name) { clicks.push_back(name); };
    MessageHub::AddListener<std::string>(UiNames::kButtonClicked, record);
    EXPECT_TRUE(button->Click());
    tick(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"AButton"}));
    EXPECT_TRUE(stack->IsShown("B"));
    EXPECT_FALSE(stack->IsShown("A"));
    // This pass runs over a panel that its show has already bound, so it must recognise the button
    // and leave it alone.
    stack->InitializePanels();  // bound once only
    EXPECT_EQ(button->listenerCount(), 1u);
    MessageHub::RemoveListener<std::string>(UiNames::kButtonClicked, record);
}

// Takes one opener through its modes, first against a panel that is not loaded, then against a
// loaded one, and last with a mode it does not know.
TEST_F(ViewStackTest, OpenersActOnPanelsByName) {
    writePanel("A");
    Ref<ViewStackManager> stack = makeStack();
    Ref<GameObject> object = GameObject::Create("Opener");
    Ref<ViewOpener> opener = object->AddComponent<ViewOpener>();
    opener->ViewName = "A";
    opener->OnlyIfInactive = true;
    // Execute returns true even though no panel appears, so its result says that the mode was
    // handled and not that something was shown.
    EXPECT_TRUE(opener->Execute());
    tick(2);
    EXPECT_EQ(stack->FindPanel("A"), nullptr);  // never loaded: not shown

    // Makes the object without listing it. It comes back inactive, and RegisterPanel is what lets
    // the stack find it by name.
    GameObject* view = stack->InstantiateView("A", nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->activeSelf());
    stack->RegisterPanel(*view);
    EXPECT_TRUE(opener->Execute());
    // No tick is needed now, because showing a panel that is already loaded happens within the
    // call.
    EXPECT_TRUE(stack->IsShown("A"));
    // The panel is up at this point, so the toggle hides it.
    opener->Mode = ViewOpener::kToggle;
    opener->Execute();
    EXPECT_FALSE(stack->IsShown("A"));
    // A mode outside the known ones does nothing and is reported as false.
    opener->Mode = 7;
    EXPECT_FALSE(opener->Execute());
}

// The current view is the one enabled last, and the tracked views can also be found by name while
// they are enabled.
TEST_F(ViewStackTest, TrackedViewsFollowEnableAndDisable) {
    Ref<ViewStackManager> stack = makeStack();
    Ref<GameObject> first = GameObject::Create("First");
    first->AddComponent<TrackedView>();
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<TrackedView>();
    EXPECT_EQ(stack->State().CurrentView.get(), second.get());
    second->SetActive(false);
    // Disabling the current view leaves none. The stack does not fall back to "First", although
    // that one is still enabled and tracked.
    EXPECT_EQ(stack->State().CurrentView.get(), nullptr);
    EXPECT_EQ(stack->FindTrackedView("First"), first.get());
    platform::testing::LogCapture log;
    // A disabled view is no longer found, and the miss is logged exactly once. The capture starts
    // just before, so earlier entries do not count.
    EXPECT_EQ(stack->FindTrackedView("Second"), nullptr);
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST_F(ViewStackTest, RegistryListsAnEnabledControllerOnceAndFindsByName) {
    Ref<GameObject> object = GameObject::Create("Screen");
    object->AddComponent<RecordingController>();
    Ref<GameObject> twin = GameObject::Create("Screen");
    twin->AddComponent<RecordingController>();
    // Switching off and on takes the controller out of the registry and adds it at the end, which
    // puts the twin first.
    object->SetActive(false);
    object->SetActive(true);
    tick();  // Start registers once more
    const Ref<ViewControllerRegistry> registry = ViewControllerRegistry::Instance();
    const auto& entries = registry->State().Entries;
    // Enabling and Start both register the controller, so the registry has to refuse a second
    // entry for the same object.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e == object; }), 1);
    EXPECT_EQ(entries.size(), 2u);
    // Both objects are named "Screen", and the lookup gives the earliest entry with that name.
    EXPECT_EQ(registry->FindByName("Screen"), twin.get());  // registered first now
    EXPECT_FALSE(object->GetComponent<RecordingController>()->useGUILayout());
    EXPECT_EQ(registry->FindByName("Nobody"), nullptr);
}

// The sample view documents: the UI root from the boot call, two panels whose buttons open each other,
// and a dialog.
TEST_F(ViewStackTest, SampleDocumentsBootAndSwitchPanelsByTheirButtons) {
    platform::RuntimeOptions chosen = options();
    // Reads the project's own resource folder instead of the temporary one, so this test also
    // fails when a sample document breaks.
    chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
    restart(chosen);
    RegisterUiTypes(platform::TypeRegistry::instance());
    // The anchor object has to be there before the root is instantiated.
    GameObject::Create(UiNames::kRootAnchorName);
    ASSERT_TRUE(ViewStackManager::InstantiateRoot("UI/", UiNames::kUiRootName));
    Ref<ViewStackManager> stack = ViewStackManager::Instance();
    bool ready = false;
    const MessageCallback<bool> onReady = [&](const bool& value) { ready = value; };
    // Added before the ticks because the ready message is sent only once; a listener added after
    // them would miss it.
    MessageHub::AddListener<bool>(UiNames::kViewStackReady, onReady);
    tick(2);
    EXPECT_TRUE(ready);
    // The root canvas, scaled from its 1920 x 1080 reference to the screen by width.
    platform::Canvas* canvas = stack->RootCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(&canvas->gameObject(), GameObject::Find(UiNames::kUiRootName).get());
    ASSERT_EQ(stack->RootComponents().size(), 1u);
    EXPECT_EQ(stack->RootComponents()[0].get(), canvas);
    // The scale is the screen width over 1920: a screen 960 wide would give 0.5, whatever its
    // height.
    EXPECT_NEAR(canvas->scaleFactor(), static_cast<float>(platform::Screen::width()) / 1920.0f, 1e-6f);
    ASSERT_NE(stack->RootCamera(), nullptr);
    stack->PreloadPanels({"Home", "Shop"}, false, nullptr);
    tick(5);
    stack->InitializePanels();
    stack->Show("Home", true, nullptr);
    // The button is searched for by name in the whole scene, after Home has been shown.
    Ref<platform::Button> shop = GameObject::Find("ShopButton")->GetComponent<platform::Button>();
    shop->Click();
    // Both panels were preloaded, so the click switches them at once and no tick is needed.
    EXPECT_TRUE(stack->IsShown("Shop"));
    EXPECT_FALSE(stack->IsShown("Home"));

    DialogBase* dialog = nullptr;
    stack->OpenImmediate("MessageDialog", [&](DialogBase* opened) { dialog = opened; });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Priority, 5);
    EXPECT_EQ(dialog->gameObject().transform().parent()->gameObject().name(), UiNames::kDialogParentName);
    MessageHub::RemoveListener<bool>(UiNames::kViewStackReady, onReady);
}

// A view inside the UI root wakes the stack while the root is still being copied (and not yet named):
// the stack finds its root, camera and parents all the same.
TEST_F(ViewStackTest, AViewInsideTheRootWakesAStackThatStillFindsTheRoot) {
    // The root document holds a tracked view named "Overlay". When it wakes, it reaches for the
    // stack while its own root is still being built.
    writeResource("UI/UI.json",
                  R"({"kind": "prefab", "root": {"name": "UI", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}], "children": [
        {"name": "UICamera", "components": [{"type": "Camera"}]},
        {"name": "DialogParent", "transform": {"type": "RectTransform"}},
        {"name": "Overlay", "transform": {"type": "RectTransform"}, "components": [{"type": "TrackedView"}]}]}})");
    bool ready = false;
    const MessageCallback<bool> onReady = [&](const bool& value) { ready = value; };
    // Has to be in place before InstantiateRoot, since the stack may come to life inside that
    // call.
    MessageHub::AddListener<bool>(UiNames::kViewStackReady, onReady);
    ASSERT_TRUE(ViewStackManager::InstantiateRoot("UI/", UiNames::kUiRootName));
    tick(3);
    MessageHub::RemoveListener<bool>(UiNames::kViewStackReady, onReady);
    const Ref<ViewStackManager> stack = ViewStackManager::Instance();
    EXPECT_TRUE(ready);
    ASSERT_NE(stack->RootCanvas(), nullptr);
    // Compared with the object found by the root's final name, so a canvas taken from anywhere
    // else would not pass.
    EXPECT_EQ(&stack->RootCanvas()->gameObject(), GameObject::Find(UiNames::kUiRootName).get());
    EXPECT_NE(stack->RootCamera(), nullptr);
}

// Random shows, hides, opens, closes, destructions and scene loads keep the lists sound.
TEST_F(ViewStackTest, RandomOperationsKeepTheInvariants) {
    const std::vector<std::string> panels{"P0", "P1", "P2", "P3"};
    for (const std::string& name : panels) writePanel(name);
    writeDialog("D", 3);
    // The scene builds nothing, so after a load the stack has no UI root made for it and must
    // still take every operation.
    platform::SceneManager::RegisterScene("Next", [] {});
    makeStack();
    // The fixed seed gives the same sequence on each run, so a failing step can be repeated.
    std::mt19937 random(7);
    platform::testing::LogCapture log;  // destroyed receivers may log
    for (int step = 0; step < 600; ++step) {
        // A scene load takes the manager with it; the next lookup makes a new one.
        Ref<ViewStackManager> stack = ViewStackManager::Instance();
        ASSERT_TRUE(stack);
        const std::string& name = panels[random() % panels.size()];
        // About one step in fifty loads the scene, roughly twelve in the 600 steps. Such a step
        // skips the checks, because its stack reference belongs to the scene just left.
        if (random() % 50 == 0) {
            platform::SceneManager::LoadScene("Next");
            tick();
            continue;
        }
        // Only one case in six advances a frame, so shows, hides, opens and destructions pile up
        // while loads are still running.
        switch (random() % 6) {
            case 0:
                stack->Show(name, random() % 2 == 0, nullptr);
                break;
            case 1:
                stack->Hide(name);
                break;
            case 2:
                stack->Open("D", nullptr);
                break;
            case 3:
                // The list may hold an entry whose dialog has been destroyed, so the front is
                // tested as well as the size.
                if (!stack->OpenDialogs().empty() && stack->OpenDialogs().front())
                    stack->OpenDialogs().front()->Close();
                break;
            case 4:
                // Destroy takes effect later, unlike DestroyImmediate, so the following steps may
                // still find a panel that is about to go.
                if (GameObject* panel = stack->FindPanel(name)) platform::Object::Destroy(panel);
                break;
            default:
                tick();
                break;
        }
        std::set<std::string> names;
        // Destroyed panels may still have an empty entry here and are skipped. Among the live ones
        // each name may stand only once, however its shows and loads overlapped.
        for (const auto& panel : stack->State().LoadedPanels) {
            if (!panel) continue;
            EXPECT_TRUE(names.insert(panel->name()).second) << "registered twice: " << panel->name();
        }
        // Not finding the panel is fine, as it may be unloaded or destroyed, but a panel that is
        // found must be the one asked for.
        if (GameObject* found = stack->FindPanel(name)) {
            EXPECT_EQ(found->name(), name);
        }
        for (const auto& dialog : stack->OpenDialogs()) {
            if (dialog) {
                EXPECT_FALSE(dialog->gameObject().name().empty());
            }
        }
    }
    // Lets loads and destructions that are still pending run before teardown, so a fault in them
    // shows up in this test.
    tick(3);
}

}  // namespace
