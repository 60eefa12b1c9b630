/*
 * Loads the battle scene once in each of two modes and checks what the overlay's panel, fill and
 * percent text show before, at and after completion. The fixture starts from a hidden panel with
 * an empty fill, so a mode that must not touch the overlay is recognised by those values staying
 * as they were.
 */
#include "game/services/scene_transition_overlay.h"

#include <gtest/gtest.h>

#include <string>

#include "game/services/scene_transition_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class SceneTransitionOverlayTest : public platform::testing::RuntimeTest,
                                   public ::testing::WithParamInterface<int> {
protected:
    SceneTransitionOverlayTest() {
        platform::SceneManager::RegisterScene(SceneTransitionService::kBattleSceneName,
                                              [] { platform::GameObject::Create("BattleRoot"); });
        overlay = platform::GameObject::Create("Overlay")->AddComponent<SceneTransitionOverlay>();
        overlay->Panel = platform::GameObject::Create("Panel");
        // Hidden from the start, so a visible panel right after the call can come from the load
        // alone.
        overlay->Panel->SetActive(false);
        overlay->Fill = overlay->Panel->AddComponent<platform::Image>();
        overlay->Fill->setFillAmount(0.0f);
        overlay->Percent = overlay->Panel->AddComponent<platform::Text>();
    }

    platform::Ref<SceneTransitionOverlay> overlay;
};

// Only the overlay mode shows the overlay; it is gone, full, when the caller hears of the scene.
TEST_P(SceneTransitionOverlayTest, TheOverlayFollowsTheLoadInTheOverlayModeOnly) {
    const int mode = GetParam();
    const bool shows = mode == SceneTransitionService::kOverlayMode;
    // Starts as true, so the later check for false passes only if the callback ran and found the
    // panel hidden.
    bool panelAtCompletion = true;
    int completed = 0;
    SceneTransitionService::LoadScene(
        SceneTransitionService::kBattleScene,
        [&] {
            ++completed;
            panelAtCompletion = overlay->Panel->activeSelf();
        },
        false, mode);
    EXPECT_EQ(overlay->Panel->activeSelf(), shows);
    // Stops at the first frame that completes the load; after five frames without it the assertion
    // below fails instead of the test hanging.
    for (int i = 0; i < 5 && completed == 0; ++i) tick();
    ASSERT_EQ(completed, 1);
    EXPECT_FALSE(panelAtCompletion);
    EXPECT_FALSE(overlay->get_Showing());
    EXPECT_EQ(overlay->Fill->fillAmount(), shows ? 1.0f : 0.0f);
    EXPECT_EQ(overlay->Percent->text(), shows ? "100%" : "");
}

INSTANTIATE_TEST_SUITE_P(Modes, SceneTransitionOverlayTest, ::testing::Values(0, 1));

}  // namespace
