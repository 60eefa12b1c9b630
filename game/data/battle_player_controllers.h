#pragma once
// The current match: its settings and one entry per fighter (the list index is the player index,
// 0 the local player). While it runs, UpdateEntries finishes each player's input word before every
// engine step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/battle_player_entry.h"
#include "platform/core/object.h"

struct HostTextEventArgs;
class BattleTouchInput;
class DojoOpponentModel;
class OwnedCardModel;
struct BattleStatisticsRecord;

class BattlePlayerControllers {
public:
    static constexpr int32_t kDebugMatch = -1;
    static constexpr int32_t kDojoMatch = 1;
    static constexpr int32_t kLiveEventMatch = 2;
    static constexpr int32_t kOrdinaryMode = 0;
    static constexpr int32_t kViewerMode = 1;
    static constexpr int32_t kInitialiseMode = 3;

    BattlePlayerControllers() = default;

    const std::string& get_StageData() const { return stageData_; }
    void set_StageData(std::string stage) { stageData_ = std::move(stage); }
    int32_t get_MatchType() const { return matchType_; }
    void set_MatchType(int32_t type) { matchType_ = type; }
    int32_t get_MatchMode() const { return matchMode_; }
    void set_MatchMode(int32_t mode) { matchMode_ = mode; }
    // What the match belongs to; the story and live-event models are opaque here.
    const std::shared_ptr<void>& get_StoryNode() const { return storyNode_; }
    void set_StoryNode(std::shared_ptr<void> node) { storyNode_ = std::move(node); }
    const std::shared_ptr<DojoOpponentModel>& get_DojoOpponent() const { return dojoOpponent_; }
    void set_DojoOpponent(std::shared_ptr<DojoOpponentModel> opponent) {
        dojoOpponent_ = std::move(opponent);
    }
    const std::shared_ptr<void>& get_LiveEvent() const { return liveEvent_; }
    void set_LiveEvent(std::shared_ptr<void> event) { liveEvent_ = std::move(event); }
    float get_RoundTime() const { return roundTime_; }
    void set_RoundTime(float seconds) { roundTime_ = seconds; }
    bool get_AutoPlay() const { return autoPlay_; }
    void set_AutoPlay(bool on) { autoPlay_ = on; }
    bool get_SubmitResult() const { return submitResult_; }
    void set_SubmitResult(bool submit) { submitResult_ = submit; }
    float get_GameSpeed() const { return gameSpeed_; }
    void set_GameSpeed(float speed) { gameSpeed_ = speed; }
    bool get_IsRunning() const { return isRunning_; }
    // Stores the flag, then resets the fighters' auto-play for an ordinary battle that starts.
    void set_IsRunning(bool running);

    void ResetEntries();
    void UpdateEntries(BattleTouchInput& input);
    void SetUnitHp(int index, int hp);
    void ApplyUnitHp(int index, int hp, bool knockedOut, double time);
    void AttachStatistics(const std::shared_ptr<BattleStatisticsRecord>& record);
    void SetAllPlayerModes() const;
    void PostPlayerSwitches(int32_t a, int32_t b) const;
    void AddCard(int index, const platform::Ref<OwnedCardModel>& card);
    // The first deck card of each id (or type) in list order; std::invalid_argument when none matches.
    void AddCardsById(int index, const std::vector<int32_t>& cardIds);
    void AddCardsByType(int index, const std::vector<int32_t>& cardTypes);
    std::string DescribeEntries() const;
    // Keeps the engine's per-player text on that player's entry; a player without an entry is ignored.
    void ReceiveMessage(const HostTextEventArgs& message);
    // The two values a launch from the battle launch scene writes when its battle starts.
    int32_t get_LaunchValue0() const { return launchValue0_; }
    int32_t get_LaunchValue1() const { return launchValue1_; }
    void SetLaunchValues(int32_t first, int32_t second) {
        launchValue0_ = first;
        launchValue1_ = second;
    }
    // Asks for one extra panel over the battle when it begins.
    bool get_ShowExtraPanel() const { return showExtraPanel_; }
    void set_ShowExtraPanel(bool show) { showExtraPanel_ = show; }

    std::vector<std::shared_ptr<BattlePlayerEntry>> Entries;

private:
    void ResetAutoControllers();
    BattlePlayerEntry& EntryAt(int index) const;

    std::string stageData_;
    int32_t matchType_ = 0;
    int32_t matchMode_ = 0;
    std::shared_ptr<void> storyNode_;
    std::shared_ptr<DojoOpponentModel> dojoOpponent_;
    std::shared_ptr<void> liveEvent_;
    float roundTime_ = 0.0f;
    bool autoPlay_ = false;
    bool submitResult_ = true;
    float gameSpeed_ = 1.0f;
    bool isRunning_ = false;
    bool showExtraPanel_ = false;
    int32_t launchValue0_ = 0;
    int32_t launchValue1_ = 0;
};
