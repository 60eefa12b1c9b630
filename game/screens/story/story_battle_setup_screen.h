#pragma once
// Sets up the fight of one story node: the node's opponent with its auto-play preset and CPU settings
// from the story data, the player's story team to choose from, and the match record to start.
#include <functional>
#include <memory>
#include <string>

#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/screens/match_setup_screen_base.h"

class StoryBattleSetupScreen : public MatchSetupScreenBase {
public:
    std::shared_ptr<StoryNode> NodeView;
    std::shared_ptr<StoryChapter> Chapter;
    // The story team unless set (the story service's otherwise).
    std::function<UnitListView::Members()> TeamSource;

    void Show();
    void ApplyStoryDifficulty();
    void OnMatchStored() override { ApplyStoryDifficulty(); }
    void StartMatch(const std::function<void()>& onStarted,
                    const std::function<void(const std::string&)>& onError);
    void OnUnitItemClicked(UnitListView::Entry& entry);
    void RefreshUnits();

    const std::shared_ptr<StoryNode>& get_NodeView() const { return NodeView; }
    void set_NodeView(std::shared_ptr<StoryNode> node) { NodeView = std::move(node); }
    const std::shared_ptr<StoryChapter>& get_Chapter() const { return Chapter; }
    void set_Chapter(std::shared_ptr<StoryChapter> chapter) { Chapter = std::move(chapter); }
};
