/*
 * Runs the key-value service against the local backend with one logged-in player, checking its
 * write rules, its reads and where failures go. The fixture's helpers start a request, run a few
 * ticks and return or record what the callbacks delivered. Three outcomes are kept apart: a value,
 * an error handed to the request's own error callback, and a transport failure handed to the retry
 * policy. Tests compare the event list as well, so they clear it after any preparing write.
 */
#include "game/backend/playfab/user_data_key_value_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/backend/transport/backend_call_names.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/account_fixture.h"

namespace {

using platform::backend::LocalBackend;

class KeyValueTest : public AccountTest {
protected:
    KeyValueTest() {
        player = MakeAccount("device-1", std::nullopt);
        LogInAs("device-1");
        // A server function that writes the player's read-only data.
        backend->Functions().Add("grantTitle", [](platform::backend::CloudScriptContext& context,
                                                  const nlohmann::ordered_json& parameter) {
            // The true argument selects the read-only data, which the service's own SetValue does
            // not change. A parameter without key or value throws at the at() call.
            context.Database.setUserData(context.PlayerId, true, parameter.at("key").get<std::string>(),
                                         parameter.at("value").get<std::string>());
            return nlohmann::ordered_json();
        });
    }
    // True only if the success callback ran within the four ticks; a refusal and a transport
    // failure both give false and are told apart by errors and policyErrors. The callback writes a
    // local, so a retry kept by the policy must not be run after this has returned.
    bool Set(const std::string& key, const std::string& value) {
        bool done = false;
        service.SetValue(
            key, value, [&] { done = true; }, Error(), Policy());
        tick(4);
        return done;
    }
    // An empty result means that the value callback was not called, while the text <null> means
    // that it was called without a value. The locals captured here carry the same limit on later
    // retries as in Set.
    std::optional<std::string> Get(const std::string& key, bool readOnly = false) {
        std::optional<std::string> value;
        auto onValue = [&](const std::optional<std::string>& v) { value = v.value_or("<null>"); };
        if (readOnly) {
            service.GetReadOnlyValue(key, onValue, Error(), Policy());
        } else {
            service.GetValue(key, onValue, Error(), Policy());
        }
        tick(4);
        return value;
    }
    // Values, key errors and the final done go into one list, so their relative order can be
    // checked. The callbacks capture only the fixture, which lets a test run a retry after this
    // has returned.
    void GetValues(const std::vector<std::string>& keys) {
        service.GetValues(
            keys,
            [this](const std::string& k, const std::optional<std::string>& v) {
                calls.push_back("value " + k + "=" + v.value_or("<null>"));
            },
            [this](const std::string& k, const ApiError& e) {
                calls.push_back("key error " + k + " " + std::to_string(e.get_Code()));
            },
            Policy(), [this] { calls.push_back("done"); });
        tick(4);
    }

    std::string player;
    UserDataKeyValueService service;
    std::vector<std::string> calls;
};

// -- The write rules. --

struct RuleCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string key;
    std::string value;
    const char* refusal;  // null: sent
};

// KeyValueTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class SetValueRuleTest : public KeyValueTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SetValueRuleTest, AppliesTheRulesInOrderBeforeSending) {
    const RuleCase& c = GetParam();
    const bool done = Set(c.key, c.value);
    if (!c.refusal) {
        EXPECT_TRUE(done);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(Operations(), std::vector<std::string>{LocalBackend::kUpdateUserData});
        // The events are compared before the value is read back, because that Get adds events of
        // its own.
        EXPECT_EQ(events,
                  (std::vector<std::string>{std::string("started ") + BackendCallNames::kUserDataUpdate,
                                            std::string("finished ") + BackendCallNames::kUserDataUpdate}));
        EXPECT_EQ(Get(c.key), c.value);
        return;
    }
    // A refusal reaches the request's error callback with code 200 and leaves no backend call and
    // no event, not even a started one.
    EXPECT_FALSE(done);
    ASSERT_EQ(ErrorCodes(), std::vector<int>{200});
    EXPECT_EQ(errors[0].get_Message(), c.refusal);
    EXPECT_TRUE(backend->CallLog().empty());
    EXPECT_TRUE(events.empty());
}

const std::string kReserved = platform::backend::title_contract::kReservedKeyPrefix;

// Keys of 4 to 16 characters and values of up to 16384 are accepted, with the first length outside
// each bound refused. The first two characters of the reserved prefix would also be too short as a
// key, yet the reserved refusal is the one reported, so that rule is applied before the minimum
// length.
INSTANTIATE_TEST_SUITE_P(
    Rules, SetValueRuleTest,
    ::testing::Values(
        RuleCase{"KeyOf4", "abcd", "v", nullptr}, RuleCase{"KeyOf16", std::string(16, 'k'), "v", nullptr},
        RuleCase{"KeyOf3", "abc", "v", UserDataKeyValueService::kKeyTooShort},
        RuleCase{"KeyOf17", std::string(17, 'k'), "v", UserDataKeyValueService::kKeyTooLong},
        RuleCase{"ValueOf16384", "long", std::string(16384, 'v'), nullptr},
        RuleCase{"ValueOf16385", "long", std::string(16385, 'v'), UserDataKeyValueService::kValueTooLong},
        // The value rule comes first, whatever the key.
        RuleCase{"ValueOf16385BadKey", "ab", std::string(16385, 'v'), UserDataKeyValueService::kValueTooLong},
        RuleCase{"ReservedOf2", kReserved.substr(0, 2), "v", UserDataKeyValueService::kReservedPrefix},
        RuleCase{"ReservedLong", kReserved + "flags", "v", UserDataKeyValueService::kReservedPrefix}),
    [](const auto& info) { return std::string(info.param.name); });

// -- Reads. --

TEST_F(KeyValueTest, GetValuesReportsAMissingKeyThenTheFoundOneThenDone) {
    // Only keyB is stored, so the one request yields both a key error and a value. The missing key
    // adds its own finished event after that of the read, although only one started event exists.
    Set("keyB", "b-value");
    events.clear();
    GetValues({"keyA", "keyB"});
    EXPECT_EQ(calls, (std::vector<std::string>{"key error keyA 200", "value keyB=b-value", "done"}));
    EXPECT_EQ(events,
              (std::vector<std::string>{std::string("started ") + BackendCallNames::kUserDataRead,
                                        std::string("finished ") + BackendCallNames::kUserDataRead,
                                        std::string("finished ") + BackendCallNames::kUserDataKeyMissing}));
}

// While the request is failed, no callback of the caller runs, not even done, and the read has a
// started event without a finished one.
TEST_F(KeyValueTest, AFailedMultiKeyReadReachesOnlyThePolicyUntilItsRetrySucceeds) {
    Set("keyB", "b-value");
    events.clear();
    backend->FailNext(LocalBackend::kGetUserData, 503, "busy");
    GetValues({"keyA", "keyB"});
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(policyErrors.size(), 1u);
    EXPECT_EQ(policyErrors[0].get_Code(), 503);
    EXPECT_EQ(events, std::vector<std::string>{std::string("started ") + BackendCallNames::kUserDataRead});
    // FailNext covered one call only, so the repeated request succeeds and delivers the complete
    // sequence once.
    retries[0]();
    tick(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"key error keyA 200", "value keyB=b-value", "done"}));
}

TEST_F(KeyValueTest, ReadOnlyDataIsWrittenByFunctionsOnlyAndReadThroughItsOwnRead) {
    platform::backend::ExecuteCloudScriptRequest call;
    call.FunctionName = "grantTitle";
    call.FunctionParameter = R"({"key":"rank","value":"gold"})";
    // The function's result is not needed, so no callbacks are passed; its effect is checked
    // through the read-only read below.
    backend->ExecuteCloudScript(call, nullptr, nullptr);
    tick();
    EXPECT_EQ(Get("rank", true), "gold");
    // The same key can exist in both stores: this write succeeds, yet the read-only value stays
    // gold while the ordinary read returns diamond.
    EXPECT_TRUE(Set("rank", "diamond"));
    EXPECT_EQ(Get("rank", true), "gold");
    EXPECT_EQ(Get("rank"), "diamond");
}

// The key is written and then deleted, so it is missing although it once had a value. Unlike the
// multi-key read, a single read of a missing key has no finished event for the read itself, only
// the one for the missing key.
TEST_F(KeyValueTest, ASingleReadOfAMissingKeyReachesTheErrorCallbackWithTheKey) {
    Set("keyA", "a");
    bool deleted = false;
    service.DeleteValue(
        "keyA", [&] { deleted = true; }, Error(), Policy());
    tick(4);
    ASSERT_TRUE(deleted);
    events.clear();
    EXPECT_EQ(Get("keyA"), std::nullopt);
    ASSERT_EQ(ErrorCodes(), std::vector<int>{200});
    EXPECT_EQ(errors[0].get_Message(), std::string(UserDataKeyValueService::kMissingKeyPrefix) + "keyA");
    EXPECT_EQ(events,
              (std::vector<std::string>{std::string("started ") + BackendCallNames::kUserDataRead,
                                        std::string("finished ") + BackendCallNames::kUserDataKeyMissing}));
}

// A key that is present with a null value is not a missing key: the value callback runs with none
// and no key error is reported.
TEST_F(KeyValueTest, ANullValueInTheAnswerIsHandedOnAsNone) {
    platform::backend::GetUserDataResult answer;
    answer.Data["keyA"] = {std::nullopt};
    backend->AnswerNext(LocalBackend::kGetUserData, answer);
    GetValues({"keyA"});
    EXPECT_EQ(calls, (std::vector<std::string>{"value keyA=<null>", "done"}));
}

// Unlike a rule refusal, this request was started, so it leaves a started event without a finished
// one. The error callback stays silent and the policy alone receives the failure.
TEST_F(KeyValueTest, WritesFailingInTransportReachOnlyThePolicy) {
    backend->FailNext(LocalBackend::kUpdateUserData, 500, "Internal");
    EXPECT_FALSE(Set("keyA", "a"));
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(policyErrors.size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{std::string("started ") + BackendCallNames::kUserDataUpdate});
}

}  // namespace
