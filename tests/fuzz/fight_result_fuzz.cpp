// A battle-result reply through ApiService::SubmitBattleResult's handler (and the health reply before it,
// through FinishBattle), over a debug, story, challenge or live-event match chosen by the input's size.
// Every input ends in exactly one of: the error callback, or the granted items handed on for the refresh.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/backend/api_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/live_event_model.h"
#include "game/data/story_node.h"
#include "platform/core/runtime.h"
#include "tests/fuzz/scripted_transport.h"

namespace {

std::shared_ptr<BattleResult> MakeBattle(int matchType) {
    auto match = std::make_shared<BattlePlayerControllers>();
    match->set_MatchType(matchType);
    for (int i = 0; i < 2; ++i) {
        auto entry = std::make_shared<BattlePlayerEntry>();
        entry->set_Unit(std::make_shared<OwnedUnitModel>());
        match->Entries.push_back(entry);
    }
    match->set_StoryNode(std::make_shared<StoryNode>());
    match->set_DojoOpponent(std::make_shared<DojoOpponentModel>());
    LiveEventRow row;
    match->set_LiveEvent(std::make_shared<LiveEventModel>(
        LiveEventRecord{"e", 1, "2026-01-01T00:00:00Z", "2027-01-01T00:00:00Z"},
        std::make_shared<LiveEventDefinition>(row)));
    return std::make_shared<BattleResult>(match, BattleResult::Settings{});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime runtime;
    static ScriptedTransport transport;
    static ApiService api;
    static int outcomes = 0;
    if (!api.UserData) {
        api.UserData = std::make_unique<UserDataStore>();
        api.UserData->Catalog = std::make_shared<ItemCatalog>(IItemCatalog::Definitions{});
        api.Transport = &transport;
        api.set_ProcessGrantedItemsHandler([](const auto&, auto, auto, const std::string&) { ++outcomes; });
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    transport.answers[ApiService::kHealthFunction] = R"({"hp":10,"timeStamp":1.5,"isKnockedOut":false})";
    transport.answers[ApiService::kBattleResultFunction] = text;
    outcomes = 0;
    const int matchType = static_cast<int>(size % 4) - 1;
    api.FinishBattle(
        MakeBattle(matchType), [] { std::abort(); }, [](const std::string&) { ++outcomes; });
    if (outcomes != 1) std::abort();

    // The same text as the health reply.
    transport.answers[ApiService::kHealthFunction] = text;
    transport.answers[ApiService::kBattleResultFunction] = "{}";
    outcomes = 0;
    api.FinishBattle(
        MakeBattle(-1), [] { std::abort(); }, [](const std::string&) { ++outcomes; });
    if (outcomes != 1) std::abort();
    return 0;
}
