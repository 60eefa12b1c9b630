// The story page: a locked arc cannot be chosen, the slot list pages to the player's current slot, and
// a slot's state change plays as its animator trigger once.
#include "game/screens/story/story_chapter_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/screens/story/node_state_trigger_relay.h"
#include "game/ui/system_dialog.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The chapter has no definition behind it; the tests set its lock and completion flags by hand.
std::shared_ptr<StoryChapter> Chapter(bool locked, bool completed = false) {
    auto chapter = std::make_shared<StoryChapter>();
    chapter->set_IsLocked(locked);
    chapter->IsCompleted = completed;
    return chapter;
}

class StoryChapterPageTest : public platform::testing::RuntimeTest {
protected:
    StoryChapterPageTest() {
        SystemDialog::Reset();
        // The recorder is empty because no test here looks at the boxes. It is shared static
        // state, so the destructor resets it for the next test.
        SystemDialog::SetRecorder([](const SystemDialog::Box&) {});
        auto object = GameObject::Create("Page");
        // The object stays inactive until the list, the detail item and the progress are assigned,
        // so nothing that runs on activation meets a half-filled page.
        object->SetActive(false);
        page = object->AddComponent<StoryChapterPage>();
        page->SlotList = GameObject::Create("Slots")->AddComponent<ChapterCarousel>();
        page->DetailItem = GameObject::Create("Detail")->AddComponent<StoryArcItemView>();
        progress = std::make_shared<StoryProgress>();
        page->Progress = progress;
        object->SetActive(true);
    }
    ~StoryChapterPageTest() override { SystemDialog::Reset(); }

    // Slots whose shown (tier 0) chapters have these lock states.
    void Slots(const std::vector<bool>& locked) {
        // Slots are appended, so a test that builds several lists has to clear Items first.
        // SelectTier(0) makes the one chapter the shown one.
        for (const bool isLocked : locked) {
            Ref<StoryNodeItemView> slot = GameObject::Create("Slot")->AddComponent<StoryNodeItemView>();
            slot->Chapters = {Chapter(isLocked)};
            slot->SelectTier(0);
            page->SlotList->Items.push_back(slot);
        }
    }
    // Gives the index of the first selected slot, or -1 when none is selected, which is what a row
    // with a locked first slot expects.
    int SelectedIndex() const {
        for (std::size_t i = 0; i < page->SlotList->Items.size(); ++i)
            if (page->SlotList->Items[i]->Selected().get_Value()) return static_cast<int>(i);
        return -1;
    }

    Ref<StoryChapterPage> page;
    std::shared_ptr<StoryProgress> progress;
};

TEST_F(StoryChapterPageTest, ClickingALockedArcDoesNothing) {
    auto open = std::make_shared<StoryArc>(nullptr);
    auto locked = std::make_shared<StoryArc>(nullptr);
    locked->set_IsLocked(true);
    progress->Arcs = {open, locked};
    // The open arc is active from the start, so a click on the locked one would show as a change
    // of the active arc.
    progress->SetActiveArc(open);
    int selected = 0;
    page->set_ArcSelected([&](StoryArcItemView&) { ++selected; });
    Ref<StoryArcItemView> item = GameObject::Create("ArcItem")->AddComponent<StoryArcItemView>();
    item->SetArc(locked);
    page->OnArcItemClicked(*item);
    EXPECT_EQ(progress->get_ActiveArc(), open);
    EXPECT_EQ(selected, 0);

    item->SetArc(open);
    // The callback runs even though this arc is already the active one: the count goes from 0 to
    // 1.
    page->OnArcItemClicked(*item);
    EXPECT_EQ(page->get_ActiveArc(), open);
    EXPECT_EQ(selected, 1);
}

TEST_F(StoryChapterPageTest, TheCurrentSlotIsTheLastBeforeTheFirstLockedOne) {
    struct Row {
        std::vector<bool> locked;
        int page;
        int selected;
    };
    const Row rows[] = {
        {{true, false}, 0, -1},         // the first is locked: nothing selected, no paging
        {{false, false, false}, 2, 2},  // none locked: the last slot
        {{false, false, true, false}, 1, 1},
    };
    for (const Row& row : rows) {
        page->SlotList->Items.clear();
        Slots(row.locked);
        page->SelectCurrentSlot();
        EXPECT_EQ(page->SlotList->get_Page(), row.page);
        EXPECT_EQ(SelectedIndex(), row.selected);
    }
}

TEST_F(StoryChapterPageTest, ASlotClickSelectsItAndReportsOnlyAnOpenChapter) {
    Slots({false, true});
    int clicked = 0;
    page->set_SlotClicked([&](StoryNodeItemView&) { ++clicked; });
    // The locked slot still becomes the selected one; what the lock holds back is the SlotClicked
    // callback.
    page->OnSlotItemClicked(*page->SlotList->Items[1]);
    EXPECT_EQ(page->get_SelectedSlotItem(), page->SlotList->Items[1]);
    EXPECT_EQ(clicked, 0);
    page->OnSlotItemClicked(*page->SlotList->Items[0]);
    EXPECT_EQ(clicked, 1);
}

TEST_F(StoryChapterPageTest, TheDetailItemsTierReachesEverySlot) {
    Ref<StoryNodeItemView> slot = GameObject::Create("Slot")->AddComponent<StoryNodeItemView>();
    // The two tiers differ in completion, so the slot's state alone tells which chapter it shows:
    // Completed for tier 0, Open for tier 1.
    slot->Chapters = {Chapter(false, true), Chapter(false)};
    page->SlotList->Items.push_back(slot);
    page->ApplyTier(1);
    EXPECT_EQ(slot->get_Chapter(), slot->Chapters[1]);
    EXPECT_EQ(slot->get_State(), StoryNodeItemView::NodeState::Open);
    page->ApplyTier(0);
    EXPECT_EQ(slot->get_State(), StoryNodeItemView::NodeState::Completed);
    page->ApplyTier(3);  // no chapter of that tier: the slot keeps what it shows
    EXPECT_EQ(slot->get_Chapter(), slot->Chapters[0]);
    EXPECT_EQ(slot->get_State(), StoryNodeItemView::NodeState::Completed);
}

TEST_F(StoryChapterPageTest, TheRelayFiresAPendingStatesTriggerOnceAndClearsIt) {
    Ref<GameObject> object = GameObject::Create("Slot");
    Ref<StoryNodeItemView> slot = object->AddComponent<StoryNodeItemView>();
    Ref<platform::Animator> animator = object->AddComponent<platform::Animator>();
    // The relay sits on layer 0 of the animator that shares the slot's object, and runs when the
    // animator updates its states.
    animator->AddStateBehaviour(0, std::make_shared<NodeStateTriggerRelay>());
    animator->Play("Base Layer.Idle");
    slot->Chapters = {Chapter(false)};
    slot->SelectTier(0);
    // Choosing a tier marks the new state as pending; without that the relay would have nothing to
    // fire.
    ASSERT_TRUE(slot->get_StatePending());
    animator->UpdateStates();
    // The first update fires the trigger and clears the pending mark, so this second one finds
    // nothing to do and the count stays at 1.
    animator->UpdateStates();
    EXPECT_EQ(animator->TriggerCount("Open"), 1);
    EXPECT_FALSE(slot->get_StatePending());
}

}  // namespace
