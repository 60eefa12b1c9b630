#pragma once

// The player's account-level data: the display name, the wallet, the player level that follows from the
// experience balance, and the level at which each game feature unlocks. The API service initialises it
// first in its load chain; until Init has called back none of its values is valid.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/data/i_profile_source.h"
#include "game/data/player_counters.h"
#include "game/data/wallet.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/observable_value.h"

class IAccountService;
class UserDataStore;
struct PlayerUpdateRecord;

class MainDataService : public BaseBehaviour, public IProfileSource {
public:
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    // Broadcast with the new level (32-bit) whenever it changes.
    static constexpr const char* kLevelChangedEvent = "MainDataService.LevelChanged";
    static constexpr const char* kNoFeatureFormat = "MainDataService: feature {0} unlocks at no level";

    // The cached service; the locator's exception when none is registered.
    static MainDataService& Instance();

    // The user-data store is not used. Ends, in this order, with the name set, the balances loaded, the
    // level updated, the unlock table built, then onDone.
    void Init(UserDataStore& userData, DoneCallback onDone, ErrorCallback onError);
    ObservableValue<std::string>& get_Profile() override { return Profile; }
    // Null before Init.
    ::Wallet* get_Wallet() const { return Wallet.get(); }
    // The server's wallet changes, code by code; unknown codes change nothing.
    void OnPlayerUpdate(const PlayerUpdateRecord& update);
    void RefreshWallet(DoneCallback onDone, ErrorCallback onError);
    // The level of the experience balance by the player-level rows; a balance at or above the last
    // threshold keeps the last row's level.
    void UpdateLevel();
    void BuildUnlockTable();
    // -1 for a feature in no row.
    std::int32_t GetRequiredLevel(std::int32_t featureId) const;
    // A feature in no row is logged as an error and never blocks the player.
    bool IsUnlocked(std::int32_t featureId) const;
    void SubmitPlayerName(const std::string& name, std::function<void(const std::string&)> onDone,
                          ErrorCallback onError);
    void GetLevelRange(std::int32_t& start, std::int32_t& end, std::int32_t& previousStart) const;

    ObservableValue<std::int32_t> Level;
    ObservableValue<std::string> Profile;
    std::unique_ptr<::Wallet> Wallet;
    // Nothing the server answers fills these yet.
    PlayerCounters Counters;
    IAccountService* Account = nullptr;
    std::int32_t LevelStartExperience = 0;
    std::int32_t LevelEndExperience = 0;
    std::int32_t PreviousLevelStartExperience = 0;
    std::map<std::int32_t, std::int32_t> UnlockLevels;

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};
