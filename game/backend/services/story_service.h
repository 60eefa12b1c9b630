#pragma once
// The story mode's service: the player's story progress, rebuilt from the master data and marked from
// the server's record; the chapter being played; the story team through the team service; and the
// marking of a story node when its battle ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/story_progress.h"
#include "game/framework/base_behaviour.h"

class BattlePlayerControllers;
class BattleResult;
class OwnedUnitModel;
class StoryChapter;
class StoryNode;
class TeamService;
class UserDataStore;

class StoryService : public BaseBehaviour {
public:
    using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    static constexpr int kStoryMode = 0;
    static constexpr const char* kNoArcs = "StoryService: the master data holds no story arcs";
    static constexpr const char* kNoTeams = "StoryService: no team service";
    static constexpr const char* kNoBattleStarter = "StoryService: nothing starts story battles";

    // Starts the story battle of a node and calls done once it runs; installed by the layer that
    // sets matches up (the game manager lies above this one).
    using BattleStarter = std::function<void(DoneCallback done, std::shared_ptr<StoryNode> node)>;

    // The registered service, or null.
    static StoryService* Instance();

    // Listens for finished battles and takes the team service.
    void Init(UserDataStore& userData);
    void OnDestroy() override;

    const std::shared_ptr<StoryProgress>& get_Progress() const { return Progress; }
    const std::shared_ptr<StoryChapter>& get_CurrentChapter() const { return CurrentChapter; }
    void set_CurrentChapter(std::shared_ptr<StoryChapter> chapter) { CurrentChapter = std::move(chapter); }
    std::shared_ptr<StoryArc> get_ActiveArc() const { return Progress ? Progress->get_ActiveArc() : nullptr; }
    TeamService* get_Teams() const { return Teams; }
    void set_Teams(TeamService* teams) { Teams = teams; }

    // Rebuilds the progress from the master data, then marks it from the record's JSON text. A text that
    // is not JSON throws nlohmann's parse error after the rebuild; a record of the wrong kinds throws the
    // reader's error; the literal null leaves the fresh progress.
    void ApplyProgress(UserDataStore& userData, const std::string& text);
    // A new progress of every arc, reset.
    void Rebuild();
    // The first open arc (the first arc, unlocked, when none is open) and its first open chapter.
    void SelectDefaultChapter();
    void ResetProgress();
    // Saves the story team, then opens the chapter afresh with full-health opponents.
    void StartChapter(const Members* fighters, std::shared_ptr<StoryChapter> chapter, DoneCallback onDone,
                      ErrorCallback onError);
    Members GetTeam() const;
    void set_BattleStarter(BattleStarter starter) { battleStarter_ = std::move(starter); }
    // The node's battle through the installed starter; without one an error line, and done never runs.
    void StartBattle(DoneCallback done, std::shared_ptr<StoryNode> node);
    // The current chapter while the story team exists, else null.
    std::shared_ptr<StoryChapter> GetCurrentChapterIfTeamed() const;
    // Releases the story team, then drops the cached friend list.
    void EndRun(DoneCallback onDone, ErrorCallback onError);
    void OnFightResult(const nlohmann::ordered_json& story, bool completed);
    void AdvanceToFollowingArc(const StoryArc& arc);
    void OnBattleFinished(const std::shared_ptr<BattleResult>& result);
    // The rows of the story-arc table; 0 without master data.
    static int GetTableRowCount();

    bool get_IsInitialised() const { return userData_ != nullptr; }

    std::shared_ptr<StoryProgress> Progress;
    std::shared_ptr<StoryChapter> CurrentChapter;
    TeamService* Teams = nullptr;

private:
    void OnBattleFinishedEvent(std::shared_ptr<BattlePlayerControllers> match,
                               std::shared_ptr<BattleResult> result);
    static int LastOpenDepth(const StoryChapter& chapter);

    UserDataStore* userData_ = nullptr;
    bool listening_ = false;
    BattleStarter battleStarter_;
};
