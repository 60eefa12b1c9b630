/*
 * Connects one chapter to the map view. SetChapter hands the chapter to the map and hooks its node
 * clicks, Refresh redraws the map from the bound chapter, and OnNodeClicked passes accepted clicks
 * to the owner's callback. Without a Map, a chapter is remembered but nothing is drawn.
 */
#include "game/screens/story/story_chapter_binder.h"

#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/life_guard.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_path_segment.h"

void StoryChapterBinder::SetChapter(const std::shared_ptr<StoryChapter>& chapter) {
    // A null chapter fails this test, so it unbinds the current one and sets the map up again.
    if (chapter_ && chapter && chapter_->get_ChapterId() == chapter->get_ChapterId()) {
        if (Map) {
            for (const platform::Ref<StoryNodeView>& view : Map->Nodes()) view->UpdateState(Map.get());
        }
        return;
    }
    chapter_ = chapter;
    if (!Map) return;
    Map->Chapter = chapter;
    Map->Setup();
    Map->NodeSelected = WhileAlive(*this, [this](StoryNodeView* view) { OnNodeClicked(view); });
}

void StoryChapterBinder::Refresh() {
    if (!Map) return;
    for (const platform::Ref<StoryNodeView>& view : Map->Nodes()) view->UpdateState(Map.get());
    for (const platform::Ref<StoryPathSegment>& segment : Map->Segments()) segment->Refresh(Map.get());
    Map->SetPlayCount(chapter_ ? chapter_->get_PlayCount() : 0);
    Map->MarkReachable(Map->GetReachableNodeViews());
    Map->ShowTeam();
}

void StoryChapterBinder::NotifyMap() {
    if (Map) Map->RefreshItems();
}

void StoryChapterBinder::OnNodeClicked(StoryNodeView* view) {
    if (!view) return;
    const StoryNode* node = view->GetStoryNode();
    // The lock is read at click time, so a node unlocked after binding responds at once.
    if (!node || node->get_IsLocked()) return;
    if (nodeClicked_) nodeClicked_(view);
}
