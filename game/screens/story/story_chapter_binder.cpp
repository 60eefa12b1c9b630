#include "game/screens/story/story_chapter_binder.h"

#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/life_guard.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_path_segment.h"

void StoryChapterBinder::SetChapter(const std::shared_ptr<StoryChapter>& chapter) {
    if (chapter_ && chapter && chapter_->get_ChapterId() == chapter->get_ChapterId()) {
        if (map_) {
            for (const platform::Ref<StoryNodeView>& view : map_->Nodes()) view->UpdateState(map_.get());
        }
        return;
    }
    chapter_ = chapter;
    if (!map_) return;
    map_->Chapter = chapter;
    map_->Setup();
    map_->NodeSelected = WhileAlive(*this, [this](StoryNodeView* view) { OnNodeClicked(view); });
}

void StoryChapterBinder::Refresh() {
    if (!map_) return;
    for (const platform::Ref<StoryNodeView>& view : map_->Nodes()) view->UpdateState(map_.get());
    for (const platform::Ref<StoryPathSegment>& segment : map_->Segments()) segment->Refresh(map_.get());
    map_->SetPlayCount(chapter_ ? chapter_->get_PlayCount() : 0);
    map_->MarkReachable(map_->GetReachableNodeViews());
    map_->ShowTeam();
}

void StoryChapterBinder::NotifyMap() {
    if (map_) map_->RefreshItems();
}

void StoryChapterBinder::OnNodeClicked(StoryNodeView* view) {
    if (!view) return;
    const StoryNode* node = view->GetStoryNode();
    if (!node || node->get_IsLocked()) return;
    if (nodeClicked_) nodeClicked_(view);
}
