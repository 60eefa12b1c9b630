#pragma once
// The outcome of one battle: the match it ended, the engine's five settings integers, the round time
// and the winner (0 or 1, 2 for neither).
#include <array>
#include <cstdint>
#include <memory>

class BattlePlayerControllers;

class BattleResult {
public:
    using Settings = std::array<int32_t, 5>;

    BattleResult(std::shared_ptr<BattlePlayerControllers> match, Settings settings)
        : match_(std::move(match)), settings_(settings) {}

    const std::shared_ptr<BattlePlayerControllers>& get_Match() const { return match_; }
    void set_Match(std::shared_ptr<BattlePlayerControllers> match) { match_ = std::move(match); }
    const Settings& get_Settings() const { return settings_; }
    void set_Settings(const Settings& settings) { settings_ = settings; }
    float get_RoundTime() const { return roundTime_; }
    void set_RoundTime(float seconds) { roundTime_ = seconds; }
    // After the fight a fixed panel replaces the others.
    bool get_ShowPanel() const { return showPanel_; }
    void set_ShowPanel(bool show) { showPanel_ = show; }
    // Also picks the results screen's plain cue.
    bool get_WithoutBattle() const { return withoutBattle_; }
    void set_WithoutBattle(bool without) { withoutBattle_ = without; }
    int32_t get_Winner() const { return winner_; }
    void set_Winner(int32_t winner) { winner_ = winner; }

    // The entry with the strictly highest HP from each entry's proxy; equal best HP (both knocked
    // out included) is a draw, 2, as the engine reports it.
    void ComputeWinner();

private:
    std::shared_ptr<BattlePlayerControllers> match_;
    Settings settings_{};
    float roundTime_ = 0.0f;
    bool showPanel_ = false;
    bool withoutBattle_ = false;
    int32_t winner_ = -1;
};
