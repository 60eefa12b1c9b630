// Small application components: the flash indicator, the notice panel, the back switch task, the
// delayed callback's wait and the system dialog's button handlers.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/data/language_file_loader.h"
#include "game/framework/localization.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/ui/camera_facing_rig.h"
#include "game/ui/delayed_callback.h"
#include "game/ui/flash_indicator.h"
#include "game/ui/message_dialog.h"
#include "game/ui/notice_panel_base.h"
#include "game/ui/online_battle_view.h"
#include "game/ui/permission_popup.h"
#include "game/ui/permission_request.h"
#include "game/ui/set_back_enabled_task.h"
#include "game/ui/system_dialog.h"
#include "game/ui/tracked_view.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/kits/recording_permission_kit.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The hub is static, so it is emptied on both sides of a test: before, to drop listeners left by
// others, and after, to leave none behind.
class SmallComponentsTest : public platform::testing::RuntimeTest {
protected:
    SmallComponentsTest() { MessageHub::Cleanup(); }
    ~SmallComponentsTest() override { MessageHub::Cleanup(); }
};

TEST_F(SmallComponentsTest, TheFlashIndicatorKeepsAtMostTwoFlashesAndCancelsNeverGoBelowZero) {
    const Ref<ViewStackManager> stack = ViewStackManager::Instance();
    const Ref<GameObject> panel = GameObject::Create(FlashIndicator::kPanelName);
    const Ref<platform::Image> graphic = panel->AddComponent<platform::Image>();
    graphic->setColor(platform::Color(0.5f, 0.25f, 1.0f, 1.0f));
    // The stack must know the panel before the indicator is made, because the indicator finds it
    // and hides it as soon as it is added.
    stack->AddLoadedPanel(*panel);
    const Ref<FlashIndicator> indicator = GameObject::Create("Indicator")->AddComponent<FlashIndicator>();
    EXPECT_FALSE(panel->activeSelf());

    MessageHub::Broadcast<>(FlashIndicator::kCancelEvent);
    EXPECT_EQ(indicator->get_Count(), 0);
    // Three shows give two flashes: the third is dropped at the limit, and the tween count shows
    // that no extra fade was started for it.
    for (int i = 0; i < 3; ++i) MessageHub::Broadcast<>(FlashIndicator::kShowEvent);
    EXPECT_EQ(indicator->get_Count(), 2);
    EXPECT_EQ(platform::Tween::RunningCount(), 2u);
    EXPECT_TRUE(panel->activeSelf());

    tick(2);  // half a second: the alpha runs down, the colour stays
    EXPECT_LT(graphic->color().a, 1.0f);
    EXPECT_FLOAT_EQ(graphic->color().g, 0.25f);
    // Five ticks make 1.25 s in all, past the end of the fade. The end hides the panel, brings the
    // count to 0 and puts the alpha back to 1, so the next show starts from a full image.
    tick(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(graphic->color().a, 1.0f);
    EXPECT_EQ(indicator->get_Count(), 0);
    MessageHub::Broadcast<>(FlashIndicator::kCancelEvent);
    EXPECT_EQ(indicator->get_Count(), 0);
}

TEST_F(SmallComponentsTest, ANoticePanelCallsBackWithinSetup) {
    const Ref<GameObject> object = GameObject::Create("Notice");
    const Ref<NoticePanelBase> panel = object->AddComponent<NoticePanelBase>();
    panel->AmountText = GameObject::Create("Amount")->AddComponent<platform::Text>();
    int done = 0;
    // The callback runs inside the call, with no tick between, and Play does the same with a null
    // first argument. A caller must be ready for it before Setup returns.
    panel->Setup("gem_icon", 12, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(panel->AmountText->text(), "x12");
    EXPECT_EQ(panel->get_IconName(), "gem_icon");
    panel->Play(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(SmallComponentsTest, TheBackSwitchTaskSetsTheFlagAndSucceeds) {
    // The task is given no stack and works on the shared instance, which is fetched first so that
    // the flag can be read from it.
    const Ref<ViewStackManager> stack = ViewStackManager::Instance();
    SetBackEnabledTask task;
    task.Enabled = false;
    task.Execute();
    EXPECT_FALSE(stack->get_BackEnabled());
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    task.Enabled = true;
    task.Execute();
    EXPECT_TRUE(stack->get_BackEnabled());
}

TEST_F(SmallComponentsTest, ADisposedWaitRunsNoCallbackAndResetIsNotSupported) {
    const Ref<DelayedCallback> delayed = GameObject::Create("Later")->AddComponent<DelayedCallback>();
    int fired = 0;
    delayed->Duration = 0.5f;
    delayed->set_Callback([&] { ++fired; });
    delayed->Run();
    // The shared_ptr keeps the wait alive for the test, so it can still be questioned after
    // Dispose.
    const std::shared_ptr<DelayedCallbackWait> wait = delayed->get_Wait();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->Current(), nullptr);
    EXPECT_THROW(wait->Reset(), std::logic_error);
    EXPECT_FALSE(wait->Finished());
    // Disposed after 0.25 s of 0.5 s, the wait then gets another full second, enough to fire if it
    // were still running. The object stays alive, whereas a wait that runs out destroys it.
    tick();
    wait->Dispose();
    tick(4);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(delayed);
    // Dispose ends the wait for good: MoveNext refuses to go on and Finished turns true.
    EXPECT_FALSE(wait->MoveNext());
    EXPECT_TRUE(wait->Finished());
}

TEST_F(SmallComponentsTest, TheCameraFacingRigWaitsForAMainCameraThenFacesItsWay) {
    const Ref<CameraFacingRig> rig = GameObject::Create("Rig")->AddComponent<CameraFacingRig>();
    // Without a main camera the rig keeps its starting rotation, which looks along +z.
    tick();
    EXPECT_FALSE(rig->get_Camera());
    EXPECT_NEAR(rig->transform().forward().z, 1.0f, 1e-6f);

    const Ref<GameObject> cameraObject = GameObject::Create("Camera");
    // The rig finds the camera by this tag, so the tag and the component are both set before the
    // tick in which it searches.
    cameraObject->setTag(platform::Camera::kMainCameraTag);
    cameraObject->AddComponent<platform::Camera>();
    cameraObject->transform().setRotation(platform::Quaternion::LookRotation({1.0f, 0.0f, 0.0f}));
    tick();  // found on this frame, turned on the next
    ASSERT_TRUE(rig->get_Camera());
    tick();
    // The rig takes over the camera's own direction, here +x. It does not turn towards the
    // camera's position.
    const platform::Vector3 forward = rig->transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

TEST_F(SmallComponentsTest, AGrantedPermissionAnswersAtOnceAndARequestWaitsForTheUser) {
    platform::kits::RecordingPermissionKit kit;
    // SetCurrent is given the address of this local kit, so the test sets it back to null before
    // the kit goes out of scope.
    platform::kits::PermissionKit::SetCurrent(&kit);
    std::vector<bool> answers;
    PermissionRequest::Request([&](bool granted) { answers.push_back(granted); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(kit.Requests(), (std::vector<std::string>{PermissionRequest::kPermission}));
    kit.Answer(false);
    EXPECT_EQ(answers, (std::vector<bool>{false}));

    kit.Grant(PermissionRequest::kPermission);
    EXPECT_TRUE(PermissionRequest::HasPermission());
    // With the permission held, the callback gets true inside Request and the kit is not asked
    // again, so the recorded requests stay at one.
    PermissionRequest::Request([&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(kit.Requests().size(), 1u);
    platform::kits::PermissionKit::SetCurrent(nullptr);
}

TEST_F(SmallComponentsTest, ThePermissionPopupAsksOnCloseAndComesBackAfterARefusal) {
    platform::kits::RecordingPermissionKit kit;
    platform::kits::PermissionKit::SetCurrent(&kit);
    const Ref<GameObject> object = GameObject::Create("Popup");
    const Ref<GameObject> content = GameObject::Create("Content");
    content->transform().SetParent(&object->transform());
    // The object is inactive when the popup is added, so the popup wakes in Show, with Content
    // already set.
    object->SetActive(false);
    const Ref<PermissionPopup> popup = object->AddComponent<PermissionPopup>();
    popup->Content = content;
    popup->Show();
    EXPECT_EQ(PermissionPopup::get_Instance(), popup.get());
    EXPECT_TRUE(object->activeSelf());
    tick(2);
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 1.0f);

    // Close only starts the shrink, and the permission is asked when the shrink ends. The request
    // list is therefore empty until the tick, which at 0.25 s outlasts it.
    popup->Close();
    EXPECT_TRUE(kit.Requests().empty());
    tick();  // the shrink takes 0.15 s
    EXPECT_FALSE(object->activeSelf());
    ASSERT_EQ(kit.Requests().size(), 1u);
    // A refusal opens the popup again and grows its content back to full size. The grant in the
    // second round leaves it closed.
    kit.Answer(false);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(popup->get_IsGranted());
    tick(3);
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 1.0f);

    popup->Close();
    tick();
    kit.Answer(true);
    EXPECT_TRUE(popup->get_IsGranted());
    EXPECT_FALSE(object->activeSelf());
    platform::kits::PermissionKit::SetCurrent(nullptr);
}

TEST_F(SmallComponentsTest, ThePermissionPopupTakesTheLanguageServiceWhenItWakesAndWakesWithoutOne) {
    // The locator must be empty here, or the first popup could find a service registered earlier.
    ServiceLocator::Clear();
    platform::testing::LogCapture log;
    const Ref<PermissionPopup> lone = GameObject::Create("Popup")->AddComponent<PermissionPopup>();
    EXPECT_EQ(lone->get_LanguageLoader(), nullptr);
    EXPECT_TRUE(log.contains(PermissionPopup::kNoLanguageService));

    const auto service = std::make_shared<LanguageFileLoader>();
    ServiceLocator::Register(service);
    // The lookup happens at waking, so only a popup made after Register gets the service. The
    // first one is not updated by this test's later registration.
    const Ref<PermissionPopup> popup = GameObject::Create("Popup")->AddComponent<PermissionPopup>();
    EXPECT_EQ(popup->get_LanguageLoader(), service.get());
    ServiceLocator::Clear();
}

TEST_F(SmallComponentsTest, TheOnlineBattleViewKeepsAPartOfEachPrefabPlacedUnderIt) {
    RegisterUiTypes(platform::TypeRegistry::instance());
    const Ref<GameObject> holder = GameObject::Create("BattleView");
    // The holder stands away from the origin to tell local from world placing: a part that kept
    // its world position would have a local x of -99 instead of 1.
    holder->transform().setLocalPosition({100, 0, 0});
    const Ref<OnlineBattleView> view = holder->AddComponent<OnlineBattleView>();
    EXPECT_EQ(view->Index, -1);
    EXPECT_EQ(view->Count, 2);
    EXPECT_FLOAT_EQ(view->FirstFactor, 0.3f);
    EXPECT_FLOAT_EQ(view->SecondFactor, 1.0f);
    EXPECT_EQ(view->Size, 18);
    // Slots 0 and 2 get a prefab and slot 1 stays empty. Setup has to skip it and leave both its
    // instance and its part null.
    for (const std::size_t i : {0u, 2u}) {
        view->Prefabs[i] = GameObject::Create("Part");
        view->Prefabs[i]->transform().setLocalPosition({1, 2, 3});
        view->Prefabs[i]->AddComponent<TrackedView>();
    }
    view->Setup();
    for (const std::size_t i : {0u, 2u}) {
        ASSERT_TRUE(view->Instance(i));
        EXPECT_EQ(view->Instance(i)->transform().parent(), &holder->transform());
        EXPECT_EQ(view->Instance(i)->transform().localPosition().x, 1);
        ASSERT_TRUE(view->Part(i));
        // The part is the TrackedView on the copy, not the one on the prefab.
        EXPECT_EQ(&view->Part(i)->gameObject(), view->Instance(i).get());
    }
    EXPECT_FALSE(view->Instance(1));
    EXPECT_FALSE(view->Part(1));
    int completed = 0;
    view->set_OnCompleted([&] { ++completed; });
    view->get_OnCompleted()();
    EXPECT_EQ(completed, 1);
}

// Runs with the sample resources, where the permission table is found, and resets the static
// localization on both sides so that terms do not pass between tests.
class PermissionTableTest : public platform::testing::RuntimeTest {
protected:
    PermissionTableTest() {
        restart(testing_ui::WithSampleResources(options()));
        Localization::Reset();
    }
    ~PermissionTableTest() override { Localization::Reset(); }
};

TEST_F(PermissionTableTest, TheTableOfTheDefaultLanguageJoinsTheLoadedTerms) {
    EXPECT_EQ(PermissionPopup::TableResourceName("Permission"), "Localization/Permission_english");
    // Loading another table first shows that the second one is merged in: Title must survive
    // beside permission_allow.
    ASSERT_TRUE(Localization::LoadCsv("KEY,English\nTitle,Fighters\n"));
    EXPECT_TRUE(PermissionPopup::LoadLocalizationTable("Permission"));
    EXPECT_EQ(Localization::Get("permission_allow"), "Allow");
    EXPECT_EQ(Localization::Get("Title"), "Fighters");
}

TEST_F(PermissionTableTest, AMissingTableIsLoggedAndLoadsNothing) {
    platform::testing::LogCapture log;
    EXPECT_FALSE(PermissionPopup::LoadLocalizationTable("NoSuchTable"));
    EXPECT_TRUE(log.contains(PermissionPopup::kNoTable));
    // This holds only because the constructor reset the localization. Terms left from an earlier
    // load would make it true.
    EXPECT_FALSE(Localization::get_Loaded());
}

// Shows real dialogs on a test root. The restart comes first, because objects made before it would
// go with the old runtime.
class DialogHandlersTest : public platform::testing::RuntimeTest {
protected:
    DialogHandlersTest() {
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        SystemDialog::Reset();
        testing_ui::CreateDialogRoot();
        stack = ViewStackManager::Instance();
        tick(2);
    }
    void TearDown() override {
        // The dialogs are reset while the runtime is still up, before the base class takes it
        // down.
        SystemDialog::Reset();
        RuntimeTest::TearDown();
    }
    // Null unless exactly one dialog is open and it is a MessageDialog, so an unexpected second
    // dialog fails the caller's ASSERT too.
    MessageDialog* OnlyDialog() const {
        if (stack->OpenDialogs().size() != 1) return nullptr;
        return dynamic_cast<MessageDialog*>(stack->OpenDialogs().front().get());
    }

    Ref<ViewStackManager> stack;
};

TEST_F(DialogHandlersTest, TheOneButtonDialogWithoutACallbackJustCloses) {
    // A null callback is allowed: the click goes straight on to closing the dialog, within the
    // same call.
    SystemDialog::Show("Note", "Done", "OK", nullptr);
    tick(2);
    MessageDialog* dialog = OnlyDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Buttons.at(MessageDialog::kSingle)->Button()->Click();
    EXPECT_TRUE(stack->OpenDialogs().empty());
}

TEST_F(DialogHandlersTest, TheSecondButtonAnswersFalseBeforeTheDialogCloses) {
    std::vector<std::size_t> openWhenAnswered;
    std::vector<bool> answers;
    // The callback notes how many dialogs are open while it runs. The 1 shows that the answer
    // comes first and the closing after it, so a handler still finds its own dialog on the stack.
    SystemDialog::ShowConfirm("Sure?", "Really", "Do", "Don't", [&](bool yes) {
        answers.push_back(yes);
        openWhenAnswered.push_back(stack->OpenDialogs().size());
    });
    tick(2);
    ASSERT_NE(OnlyDialog(), nullptr);
    OnlyDialog()->Buttons.at(MessageDialog::kNo)->Button()->Click();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(openWhenAnswered, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(stack->OpenDialogs().empty());
}

}  // namespace
