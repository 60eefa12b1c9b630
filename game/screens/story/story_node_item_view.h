#pragma once
// One chapter group of the story page: the versions of one chapter for the tiers. It shows the chapter
// chosen for the player (the current one, else the next playable) or for the tier picked on the page:
// number, name, picture, completion, recommended power and boss, dimmed while locked. Its state (locked,
// completed, open) plays as an animator trigger once it changes.
#include <memory>
#include <vector>

#include "game/data/story_chapter.h"
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

class AnimatedNumberText;
class UnitDetailView;

namespace platform {
class Image;
class Text;
}  // namespace platform

// What a chapter item is bound to: one chapter group.
class ChapterGroupData : public platform::Object {
public:
    explicit ChapterGroupData(std::vector<std::shared_ptr<StoryChapter>> chapters) : Chapters(std::move(chapters)) {}
    std::vector<std::shared_ptr<StoryChapter>> Chapters;
};

class StoryNodeItemView : public ListItemView {
public:
    // The names are the animator triggers.
    enum class NodeState { Locked = 0, Completed = 1, Open = 2 };
    static const char* StateName(NodeState state);

    StoryNodeItemView();
    ~StoryNodeItemView() override;

    // The group's chapters.
    std::vector<std::shared_ptr<StoryChapter>> Chapters;
    platform::Ref<platform::Text> NumberText;
    platform::Ref<platform::Text> NameText;
    platform::Ref<UnitDetailView> BossView;
    platform::Ref<platform::Image> Picture;
    platform::Ref<platform::GameObject> LockedObjectA;
    platform::Ref<platform::GameObject> LockedObjectB;
    platform::Ref<platform::Text> RecommendedPowerText;
    platform::Ref<AnimatedNumberText> CompletionText;
    platform::Color LockedTint{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Color CompletedTint{1.0f, 0.85f, 0.2f, 1.0f};

    // Binds the group through data of the item's own.
    void SetGroup(std::vector<std::shared_ptr<StoryChapter>> chapters);
    const std::vector<std::shared_ptr<StoryChapter>>* GetChapters() const;
    const std::shared_ptr<StoryChapter>& get_Chapter() const { return shown_; }
    void set_Chapter(std::shared_ptr<StoryChapter> chapter) { shown_ = std::move(chapter); }
    // A chapter's tier: its definition's, else its place in the group.
    int TierOf(const StoryChapter& chapter, int index) const;

    void OnDataChanged() override;
    // The first chapter of that tier; a tier the group lacks changes nothing.
    void SelectTier(int tier);
    void Fill();
    void RefreshCompletion();
    // The state from the chapter, the look, then the chapter's news flag cleared.
    void RefreshState();
    void ShowName();
    void ApplyLook();

    NodeState get_State() const { return state_; }
    void set_State(NodeState state);
    bool get_StatePending() const { return statePending_; }
    void ClearStatePending() { statePending_ = false; }

private:
    static NodeState StateOf(const StoryChapter* chapter);
    std::shared_ptr<StoryChapter> ChooseChapter() const;

    std::shared_ptr<StoryChapter> shown_;
    std::unique_ptr<ChapterGroupData> ownData_;
    NodeState state_ = NodeState::Locked;
    bool statePending_ = true;
};
