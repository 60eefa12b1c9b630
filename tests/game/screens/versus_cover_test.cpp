// The versus cover: showing it with both fighters or without, the random line, the portrait ghosts,
// the intro sequence and the fades that end with the stored callback.
#include <gtest/gtest.h>

#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/tip_definition.h"
#include "game/framework/message_hub.h"
#include "game/screens/home/unit_compare_view.h"
#include "game/screens/home/versus_names.h"
#include "game/screens/home/versus_panel.h"
#include "game/ui/global_overlay.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Parenting with false keeps the local transform as created instead of preserving the world pose.
// The caller gets only the image component.
Ref<platform::Image> ImageUnder(platform::Transform& parent, const char* name) {
    Ref<GameObject> object = GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    return object->AddComponent<platform::Image>();
}

// The fixture puts panel and view on one object and wires each panel field by hand, so a test
// calls the view and reads the outcome from the panel. Its default tick advances a quarter of a
// second, and the tick counts in the cases are chosen from that step.
class VersusCoverTest : public platform::testing::RuntimeTest {
protected:
    VersusCoverTest() {
        MasterDataStore::ResetInstance();
        RarityRow rarity;
        rarity.rarity = 0;
        rarity.spriteName = "common";
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(rarity));
        // This sets the closing fade to 2 seconds. The fade cases count on it: 7 ticks (1.75 s)
        // must fall short of the end and 9 ticks (2.25 s) must pass it.
        MasterDataStore::Instance().GameParameters.Set(
            VersusNames::kCloseFadeParameter,
            std::make_shared<MasterParam<float>>(VersusNames::kCloseFadeParameter, std::vector<float>{2.0f}));
        MessageHub::AddListener<int>(VersusNames::kBackdropEvent, backdropListener);

        // The intro sequence gets an object of its own further down, while the side views, ghosts
        // and label hang below this one.
        Ref<GameObject> object = GameObject::Create("VersusView");
        panel = object->AddComponent<VersusPanel>();
        view = object->AddComponent<UnitCompareView>();
        panel->Group = object->AddComponent<platform::CanvasGroup>();
        panel->LeftView = ViewUnder(object->transform(), "Left");
        panel->RightView = ViewUnder(object->transform(), "Right");
        panel->LeftGhost = ImageUnder(object->transform(), "LeftGhost");
        panel->RightGhost = ImageUnder(object->transform(), "RightGhost");
        Ref<GameObject> label = GameObject::Create("Line");
        label->transform().SetParent(&object->transform(), false);
        panel->TextLabel = label->AddComponent<platform::Text>();
        Ref<GameObject> sequence = GameObject::Create("Intro");
        panel->Sequence = sequence->AddComponent<CutsceneSequence>();
    }
    ~VersusCoverTest() override {
        // The callback is bound to this fixture and the hub is reached statically, so it has to be
        // withdrawn before the fixture goes, or the next backdrop message would call into a
        // destroyed object.
        MessageHub::RemoveListener<int>(VersusNames::kBackdropEvent, backdropListener);
        MasterDataStore::ResetInstance();
    }

    // The portrait sits on a child of the detail view, which gives the ghost code an image
    // separate from the ghosts themselves.
    static Ref<UnitDetailView> ViewUnder(platform::Transform& parent, const char* name) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform().SetParent(&parent, false);
        Ref<UnitDetailView> detail = object->AddComponent<UnitDetailView>();
        detail->PortraitImage = ImageUnder(object->transform(), "Portrait");
        return detail;
    }

    void OnBackdrop(const int& value) { backdrops.push_back(value); }

    std::vector<int> backdrops;
    // It is kept as a member so that registration and removal pass the same callback object.
    MessageCallback<int> backdropListener{this, &VersusCoverTest::OnBackdrop};
    Ref<VersusPanel> panel;
    Ref<UnitCompareView> view;
    // Two distinct models, so that comparing pointers shows which fighter reached which side.
    std::shared_ptr<OwnedUnitModel> left = std::make_shared<OwnedUnitModel>();
    std::shared_ptr<OwnedUnitModel> right = std::make_shared<OwnedUnitModel>();
};

// The first round leaves out the left fighter and the second the right one, since either gap alone
// must choose the path without a fade.
TEST_F(VersusCoverTest, WithAFighterMissingTheCoverShowsAtOnceWithoutViewsAndRunsTheCallback) {
    for (const bool leftMissing : {true, false}) {
        // These starting values make the checks meaningful: 0.2 must become 1 through Show, and
        // the sprite name must survive, which shows that no portrait was copied.
        panel->Group->alpha = 0.2f;
        panel->LeftGhost->setSprite("kept");
        panel->set_OnClosed(nullptr);
        int done = 0;
        view->Show(leftMissing ? nullptr : left, leftMissing ? right : nullptr, false, [&done] { ++done; });
        // No tick has run yet, so the callback was called inside Show itself.
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(panel->LeftView->gameObject().activeSelf());
        EXPECT_FALSE(panel->RightView->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(panel->Group->alpha, 1.0f);
        EXPECT_FALSE(platform::Tween::IsTweening(panel->gameObject()));
        EXPECT_EQ(panel->LeftGhost->sprite(), "kept");
        // The callback was run but not stored, so a later closing fade has nothing to run a second
        // time.
        EXPECT_FALSE(panel->get_OnClosed());
    }
    // A missing callback is fine too.
    view->Show(nullptr, nullptr, false, nullptr);
    // Three values for three calls: two rounds of the loop and the call with neither fighter. The
    // backdrop is requested on this path as well.
    EXPECT_EQ(backdrops, (std::vector<int>{VersusNames::kVersusBackdrop, VersusNames::kVersusBackdrop,
                                           VersusNames::kVersusBackdrop}));
}

TEST_F(VersusCoverTest, WithBothFightersTheCoverFadesInAndTheCallbackWaitsForTheClosingFade) {
    int done = 0;
    view->Show(left, right, false, [&done] { ++done; });
    EXPECT_TRUE(panel->LeftView->gameObject().activeSelf());
    EXPECT_TRUE(panel->RightView->gameObject().activeSelf());
    EXPECT_EQ(panel->LeftView->get_UnitModel(), left);
    EXPECT_EQ(panel->RightView->get_UnitModel(), right);
    // The fade starts from transparent within Show, before the first tick.
    EXPECT_FLOAT_EQ(panel->Group->alpha, 0.0f);
    tick(2);  // 0.5 s: past the 0.3 s opening fade
    EXPECT_FLOAT_EQ(panel->Group->alpha, 1.0f);
    EXPECT_EQ(done, 0);

    view->Close();
    EXPECT_EQ(backdrops.back(), VersusNames::kNoBackdrop);  // before the fade runs
    EXPECT_FLOAT_EQ(panel->Group->alpha, 1.0f);
    // Seven quarter seconds leave the fade unfinished, so the callback must still be waiting. Two
    // more ticks bring the total to 2.25 s and past the end.
    tick(7);  // 1.75 s of the 2 s closing fade
    EXPECT_EQ(done, 0);
    tick(2);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(panel->Group->alpha, 0.0f);
}

TEST_F(VersusCoverTest, EachGhostCopiesItsPortraitOnlyWhenThePortraitExists) {
    panel->LeftView->PortraitImage->setSprite("left_face");
    // Called directly with one portrait and one null. The ghost on the null side is disabled
    // rather than left showing an older sprite.
    panel->CopyPortraits(panel->LeftView->PortraitImage.get(), nullptr);
    EXPECT_TRUE(panel->LeftGhost->enabled());
    EXPECT_EQ(panel->LeftGhost->sprite(), "left_face");
    EXPECT_FLOAT_EQ(panel->LeftGhost->color().a, VersusPanel::kGhostStartAlpha);
    EXPECT_FALSE(panel->RightGhost->enabled());

    tick(7);  // past the 1.5 s ghost time: faded out and grown
    EXPECT_FLOAT_EQ(panel->LeftGhost->color().a, 0.0f);
    // The expected scale is read from the panel's own field, so a different ghost scale does not
    // break this case.
    EXPECT_FLOAT_EQ(panel->LeftGhost->transform().localScale().x, panel->GhostScale.x);
    EXPECT_FLOAT_EQ(panel->LeftGhost->transform().localScale().z, panel->GhostScale.z);
}

TEST_F(VersusCoverTest, TheLineIsHiddenOrFadesInFromTransparentWithATextOfTheTable) {
    TipRow row;
    row.text = "Guard low against sweeps";
    // With a single entry the random pick has one possible outcome, which lets the text be
    // compared exactly.
    panel->TextTable = {std::make_shared<TipDefinition>(row)};
    view->Show(left, right, true, nullptr);
    EXPECT_TRUE(panel->TextLabel->gameObject().activeSelf());
    EXPECT_EQ(panel->TextLabel->text(), "Guard low against sweeps");
    EXPECT_FLOAT_EQ(panel->TextLabel->color().a, 0.0f);
    // Three ticks are 0.75 s.
    tick(3);  // past the 0.5 s fade
    EXPECT_FLOAT_EQ(panel->TextLabel->color().a, 1.0f);

    // The table still holds its entry here, so the label is hidden by the flag alone.
    view->Show(left, right, false, nullptr);
    EXPECT_FALSE(panel->TextLabel->gameObject().activeSelf());
}

// Null fighters take the path without a fade, and the sequence has to start there too. Without a
// tick in between, its time must still read zero.
TEST_F(VersusCoverTest, EveryShowPlaysTheIntroSequenceFromTheStart) {
    view->Show(nullptr, nullptr, false, nullptr);
    EXPECT_TRUE(panel->Sequence->IsPlaying());
    EXPECT_FLOAT_EQ(panel->Sequence->CurrentTime(), 0.0f);
}

TEST_F(VersusCoverTest, StartBindsTheModelAndTakesTheTextTableFromTheMasterData) {
    TipRow row;
    row.id = 4;
    row.text = "Throw a guarding opponent";
    // The row is stored after the panel was built but before the first tick. It is that tick which
    // runs Start, so the table is read then and not at construction.
    MasterDataStore::Instance().Tips.Set(4, std::make_shared<TipDefinition>(row));
    ASSERT_TRUE(view->get_Model());
    tick();
    EXPECT_EQ(panel->get_Model().get(), view->get_Model().get());
    // Exactly one entry is required before going on, as the text check below relies on the random
    // pick being certain.
    ASSERT_EQ(panel->TextTable.size(), 1u);
    view->Show(left, right, true, nullptr);
    EXPECT_EQ(panel->TextLabel->text(), "Throw a guarding opponent");
}

TEST_F(VersusCoverTest, AnEmptyTextTableHidesTheLine) {
    panel->TextTable.clear();
    // The label is switched on first, so finding it off proves that Show hid it. The flag asks for
    // a line here, and the empty table overrides that request.
    panel->TextLabel->gameObject().SetActive(true);
    view->Show(left, right, true, nullptr);
    EXPECT_FALSE(panel->TextLabel->gameObject().activeSelf());
}

TEST_F(VersusCoverTest, TheClosingFadeHidesTheCoverAndTheOverlayPanel) {
    const Ref<ViewStackManager> stack = ViewStackManager::Instance();
    // The panel is made known to the view stack before it is shown, and the overlay panel is made
    // visible, so that both have a state the closing fade can change.
    stack->AddLoadedPanel(panel->gameObject());
    const Ref<GlobalOverlay> overlay = GlobalOverlay::Instance();
    ASSERT_TRUE(overlay);
    const Ref<GameObject> overlayPanel = GameObject::Create("OverlayPanel");
    overlayPanel->AddComponent<platform::RectTransform>();
    overlay->BindPanel(overlayPanel);
    overlay->SetPanelVisible(true);
    view->Show(left, right, false, nullptr);
    view->Close();
    // Nine ticks are 2.25 s, past the 2 s closing fade. Close follows Show without a tick, so
    // closing also has to work while the opening fade has barely begun.
    tick(9);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(overlayPanel->activeSelf());
}

}  // namespace
