// The local backend's leaderboard routes: the players ranked by their experience, the own entry, and
// the refusals of a request without an issued session key or with a bad body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/local_web_routes.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/net/local_http_router.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
namespace board = title_contract::leaderboard;
using Json = nlohmann::ordered_json;

// Sends requests through the process-wide LocalHttpRouter as a client would: SessionKey
// authenticates to get an issued key, Ask attaches it and posts the body, and Entries unpacks the
// reply. The board has three players, the rival with 900, the test's player with 300 and a
// newcomer with no experience set, so their places are 0, 1 and 2.
class LeaderboardRouteTest : public TitleFunctionsFixture {
protected:
    LeaderboardRouteTest() : TitleFunctionsFixture("backend_challenge", "board-player") {
        LocalWebRoutes::Install(kAuthPath);
        LocalWebRoutes::InstallLeaderboard(*backend);
        auto& db = backend->Database();
        rival = db.createPlayer("rival");
        db.setBalance(rival, board::kStatisticCode, 900);
        db.setBalance(player, board::kStatisticCode, 300);
        db.createPlayer("newcomer");
    }
    // The router is shared by the whole process, so routes left in it would still answer in later
    // tests, after the backend given to InstallLeaderboard is gone. This runs before the base
    // class is destroyed.
    ~LeaderboardRouteTest() override {
        auto& router = platform::net::LocalHttpRouter::Instance();
        router.Remove("POST", kAuthPath);
        for (const char* endpoint : {board::kOwnEndpoint, board::kTopEndpoint})
            router.Remove("POST", std::string(board::kRoutePrefix) + endpoint);
    }

    // The router takes its own scheme in front of the path, and the body travels as bytes.
    static platform::net::HttpRequestSpec Post(const std::string& path, const std::string& body) {
        platform::net::HttpRequestSpec request;
        request.method = "POST";
        request.url = std::string(platform::net::LocalHttpRouter::kScheme) + path;
        request.body.assign(body.begin(), body.end());
        request.hasBody = true;
        return request;
    }
    // Authenticates anew on each call, since the leaderboard routes accept only a key that was
    // issued.
    std::string SessionKey() const {
        const auto answer = platform::net::LocalHttpRouter::Instance().Handle(Post(kAuthPath, R"({"k": 1})"));
        return Json::parse(std::string(answer.body.begin(), answer.body.end()))["response"]["sessionKey"];
    }
    // Leaving out the session header is the one difference when withSession is false, so a 401 can
    // only stem from that.
    platform::net::HttpResult Ask(const char* endpoint, const Json& body, bool withSession = true) const {
        auto request = Post(std::string(board::kRoutePrefix) + endpoint, body.dump());
        if (withSession) request.headers.push_back({LocalWebRoutes::kSessionHeader, SessionKey()});
        return platform::net::LocalHttpRouter::Instance().Handle(request);
    }
    static Json Entries(const platform::net::HttpResult& reply) {
        return Json::parse(std::string(reply.body.begin(), reply.body.end()))["response"][board::kEntries];
    }
    static Json Body(int count, int start) {
        return {{board::kBoardKey, board::kWeeklyBoard}, {board::kCountKey, count}, {board::kStartKey, start}};
    }

    static constexpr const char* kAuthPath = "/board-test/authenticate";
    std::string rival;
};

TEST_F(LeaderboardRouteTest, TheOwnEntryIsThePlayersPlaceByExperience) {
    const auto reply = Ask(board::kOwnEndpoint, Body(1, 0));
    ASSERT_EQ(reply.responseCode, 200);
    const Json entries = Entries(reply);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0][board::kPlayerId], player);
    EXPECT_EQ(entries[0][board::kStatValue], 300);
    // Places count from 0, so 1 means second, behind the rival.
    EXPECT_EQ(entries[0][board::kPosition], 1);
}

TEST_F(LeaderboardRouteTest, TheTopListsCountEntriesFromStart) {
    // Asking for 10 where there are 3 gives all 3, highest first.
    const Json all = Entries(Ask(board::kTopEndpoint, Body(10, 0)));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0][board::kPlayerId], rival);
    // The newcomer never had a balance set and is still listed, with a value of 0.
    EXPECT_EQ(all[2][board::kStatValue], 0);
    const Json second = Entries(Ask(board::kTopEndpoint, Body(1, 1)));
    ASSERT_EQ(second.size(), 1u);
    // The position is the place on the whole board, not the index within the returned page, which
    // would be 0.
    EXPECT_EQ(second[0][board::kPosition], 1);
    // A start beyond the last place gives an empty list, not an error.
    EXPECT_TRUE(Entries(Ask(board::kTopEndpoint, Body(5, 7))).empty());
}

TEST_F(LeaderboardRouteTest, RequestsWithoutSessionOrWithABadBodyAreRefused) {
    EXPECT_EQ(Ask(board::kOwnEndpoint, Body(1, 0), false).responseCode, 401);
    // An array instead of an object, a count given as text, and a missing start.
    for (const Json& body : {Json::array(), Json{{board::kCountKey, "1"}, {board::kStartKey, 0}},
                             Json{{board::kCountKey, 1}}}) {
        EXPECT_EQ(Ask(board::kTopEndpoint, body).responseCode, 400) << body.dump();
    }
    // Built by hand because Ask always sends valid JSON. The session key is attached so that the
    // request gets past the 401 check and the body decides the answer.
    auto request = Post(std::string(board::kRoutePrefix) + board::kOwnEndpoint, "not json");
    request.headers.push_back({LocalWebRoutes::kSessionHeader, SessionKey()});
    EXPECT_EQ(platform::net::LocalHttpRouter::Instance().Handle(request).responseCode, 400);
}

}  // namespace
