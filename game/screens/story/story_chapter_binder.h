#pragma once
// Binds a story chapter to the chapter map and forwards clicks on unlocked nodes. Binding another
// object of the bound chapter's id keeps the bound one and only refreshes the node views.
#include <functional>
#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class ChapterMapView;
class StoryChapter;
class StoryNodeView;

class StoryChapterBinder : public BaseBehaviour {
public:
    using NodeCallback = std::function<void(StoryNodeView*)>;

    const NodeCallback& get_NodeClicked() const { return nodeClicked_; }
    void set_NodeClicked(NodeCallback callback) { nodeClicked_ = std::move(callback); }
    // The map the binder drives; set by the page's document or its owner.
    platform::Ref<ChapterMapView> Map;

    const platform::Ref<ChapterMapView>& get_Map() const { return Map; }
    void set_Map(platform::Ref<ChapterMapView> map) { Map = std::move(map); }
    const std::shared_ptr<StoryChapter>& get_Chapter() const { return chapter_; }

    void SetChapter(const std::shared_ptr<StoryChapter>& chapter);
    // Node states and paths against the map, its play count and reachable marker, then the team.
    void Refresh();
    // The map's own update.
    void NotifyMap();
    void OnNodeClicked(StoryNodeView* view);

private:
    NodeCallback nodeClicked_;
    std::shared_ptr<StoryChapter> chapter_;
};
