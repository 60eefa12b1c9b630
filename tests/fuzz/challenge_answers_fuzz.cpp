// The challenge and friend answers, one input as each of them: the opponent list through
// LoadOpponentsFromText, the dojo status, the collected grants, the counters, the friend list through
// BuildEntries and the achievement answer through ApplySyncResponse. Every call ends in exactly one
// callback; a bad opponent list throws before the opponents change; nothing crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "game/backend/services/achievement_service.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/data/dojo_team.h"
#include "tests/fuzz/team_story_fuzz_host.h"

namespace {

// Lives as one static object for the whole process and holds the setup that every input shares:
// the registered services, a team size of 2 and three achievement definitions with keys 1 to 3.
// Whatever an input changes is set again at the start of the run or just before its use.
struct ChallengeHost {
    ChallengeHost() : host(TeamStoryFuzzHost::Get()) {
        ServiceLocator::Register(host.api);
        ServiceLocator::Register(service);
        MasterDataStore::Instance().GameParameters.Set(
            DojoTeam::kTeamSizeKey,
            std::make_shared<MasterParam<float>>(DojoTeam::kTeamSizeKey, std::vector{2.0f}));
        for (int i = 0; i < 3; ++i) {
            AchievementRow row;
            row.id = "ach-" + std::to_string(i);
            row.key = i + 1;
            MasterDataStore::Instance().Achievements.Set(row.key,
                                                         std::make_shared<AchievementDefinition>(row));
        }
        // Calls done at once, so an operation that waits for this refresh can finish before its
        // call returns, where the outcome is counted.
        host.api.set_RefreshInventoryThenWalletHandler(
            [](const std::any&, int, ApiService::DoneCallback done, ApiService::ErrorCallback) { done(); });
    }
    TeamStoryFuzzHost& host;
    ChallengeService service;
};

// Success and failure callbacks raise the same counter, so 0 means that no answer came and 2 that
// an operation answered twice.
void ExactlyOnce(int outcomes) {
    if (outcomes != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ChallengeHost challenge;
    TeamStoryFuzzHost& host = challenge.host;
    host.Reset();
    ChallengeService& service = challenge.service;
    service.Init(host.transport, *host.teams);
    const std::string text(reinterpret_cast<const char*>(data), size);

    const TeamService::Members team(host.api.UserData->Units.begin(), host.api.UserData->Units.end());
    service.SetTeam(team);
    // The list is empty, but the check after a throw compares pointers: even another empty list in
    // its place would abort.
    const auto before = std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>();
    service.get_State().set_Opponents(before);
    try {
        service.LoadOpponentsFromText(text, *host.api.UserData->Catalog);
    } catch (const std::exception&) {
        if (service.get_State().get_Opponents().get_Value() != before) std::abort();
    }

    // One text answers all four functions, so each reply reader meets the same input.
    for (const char* function : {ChallengeService::kStatusFunction, ChallengeService::kCollectFunction,
                                 ChallengeService::kCountsFunction, ServerApiFacade::kFriendsFunction})
        host.transport.answers[function] = text;
    int outcomes = 0;
    // Captures the counter by reference and is shared by the calls below, which is why outcomes
    // returns to 0 before each of them.
    const auto failed = [&](const std::string&) { ++outcomes; };
    service.get_State().DefenceTeam = std::make_shared<DojoTeam>();
    service.get_State().DefenceTeam->set_Members(team);
    service.GetDefenceStatus([&](const DojoStatusRecord&) { ++outcomes; }, failed);
    ExactlyOnce(outcomes);
    outcomes = 0;
    service.CollectDefenceRewards([&](const GrantedItemsRecord&) { ++outcomes; }, failed);
    ExactlyOnce(outcomes);
    outcomes = 0;
    service.GetChallengeCounts([&](const ChallengeCountsRecord&) { ++outcomes; }, failed);
    ExactlyOnce(outcomes);

    ServerApiFacade friends;
    friends.Init(host.api);
    friends.Transport = &host.transport;
    outcomes = 0;
    friends.GetFriends([&](const FriendEntry::List&) { ++outcomes; }, failed);
    ExactlyOnce(outcomes);

    // Progress objects are built anew from the definitions for each input, so nothing applied by
    // an earlier answer carries over.
    host.api.UserData->Achievements.clear();
    for (const auto& [key, definition] : MasterDataStore::Instance().Achievements) {
        (void)key;
        host.api.UserData->Achievements.push_back(std::make_shared<AchievementProgress>(definition));
    }
    try {
        // Status 200 leaves the outcome to the body text. Building the response sits inside the
        // try as well, so a throw there or while applying it skips the count.
        const AchievementService::SyncResponse response(200, text, {});
        outcomes = 0;
        AchievementService::ApplySyncResponse(response, [&] { ++outcomes; });
        ExactlyOnce(outcomes);
    } catch (const std::exception&) {
        // An unreadable body takes the failure path before anything is applied.
    }
    return 0;
}
