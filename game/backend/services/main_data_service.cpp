/*
 * Loads the player's name and wallet, derives the level from the experience balance and answers
 * which features that level unlocks. Init runs as a chain: display name, wallet refresh, level,
 * unlock table, then onDone, so level and unlock queries are meaningful only after onDone. Later
 * player updates arrive through the message hub and go into the wallet. Callbacks are wrapped in
 * life guards because the service can be destroyed while a request is under way.
 */
#include "game/backend/services/main_data_service.h"

#include <optional>

#include "game/backend/playfab/account_service.h"
#include "game/data/i_account_service.h"
#include "game/data/player_update_record.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "game/data/player_update_event.h"
#include "game/framework/service_locator.h"

namespace {

platform::Ref<MainDataService>& Cached() {
    static platform::Ref<MainDataService> cached;
    return cached;
}

}  // namespace

MainDataService& MainDataService::Instance() {
    platform::Ref<MainDataService>& cached = Cached();
    // Looked up again once the cached reference no longer holds, for example after OnDestroy has
    // emptied it.
    if (!cached) cached = platform::Ref<MainDataService>(&ServiceLocator::Get<MainDataService>());
    return *cached;
}

void MainDataService::Init(UserDataStore& userData, DoneCallback onDone, ErrorCallback onError) {
    (void)userData;
    Wallet = std::make_unique<::Wallet>();
    // Init may run again; a second registration would add each wallet update twice.
    if (!listening_) {
        MessageHub::AddListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName,
                                                    {this, &MainDataService::OnPlayerUpdate});
        listening_ = true;
    }
    // Reset to 0, so the first UpdateLevel that finds another level broadcasts it.
    Level.set_Value(0);
    Profile.set_Value(std::string());
    Account = &ServiceLocator::Get<IAccountService>();
    Account->GetDisplayName(WhileAlive(*this,
                                       [this, onDone, onError](const std::optional<std::string>& name) {
                                           Profile.set_Value(name.value_or(std::string()));
                                           RefreshWallet(WhileAlive(*this,
                                                                    [this, onDone] {
                                                                        BuildUnlockTable();
                                                                        if (onDone) onDone();
                                                                    }),
                                                         onError);
                                       }),
                            WhileAliveIfSet(*this, MessageOnly(onError)), ModelDialogs::ServerErrorPolicy());
}

void MainDataService::OnPlayerUpdate(const PlayerUpdateRecord& update) {
    // Updates without wallet changes are ignored; otherwise each amount is passed to Add under its
    // currency code.
    if (!update.walletUpdate || !Wallet) return;
    for (const auto& [code, amount] : *update.walletUpdate) Wallet->Add(code, amount);
}

void MainDataService::RefreshWallet(DoneCallback onDone, ErrorCallback onError) {
    Wallet->Refresh(WhileAlive(*this,
                               [this, onDone] {
                                   // The level is brought up to date before onDone, so the
                                   // callback can already read it.
                                   UpdateLevel();
                                   if (onDone) onDone();
                               }),
                    WhileAliveIfSet(*this, std::move(onError)));
}

// A row's threshold is where its level ends, and rows must come in rising order because the loop
// stops at the first threshold above the balance. With levels 1, 2 and 3 ending at 100, 250 and
// 500, a balance of 300 gives level 3, start 250, end 500 and previous start 100. A balance equal
// to a threshold already counts for the next level.
void MainDataService::UpdateLevel() {
    // The balance is unsigned, the thresholds signed: both compared in 64 bits.
    const std::int64_t balance = static_cast<std::uint32_t>(Wallet ? Wallet->get_Experience() : 0);
    std::int32_t level = 0;
    std::int32_t previousThreshold = 0;
    for (const auto& [key, row] : MasterDataStore::Instance().PlayerLevels) {
        (void)key;
        LevelEndExperience = row->ExperienceThreshold;
        // A balance past the last threshold keeps the last row's level rather than falling to 0.
        level = row->Level;
        if (static_cast<std::int64_t>(row->ExperienceThreshold) > balance) break;
        LevelStartExperience = row->ExperienceThreshold;
        PreviousLevelStartExperience = previousThreshold;
        previousThreshold = row->ExperienceThreshold;
    }
    // The range fields are updated by now even when the level is unchanged; only the value change
    // and the broadcast are skipped.
    if (level == Level.get_Value()) return;
    Level.set_Value(level);
    MessageHub::Broadcast<std::int32_t>(kLevelChangedEvent, level);
}

void MainDataService::BuildUnlockTable() {
    for (const auto& [key, row] : MasterDataStore::Instance().PlayerLevels) {
        (void)key;
        // try_emplace keeps the first entry, so a feature listed in rows for levels 3 and 5,
        // visited in that order, unlocks at 3.
        for (const std::int32_t feature : row->FeatureIds) UnlockLevels.try_emplace(feature, row->Level);
    }
}

// The -1 for a feature in no row is what IsUnlocked tests for, so level rows must not use negative
// levels.
std::int32_t MainDataService::GetRequiredLevel(std::int32_t featureId) const {
    const auto it = UnlockLevels.find(featureId);
    return it == UnlockLevels.end() ? -1 : it->second;
}

bool MainDataService::IsUnlocked(std::int32_t featureId) const {
    const std::int32_t required = GetRequiredLevel(featureId);
    if (required < 0) {
        // An unlisted feature counts as unlocked, so a gap in the master data leaves an error in
        // the log and does not lock the player out.
        DebugLog::LogError(kNoFeatureFormat, featureId);
        return true;
    }
    return Level.get_Value() >= required;
}

void MainDataService::SubmitPlayerName(const std::string& name,
                                       std::function<void(const std::string&)> onDone,
                                       ErrorCallback onError) {
    AccountService::UpdateDisplayName(name, std::move(onDone), MessageOnly(std::move(onError)),
                                      ModelDialogs::ServerErrorPolicy());
}

void MainDataService::GetLevelRange(std::int32_t& start, std::int32_t& end,
                                    std::int32_t& previousStart) const {
    start = LevelStartExperience;
    end = LevelEndExperience;
    previousStart = PreviousLevelStartExperience;
}

void MainDataService::OnDestroy() {
    if (listening_) {
        // Must name the same object and method as the registration in Init, or the hub would keep
        // calling a destroyed service.
        MessageHub::RemoveListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName,
                                                       {this, &MainDataService::OnPlayerUpdate});
        listening_ = false;
    }
    // Emptied only when it points to this object, so the destruction of one instance does not drop
    // a reference to another.
    if (Cached().get() == this) Cached() = platform::Ref<MainDataService>();
    BaseBehaviour::OnDestroy();
}
