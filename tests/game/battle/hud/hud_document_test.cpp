// The shipped HUD panel document: every part and widget the battle drives is there and wired, and the
// view stack loads it as the panel the battle scene looks for.
#include <gtest/gtest.h>

#include <set>

#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_types.h"
#include "game/battle/hud/battle_hud.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/hud/versus_intro_panel.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Loads the HUD panel's document as a prefab and checks it in two ways. One test instantiates it
// directly and walks the references the loader filled in, down to single labels, images and button
// listeners, then fills the card and number pools from its templates. The other lets the view
// stack preload it, find it by name and show it. Part numbers are a fixed contract between the
// document and the controller, so reordering the parts breaks the index checks here.
constexpr const char* kDocument = "UI/BattleHudPanel";

class HudDocumentTest : public platform::testing::RuntimeTest {
protected:
    HudDocumentTest() {
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterBattleTypes(platform::TypeRegistry::instance());
    }
    // Gives null if the prefab does not load, and a null reference if its root lacks the
    // controller, so callers assert the result before using it.
    Ref<BattleHudController> Instantiate() {
        const Ref<GameObject> prefab = platform::Resources::Load<GameObject>(kDocument);
        if (!prefab) return nullptr;
        return platform::Object::Instantiate(prefab)->GetComponent<BattleHudController>();
    }
};

TEST_F(HudDocumentTest, EveryPartAndWidgetIsWired) {
    // The capture begins before the document is loaded, otherwise the loader's messages would be
    // missed.
    const platform::testing::LogCapture logs;
    const Ref<BattleHudController> hud = Instantiate();
    ASSERT_TRUE(hud);
    // Unknown types and fields are logged by the loader: the document has none.
    EXPECT_EQ(logs.count(platform::LogType::Warning) + logs.count(platform::LogType::Error), 0u);
    ASSERT_TRUE(hud->get_Hud());
    // A set of addresses reveals duplicates: if two entries named the same object, its size would
    // fall short of kPartCount.
    std::set<const GameObject*> parts;
    for (const auto& part : hud->Parts) {
        ASSERT_TRUE(part);
        // Each part hangs directly under the HUD's own transform, not deeper in the tree.
        EXPECT_EQ(part->transform().parent(), &hud->transform());
        parts.insert(part.get());
    }
    EXPECT_EQ(parts.size(), BattleHudController::kPartCount);

    ASSERT_TRUE(hud->View);
    // The view, the hands and the intro must sit on the very objects listed at their indices (1
    // for the view, 6 for the player's cards, 4 for the opponent's, 19 for the intro), since
    // switching a part by number switches whatever is there.
    EXPECT_EQ(&hud->View->gameObject(), hud->Parts[1].get());
    ASSERT_TRUE(hud->CardList);
    EXPECT_EQ(&hud->CardList->gameObject(), hud->Parts[6].get());
    ASSERT_TRUE(hud->OpponentCardList);
    EXPECT_EQ(&hud->OpponentCardList->gameObject(), hud->Parts[4].get());
    EXPECT_TRUE(hud->TouchMarker);
    EXPECT_TRUE(hud->get_Hud()->get_MessageLabel());
    EXPECT_TRUE(hud->Parts[19]->GetComponent<VersusIntroPanel>());

    const BattleHudView& view = *hud->View;
    for (const auto& side : view.Sides) {
        // Asserted first, because the checks below dereference the side.
        ASSERT_TRUE(side);
        // The chain relies on short-circuiting: the gauge is tested before its images are reached
        // through it.
        EXPECT_TRUE(side->Gauge && side->Gauge->Front && side->Gauge->Back);
        EXPECT_TRUE(side->Portrait && side->NameLabel && side->LevelLabel && side->ClassIcon);
        EXPECT_TRUE(side->Indicator && side->Warning);
        EXPECT_TRUE(side->ComboDamage && side->ComboDamage->Tens && side->ComboDamage->Ones);
        EXPECT_TRUE(side->ComboHits && side->RoundMarks && side->RoundMarks->Marks[1] && side->Buffs);
    }
    ASSERT_TRUE(view.Timer);
    EXPECT_TRUE(view.Timer->Tens && view.Timer->Ones && view.Timer->NoLimitObject);
    ASSERT_TRUE(view.SkillButton);
    EXPECT_TRUE(view.SkillButton->FillImage && view.SkillButton->Animator);
    ASSERT_TRUE(view.DamageNumbers);
    EXPECT_TRUE(view.AutoPlayOverlay && view.ModeObject);
    // The overlay must be stored inactive, as nothing has switched it off by this point.
    EXPECT_FALSE(view.AutoPlayOverlay->activeSelf());
    // Each prefab button is bound to its command once.
    ASSERT_TRUE(view.AutoButton && view.GiveUpButton);
    // Exactly one listener: with none the button would be dead, and with two a single tap would
    // run its command twice.
    EXPECT_EQ(view.AutoButton->listenerCount(), 1u);
    EXPECT_EQ(view.GiveUpButton->listenerCount(), 1u);
    EXPECT_EQ(view.AutoPlayOverlay->GetComponent<platform::Button>()->listenerCount(), 1u);
    EXPECT_EQ(view.SkillButton->GetComponent<platform::Button>()->listenerCount(), 1u);

    // The pools fill from the document's templates.
    tick();
    // Three number items exist after one frame, before any damage has been shown.
    EXPECT_EQ(view.DamageNumbers->get_Items().size(), 3u);
    hud->CardList->Init(2, 9, 0);
    for (int i = 0; i < 9; ++i) hud->CardList->SetCard(i, 10 + i, 0, 0, 0, false, 0.0f);
    // Slot 8 is the last of nine, so the template yielded enough views for a full hand.
    EXPECT_TRUE(hud->CardList->GetSlot(8));
    hud->OpponentCardList->Init(3, 3);
    hud->OpponentCardList->UpdateCardCharge(0, 0.5f);
    EXPECT_TRUE(hud->OpponentCardList->GetView(0));
}

TEST_F(HudDocumentTest, TheViewStackLoadsItAsTheBattleHudPanel) {
    // The dialog root is created before the view stack, which needs somewhere to put the panel it
    // loads.
    testing_ui::CreateDialogRoot();
    const Ref<ViewStackManager> views = GameObject::Create("Views")->AddComponent<ViewStackManager>();
    bool done = false;
    // The callback's result is ignored: it tells that loading ended, and FindPanel below tells
    // whether it worked.
    views->PreloadPanels({BattleSceneNames::kHudPanel}, false, [&done](bool) { done = true; });
    // Loading spans frames, so the loop ticks until the callback comes, and gives up after 20
    // frames so that a lost callback fails the assert instead of hanging.
    for (int i = 0; i < 20 && !done; ++i) tick();
    ASSERT_TRUE(done);
    GameObject* const panel = views->FindPanel(BattleSceneNames::kHudPanel);
    ASSERT_NE(panel, nullptr);
    const Ref<BattleHudController> hud = panel->GetComponent<BattleHudController>();
    ASSERT_TRUE(hud);
    // Preloading leaves the panel hidden; it turns active when it is shown.
    EXPECT_FALSE(panel->activeSelf());
    // Shown, the HUD starts with every part off.
    views->ShowKeepingOthers(BattleSceneNames::kHudPanel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    for (int part = 0; part < static_cast<int>(BattleHudController::kPartCount); ++part)
        EXPECT_FALSE(hud->IsPartActive(part)) << part;
    platform::Object::DestroyImmediate(panel);
    platform::Object::DestroyImmediate(&views->gameObject());
}

}  // namespace
