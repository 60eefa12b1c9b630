// The team, member-list and story services on answers of the sizes a player reaches: loading three
// teams of four fighters with three decks of eight cards each, parsing and building the decks of 100
// fighters with five decks each, and applying a story record over 5 arcs of 10 chapters of 20 nodes.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/inventory_item.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/master_data_store.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "tests/fuzz/scripted_transport.h"
#include "tests/support/team_story_data.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kCards = 8;
constexpr int kArcs = 5;
constexpr int kChaptersPerArc = 10;
constexpr int kNodesPerChapter = 20;

// The runtime is built on the first call and then shared by the benchmarks in this program, each
// of which calls this before it touches any game data.
platform::Runtime& Runtime() {
    static platform::Runtime runtime;
    return runtime;
}

// One fighter, eight cards, the deck size 8, and a catalog of their items.
std::shared_ptr<ItemCatalog> FillFightersAndCards() {
    // The ids run from 10 to 17. TeamsAnswer names the same cards as card_10 to card_17, and
    // MemberListsOf100Fighters creates its owned cards from the same numbers, so the range has to
    // change in all three places. Callers reset the master data store before this call, not after
    // it, since what is filled in here would be lost.
    std::vector<int> cards;
    for (int id = 10; id < 10 + kCards; ++id) cards.push_back(id);
    return std::make_shared<ItemCatalog>(team_story_data::Fill(cards, kCards));
}

// Builds the answer that LoadTeams reads: modes "0" to "2", each with four attackers of three
// decks, which makes 3 * 4 * 3 * 8 = 288 card entries.
Json TeamsAnswer() {
    Json modes = Json::object();
    for (int mode = 0; mode < 3; ++mode) {
        Json attackers = Json::array();
        for (int f = 0; f < 4; ++f) {
            Json decks = Json::array();
            for (int d = 0; d < 3; ++d) {
                Json cards = Json::array();
                for (int c = 0; c < kCards; ++c) cards.push_back("card_" + std::to_string(10 + c));
                // Deck ids start at 1, and just the first deck of each fighter is marked active.
                decks.push_back(
                    {{"guid", "d"}, {"id", d + 1}, {"name", "deck"}, {"active", d == 0}, {"cards", cards}});
            }
            // Instance ids run on across the modes: mode 2, fighter 3 gives 2 * 4 + 3 = 11, so
            // inst-0 to inst-11 each appear once. BM_LoadTeams adds owned units under these same
            // ids.
            attackers.push_back({{"productid", "fighter_a"},
                                 {"instanceid", "inst-" + std::to_string(mode * 4 + f)},
                                 {"decks", decks},
                                 {"characterInfo",
                                  {{"health", {{"hp", 200}, {"isKnockedOut", false}, {"timeStamp", 0}}},
                                   {"cachedInfo", {{"maxHp", 300}, {"regenRate", 1}}},
                                   {"progression", {{"level", 5}, {"skillPoints", 1}}}}}});
        }
        modes[std::to_string(mode)] = {{"guid", "g" + std::to_string(mode)},
                                       {"playerTeam", {{"playerId", "me"}, {"attackers", attackers}}}};
    }
    return {{"modes", modes}};
}

void BM_LoadTeams(benchmark::State& state) {
    Runtime();
    MasterDataStore::ResetInstance();
    ScriptedTransport transport;
    ApiService api;
    api.UserData = std::make_unique<UserDataStore>();
    api.UserData->Catalog = FillFightersAndCards();
    // Twelve units, one for each attacker in the answer (3 modes of 4). They are added before the
    // load so that the instance ids in the answer have owned units to match. Fighter 1 is looked
    // up in the master data store, which is why FillFightersAndCards has to run first.
    for (int i = 0; i < 12; ++i) {
        api.UserData->Units.Add(
            OwnedUnitModel::CreateOwned(MasterDataStore::Instance().Fighters.TryGet(1),
                                        std::make_shared<InventoryItem>("inst-" + std::to_string(i))));
    }
    // The answer is stored as text under the function's name, so building and dumping the JSON
    // stays outside the loop.
    transport.answers[TeamService::kLoadFunction] = TeamsAnswer().dump();
    // The service is handed plain pointers to api and transport. Both are declared before it and
    // therefore outlive it; keep that order.
    TeamService teams;
    teams.set_Api(&api);
    teams.set_Transport(&transport);
    for (auto _ : state) {
        teams.LoadTeams([] {}, [](const std::string&) {});
        // Slot 2 belongs to the last mode in the answer.
        benchmark::DoNotOptimize(teams.GetSlot(2).get_Members());
    }
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_LoadTeams)->Unit(benchmark::kMicrosecond);

// The deck text and the owned cards it refers to, built together so that their instance ids agree.
struct MemberLists {
    std::string text;
    MemberListService::CardPool pool;
};

// Makes 100 * 5 = 500 decks and 100 * 8 = 800 cards. The five decks of one fighter list the same
// eight cards, and no card is shared between fighters: fighter 42 uses c-42-0 to c-42-7.
MemberLists MemberListsOf100Fighters() {
    MemberLists lists;
    Json decks = Json::array();
    for (int f = 0; f < 100; ++f) {
        for (int d = 0; d < 5; ++d) {
            Json cards = Json::array();
            for (int c = 0; c < kCards; ++c)
                cards.push_back("c-" + std::to_string(f) + "-" + std::to_string(c));
            decks.push_back({{"guid", "g"},
                             {"id", d + 1},
                             {"name", "deck"},
                             {"fighter", "f-" + std::to_string(f)},
                             {"active", d == 0},
                             {"cards", cards}});
        }
        for (int c = 0; c < kCards; ++c) {
            // The definition ids repeat from 10 to 17 for every fighter, while the instance id is
            // unique in the pool. Decks name cards by instance id.
            platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(10 + c);
            card->set_Data(
                std::make_shared<InventoryItem>("c-" + std::to_string(f) + "-" + std::to_string(c)));
            lists.pool.push_back(card);
        }
    }
    lists.text = Json{{"decks", decks}}.dump();
    return lists;
}

void BM_ParseMemberLists(benchmark::State& state) {
    Runtime();
    MasterDataStore::ResetInstance();
    FillFightersAndCards();
    const MemberLists lists = MemberListsOf100Fighters();
    MemberListService service;
    for (auto _ : state) {
        // One service parses the same text again and again, so passes after the first start with
        // the records of the pass before.
        service.ParseMemberLists(lists.text);
        benchmark::DoNotOptimize(service.get_Records());
    }
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_ParseMemberLists)->Unit(benchmark::kMicrosecond);

// The decks of all 100 fighters, each built of the owned cards of the whole pool of 800.
void BM_GetMemberLists(benchmark::State& state) {
    Runtime();
    MasterDataStore::ResetInstance();
    FillFightersAndCards();
    const MemberLists lists = MemberListsOf100Fighters();
    MemberListService service;
    // Parsed once before the loop: GetMemberLists works from the records the service holds, and
    // parsing has its own benchmark.
    service.ParseMemberLists(lists.text);
    for (auto _ : state) {
        // One iteration covers all 100 fighters, so divide the reported time by 100 for one
        // fighter. Building the key string is part of that time.
        for (int f = 0; f < 100; ++f)
            benchmark::DoNotOptimize(service.GetMemberLists("f-" + std::to_string(f), "hero", lists.pool));
    }
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_GetMemberLists)->Unit(benchmark::kMicrosecond);

// Arcs of chapter chains; the record passes half the chapters of every arc and plays the last arc.
std::string FillStoryAndRecord() {
    // Writes into the current master data store without clearing it, so the caller resets the
    // store first. Ids nest by position: arc 2, chapter 3 is 203, and its node 4 is 203 * 100 + 4
    // = 20304. This keeps node ids distinct as long as a chapter has at most 100 nodes.
    MasterDataStore& store = MasterDataStore::Instance();
    Json chapters = Json::object();
    for (int a = 1; a <= kArcs; ++a) {
        StoryArcRow arc;
        arc.id = a;
        store.StoryArcs.Set(a, std::make_shared<StoryArcDefinition>(arc));
        for (int c = 0; c < kChaptersPerArc; ++c) {
            const int id = a * 100 + c;
            ChapterRow chapter;
            chapter.id = id;
            chapter.arcId = a;
            // Integer division puts three chapters in a tier: chapters 0 to 2 are tier 0, and
            // chapter 9 is alone in tier 3.
            chapter.tier = c / 3;
            // Inside an arc each chapter leads to the next, and the last leads to the first of the
            // following arc: 108 to 109, then 109 to 200.
            chapter.followingChapterIds = {c + 1 < kChaptersPerArc ? id + 1 : (a + 1) * 100};
            store.Chapters.Set(id, std::make_shared<ChapterDefinition>(chapter));
            Json nodes = Json::array();
            for (int n = 0; n < kNodesPerChapter; ++n) {
                StoryNodeRow node;
                node.nodeId = id * 100 + n;
                node.chapterId = id;
                // The last node gets no follower, which ends the chain.
                if (n + 1 < kNodesPerChapter) node.followingNodeIds = {node.nodeId + 1};
                store.StoryNodes.Set(node.nodeId, std::make_shared<StoryNodeDefinition>(node));
                nodes.push_back(node.nodeId);
            }
            // Chapters 0 to 4 of each arc are recorded as played once, with all twenty of their
            // nodes.
            if (c < kChaptersPerArc / 2)
                chapters[std::to_string(id)] = {{"numberPlays", 1}, {"nodes", nodes}};
        }
    }
    // The active chapter is 500, the first of the last arc, and the path holds its first ten
    // nodes, 50000 to 50009.
    const int active = kArcs * 100;
    Json path = Json::array();
    for (int n = 0; n < kNodesPerChapter / 2; ++n) path.push_back(active * 100 + n);
    return Json{{"activeChapter", active}, {"currentPath", path}, {"chapters", chapters}}.dump();
}

void BM_ApplyProgress(benchmark::State& state) {
    Runtime();
    MasterDataStore::ResetInstance();
    const std::string record = FillStoryAndRecord();
    UserDataStore userData;
    // StoryService is a component, so it is created through a game object and not constructed
    // directly.
    const platform::Ref<StoryService> story =
        platform::GameObject::Create("Story")->AddComponent<StoryService>();
    for (auto _ : state) {
        // The same record is applied to the same service and user data each time, so the figure is
        // mostly that of applying a record over an earlier one.
        story->ApplyProgress(userData, record);
        benchmark::DoNotOptimize(story->get_CurrentChapter());
    }
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_ApplyProgress)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
