// The challenge and achievement services on answers of the sizes a player reaches: an achievement sync
// of 500 status records over 500 progress records (each looks up the first record of its id), and the
// opponents of 20 dojos of three fighters each built into the dojo state.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/achievement_service.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/dojo_team.h"
#include "game/data/master_data_store.h"
#include "platform/core/runtime.h"
#include "tests/support/team_story_data.h"

namespace {

using Json = nlohmann::ordered_json;

// Both benchmarks prepare their records as JSON before the timed loop and then apply them again
// and again to the same services. ServiceLocator and MasterDataStore are process-wide, so each
// benchmark empties them first, registers its own local service, and clears the locator before
// that service goes out of scope. The sizes below set the number of records, and the item rates
// are given per achievement and per opponent.
constexpr int kAchievements = 500;
constexpr int kOpponents = 20;
constexpr int kDefenders = 3;

// Created on the first call and shared by both benchmarks until the program ends. They call it for
// that effect alone and ignore the result.
platform::Runtime& Runtime() {
    static platform::Runtime runtime;
    return runtime;
}

void BM_AchievementSync(benchmark::State& state) {
    Runtime();
    MasterDataStore::ResetInstance();
    ServiceLocator::Clear();
    ApiService api;
    api.UserData = std::make_unique<UserDataStore>();
    ServiceLocator::Register(api);
    std::vector<std::shared_ptr<AchievementDefinition>> definitions;
    Json statuses = Json::array();
    // Definitions run from 0 to 499 and statuses from 499 down to 0. The first status matches the
    // 500th progress record, the next one the 499th, so a search from the front makes 500 * 501 /
    // 2 = 125,250 comparisons per sync.
    for (int i = 0; i < kAchievements; ++i) {
        AchievementRow row;
        row.id = "achievement-" + std::to_string(i);
        definitions.push_back(std::make_shared<AchievementDefinition>(row));
        // The last records first: every lookup walks the list.
        statuses.push_back({{"metadata_id", "achievement-" + std::to_string(kAchievements - 1 - i)},
                            {"progress", i},
                            {"status", i % 3}});
    }
    // The body is serialised text, as an answer delivers it, and is made once outside the timing.
    const AchievementService::SyncResponse response(
        200, Json{{"response", {{"achievements", statuses}}}}.dump(), {});
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh progress records for each iteration; otherwise every sync after the first would
        // find the values already applied. The definitions are shared and not rebuilt.
        api.UserData->Achievements.clear();
        for (const auto& definition : definitions)
            api.UserData->Achievements.push_back(std::make_shared<AchievementProgress>(definition));
        state.ResumeTiming();
        AchievementService::ApplySyncResponse(response, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kAchievements);
    // The registered service is a local object, so the locator must let go of it before the
    // function returns.
    ServiceLocator::Clear();
}
BENCHMARK(BM_AchievementSync)->Unit(benchmark::kMicrosecond);

void BM_SetOpponents(benchmark::State& state) {
    Runtime();
    MasterDataStore::ResetInstance();
    ServiceLocator::Clear();
    // The same ids, 10, 11 and 12, are the cards of each deck below, so the decks refer to items
    // of this catalog.
    const ItemCatalog catalog(team_story_data::Fill({10, 11, 12}, 3));
    // The team size is a master parameter; setting it to kDefenders makes it agree with the three
    // fighters each opponent gets.
    MasterDataStore::Instance().GameParameters.Set(
        DojoTeam::kTeamSizeKey, std::make_shared<MasterParam<float>>(
                                    DojoTeam::kTeamSizeKey, std::vector{static_cast<float>(kDefenders)}));
    TeamService teams;
    ChallengeService challenges;
    // Held as a plain pointer: teams is declared before challenges and so is destroyed after it.
    challenges.set_Teams(&teams);
    ServiceLocator::Register(challenges);
    challenges.SetTeam({});
    Json records = Json::array();
    for (int o = 0; o < kOpponents; ++o) {
        Json fighters = Json::array();
        // Instance ids join opponent and fighter, such as r4-2, so all 60 fighters are distinct.
        for (int f = 0; f < kDefenders; ++f) {
            fighters.push_back({{"productid", team_story_data::kFighterItem},
                                {"instanceid", "r" + std::to_string(o) + "-" + std::to_string(f)},
                                {"decks", Json::array({{{"guid", "d"},
                                                        {"id", 1},
                                                        {"name", "deck"},
                                                        {"active", true},
                                                        {"cards", {"10", "11", "12"}}}})},
                                {"characterInfo",
                                 {{"health", {{"hp", 250}, {"isKnockedOut", false}, {"timeStamp", 0}}},
                                  {"cachedInfo", {{"maxHp", 300}, {"regenRate", 1}}}}}});
        }
        records.push_back(
            {{"playerid", "rival-" + std::to_string(o)},
             {"dojorating", 1000 + o},
             {"resultsAugmented", Json::array()},
             {"dojo", {{"guid", "dojo-" + std::to_string(o)}, {"name", "Hall"}, {"fighters", fighters}}}});
    }
    // Converted once, so the loop measures building the dojo state and not reading JSON. The
    // result is const, and each iteration gets the same 20 records.
    const auto parsed = platform::backend::RecordJson::Read<std::vector<DojoOpponentRecord>>(records);
    for (auto _ : state) {
        challenges.SetOpponents(parsed, catalog);
        benchmark::DoNotOptimize(challenges.get_State().get_Opponents().get_Value());
    }
    state.SetItemsProcessed(state.iterations() * kOpponents);
    ServiceLocator::Clear();
    // Takes the team size parameter out again, so it does not reach whatever runs next in this
    // process.
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_SetOpponents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
