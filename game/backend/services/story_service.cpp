/*
 * Runs the story mode from loading to the end of a run. ApplyProgress builds fresh arcs from the
 * master data, marks them from the server's record and picks the chapter to play, falling back to
 * SelectDefaultChapter when the record names none that fits. StartChapter and EndRun go through
 * the team service, and their follow-up work waits for its success callback. Finished battles
 * arrive over the message hub and mark their node, provided a current chapter is set. Init comes
 * first, as it registers that listener and finds the team service.
 */
#include "game/backend/services/story_service.h"

#include <algorithm>
#include <stdexcept>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/story_progress_record.h"
#include "game/backend/services/team_service.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/backend/record_json.h"

namespace {

using Json = nlohmann::ordered_json;
using Match = std::shared_ptr<BattlePlayerControllers>;
using Result = std::shared_ptr<BattleResult>;

// Serves arcs, chapters and nodes alike: open means unlocked and still to be completed.
bool IsOpen(const ProgressNode& node) {
    return !node.get_IsLocked() && !node.get_IsCompleted();
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The run's end after a completed fight reports the story mode and ignores failures.
void ReportStoryEnd() {
    AnalyticsReports::ReportModeEvent(StoryService::kStoryMode, 0);
}
void IgnoreError(const std::string&) {}

}  // namespace

StoryService* StoryService::Instance() {
    return ServiceLocator::Find<StoryService>();
}

void StoryService::Init(UserDataStore& userData) {
    userData_ = &userData;
    // The flag keeps a second Init from adding the listener again; OnDestroy clears it, so a later
    // Init can register anew.
    if (!listening_) {
        MessageHub::AddListener<Match, Result>(ApiService::kBattleFinishedEvent,
                                               {this, &StoryService::OnBattleFinishedEvent});
        listening_ = true;
    }
    Teams = ServiceLocator::Find<TeamService>();
}

void StoryService::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (listening_) {
        MessageHub::RemoveListener<Match, Result>(ApiService::kBattleFinishedEvent,
                                                  {this, &StoryService::OnBattleFinishedEvent});
        listening_ = false;
    }
}

void StoryService::Rebuild() {
    Progress = std::make_shared<StoryProgress>();
    std::vector<std::shared_ptr<StoryArcDefinition>> definitions;
    for (const auto& [id, definition] : MasterDataStore::Instance().StoryArcs) {
        (void)id;
        // Entries without a definition are left out, so positions in the arc list can differ from
        // the rows of the table.
        if (definition) definitions.push_back(definition);
    }
    Progress->BuildArcs(definitions);
    // BuildArcs must run before this, since Relink works on the arcs it created; the reset then
    // starts from linked arcs.
    Progress->Relink();
    ResetProgress();
}

void StoryService::ApplyProgress(UserDataStore& userData, const std::string& text) {
    userData_ = &userData;
    Rebuild();
    const Json json = Json::parse(text);
    if (json.is_null()) return;
    const StoryProgressRecord record = platform::backend::RecordJson::Read<StoryProgressRecord>(json);
    bool matched = false;
    for (const std::shared_ptr<StoryArc>& arc : Progress->get_Arcs()) {
        for (const std::shared_ptr<StoryChapter>& chapter : arc->get_Chapters()) {
            const auto entry = record.chapters.find(chapter->get_ChapterId());
            // A chapter without an entry is skipped even if the record calls it active; matched
            // then stays false and the default chapter is chosen.
            if (entry == record.chapters.end()) continue;
            const std::vector<std::int32_t>& passed = entry->second.nodes;
            const StoryNode* end = chapter->GetEndNode();
            // Having ever passed the end node is what counts a chapter as completed; the other
            // nodes do not matter here.
            if (end && Contains(passed, end->get_NodeId())) chapter->SetCompleted(true, false);
            const bool active = record.activeChapter && *record.activeChapter == chapter->get_ChapterId();
            for (const std::shared_ptr<StoryNode>& node : chapter->get_Nodes()) {
                // Two separate marks: cleared means passed at some time, completed means won on
                // the current path of the active chapter. With passed nodes 1, 2, 3 and a current
                // path of 1, node 1 gets both marks, nodes 2 and 3 only the first.
                if (Contains(passed, node->get_NodeId())) node->set_IsCleared(true);
                if (active && record.currentPath && Contains(*record.currentPath, node->get_NodeId()))
                    node->SetCompleted(true, false);
            }
            if (!active) continue;
            Progress->SetActiveArc(arc);
            CurrentChapter = chapter;
            // Computed after the node loop, because LastOpenDepth must see which nodes were just
            // completed.
            chapter->set_CurrentStep(LastOpenDepth(*chapter));
            matched = true;
        }
    }
    if (!matched) SelectDefaultChapter();
}

// Takes the depth of the last open node in list order, not the greatest one: open nodes of depth 3
// and then 2 give 2. No open node, or a last one without a definition, gives 0.
int StoryService::LastOpenDepth(const StoryChapter& chapter) {
    int depth = 0;
    for (const std::shared_ptr<StoryNode>& node : chapter.get_Nodes()) {
        if (IsOpen(*node)) depth = node->get_Definition() ? node->get_Definition()->Depth : 0;
    }
    return depth;
}

void StoryService::SelectDefaultChapter() {
    if (!Progress) return;
    const StoryProgress::ArcList& arcs = Progress->get_Arcs();
    std::shared_ptr<StoryArc> chosen;
    for (const auto& arc : arcs) {
        if (IsOpen(*arc)) {
            chosen = arc;
            break;
        }
    }
    // No arc is open, for instance when all are completed: the first one is used again, and an
    // empty list ends in an error line.
    if (!chosen) {
        if (arcs.empty()) {
            DebugLog::LogError(kNoArcs);
            return;
        }
        chosen = arcs.front();
        chosen->Unlock();
    }
    Progress->SetActiveArc(chosen);
    // Tiers in ascending key order, whatever keys the data uses.
    StoryArc::ChapterGroups tiers = chosen->get_ChaptersByTier();
    if (tiers.empty()) return;
    // Sorts a local copy, so the arc's own grouping keeps its order. Tiers 2, 0, 1 become 0, 1, 2,
    // and if tier 0 has no open chapter the search goes on in tier 1.
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::shared_ptr<StoryChapter> first;
    for (const auto& [tier, chapters] : tiers) {
        (void)tier;
        for (const std::shared_ptr<StoryChapter>& chapter : chapters) {
            // Applies to every chapter of the arc, which is why the loop does not stop at the
            // first open one; the chosen chapter gets its real step afterwards.
            chapter->set_CurrentStep(0);
            if (!first && IsOpen(*chapter)) first = chapter;
        }
    }
    // Without an open chapter CurrentChapter keeps its earlier value, though the active arc has
    // already changed.
    if (!first) return;
    CurrentChapter = first;
    first->set_CurrentStep(LastOpenDepth(*first));
}

void StoryService::ResetProgress() {
    if (!Progress) return;
    Progress->set_IsReset(true);
    Progress->ResetAll();
}

void StoryService::StartChapter(const Members* fighters, std::shared_ptr<StoryChapter> chapter,
                                DoneCallback onDone, ErrorCallback onError) {
    if (!Teams) {
        if (onError) onError(kNoTeams);
        return;
    }
    // The members are set before the save and stay set if it fails. The chapter is touched only in
    // the success callback, so a failed save leaves CurrentChapter and its nodes as they were.
    Teams->SetTeamMembers(kStoryMode, fighters);
    Teams->SaveTeam(kStoryMode,
                    WhileAlive(*this,
                               [this, chapter, onDone] {
                                   CurrentChapter = chapter;
                                   // A null chapter is accepted: it empties CurrentChapter, and
                                   // onDone still runs.
                                   if (chapter) {
                                       chapter->Lock();
                                       chapter->Unlock();
                                       chapter->set_CurrentStep(0);
                                       for (const std::shared_ptr<StoryNode>& node : chapter->get_Nodes()) {
                                           if (node && node->get_Opponent())
                                               node->get_Opponent()->RestoreHealth();
                                       }
                                   }
                                   if (onDone) onDone();
                               }),
                    std::move(onError));
}

void StoryService::StartBattle(DoneCallback done, std::shared_ptr<StoryNode> node) {
    if (!battleStarter_) {
        DebugLog::LogError(kNoBattleStarter);
        return;
    }
    battleStarter_(std::move(done), std::move(node));
}

StoryService::Members StoryService::GetTeam() const {
    return Teams ? Teams->GetTeam(kStoryMode) : Members{};
}

std::shared_ptr<StoryChapter> StoryService::GetCurrentChapterIfTeamed() const {
    // Needs members in the story team's slot; a chapter that is merely selected does not count as
    // a run.
    if (!Teams || !Teams->GetSlot(kStoryMode).get_Members()) return nullptr;
    return CurrentChapter;
}

void StoryService::EndRun(DoneCallback onDone, ErrorCallback onError) {
    if (!Teams) {
        if (onError) onError(kNoTeams);
        return;
    }
    Teams->ResetTeam(
        kStoryMode,
        [onDone] {
            // Done only once the team is released, and before onDone, so a screen that asks for
            // friends from that callback gets a newly fetched list instead of the cached one.
            if (ServerApiFacade* facade = ServerApiFacade::Instance()) facade->InvalidateFriends();
            if (onDone) onDone();
        },
        std::move(onError));
}

void StoryService::OnFightResult(const Json& story, bool completed) {
    (void)story;
    // A fight that does not complete the run changes nothing here; the team stays as it is.
    if (completed) EndRun(&ReportStoryEnd, &IgnoreError);
}

// Unlike StoryProgress::OnArcCompleted, this unlocks nothing and ignores an unknown arc. Of three
// arcs, index 0 makes index 1 active, and index 2 leaves no active arc.
void StoryService::AdvanceToFollowingArc(const StoryArc& arc) {
    if (!Progress) return;
    const int index = Progress->IndexOf(&arc);
    if (index < 0) return;
    const auto& arcs = Progress->get_Arcs();
    Progress->set_ActiveArc(
        index + 1 >= static_cast<int>(arcs.size()) ? nullptr : arcs[static_cast<std::size_t>(index + 1)]);
}

void StoryService::OnBattleFinishedEvent(Match match, Result result) {
    (void)match;
    OnBattleFinished(result);
}

void StoryService::OnBattleFinished(const Result& result) {
    // Battles that end while no chapter is being played are ignored.
    if (!result || !result->get_Match() || !CurrentChapter) return;
    // The match holds the node of a story battle only.
    const std::shared_ptr<StoryNode> node =
        std::static_pointer_cast<StoryNode>(result->get_Match()->get_StoryNode());
    // The cast above is unchecked and relies on the match holding a StoryNode or nothing; null
    // marks a battle outside the story.
    if (!node) return;
    const int outcome = result->get_Winner();
    // Outcomes 0 and 2 complete the node. Any other value, such as 1, still makes the call, with
    // false, so the node ends up not completed.
    node->SetCompleted(outcome == 0 || outcome == 2, false);
}

int StoryService::GetTableRowCount() {
    return static_cast<int>(MasterDataStore::Instance().StoryArcs.size());
}
