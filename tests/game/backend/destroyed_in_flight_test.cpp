// Services destroyed with a request in flight: the answer (success or failure) arrives afterwards and
// is dropped, never run on the freed service (the sanitizer build reports any such use). One row per
// guarded service; the live-event, inbox and account-status services have theirs beside their tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/challenge_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/scripted_key_value_service.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

// A service made, sent off on its request, and destroyed by `Drop` while the request is held.
struct Doomed {
    std::function<void()> drop;
};

struct Row {
    const char* name;
    const char* function;
    // Makes the service, starts its request (counting callbacks into `called`) and answers how to drop it.
    std::function<Doomed(class DestroyedInFlightTest&, int& called)> start;
};

class DestroyedInFlightTest : public TeamStoryTest, public ::testing::WithParamInterface<Row> {
public:
    DestroyedInFlightTest() { ServiceLocator::Register(api); }
    using TeamStoryTest::api;
    using TeamStoryTest::transport;

    // A team service of its own, living on, with a team of one own fighter in `mode` that the server
    // saves as sent.
    TeamService& TeamIn(int mode) {
        const std::string id = "inst-" + std::to_string(++made);
        members = {AddOwned(id)};
        liveTeams = std::make_unique<TeamService>();
        liveTeams->set_Api(&api);
        liveTeams->set_Transport(&transport);
        liveTeams->SetTeamMembers(mode, &members);
        transport.answers[TeamService::kSaveFunction] = Team("g-" + id, {Fighter(id, 250)}).dump();
        return *liveTeams;
    }

    TeamService::Members members;
    std::unique_ptr<TeamService> liveTeams;
    int made = 0;

    template <class T>
    static Doomed Owned(std::unique_ptr<T> service) {
        auto held = std::make_shared<std::unique_ptr<T>>(std::move(service));
        return {[held] { held->reset(); }};
    }
    static Doomed Hosted(const platform::Ref<platform::GameObject>& host) {
        return {[host] { platform::Object::DestroyImmediate(host); }};
    }

    ScriptedKeyValueService keyValues;
};

const Row kRows[] = {
    {"ServerApiFacade", ServerApiFacade::kFriendsFunction,
     [](DestroyedInFlightTest& test, int& called) {
         auto facade = std::make_unique<ServerApiFacade>();
         facade->Init(test.api);
         facade->Transport = &test.transport;
         facade->GetFriends([&called](const FriendEntry::List&) { ++called; },
                            [&called](const std::string&) { ++called; });
         return DestroyedInFlightTest::Owned(std::move(facade));
     }},
    {"TeamService", TeamService::kLoadFunction,
     [](DestroyedInFlightTest& test, int& called) {
         auto teams = std::make_unique<TeamService>();
         teams->set_Api(&test.api);
         teams->set_Transport(&test.transport);
         teams->LoadTeams([&called] { ++called; }, [&called](const std::string&) { ++called; });
         return DestroyedInFlightTest::Owned(std::move(teams));
     }},
    {"ChallengeService", TeamService::kSaveFunction,
     [](DestroyedInFlightTest& test, int& called) {
         auto challenge = std::make_unique<ChallengeService>();
         challenge->Init(test.transport, test.TeamIn(ChallengeService::kMode));
         challenge->SaveTeam([&called] { ++called; }, [&called](const std::string&) { ++called; });
         return DestroyedInFlightTest::Owned(std::move(challenge));
     }},
    {"StoryService", TeamService::kSaveFunction,
     [](DestroyedInFlightTest& test, int& called) {
         const platform::Ref<platform::GameObject> host = platform::GameObject::Create("Story");
         const platform::Ref<StoryService> story = host->AddComponent<StoryService>();
         story->set_Teams(&test.TeamIn(StoryService::kStoryMode));
         story->StartChapter(
             &test.members, nullptr, [&called] { ++called; }, [&called](const std::string&) { ++called; });
         return DestroyedInFlightTest::Hosted(host);
     }},
    {"MemberListService", MemberListService::kLoadFunction,
     [](DestroyedInFlightTest& test, int& called) {
         auto lists = std::make_unique<MemberListService>();
         lists->Init(test.transport, test.keyValues);
         lists->LoadMemberLists([&called] { ++called; }, [&called](const std::string&) { ++called; });
         return DestroyedInFlightTest::Owned(std::move(lists));
     }},
};

TEST_P(DestroyedInFlightTest, TheAnswerAfterTheServiceIsGoneIsDropped) {
    const Row& row = GetParam();
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failure" : "success");
        transport.failures.clear();
        if (fails) transport.failures[row.function] = "server down";
        transport.sent.clear();
        transport.hold = true;
        int called = 0;
        Doomed doomed = row.start(*this, called);
        EXPECT_EQ(transport.Count(row.function), 1) << "the request went out";
        ASSERT_EQ(transport.held.size(), 1u);
        doomed.drop();
        transport.ReleaseHeld();
        tick(4);
        EXPECT_EQ(called, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Services, DestroyedInFlightTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
