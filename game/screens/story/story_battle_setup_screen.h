#pragma once
// Sets up the fight of one story node: the node's opponent with its auto-play preset and CPU settings
// from the story data, the player's story team to choose from, and the match record to start.
#include <functional>
#include <memory>
#include <string>

#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/screens/match_setup_screen_base.h"

class StoryService;

class StoryBattleSetupScreen : public MatchSetupScreenBase {
public:
    static constexpr const char* kPanelName = "StoryBattleSetup";
    static constexpr const char* kNoViewStack =
        "StoryBattleSetupScreen: no view stack to open the story fight";
    static constexpr const char* kNoScreen = "StoryBattleSetupScreen: the panel holds no story fight set-up";

    std::shared_ptr<StoryNode> NodeView;
    std::shared_ptr<StoryChapter> Chapter;
    // The story team unless set (the story service's otherwise).
    std::function<UnitListView::Members()> TeamSource;

    // The story service's battles open this panel through the view stack, set up for the node.
    static void Install(StoryService& story);
    // Shows the node's fight; started runs once when the battle is launched.
    void Open(std::shared_ptr<StoryNode> node, std::function<void()> started);
    void Show();
    void ApplyStoryDifficulty();
    void OnMatchStored() override { ApplyStoryDifficulty(); }
    // The record carries the node and the story match type before its entries are set up.
    void OnControllersBuilt() override;
    void OnBattleLaunched() override;
    void StartMatch(const std::function<void()>& onStarted,
                    const std::function<void(const std::string&)>& onError);
    void OnUnitItemClicked(UnitListView::Entry& entry);
    void RefreshUnits();

    const std::shared_ptr<StoryNode>& get_NodeView() const { return NodeView; }
    void set_NodeView(std::shared_ptr<StoryNode> node) { NodeView = std::move(node); }
    const std::shared_ptr<StoryChapter>& get_Chapter() const { return Chapter; }
    void set_Chapter(std::shared_ptr<StoryChapter> chapter) { Chapter = std::move(chapter); }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    // The chapter object of the node, from the story service's progress.
    static std::shared_ptr<StoryChapter> FindChapter(const StoryNode& node);
    void ApplyStage();

    std::function<void()> started_;
};
