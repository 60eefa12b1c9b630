// The story arc item's tiers: the selection drops to the highest unlocked tier, a locked tier explains
// itself and leaves the selection, and the marker sits under the selected tier.
#include "game/screens/story/story_arc_item_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/data/story_chapter.h"
#include "game/screens/story/story_names.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Builds an item with one toggle per tier and an arc in which every tier has a chapter still to be
// finished, so the tiers above 0 stay locked.
class StoryArcItemViewTest : public platform::testing::RuntimeTest {
protected:
    StoryArcItemViewTest() {
        SystemDialog::Reset();
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { shown = box; });
        auto object = platform::GameObject::Create("Arc");
        // The object stays inactive until its tiers and marker are in place, so the item first
        // becomes active with all of them set.
        object->SetActive(false);
        item = object->AddComponent<StoryArcItemView>();
        for (int tier = 0; tier < StoryNames::kTierCount; ++tier) {
            auto toggleObject = platform::GameObject::Create("Tier");
            auto toggle = toggleObject->AddComponent<ToggleTabItem>();
            toggle->Toggle = toggleObject->AddComponent<platform::Toggle>();
            toggle->Index = tier;
            item->Tiers.push_back(toggle);
        }
        item->TierMarker = platform::GameObject::Create("Marker")->AddComponent<platform::RectTransform>();
        object->SetActive(true);
        // One unfinished chapter per tier: only tier 0 is open.
        arc = std::make_shared<StoryArc>(nullptr);
        for (int tier = 0; tier < StoryNames::kTierCount; ++tier)
            arc->ChaptersByTier.push_back({tier, {std::make_shared<StoryChapter>()}});
    }
    ~StoryArcItemViewTest() override { SystemDialog::Reset(); }

    platform::Ref<StoryArcItemView> item;
    std::shared_ptr<StoryArc> arc;
    std::optional<SystemDialog::Box> shown;
};

TEST_F(StoryArcItemViewTest, AnArcWithItsUpperTiersLockedSelectsTierZero) {
    // Tier 2 is chosen while no arc is set, so nothing corrects it yet. SetArc then finds it
    // locked and drops to 0.
    item->set_SelectedTier(2);
    item->SetArc(arc);
    EXPECT_EQ(item->get_SelectedTier(), 0);
    EXPECT_TRUE(item->Tiers[0]->Toggle->isOn());
    EXPECT_TRUE(item->Tiers[3]->get_Locked());
}

TEST_F(StoryArcItemViewTest, ALockedTierShowsTheDialogAndItsClosingRestoresTheSelectedToggle) {
    item->SetArc(arc);
    // Stands in for the toggle going off when another is tapped. It is done without notifying so
    // that the item does not react; the tap on tier 2 below does notify and raises the dialog.
    item->Tiers[0]->Toggle->SetIsOnWithoutNotify(false);
    item->Tiers[2]->Toggle->setIsOn(true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, StoryNames::kLockedTierTitle);
    EXPECT_EQ(item->get_SelectedTier(), 0);
    // The old toggle stays off while the dialog is open, though the selected tier has not changed.
    // Closing the dialog switches it back on.
    EXPECT_FALSE(item->Tiers[0]->Toggle->isOn());
    shown->onClose();
    EXPECT_TRUE(item->Tiers[0]->Toggle->isOn());
    EXPECT_EQ(item->get_SelectedTier(), 0);
}

class TierMarkerTest : public StoryArcItemViewTest,
                       public testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(TierMarkerTest, TheMarkerSitsUnderTheSelectedTier) {
    // No arc is set in these cases, so a selection above 0 is kept and not lowered.
    item->set_SelectedTier(GetParam().first);
    item->PlaceTierMarker();
    // Equal minimum and maximum anchors pin the marker to one point instead of stretching it, and
    // the zero offset below keeps it exactly there.
    EXPECT_FLOAT_EQ(item->TierMarker->anchorMin().x, GetParam().second);
    EXPECT_FLOAT_EQ(item->TierMarker->anchorMax().x, GetParam().second);
    EXPECT_FLOAT_EQ(item->TierMarker->anchorMin().y, 0.5f);
    EXPECT_FLOAT_EQ(item->TierMarker->anchoredPosition().x, 0.0f);
}

// The four tiers share the width equally and the marker takes the middle of its quarter: (tier +
// 0.5) / 4, so tier 1 gives 1.5 / 4 = 0.375.
INSTANTIATE_TEST_SUITE_P(Tiers, TierMarkerTest,
                         testing::Values(std::pair{0, 0.125f}, std::pair{1, 0.375f}, std::pair{2, 0.625f},
                                         std::pair{3, 0.875f}));

}  // namespace
