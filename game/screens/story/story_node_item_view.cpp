/*
 * Binding a chapter group picks one chapter out of it and paints the whole item from that chapter.
 * SetGroup and OnDataChanged lead to ChooseChapter, then Fill writes the widgets, sets the state
 * and applies the look; SelectTier swaps the chapter and enters again at Fill. The painting
 * methods read shown_, so a new chapter has to be in place before they run. Widget references are
 * tested before use, so an item may leave some unset.
 */
#include "game/screens/story/story_node_item_view.h"

#include <string>

#include "game/backend/services/story_service.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/screens/story/story_names.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

StoryNodeItemView::StoryNodeItemView() = default;
StoryNodeItemView::~StoryNodeItemView() = default;

const char* StoryNodeItemView::StateName(NodeState state) {
    switch (state) {
        case NodeState::Locked:
            return "Locked";
        case NodeState::Completed:
            return "Completed";
        case NodeState::Open:
            return "Open";
    }
    // Reached only for a value outside the enum, which then reads as locked.
    return "Locked";
}

void StoryNodeItemView::SetGroup(std::vector<std::shared_ptr<StoryChapter>> chapters) {
    ownData_ = std::make_unique<ChapterGroupData>(std::move(chapters));
    SetData(platform::Ref<platform::Object>(ownData_.get()));
    OnDataChanged();
}

const std::vector<std::shared_ptr<StoryChapter>>* StoryNodeItemView::GetChapters() const {
    // Null when nothing is bound or the bound data is of another type; OnDataChanged then keeps
    // the Chapters it had.
    const auto* group = dynamic_cast<const ChapterGroupData*>(Data().get());
    return group ? &group->Chapters : nullptr;
}

int StoryNodeItemView::TierOf(const StoryChapter& chapter, int index) const {
    return chapter.get_Definition() ? chapter.get_Definition()->Tier : index;
}

std::shared_ptr<StoryChapter> StoryNodeItemView::ChooseChapter() const {
    const StoryService* story = StoryService::Instance();
    const std::shared_ptr<StoryChapter> current = story ? story->get_CurrentChapter() : nullptr;
    std::shared_ptr<StoryChapter> chosen;
    if (current) {
        for (const auto& chapter : Chapters) {
            // Matched by id, so the service's chapter need not be the same object as the one in
            // the group.
            if (chapter && chapter->get_ChapterId() == current->get_ChapterId()) {
                chosen = chapter;
                break;
            }
        }
    } else {
        for (const auto& chapter : Chapters) {
            if (chapter && !chapter->get_IsLocked() && !chapter->get_IsCompleted()) {
                chosen = chapter;
                break;
            }
        }
    }
    if (chosen) return chosen;
    // Also reached when the current chapter belongs to another group. The last unlocked chapter
    // wins: with completed, completed, locked and no current chapter, the search above finds
    // nothing and index 1 is returned. If all are locked, the first is shown.
    for (auto it = Chapters.rbegin(); it != Chapters.rend(); ++it) {
        if (*it && !(*it)->get_IsLocked()) return *it;
    }
    return Chapters.empty() ? nullptr : Chapters.front();
}

void StoryNodeItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    if (const auto* group = GetChapters()) Chapters = *group;
    shown_ = ChooseChapter();
    if (shown_)
        Fill();
    else
        DebugLog::LogError(StoryNames::kEmptyChapterGroup);
}

void StoryNodeItemView::SelectTier(int tier) {
    for (std::size_t i = 0; i < Chapters.size(); ++i) {
        const std::shared_ptr<StoryChapter>& chapter = Chapters[i];
        // A chapter without a definition answers to its index, so one at index 1 matches tier 1.
        if (chapter && TierOf(*chapter, static_cast<int>(i)) == tier) {
            shown_ = chapter;
            Fill();
            return;
        }
    }
}

void StoryNodeItemView::Fill() {
    if (!shown_) return;
    const ChapterDefinition* definition = shown_->get_Definition().get();
    if (NumberText) NumberText->setText(platform::Format(StoryNames::kChapterNumberFormat, {Index + 1}));
    if (NameText && definition) NameText->setText(definition->Name);
    if (Picture && definition) Picture->setSprite(shown_->GetSprite());
    RefreshCompletion();
    // The page's state animation follows the shown chapter, so the state is set whatever it is.
    set_State(StateOf(shown_.get()));
    std::shared_ptr<OwnedUnitModel> boss;
    if (auto fighter = MasterDataStore::Instance().Fighters.TryGet(shown_->GetBossFighterId()))
        boss = std::make_shared<OwnedUnitModel>(std::move(fighter), OwnedUnitModel::Preview);
    if (RecommendedPowerText && definition) RecommendedPowerText->setText(std::to_string(definition->RecommendedPower));
    // boss is still null when the store has no such fighter, and that null is passed on rather
    // than leaving the previous chapter's boss in place.
    if (BossView) BossView->SetUnit(boss);
    // set_State has applied the look already; this pass comes after SetUnit, so the boss tint is
    // written last.
    ApplyLook();
}

void StoryNodeItemView::RefreshCompletion() {
    if (!CompletionText) return;
    const bool locked = !shown_ || shown_->get_IsLocked();
    CompletionText->gameObject().SetActive(!locked);
    if (!locked) CompletionText->SetValue(shown_->GetCompletion() * 100.0f);
}

StoryNodeItemView::NodeState StoryNodeItemView::StateOf(const StoryChapter* chapter) {
    // Locked is tested first, so a chapter that is both locked and completed reads as locked.
    if (!chapter || chapter->get_IsLocked()) return NodeState::Locked;
    return chapter->get_IsCompleted() ? NodeState::Completed : NodeState::Open;
}

void StoryNodeItemView::set_State(NodeState state) {
    state_ = state;
    // Raised on every call, even for the same state, and stays up until ClearStatePending.
    statePending_ = true;
    ApplyLook();
}

void StoryNodeItemView::RefreshState() {
    set_State(StateOf(shown_.get()));
    if (shown_) shown_->SetVisited(false);
}

void StoryNodeItemView::ShowName() {
    if (NameText) NameText->gameObject().SetActive(true);
}

void StoryNodeItemView::ApplyLook() {
    const bool locked = shown_ && shown_->get_IsLocked();
    const bool open = !shown_ || !shown_->get_IsCompleted();
    if (LockedObjectA) LockedObjectA->SetActive(locked);
    if (LockedObjectB) LockedObjectB->SetActive(locked);
    if (CompletionText) CompletionText->setColor(open ? kWhite : CompletedTint);
    // White is written back for an unlocked chapter, since the same image may have been dimmed for
    // the one shown before.
    if (BossView && BossView->ArtImage) BossView->ArtImage->setColor(locked ? LockedTint : kWhite);
    Clickable = !locked;
}
