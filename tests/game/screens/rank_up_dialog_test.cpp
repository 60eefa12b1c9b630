// The rank-up dialog as the game ships it: the results view opens the document by its name, shows
// its reward preview with the new rank, and the dialog's close button closes it and lets the view
// forget it.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/debug/views/results_screen_view.h"
#include "game/debug/views/reward_preview_view.h"
#include "game/screens/home/home_types.h"
#include "game/ui/dialog_base.h"
#include "game/ui/screen_component_types.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Runs on the game's own resource folder instead of a dialog built by hand, so the test also
// covers the document's contents and the names of its objects.
class RankUpDialogTest : public platform::testing::RuntimeTest {
protected:
    RankUpDialogTest() {
        // The resource folder and layer names are runtime options, so they have to be filled in
        // before restart applies them.
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
        chosen.layerNames = {{8, UiNames::kHiddenLayerName}};
        restart(chosen);
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        // The dialog document refers to component types, so all of them must be registered before
        // it is loaded.
        RegisterUiTypes(registry);
        RegisterScreenComponentTypes(registry);
        RegisterHomeTypes(registry);
        // The root, the camera and the dialog parent are created before the view stack is first
        // fetched, so the stack finds the scene it hangs dialogs into.
        const Ref<GameObject> root = GameObject::Create(UiNames::kUiRootName);
        const Ref<GameObject> camera = GameObject::Create(UiNames::kCameraObjectName);
        camera->AddComponent<platform::Camera>();
        camera->transform().SetParent(&root->transform());
        GameObject::Create(UiNames::kDialogParentName)->transform().SetParent(&root->transform());
        stack = ViewStackManager::Instance();
        tick(2);
        view = GameObject::Create("ResultsScreen")->AddComponent<ResultsScreenView>();
    }

    Ref<ViewStackManager> stack;
    Ref<ResultsScreenView> view;
};

TEST_F(RankUpDialogTest, TheShippedDialogShowsTheRankAndItsCloseButtonClosesIt) {
    view->ShowRankUp(4);
    // Opening takes a few frames, so the dialog is looked up only after these ticks.
    tick(3);
    DialogBase* const dialog = stack->FindDialog(ResultsScreenView::kRankUpDialog);
    ASSERT_NE(dialog, nullptr);
    // Passing true includes inactive children. A hidden preview is therefore still found and fails
    // at the activity check, not as a missing one.
    const Ref<RewardPreviewView> preview = dialog->gameObject().GetComponentInChildren<RewardPreviewView>(true);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->gameObject().activeInHierarchy());
    ASSERT_TRUE(preview->CountText);
    // The rank passed to ShowRankUp appears unchanged, so 4 reads "4".
    EXPECT_EQ(preview->CountText->text(), "4");
    ASSERT_TRUE(preview->List);

    // The button is found by its object name, so renaming it in the document breaks this step.
    // Click reports whether the button accepted it, and a refusal ends the test here.
    const Ref<GameObject> close = GameObject::Find("CloseButton");
    ASSERT_TRUE(close);
    ASSERT_TRUE(close->GetComponent<platform::Button>()->Click());
    // The dialog leaves the stack in the frames after the click, not during it.
    tick(2);
    EXPECT_EQ(stack->FindDialog(ResultsScreenView::kRankUpDialog), nullptr);
    // The view forgot the dialog as it closed.
    EXPECT_FALSE(view->CloseOpenDialog());
}

}  // namespace
