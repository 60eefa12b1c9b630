#pragma once
// Recording stand-ins for what the fighter preview service drives: the game manager as match host
// and the scene layers' records.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/framework/service_locator.h"
#include "game/services/battle_entry_record.h"
#include "game/services/match_host.h"

namespace preview_fakes {

// Records the calls; EndBattle's completions wait for Finish while `waits` is set, else run at once.
// Finishing takes the preview match down (no controllers afterwards).
class RecordingMatchHost : public Service, public IMatchHost {
public:
    const std::shared_ptr<BattlePlayerControllers>& get_PlayerControllers() const override {
        return controllers;
    }
    void set_PlayerControllers(std::shared_ptr<BattlePlayerControllers> c) override {
        controllers = std::move(c);
    }
    void StartBattle(bool hideViews, bool unused, Callback callback) override {
        calls.push_back("start " + std::to_string(hideViews) + std::to_string(unused));
        started.push_back(controllers);
        if (callback) callback();
    }
    void EndBattle(bool playMenu, bool unused, Callback callback) override {
        calls.push_back("end " + std::to_string(playMenu) + std::to_string(unused));
        endings.push_back(std::move(callback));
        if (!waits) Finish();
    }
    void Finish() {
        controllers.reset();
        for (const Callback& done : std::exchange(endings, {}))
            if (done) done();
    }
    // A preview match running.
    void RunPreview() {
        controllers = std::make_shared<BattlePlayerControllers>();
        controllers->set_MatchMode(BattlePlayerControllers::kViewerMode);
    }

    std::shared_ptr<BattlePlayerControllers> controllers;
    std::vector<std::shared_ptr<BattlePlayerControllers>> started;
    std::vector<std::string> calls;
    std::vector<Callback> endings;
    bool waits = false;
};

// Records what the service asks of it, into a shared log.
class RecordingRecord : public BattleEntryRecord {
public:
    explicit RecordingRecord(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    void Spawn(const std::shared_ptr<BattlePlayerEntry>& entry) override {
        log_->push_back(entry == Entry ? "spawn" : "spawn other");
        OnSpawned.Invoke(*this);
    }
    void Despawn() override {
        log_->push_back("despawn");
        OnSpawned.Clear();
        OnDespawned.Invoke(*this);
    }
    void ApplyPlacement() override { log_->push_back("apply"); }
    void PlaceAgain() override { log_->push_back("place again"); }

private:
    std::shared_ptr<std::vector<std::string>> log_;
};

inline std::shared_ptr<const FighterDefinition> Fighter(int id, const std::string& key) {
    FighterRow row;
    row.id = id;
    row.key = key;
    row.fighterClass = "Striker";
    return std::make_shared<FighterDefinition>(row);
}

// Rarity 0 in the master data, which a unit model needs of its definition.
inline void AddRarity() {
    MasterDataStore& store = MasterDataStore::Instance();
    if (!store.Rarities.ContainsKey(0)) store.Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
}

// A fighter of rarity 0.
inline std::shared_ptr<OwnedUnitModel> Unit(int id, const std::string& key) {
    AddRarity();
    return std::make_shared<OwnedUnitModel>(Fighter(id, key), 1);
}

// The records the factory made, each with a new entry of the unit installed on the host (as the
// viewer's factory does), and the log they write.
struct RecordFactory {
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<RecordingRecord>> made;
    RecordingMatchHost* host = nullptr;

    std::shared_ptr<BattleEntryRecord> operator()(const std::shared_ptr<OwnedUnitModel>& unit) {
        auto record = std::make_shared<RecordingRecord>(log);
        record->Entry = std::make_shared<BattlePlayerEntry>();
        record->Entry->set_Unit(unit);
        if (host) {
            host->RunPreview();
            host->controllers->Entries.push_back(record->Entry);
        }
        made.push_back(record);
        return record;
    }
};

}  // namespace preview_fakes
