#pragma once
// One fighter of a match: its unit, deck and engine proxy, and the per-step finishing of its input
// word (auto-play replaces it, the action mask filters it) with its statistics.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/battle_statistics_record.h"
#include "game/data/bone_transform_record.h"
#include "game/data/host_text_event_args.h"
#include "game/framework/delegate.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class BattlePlayerProxy;
class BattleTouchInput;

// The motion the engine last started for a player: its name and the frames stepped since.
struct BattleActionRecord {
    std::string Name;
    int32_t FrameCount = 0;
};
class CardDeck;
class OwnedCardModel;
class OwnedUnitModel;

class BattlePlayerEntry {
public:
    // Game parameter: the CPU strength scale (management groups 1..P).
    static constexpr const char* kCpuGroupsParameter = "CpuManagementGroups";

    using ReadyHandler = Delegate<BattlePlayerEntry&>;

    BattlePlayerEntry() = default;

    void add_Ready(const ReadyHandler& handler) { ready_.Add(handler); }
    void remove_Ready(const ReadyHandler& handler) { ready_.Remove(handler); }

    int32_t get_PlayerIndex() const { return playerIndex_; }
    void set_PlayerIndex(int32_t index) { playerIndex_ = index; }
    BattlePlayerEntry* get_Opponent() const { return opponent_; }
    void set_Opponent(BattlePlayerEntry* opponent) { opponent_ = opponent; }
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return unit_; }
    void set_Unit(std::shared_ptr<OwnedUnitModel> unit) { unit_ = std::move(unit); }
    const std::shared_ptr<CardDeck>& get_Deck() const { return deck_; }
    void set_Deck(std::shared_ptr<CardDeck> deck) { deck_ = std::move(deck); }
    const platform::Ref<OwnedCardModel>& get_LastCard() const { return lastCard_; }
    void set_LastCard(const platform::Ref<OwnedCardModel>& card) { lastCard_ = card; }
    const std::shared_ptr<BattlePlayerProxy>& get_Proxy() const { return proxy_; }
    // The battle scene's records of this player, refreshed by the scene each frame; null before the
    // proxy is set or without a scene.
    const std::vector<BoneTransformRecord>* get_BoneTransforms() const { return boneTransforms_; }
    const platform::Ref<OwnedCardModel>& get_PendingCard() const { return pendingCard_; }
    void set_PendingCard(const platform::Ref<OwnedCardModel>& card) { pendingCard_ = card; }
    bool get_ModelVisible() const { return modelVisible_; }
    void set_ModelVisible(bool visible) { modelVisible_ = visible; }
    int32_t get_StartHp() const { return startHp_; }
    void set_StartHp(int32_t hp) { startHp_ = hp; }
    int32_t get_ActionMask() const { return actionMask_; }
    void set_ActionMask(int32_t mask) { actionMask_ = mask; }
    int32_t get_LastInput() const { return lastInput_; }
    bool get_ActionMaskEnabled() const { return actionMaskEnabled_; }
    void set_ActionMaskEnabled(bool enabled) { actionMaskEnabled_ = enabled; }
    // The mask's mode as the behaviour trees set it: 0 off, any other value on.
    int32_t get_ActionMaskMode() const { return actionMaskEnabled_ ? 1 : 0; }
    void set_ActionMaskMode(int32_t mode) { actionMaskEnabled_ = mode != 0; }
    const std::shared_ptr<BattleStatisticsRecord>& get_Statistics() const { return statistics_; }
    void set_Statistics(std::shared_ptr<BattleStatisticsRecord> record) { statistics_ = std::move(record); }
    float get_CpuStrength() const { return cpuStrength_; }
    void set_CpuStrength(float strength) { cpuStrength_ = strength; }
    int32_t get_CpuActionSetOverride() const { return cpuActionSetOverride_; }
    void set_CpuActionSetOverride(int32_t value) { cpuActionSetOverride_ = value; }
    int32_t get_CpuManagementGroupOverride() const { return cpuManagementGroupOverride_; }
    void set_CpuManagementGroupOverride(int32_t value) { cpuManagementGroupOverride_ = value; }
    int32_t get_MaxComboDamage() const { return maxComboDamage_; }
    const platform::Ref<platform::Component>& get_Controller() const { return controller_; }
    // The name shown for the player.
    const std::string& get_DisplayName() const { return displayName_; }
    void set_DisplayName(std::string name) { displayName_ = std::move(name); }
    // The last per-player text the engine posted for this player.
    const HostTextEventArgs& get_LastMessage() const { return lastMessage_; }
    // A started motion (kind 0) becomes the current action, at frame 0.
    void set_LastMessage(const HostTextEventArgs& message) {
        lastMessage_ = message;
        if (message.Kind == 0) currentAction_ = BattleActionRecord{message.Text, 0};
    }
    // Null before the engine started any motion for the player.
    const BattleActionRecord* get_CurrentAction() const { return currentAction_ ? &*currentAction_ : nullptr; }

    // Time and frames since the entry began: adds the frame's time, counts the frame and answers the
    // new elapsed time.
    float AdvanceTime(float frameTime) {
        ++frameCount_;
        return elapsedTime_ += frameTime;
    }
    float get_ElapsedTime() const { return elapsedTime_; }
    int32_t get_FrameCount() const { return frameCount_; }

    // Stores the scene's presenter and marks the entry ready; a missing one drops the Ready handlers.
    void SetController(const platform::Ref<platform::Component>& controller);
    void Setup();
    void SetProxy(std::shared_ptr<BattlePlayerProxy> proxy);
    void UpdateFrame(BattleTouchInput& input, int index);
    void SetCpuActionSet(int32_t managementGroup, int32_t actionSet) const;
    int32_t GetCpuManagementGroup() const;
    int32_t GetCpuActionSet() const;

    // The pause between replayed clips before the strength shortens it (the auto-play service's
    // default).
    static constexpr float kPauseSeconds = 2.0f;

private:
    MulticastDelegate<BattlePlayerEntry&> ready_;
    int32_t playerIndex_ = 0;
    BattlePlayerEntry* opponent_ = nullptr;
    std::shared_ptr<OwnedUnitModel> unit_;
    std::shared_ptr<CardDeck> deck_;
    platform::Ref<OwnedCardModel> lastCard_;
    std::shared_ptr<BattlePlayerProxy> proxy_;
    const std::vector<BoneTransformRecord>* boneTransforms_ = nullptr;
    platform::Ref<OwnedCardModel> pendingCard_;
    bool modelVisible_ = false;
    int32_t startHp_ = 0;
    int32_t actionMask_ = 0;
    int32_t lastInput_ = 0;
    bool actionMaskEnabled_ = false;
    std::shared_ptr<BattleStatisticsRecord> statistics_;
    float cpuStrength_ = 0.0f;
    int32_t cpuManagementGroup_ = 0;
    int32_t cpuActionSet_ = 1;
    int32_t cpuActionSetOverride_ = -1;
    int32_t cpuManagementGroupOverride_ = -1;
    int32_t maxComboDamage_ = 0;
    platform::Ref<platform::Component> controller_;
    HostTextEventArgs lastMessage_;
    std::optional<BattleActionRecord> currentAction_;
    std::string displayName_;
    float elapsedTime_ = 0.0f;
    int32_t frameCount_ = 0;
};
