/*
 * Drives a LocalBackend through its public calls and checks what comes back in callbacks, in its
 * call log and in its database. Calls take a success and an error callback, and the answers arrive
 * while tick() runs frames, so the tests send first, tick, then look at variables the callbacks
 * filled. Operations that act for a player need a login before them, and the most recent
 * successful login decides which player that is. Tests of persistence and recovery open a file
 * under the fixture's data directory; the others use the in-memory default. The second fixture
 * adds a helper for running the player-info function.
 */
#include "platform/backend/local_backend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/backend/cloudscript/player_info_function.h"
#include "platform/backend/title_contract.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/kits/social_login_tokens.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using namespace platform::backend;
using platform::LogType;
using platform::testing::LogCapture;

// The literal item ids, prices and title values expected below come from the data in this
// directory, so a change there has to be matched in the assertions.
const std::filesystem::path kTitleData = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "backend";

class LocalBackendTest : public platform::testing::RuntimeTest {
protected:
    // With no argument the database lives in memory and starts without accounts. The 3 passed here
    // is the number the tests later expect back as the function context's revision and as the
    // metadata index version.
    std::unique_ptr<LocalBackend> open(std::filesystem::path file = PlayerDatabase::kInMemory) {
        return std::make_unique<LocalBackend>(LocalBackendOptions{std::move(file), kTitleData, 3, tokens});
    }
    // The expiry is an absolute moment, the current wall clock plus the lifetime. Advancing the
    // fixture's clock past it expires the token: a ten-second token is stale after an advance of
    // 11.
    std::string tokenFor(const std::string& subject, std::chrono::seconds lifetime = std::chrono::hours(1)) {
        return tokens->Issue(subject, platform::Time::wallClock() + lifetime);
    }
    // Shared with every backend that open() creates, so a token issued by the test is one the
    // backend can look up.
    std::shared_ptr<platform::kits::SocialLoginTokens> tokens =
        std::make_shared<platform::kits::SocialLoginTokens>();
    // Logs in and runs frames until the answer arrives.
    LoginResult login(LocalBackend& backend, const std::string& customId) {
        // Stays empty until the callback fires, which tells "no answer yet" from a default result.
        // The callback writes to this local by reference, so a completion delay must be short
        // enough to end within the loop's five frames.
        std::optional<LoginResult> result;
        backend.LoginWithCustomId(
            {"T", customId, true, true}, [&](const LoginResult& r) { result = r; },
            [](const BackendError& e) { FAIL() << e.ErrorMessage; });
        // Stops at the first frame that brings the answer and gives up after five, so a lost
        // completion fails the test instead of hanging it.
        for (int i = 0; i < 5 && !result; ++i) tick();
        EXPECT_TRUE(result);
        // ASSERT macros cannot be used in a function that returns a value, so a missing answer is
        // recorded as a failure above and a default result is returned instead of reading an empty
        // optional.
        return result.value_or(LoginResult{});
    }
    std::vector<ItemInstance> inventory(LocalBackend& backend) {
        std::vector<ItemInstance> items;
        // There is no error callback, so a refused call shows up as an empty list. One frame is
        // enough as long as no completion delay is set.
        backend.GetUserInventory(
            {}, [&](const GetUserInventoryResult& r) { items = r.Inventory; }, nullptr);
        tick();
        return items;
    }
};

TEST_F(LocalBackendTest, ACustomIdLoginCreatesAnAccountWithTheNewAccountGrants) {
    auto backend = open();
    EXPECT_FALSE(backend->IsLoggedIn());
    const LoginResult first = login(*backend, "device-1");
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_TRUE(backend->IsLoggedIn());
    ASSERT_TRUE(first.AccountInfo);
    EXPECT_EQ(first.AccountInfo->PlayFabId, first.PlayFabId);

    const auto items = inventory(*backend);
    // Must be an ASSERT, because the lines after it index both entries.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ItemId, "fighter_kaito");
    EXPECT_EQ(items[1].ItemId, "card_jab");
    EXPECT_EQ(items[1].ItemClass, "Card");

    // The request again allows creating an account, yet the known custom id has to lead to the
    // existing one.
    const LoginResult again = login(*backend, "device-1");
    EXPECT_FALSE(again.NewlyCreated);
    EXPECT_EQ(again.PlayFabId, first.PlayFabId);
    // A ticket is a credential: 128 random bits each time, nothing of the player id in it.
    EXPECT_EQ(first.SessionTicket.size(), 32u);
    EXPECT_EQ(first.SessionTicket.find(first.PlayFabId), std::string::npos);
    // Logging in again as the same player still yields a new ticket.
    EXPECT_NE(again.SessionTicket, first.SessionTicket);
}

TEST_F(LocalBackendTest, ASecondRuntimeOnTheSameDirectoryFindsTheSamePlayerAndInventory) {
    const auto file = LocalBackend::DatabaseFileIn(dataDir.path());
    std::string playerId;
    std::vector<ItemInstance> before;
    {
        // The inner scope destroys this backend before the restart, so whatever the second one
        // finds can only have come from the file.
        auto backend = open(file);
        playerId = login(*backend, "device-7").PlayFabId;
        before = inventory(*backend);
    }
    restart();
    auto backend = open(file);
    const LoginResult result = login(*backend, "device-7");
    EXPECT_FALSE(result.NewlyCreated);
    EXPECT_EQ(result.PlayFabId, playerId);
    const auto after = inventory(*backend);
    // Stops here on a size mismatch, since the loop indexes both lists by the same position.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Comparing instance ids as well as item ids shows that the items were read back, not
        // granted a second time.
        EXPECT_EQ(after[i].ItemInstanceId, before[i].ItemInstanceId);
        EXPECT_EQ(after[i].ItemId, before[i].ItemId);
    }
}

TEST_F(LocalBackendTest, AGarbageDatabaseIsMovedAsideUntouchedAndAFreshOneWorks) {
    const auto file = LocalBackend::DatabaseFileIn(dataDir.path());
    // Opening an output stream does not create missing directories, so the parent has to exist
    // first.
    std::filesystem::create_directories(file.parent_path());
    const std::string garbage = "this is not a database\x01\x02\x03 at all, not even close";
    // The temporary stream is flushed and closed at the end of this statement, so the backend sees
    // the complete garbage when it opens the file.
    std::ofstream(file, std::ios::binary) << garbage;

    // Has to be in place before open(), because the move is reported while the database is being
    // opened.
    LogCapture log;
    auto backend = open(file);
    EXPECT_TRUE(log.contains(file.string()));
    EXPECT_EQ(log.count(LogType::Error), 1u);
    ASSERT_TRUE(backend->Database().movedAside());
    std::ifstream aside(*backend->Database().movedAside(), std::ios::binary);
    // The default-constructed second iterator marks the end of the stream, so this compares the
    // moved file's whole content with what was written.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), garbage);
    // The fresh database takes over the original path; the login below proves that it is usable.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(login(*backend, "device-1").NewlyCreated);
}

TEST_F(LocalBackendTest, AFileOfTheFirstSchemaKeepsItsPlayersAndStartsCountingLogins) {
    const auto file = LocalBackend::DatabaseFileIn(dataDir.path());
    std::string player;
    {
        // The scope closes this connection before the file is altered from outside.
        PlayerDatabase db(file);
        player = db.createPlayer("device-1");
        db.setFacebookId(player, std::string("fb-7"));
    }
    // Back to the first schema, as a file written before login counts.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &raw), SQLITE_OK);
    // Both statements matter: the version number marks the file as one of the first schema, and
    // dropping the column makes sure that the count read later was really added on opening.
    ASSERT_EQ(sqlite3_exec(raw, "ALTER TABLE players DROP COLUMN login_count; PRAGMA user_version = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    auto backend = open(file);
    EXPECT_EQ(backend->Database().playerByCustomId("device-1"), player);
    EXPECT_EQ(backend->Database().facebookIdOf(player), "fb-7");
    // Earlier logins of a migrated player are unknown, so the count starts at 0 and the next login
    // makes it 1.
    EXPECT_EQ(backend->Database().loginCount(player), 0);
    EXPECT_FALSE(login(*backend, "device-1").NewlyCreated);
    EXPECT_EQ(backend->Database().loginCount(player), 1);
}

TEST_F(LocalBackendTest, OperationsOtherThanLoginsRefuseWithoutAPlayer) {
    auto backend = open();
    std::optional<BackendError> error;
    // Even a refusal is delivered through a callback during a frame and is not thrown from the
    // call.
    backend->GetUserInventory(
        {}, [](const GetUserInventoryResult&) { FAIL(); }, [&](const BackendError& e) { error = e; });
    tick();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->HttpCode, LocalBackend::kNotLoggedInCode);
    // Refused calls are recorded in the call log too, with the status code as their outcome.
    EXPECT_EQ(backend->CallLog().back().Outcome, "http 401");
}

TEST_F(LocalBackendTest, IdsAndKeysNeverReachTheSqlAsText) {
    auto backend = open();
    // Spliced into a statement, the quote would close the literal and the rest would drop the
    // players table. Bound as a value it is merely an odd id.
    const std::string hostile = "x'); DROP TABLE players; --";
    const LoginResult first = login(*backend, hostile);
    EXPECT_TRUE(first.NewlyCreated);
    // Finding the same player again shows both that the table survived and that the id was stored
    // unaltered.
    EXPECT_EQ(login(*backend, hostile).PlayFabId, first.PlayFabId);
    // The same text now serves as a key, with a value that would widen a WHERE clause if it were
    // read as SQL. Exactly one record must come back.
    backend->UpdateUserData({{{hostile, "' OR 1=1 --"}}, {}}, nullptr, nullptr);
    std::map<std::string, UserDataRecord> data;
    backend->GetUserData(
        {{hostile}}, [&](const GetUserDataResult& r) { data = r.Data; }, nullptr);
    tick();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[hostile].Value, "' OR 1=1 --");
}

TEST_F(LocalBackendTest, ScriptedErrorsDelaysAndTheCallLog) {
    auto backend = open();
    login(*backend, "device-1");
    // Removes the login's entry, so the log's size and indexes below count only the three sends.
    backend->ClearCallLog();
    backend->Functions().Add("echo", [](CloudScriptContext& c, const nlohmann::ordered_json& p) {
        return nlohmann::ordered_json{{"p", p}, {"revision", c.Revision}};
    });
    // The last argument is how many calls fail: with 2, the first two sends answer 503 and the
    // third reaches the function.
    backend->FailNext("echo", 503, "Service Unavailable", 2);
    // Set after login(), so only the calls sent below are held back, for three frames each.
    backend->SetCompletionDelay(3);

    std::vector<std::string> outcomes;
    auto send = [&] {
        ExecuteCloudScriptRequest request{
            "echo", R"({"a":1})", true, ExecuteCloudScriptRequest::Revision::Live, {}};
        backend->ExecuteCloudScript(
            request, [&](const ExecuteCloudScriptResult& r) { outcomes.push_back(*r.FunctionResult); },
            [&](const BackendError& e) {
                outcomes.push_back(std::to_string(e.HttpCode) + " " + e.ErrorMessage);
            });
    };
    // Taken before sending: the log records the frame in which a call was made, not the one in
    // which its answer arrived.
    const int start = platform::Time::frameCount();
    for (int i = 0; i < 3; ++i) send();
    // Two of the three delay frames have passed, so neither errors nor results may have arrived.
    // The next tick brings all three, in the order they were sent.
    tick(2);
    EXPECT_TRUE(outcomes.empty());
    tick();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"503 Service Unavailable", "503 Service Unavailable",
                                                  R"({"p":{"a":1},"revision":3})"}));
    ASSERT_EQ(backend->CallLog().size(), 3u);
    const auto& last = backend->CallLog()[2];
    EXPECT_EQ(last.Frame, start);
    EXPECT_EQ(last.Operation, LocalBackend::kExecuteCloudScript);
    EXPECT_EQ(last.Function, "echo");
    EXPECT_EQ(last.Revision, 3);
    EXPECT_EQ(last.Parameter, R"({"a":1})");
    EXPECT_EQ(last.Outcome, "ok");
    EXPECT_EQ(backend->CallLog()[0].Outcome, "http 503");
}

TEST_F(LocalBackendTest, ScriptErrorsAndFailingFunctionsAnswerAStackTrace) {
    auto backend = open();
    login(*backend, "device-1");
    // The return type is spelled out because the body only throws, and a deduced type would be
    // void.
    backend->Functions().Add(
        "boom", [](CloudScriptContext&, const nlohmann::ordered_json&) -> nlohmann::ordered_json {
            throw std::runtime_error("kaput");
        });
    backend->Functions().Add("fine", [](CloudScriptContext&, const nlohmann::ordered_json&) {
        return nlohmann::ordered_json{{"v", 1}};
    });
    // A scripted error does not replace the function: it still runs, and its result {"v":1}
    // arrives together with the error.
    backend->ScriptErrorNext("fine", {"JavascriptException", "scripted", "trace of fine"});
    std::vector<ExecuteCloudScriptResult> results;
    // One name for each kind of script error: a function that throws, one with a scripted error,
    // and one that was not registered. All three arrive through the success callback, in the
    // result's Error, so no error callback is passed.
    for (const char* name : {"boom", "fine", "missing"}) {
        backend->ExecuteCloudScript(
            {name, std::nullopt, true, {}, {}},
            [&](const ExecuteCloudScriptResult& r) { results.push_back(r); }, nullptr);
    }
    tick();
    ASSERT_EQ(results.size(), 3u);
    ASSERT_TRUE(results[0].Error);
    EXPECT_NE(results[0].Error->StackTrace.find("kaput"), std::string::npos);
    ASSERT_TRUE(results[1].Error);
    EXPECT_EQ(results[1].Error->StackTrace, "trace of fine");
    EXPECT_EQ(results[1].FunctionResult, R"({"v":1})");
    ASSERT_TRUE(results[2].Error);
    EXPECT_EQ(results[2].Error->Error, "CloudScriptNotFound");
}

TEST_F(LocalBackendTest, AFailingFunctionLeavesNoneOfItsWritesBehind) {
    auto backend = open();
    login(*backend, "device-1");
    // Writes first and throws afterwards, so a failing run has changes that need to be undone.
    backend->Functions().Add("save", [](CloudScriptContext& c, const nlohmann::ordered_json& p) {
        c.Database.setState(c.PlayerId, "save", "progress", p.at("value").dump());
        c.Database.setBalance(c.PlayerId, "SC", 0);
        if (p.at("fail").get<bool>()) throw CloudScriptFailure("SaveFailed", "refused", "at save");
        return nlohmann::ordered_json();
    });
    // The first run stores 1 and succeeds; the second tries to store 2 and fails, so "1" must
    // remain.
    for (const char* parameter : {R"({"value":1,"fail":false})", R"({"value":2,"fail":true})"}) {
        // The first run leaves the balance at 0, so it is put back to 500 before the second. This
        // relies on the function running within the call itself, with only its answer waiting for
        // a frame; if both runs waited for the tick, the first would zero the balance after this
        // reset.
        backend->Database().setBalance(backend->PlayerId(), "SC", 500);
        backend->ExecuteCloudScript({"save", parameter, true, {}, {}}, nullptr, nullptr);
    }
    tick();
    EXPECT_EQ(backend->Database().state(backend->PlayerId(), "save", "progress"), "1");
    EXPECT_EQ(backend->Database().balances(backend->PlayerId()).at("SC"), 500);
    EXPECT_EQ(backend->CallLog().back().Outcome, "script error SaveFailed");
}

TEST_F(LocalBackendTest, AThrowingCallbackIsLoggedAndTheNextCompletionRuns) {
    auto backend = open();
    LogCapture log;
    bool secondRan = false;
    // Both logins are completed in the same tick, so an exception escaping from this callback
    // would keep the second one from running.
    backend->LoginWithCustomId(
        {"T", "a", true, false}, [](const LoginResult&) { throw std::runtime_error("oops"); }, nullptr);
    backend->LoginWithCustomId(
        {"T", "a", true, false}, [&](const LoginResult&) { secondRan = true; }, nullptr);
    tick();
    EXPECT_EQ(log.count(LogType::Exception), 1u);
    EXPECT_TRUE(secondRan);
}

TEST_F(LocalBackendTest, AFacebookLoginFindsOnlyTheAccountTheTokensSubjectWasLinkedTo) {
    auto backend = open();
    const std::string token = tokenFor("fb-7");
    std::vector<std::string> outcomes;
    // Adds one line per attempt, either the player and Facebook ids or the code and message. The
    // third request field is false, so a subject without a link is refused rather than given a new
    // account.
    auto facebookLogin = [&](const std::string& with) {
        backend->LoginWithFacebook(
            {"T", with, false, true},
            [&](const LoginResult& r) {
                outcomes.push_back(r.PlayFabId + " " + r.AccountInfo->FacebookInfo->FacebookId);
            },
            [&](const BackendError& e) {
                outcomes.push_back(std::to_string(e.HttpCode) + " " + e.ErrorMessage);
            });
        tick();
    };
    facebookLogin(token);
    // The token itself is valid here; the login fails only because no account is linked to its
    // subject yet.
    EXPECT_EQ(outcomes, std::vector<std::string>{"400 User not found"});
    const std::string player = login(*backend, "device-1").PlayFabId;
    // Links the token's subject to whichever player is logged in, here device-1. The second field
    // is the force flag.
    backend->LinkFacebookAccount({token, false}, nullptr, nullptr);
    tick();
    facebookLogin(token);
    EXPECT_EQ(outcomes.back(), player + " fb-7");

    // Another player takes the link over only by force.
    login(*backend, "device-2");
    // device-2 is now the current player, so the next link request competes with the one device-1
    // holds.
    std::optional<int> refused;
    backend->LinkFacebookAccount({token, false}, nullptr,
                                 [&](const BackendError& e) { refused = e.HttpCode; });
    tick();
    EXPECT_EQ(refused, 400);
    backend->LinkFacebookAccount({token, true}, nullptr, nullptr);
    tick();
    facebookLogin(token);
    EXPECT_NE(outcomes.back(), player + " fb-7");
    // Taking over a link moves it: the previous holder keeps no Facebook id, so a subject leads to
    // one account at a time.
    EXPECT_FALSE(backend->Database().facebookIdOf(player));
}

TEST_F(LocalBackendTest, UnknownAndExpiredTokensAreRefusedWithoutRepeatingThem) {
    auto backend = open();
    login(*backend, "device-1");
    // Issued while the clock still stands at its old time, then outlived by one second when the
    // clock advances by 11.
    const std::string shortLived = tokenFor("fb-7", std::chrono::seconds(10));
    clock->advance(11);
    LogCapture log;
    std::vector<BackendError> refusals;
    // An expired token, one that was not issued and an empty one, each tried with a link and a
    // login, make the six refusals counted below.
    for (const std::string& token : {shortLived, std::string("made-up"), std::string()}) {
        backend->LinkFacebookAccount({token, true}, nullptr,
                                     [&](const BackendError& e) { refusals.push_back(e); });
        // This login allows creating an account, and still a bad token must be refused instead of
        // leading to a new player.
        backend->LoginWithFacebook({"T", token, true, true}, nullptr,
                                   [&](const BackendError& e) { refusals.push_back(e); });
    }
    tick();
    ASSERT_EQ(refusals.size(), 6u);
    // All six share one code and message, so the answer does not reveal whether a token was
    // expired or unknown.
    for (const BackendError& e : refusals) {
        EXPECT_EQ(e.HttpCode, 400);
        EXPECT_EQ(e.ErrorMessage, LocalBackend::kBadAccessToken);
    }
    // The token must show up neither in the log nor in the parameters the call log keeps.
    EXPECT_FALSE(log.contains(shortLived));
    for (const auto& entry : backend->CallLog())
        EXPECT_EQ(entry.Parameter.find(shortLived), std::string::npos);
}

TEST_F(LocalBackendTest, UnlinkNeedsALinkAndClearsIt) {
    auto backend = open();
    login(*backend, "device-1");
    std::vector<int> codes;
    auto unlink = [&] {
        backend->UnlinkFacebookAccount(
            {}, [&](const EmptyResult&) { codes.push_back(200); },
            [&](const BackendError& e) { codes.push_back(e.HttpCode); });
        tick();
    };
    unlink();
    backend->LinkFacebookAccount({tokenFor("fb-7"), false}, nullptr, nullptr);
    tick();
    unlink();
    // The first unlink finds nothing to remove and is refused with 400; the one after linking
    // succeeds.
    EXPECT_EQ(codes, (std::vector<int>{400, 200}));
    EXPECT_FALSE(backend->Database().facebookIdOf(backend->PlayerId()));
}

TEST_F(LocalBackendTest, PlayerWritesRemoveKeysAndNeverTouchReservedOnes) {
    auto backend = open();
    login(*backend, "device-1");
    const std::string reserved = std::string(title_contract::kReservedKeyPrefix) + "rank";
    // Written straight to the database, because the client call refuses reserved keys, as the
    // requests below show.
    backend->Database().setUserData(backend->PlayerId(), false, reserved, "gold");
    // The first part of the request holds the values to write, the second the keys to remove.
    backend->UpdateUserData({{{"keep", "1"}, {"drop", "2"}}, {}}, nullptr, nullptr);
    tick();
    backend->UpdateUserData({{}, {"drop"}}, nullptr, nullptr);
    std::optional<BackendError> refused;
    // Writing a reserved key and removing one are both tried. The comparison at the end shows that
    // the value is neither overwritten nor deleted.
    backend->UpdateUserData({{{reserved, "x"}}, {}}, nullptr, [&](const BackendError& e) { refused = e; });
    backend->UpdateUserData({{}, {reserved}}, nullptr, [&](const BackendError& e) { refused = e; });
    tick();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->HttpCode, 400);
    const auto data = backend->Database().userData(backend->PlayerId(), false, {});
    EXPECT_EQ(data, (std::map<std::string, std::string>{{"keep", "1"}, {reserved, "gold"}}));
}

TEST_F(LocalBackendTest, DisplayNamesAreCountedInCharacters) {
    auto backend = open();
    login(*backend, "device-1");
    std::vector<int> codes;
    std::string wide;
    for (int i = 0; i < 25; ++i) wide += "\xe5\x90\x8d";  // 25 characters, 75 bytes
    // 25 characters are accepted although they take 75 bytes, 26 are too many and two are too few,
    // which gives 200, 400, 400.
    for (const std::string& name : {wide, wide + "x", std::string("ab")}) {
        backend->UpdateUserTitleDisplayName(
            {name}, [&](const UpdateUserTitleDisplayNameResult&) { codes.push_back(200); },
            [&](const BackendError& e) { codes.push_back(e.HttpCode); });
    }
    tick();
    EXPECT_EQ(codes, (std::vector<int>{200, 400, 400}));
    // The two refused names came later and must not have replaced the accepted one.
    EXPECT_EQ(backend->Database().displayName(backend->PlayerId()), wide);
}

// The player-info function, run as the client runs it.
class PlayerInfoFunctionTest : public LocalBackendTest {
protected:
    // Failures inside the function come back in the result's Error, so callers check that before
    // reading FunctionResult.
    ExecuteCloudScriptResult run(LocalBackend& backend, const std::string& parameter) {
        ExecuteCloudScriptRequest request;
        request.FunctionName = title_contract::player_info::kFunction;
        request.FunctionParameter = parameter;
        std::optional<ExecuteCloudScriptResult> result;
        backend.ExecuteCloudScript(
            request, [&](const ExecuteCloudScriptResult& r) { result = r; }, nullptr);
        tick();
        EXPECT_TRUE(result);
        return result.value_or(ExecuteCloudScriptResult{});
    }
    static constexpr const char* kParameters =
        R"({"metadataEnvironment":"prod","titleId":"T","infoVersion":"2"})";
};

TEST_F(PlayerInfoFunctionTest, BuildsTheRecordFromTheTitleEntryAndTheAccount) {
    auto backend = open();
    login(*backend, "device-1");
    // The second login is deliberate: it brings the expected session count to 2.
    login(*backend, "device-1");
    backend->LinkFacebookAccount({tokenFor("fb-7"), false}, nullptr, nullptr);
    tick();
    const auto result = run(*backend, kParameters);
    // The message is evaluated only when the assertion fails, which is exactly when Error holds a
    // value.
    ASSERT_FALSE(result.Error) << result.Error->Message;
    // The ordered JSON type keeps the keys as they were written, so the comparison below also
    // fixes their order.
    const auto record = nlohmann::ordered_json::parse(result.FunctionResult.value());
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"testName", "testGroup", "metadataBase", "metadataFile",
                                              "metadataIndex", "serverEnvName", "externalIds", "sessionCount",
                                              "totalCardsUnlocked", "assetBaseUrl", "segmentInfo",
                                              "catalogVersion", "storeVersion"}));
    EXPECT_EQ(record["metadataBase"], "https://metadata.local/");
    EXPECT_EQ(record["metadataFile"], "metadata.json");
    EXPECT_EQ(record["metadataIndex"]["version"], 3);
    EXPECT_EQ(record["externalIds"], (nlohmann::ordered_json{{"customId", "device-1"}, {"fbId", "fb-7"}}));
    EXPECT_EQ(record["sessionCount"], 2);
    EXPECT_EQ(record["totalCardsUnlocked"], 1);  // the new account's card
    EXPECT_EQ(record["segmentInfo"]["segments"][1]["value"], "launch");
    EXPECT_EQ(record["segmentInfo"]["traits"][0]["value"], "true");
    EXPECT_EQ(record["catalogVersion"], "main");
    EXPECT_EQ(record["storeVersion"], "shop");
}

TEST_F(PlayerInfoFunctionTest, AnUnknownEnvironmentHasNoMetadataAndBadParametersAreScriptErrors) {
    auto backend = open();
    login(*backend, "device-1");
    // An environment the title does not know is answered with a normal record, not with a script
    // error.
    const auto unknown = run(*backend, R"({"metadataEnvironment":"qa","titleId":"T","infoVersion":"2"})");
    ASSERT_FALSE(unknown.Error);
    EXPECT_EQ(nlohmann::json::parse(*unknown.FunctionResult)["metadataBase"], "");
    // In turn: not an object, the environment missing, and the environment of the wrong type.
    for (const char* bad : {"[]", R"({"titleId":"T","infoVersion":"2"})",
                            R"({"metadataEnvironment":3,"titleId":"T","infoVersion":"2"})"}) {
        const auto result = run(*backend, bad);
        ASSERT_TRUE(result.Error) << bad;
        EXPECT_EQ(result.Error->Error, "InvalidParameter");
    }
}

TEST_F(LocalBackendTest, ItemsAreSpentUnlockedAndBought) {
    auto backend = open();
    login(*backend, "device-1");
    std::vector<std::string> errors;
    auto onError = [&](const BackendError& e) { errors.push_back(e.ErrorMessage); };
    std::vector<ItemInstance> bought;
    // Offers 40 where the next request, accepted, pays 50. The offered price has to match the
    // store's, or the purchase is refused.
    backend->PurchaseItem(
        {"potion_health", "SC", 40, "main", "shop"}, [&](const PurchaseItemResult& r) { bought = r.Items; },
        onError);
    backend->PurchaseItem({"potion_health", "SC", 50, "main", "shop"}, nullptr, onError);
    tick();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].RemainingUses, 3);
    EXPECT_EQ(errors, std::vector<std::string>{"Wrong price"});

    std::optional<ConsumeItemResult> consumed;
    backend->ConsumeItem(
        {bought[0].ItemInstanceId, 1}, [&](const ConsumeItemResult& r) { consumed = r; }, onError);
    tick();
    ASSERT_TRUE(consumed);
    // The potion arrives with three uses, and spending one leaves two.
    EXPECT_EQ(consumed->RemainingUses, 2);

    std::vector<ItemInstance> granted;
    // The unlock is sent from inside the purchase's callback because it needs the new chest's
    // instance id. Its own answer takes another frame, hence two ticks.
    backend->PurchaseItem(
        {"chest_starter", "HC", 10, "main", "shop"},
        [&](const PurchaseItemResult& r) {
            backend->UnlockContainerInstance(
                {r.Items.at(0).ItemInstanceId},
                [&](const UnlockContainerItemResult& u) { granted = u.GrantedItems; }, onError);
        },
        onError);
    tick(2);
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[1].ItemId, "card_guard");

    std::map<std::string, int> balances;
    std::vector<ItemInstance> items;
    backend->GetUserInventory(
        {},
        [&](const GetUserInventoryResult& r) {
            balances = r.VirtualCurrency;
            items = r.Inventory;
        },
        nullptr);
    tick();
    EXPECT_EQ(balances["SC"], 460);
    EXPECT_EQ(balances["HC"], 10);
    // The two grants, the potion and the chest's two cards; the chest itself is gone.
    EXPECT_EQ(items.size(), 5u);
}

}  // namespace
