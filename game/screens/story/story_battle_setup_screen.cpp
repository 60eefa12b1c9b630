/*
 * Turns a story node into a fight the player can start. Install gives the story service a starter
 * that opens the panel through the view stack and passes the node and its callback to Open. Open
 * finds the chapter, sets the stage and shows the opponent and team; StartMatch then hands over to
 * BuildMatchSetup. The overridden hooks write the node and CPU settings into Match and run the
 * stored callback at launch. NodeView is what these steps share, so it is set before the rest.
 */
#include "game/screens/story/story_battle_setup_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/backend/services/story_service.h"
#include "game/battle/fighter_auto_service.h"
#include "game/data/chapter_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/story_arc.h"
#include "game/framework/debug_log.h"
#include "game/screens/story/story_node_settings.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/type_registry.h"

void StoryBattleSetupScreen::RegisterType(platform::TypeRegistry& registry) {
    registry.add<StoryBattleSetupScreen>("StoryBattleSetupScreen").base<MatchSetupScreenBase>();
}

void StoryBattleSetupScreen::Install(StoryService& story) {
    story.set_BattleStarter([](StoryService::DoneCallback done, std::shared_ptr<StoryNode> node) {
        const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
        if (!stack) {
            DebugLog::LogError(kNoViewStack);
            return;
        }
        // The callback is not mutable, so Open receives copies of node and done and the captures
        // stay intact if it runs again.
        stack->Show(kPanelName, true,
                    [done = std::move(done), node = std::move(node)](platform::GameObject* panel) {
                        const platform::Ref<StoryBattleSetupScreen> screen =
                            panel ? panel->GetComponent<StoryBattleSetupScreen>() : nullptr;
                        if (!screen) {
                            DebugLog::LogError(kNoScreen);
                            return;
                        }
                        screen->Open(node, done);
                    });
    });
}

std::shared_ptr<StoryChapter> StoryBattleSetupScreen::FindChapter(const StoryNode& node) {
    const StoryService* story = StoryService::Instance();
    if (!story || !node.get_Chapter()) return nullptr;
    // The node yields only a plain pointer, so the shared_ptr that owns the chapter is found by
    // address, first as the current chapter and then among the arcs.
    if (story->get_CurrentChapter().get() == node.get_Chapter()) return story->get_CurrentChapter();
    if (!story->get_Progress()) return nullptr;
    for (const std::shared_ptr<StoryArc>& arc : story->get_Progress()->get_Arcs()) {
        if (!arc) continue;
        for (const std::shared_ptr<StoryChapter>& chapter : arc->get_Chapters())
            if (chapter.get() == node.get_Chapter()) return chapter;
    }
    return nullptr;
}

void StoryBattleSetupScreen::Open(std::shared_ptr<StoryNode> node, std::function<void()> started) {
    NodeView = std::move(node);
    Chapter = NodeView ? FindChapter(*NodeView) : nullptr;
    // A fighter chosen for an earlier fight must not carry over into this one.
    PlayerUnit = nullptr;
    started_ = std::move(started);
    ApplyStage();
    Show();
}

void StoryBattleSetupScreen::ApplyStage() {
    if (NodeView && NodeView->get_Definition())
        set_StageRef(std::to_string(StoryNodeSettings::MatchKind(*NodeView->get_Definition())));
}

void StoryBattleSetupScreen::OnControllersBuilt() {
    Match->set_StoryNode(NodeView);
    Match->set_MatchType(0);
    if (Match->Entries.size() >= 2 && OpponentUnit && OpponentUnit->get_Definition())
        Match->Entries[1]->set_DisplayName(OpponentUnit->get_Definition()->Key);
}

void StoryBattleSetupScreen::OnBattleLaunched() {
    // Once per opened fight.
    if (const std::function<void()> started = std::exchange(started_, nullptr)) started();
}

void StoryBattleSetupScreen::Show() {
    PlayShowAnimation();
    if (!NodeView) return;
    OpponentUnit = NodeView->get_Opponent();
    const std::shared_ptr<StoryNodeDefinition>& definition = NodeView->get_Definition();
    if (const FighterAutoService* service = FighterAutoService::get_Instance();
        service && definition && OpponentUnit) {
        const auto& presets = service->get_Presets();
        const auto preset = presets.find(StoryNodeSettings::PresetName(*definition));
        // An unknown preset name leaves the opponent's controller as it was. A known one is
        // applied before OpponentView gets the unit, so the view receives it already set up.
        if (preset != presets.end()) {
            OpponentUnit->get_AutoController().set_Value(preset->second);
            ApplyUnitToRecord(OpponentUnit);
        }
    }
    if (OpponentView) OpponentView->SetUnit(OpponentUnit);
    if (!UnitList) return;
    UnitListView::Members team;
    // TeamSource wins over the service; with neither, the list is filled with an empty team.
    if (TeamSource)
        team = TeamSource();
    else if (const StoryService* story = StoryService::Instance())
        team = story->GetTeam();
    UnitList->Fill(team, [this] { RefreshUnits(); });
}

void StoryBattleSetupScreen::ApplyStoryDifficulty() {
    if (Match->Entries.size() < 2 || !NodeView || !NodeView->get_Definition()) return;
    const StoryNodeDefinition& node = *NodeView->get_Definition();
    const float chapterFactor =
        Chapter && Chapter->get_Definition() ? Chapter->get_Definition()->Factor : 0.0f;
    BattlePlayerEntry& opponent = *Match->Entries[1];
    // Without a chapter definition the factor is 0 and so is the strength. A factor of 0.5 with a
    // node strength of 3 gives 1.5, which is cut to 1.
    opponent.set_CpuStrength(std::clamp(chapterFactor * StoryNodeSettings::Strength(node), 0.0f, 1.0f));
    opponent.set_CpuActionSetOverride(StoryNodeSettings::ActionSet(node));
    opponent.set_CpuManagementGroupOverride(StoryNodeSettings::ManagementGroup(node));
}

void StoryBattleSetupScreen::StartMatch(const std::function<void()>& onStarted,
                                        const std::function<void(const std::string&)>& onError) {
    // With no fighter chosen, the first in the list is taken; an empty list leaves PlayerUnit
    // null.
    if (!PlayerUnit && UnitList && !UnitList->Items.empty()) PlayerUnit = UnitList->Items.front().Unit;
    // Set again here because set_NodeView can change the node after Open.
    ApplyStage();
    BuildMatchSetup(onStarted, onError);
}

void StoryBattleSetupScreen::OnUnitItemClicked(UnitListView::Entry& entry) {
    OnUnitSelected(entry);
    RefreshScreen();
}

// Goes back to the first fighter able to fight: of unfit, fit, fit, the second is shown and
// selected. The loop still runs to the end, because every entry needs its Selectable flag and
// refresh count updated. If none can fight, the cleared player view stays empty.
void StoryBattleSetupScreen::RefreshUnits() {
    if (PlayerView) PlayerView->SetUnit(nullptr);
    bool shown = false;
    if (UnitList) {
        for (UnitListView::Entry& entry : UnitList->Items) {
            entry.Selectable = entry.Unit && entry.Unit->get_CanFight();
            if (entry.Selectable && !shown) {
                // Shown and selected, so it is the fighter the start takes.
                PlayerUnit = entry.Unit;
                if (PlayerView) PlayerView->SetUnit(entry.Unit);
                UnitList->Select(entry);
                shown = true;
            }
            ++entry.Refreshes;
        }
    }
    BroadcastRefresh();
    RefreshScreen();
}
