// The auto-play record packing and its upload, against a loopback server.
#include "game/battle/fighter_auto_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/backend/transport/web_request_client.h"
#include "game/data/app_settings.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/services/text_bytes.h"
#include "loopback_http_server.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// A record of clips of random printable text, which LZF cannot shrink.
class TextRecord : public AutoPlayRecord {
public:
    // mt19937 gives the same sequence for a seed on every platform, so a record can be rebuilt
    // from its arguments. Each clip gets length / clips characters and the remainder is dropped:
    // 2000 over 10 clips makes 200 each.
    TextRecord(unsigned seed, std::size_t length, std::size_t clips = 10) {
        std::mt19937 rng(seed);
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (std::size_t c = 0; c < clips; ++c) {
            std::string text(length / clips, ' ');
            // sizeof counts the terminating zero, so the - 1 keeps it out of the 62 characters
            // drawn from.
            for (char& ch : text) ch = kAlphabet[rng() % (sizeof(kAlphabet) - 1)];
            Clips.push_back(std::move(text));
        }
    }
    // The key stays the same when fighterId is changed, so a test can make a record of another
    // fighter that differs by id alone.
    std::string GetRecordKey() const override { return "f1001_2"; }
    int32_t GetRecordFighterId() const override { return fighterId; }
    nlohmann::ordered_json ToJson() const override { return {{"Key", GetRecordKey()}, {"Clips", Clips}}; }
    // Drops clips from the front, keeps the last fraction of them rounded down, and leaves at
    // least one. With 10 clips and a fraction of 0.999998 the product 9.99998 becomes 9, so the
    // first clip goes; a single clip stays.
    void TrimClips(float fraction) override {
        trimmedWith = fraction;
        const auto keep = std::max<std::size_t>(1, static_cast<std::size_t>(fraction * Clips.size()));
        Clips.erase(Clips.begin(), Clips.end() - static_cast<std::ptrdiff_t>(keep));
    }

    std::vector<std::string> Clips;
    // Holds the fraction of the last trim and is empty until one happens, which lets a test tell
    // an untrimmed record from one trimmed by a fraction near 1.
    std::optional<float> trimmedWith;
    int32_t fighterId = 1001;
};

// The random record whose packed text has exactly that many characters.
TextRecord RecordOfPackedLength(std::size_t target) {
    // There is no upper bound on the seeds: the function returns only on an exact hit.
    for (unsigned seed = 1;; ++seed) {
        // First guess at the raw length, undoing the growth of packing: Base64 turns 3 bytes into
        // 4 characters, and LZF puts one control byte before each run of up to 32 literals. A
        // target of 500000 gives 375000 and then 363636. The key, the digest and the JSON
        // punctuation are not counted here; the steps below correct for them.
        std::size_t length = target * 3 / 4 * 32 / 33;
        for (int step = 0; step < 12; ++step) {
            // A single clip makes the text exactly length characters long, with nothing lost to
            // the division among clips.
            TextRecord record(seed, length, 1);
            const std::size_t packed = FighterAutoService::PackRecordText(record.ToJson()).size();
            if (packed == target) return record;
            // The sizes are unsigned, so the smaller is subtracted from the larger to keep the
            // difference from wrapping.
            const std::size_t gap = packed > target ? packed - target : target - packed;
            // Base64 moves in steps of four characters: a residue below that needs another seed.
            if (gap < 4) break;
            // Converts the gap from packed characters back to raw ones by the same ratios as the
            // first guess: a gap of 400 changes the length by 290, a gap of 4 by 2.
            const std::size_t change = std::max<std::size_t>(1, gap * 3 / 4 * 32 / 33);
            length = packed > target ? length - change : length + change;
        }
    }
}

// Puts the service, its web client and the settings on one game object and registers them as the
// running game would look them up, along with one owned fighter. Tests start uploads through
// Upload() and read the outcome from the two counters.
class FighterAutoServiceTest : public platform::testing::RuntimeTest {
protected:
    FighterAutoServiceTest() {
        // The locator and the master data are shared by the whole process, so they are emptied
        // before this test's entries go in, and again in the destructor.
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        RarityRow rarity;
        rarity.rarity = 2;
        // The rarity row has the same number as the fighter's row below, so the fighter refers to
        // a rarity that exists.
        MasterDataStore::Instance().Rarities.Set(2, std::make_shared<RarityDefinition>(rarity));
        FighterRow row;
        row.id = 1001;
        row.key = "f1001";
        row.rarity = 2;
        row.fighterClass = "Striker";
        fighter =
            std::make_shared<OwnedUnitModel>(std::make_shared<FighterDefinition>(row), OwnedUnitModel::Own);
        // This id, not the numeric fighter id, is what the upload body carries as its item.
        fighter->CatalogItemId = "fighter_1001";
        object = platform::GameObject::Create("Services");
        client = object->AddComponent<WebRequestClient>();
        ServiceLocator::Register(client);
        ServiceLocator::Register(object->AddComponent<AppSettings>());
        service = object->AddComponent<FighterAutoService>();
        ServiceLocator::Register(service);
    }
    ~FighterAutoServiceTest() override {
        // A test's openers capture its local variables by reference. Those are gone by now, so the
        // openers must not outlive this point.
        ModelDialogs::SetOpeners(nullptr, nullptr);
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    bool TickUntil(const std::function<bool()>& condition) {
        // The leading :: reaches the free function, which this member of the same name hides.
        return ::TickUntil([this] { tick(); }, condition);
    }
    // The result holds a coroutine when a request was started and is empty when nothing is sent.
    // In the empty case the failure callback has already run by the time the call returns.
    std::optional<platform::Coroutine> Upload(AutoPlayRecord& record) {
        return service->Upload(
            record, *fighter, [this] { ++successes; }, [this] { ++failures; });
    }

    std::shared_ptr<OwnedUnitModel> fighter;
    platform::Ref<platform::GameObject> object;
    platform::Ref<WebRequestClient> client;
    platform::Ref<FighterAutoService> service;
    // Both counters start at zero for each test, because GoogleTest builds a new fixture object
    // every time.
    int successes = 0;
    int failures = 0;
};

TEST_F(FighterAutoServiceTest, APackedRecordReadsBackAndKeepsItsFormat) {
    const TextRecord record(3, 2000);
    const std::string text = FighterAutoService::PackRecordText(record.ToJson());
    const nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(text);
    // Exactly two members: the digest and the data.
    ASSERT_EQ(envelope.size(), 2u);
    EXPECT_TRUE(envelope.at(FighterAutoService::kDigestMember).is_string());
    EXPECT_TRUE(envelope.at(FighterAutoService::kDataMember).is_string());
    EXPECT_EQ(FighterAutoService::UnpackRecordText(text), record.ToJson());
    // The cast matters where char is signed: a byte above 127 would be negative there and pass the
    // comparison.
    EXPECT_TRUE(
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
    // A name beyond ASCII travels escaped, so the byte packing keeps it.
    const nlohmann::ordered_json named = {{"Key", "Zo\u00EB \u6B66"}};
    // U+00EB would fit in one byte and U+6B66 would not, so the round trip covers both kinds.
    EXPECT_EQ(FighterAutoService::UnpackRecordText(FighterAutoService::PackRecordText(named)), named);
}

TEST_F(FighterAutoServiceTest, TheDigestTextIsTheMd5BytesReadAsUtf8WithInvalidSequencesReplaced) {
    // MD5 of {"Key":"k"}: 0b f5 f2 f6 38 ac 9e e7 b5 22 f8 e3 a6 a4 22 9d. Each lone byte that starts
    // no sequence is one replacement, the cut sequence e7 b5 is one, and e3 a6 a4 is U+39A4.
    const nlohmann::ordered_json envelope =
        nlohmann::ordered_json::parse(FighterAutoService::PackRecordText({{"Key", "k"}}));
    EXPECT_EQ(envelope.at(FighterAutoService::kDigestMember).get<std::string>(),
              "\x0b\uFFFD\uFFFD\uFFFD8\uFFFD\uFFFD\uFFFD\"\uFFFD\u39A4\"\uFFFD");
}

TEST_F(FighterAutoServiceTest, ARecordPackedElsewhereReadsBack) {
    // Packed by a separate tool from the format alone: literal LZF runs, the digest text of the JSON
    // bytes.
    std::ifstream file(std::string(BATTLE_SOURCE_DIR) + "/tests/fuzz/corpus/auto_record/record");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const nlohmann::ordered_json record = FighterAutoService::UnpackRecordText(text);
    EXPECT_EQ(record.at("Key"), "f1001_2");
    EXPECT_EQ(record.at("CardIds"), (nlohmann::ordered_json{10, 11}));
}

TEST_F(FighterAutoServiceTest, ADamagedRecordTextIsAnError) {
    nlohmann::ordered_json envelope =
        nlohmann::ordered_json::parse(FighterAutoService::PackRecordText({{"Key", "k"}}));
    // The data is still intact here, so the error comes from the digest comparison alone.
    envelope[FighterAutoService::kDigestMember] = "0123456789abcdef";
    EXPECT_THROW(FighterAutoService::UnpackRecordText(envelope.dump()), std::runtime_error);
    // The wrong digest is still in place, yet the decoding error is the one expected: the digest
    // covers the decoded JSON, so the data has to be decoded before it can be compared.
    envelope[FighterAutoService::kDataMember] = "not base64!";
    EXPECT_THROW(FighterAutoService::UnpackRecordText(envelope.dump()), TextBytesError);
    // An object without the two members and a text that is not complete JSON both surface as the
    // JSON library's own exceptions.
    EXPECT_THROW(FighterAutoService::UnpackRecordText("{}"), nlohmann::json::exception);
    EXPECT_THROW(FighterAutoService::UnpackRecordText("[1"), nlohmann::json::exception);
}

TEST_F(FighterAutoServiceTest, APackedTextAtTheLimitIsSentWithItsBodyAndHeaders) {
    LoopbackHttpServer server([](const Request&) { return Response{200, R"({"response":null})", {}, {}}; });
    client->Configure(server.url(""), nullptr);
    client->SessionKey = "session-1";
    // The limit counts two bytes for each character, so a text of half as many characters as the
    // limit has bytes sits exactly on it.
    TextRecord record = RecordOfPackedLength(FighterAutoService::kMaxUploadBytes / 2);
    const std::string packed = FighterAutoService::PackRecordText(record.ToJson());
    // The literal pins the limit itself: the other expectations follow the constant and would not
    // notice it change.
    ASSERT_EQ(packed.size(), 500000u);
    EXPECT_TRUE(Upload(record));
    // Waiting for either callback lets a failed upload end the wait at once and show up in the
    // next expectation.
    ASSERT_TRUE(TickUntil([&] { return successes + failures == 1; }));
    EXPECT_EQ(successes, 1);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The path constant has no leading slash of its own.
    EXPECT_EQ(requests[0].target, std::string("/") + FighterAutoService::kUploadPath);
    EXPECT_EQ(requests[0].headers.at("content-type"), WebRequestClient::kContentType);
    EXPECT_EQ(requests[0].headers.at("x-session-key"), "session-1");
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(requests[0].body);
    // ordered_json keeps its members in insertion order and compares them in that order, so this
    // checks the order of the fields as well as their values.
    EXPECT_EQ(body, (nlohmann::ordered_json{{FighterAutoService::kItemKey, "fighter_1001"},
                                            {FighterAutoService::kRecordKey, packed},
                                            {FighterAutoService::kVersionKey, AppSettings::GetConstantC()}}));
    // The packed text remains in the store after a successful upload, under the fighter's key and
    // rarity.
    EXPECT_EQ(service->GetStoreEntry(fighter->FormatKeyAndRarity()).get_Value(), packed);
    EXPECT_FALSE(record.trimmedWith);
}

TEST_F(FighterAutoServiceTest, OneCharacterOverTheLimitSendsNothingAndTrimsTheRecord) {
    LoopbackHttpServer server([](const Request&) { return Response{200, R"({"response":null})", {}, {}}; });
    client->Configure(server.url(""), nullptr);
    // 500001 characters count as 1000002 bytes, the smallest size above the limit.
    TextRecord record = RecordOfPackedLength(FighterAutoService::kMaxUploadBytes / 2 + 1);
    const std::string packed = FighterAutoService::PackRecordText(record.ToJson());
    EXPECT_FALSE(Upload(record));
    EXPECT_EQ(failures, 1);
    // An assertion, because the next line dereferences the optional.
    ASSERT_TRUE(record.trimmedWith);
    // The fraction is the limit over the counted size, which scales the clips down to about what
    // would have fitted.
    EXPECT_FLOAT_EQ(*record.trimmedWith, 1000000.0f / 1000002.0f);
    // The stored text is the one that was too large; the next upload sends the shorter record.
    EXPECT_EQ(service->GetStoreEntry("f1001_2").get_Value(), packed);
    // A few frames give a request sent by mistake time to arrive before the count is read.
    tick(5);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(FighterAutoServiceTest, ErrorStatusesReachTheFailureCallback) {
    for (const int status : {400, 401, 500}) {
        // Each status gets its own server, so the client has to be pointed at the new address
        // every round.
        LoopbackHttpServer server([status](const Request&) { return Response{status, "{}", {}, {}}; });
        client->Configure(server.url(""), nullptr);
        TextRecord record(7, 100);
        // Only failures is reset: successes has to stay zero across all three statuses.
        failures = 0;
        EXPECT_TRUE(Upload(record));
        ASSERT_TRUE(TickUntil([&] { return failures == 1; })) << status;
        EXPECT_EQ(successes, 0) << status;
    }
}

TEST_F(FighterAutoServiceTest, WithoutAWebClientNothingIsSent) {
    // Clearing the locator and putting back only the service leaves its lookup of the web client
    // without a result.
    ServiceLocator::Clear();
    ServiceLocator::Register(service);
    TextRecord record(7, 100);
    EXPECT_FALSE(Upload(record));
    EXPECT_EQ(failures, 1);
}

TEST_F(FighterAutoServiceTest, ALostConnectionShowsTheServiceTextAndClosingTheBoxSendsAgain) {
    int answered = 0;
    LoopbackHttpServer server([&](const Request&) {
        Response r{200, R"({"response":null})", {}, {}};
        // The increment comes after the comparison, so only the first request is dropped and the
        // second gets the normal answer.
        r.drop = answered++ == 0;
        return r;
    });
    client->Configure(server.url(""), nullptr);
    std::vector<std::string> shown;
    std::function<void()> close;
    // The opener keeps the close callback instead of running it, so the test can look at the state
    // while the box is still open.
    ModelDialogs::SetOpeners(
        [&](const std::string& text, std::function<void()> onClose) {
            shown.push_back(text);
            close = std::move(onClose);
        },
        nullptr);
    TextRecord record(7, 100);
    EXPECT_TRUE(Upload(record));
    ASSERT_TRUE(TickUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, std::vector<std::string>{FighterAutoService::kServerErrorText});
    EXPECT_EQ(failures, 0) << "the box takes the failure over";
    close();
    ASSERT_TRUE(TickUntil([&] { return successes == 1; }));
    // The server counts the dropped request too: one lost and one sent again.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(FighterAutoServiceTest, TheErrorPolicyAnswersHandledWithItsOwnText) {
    std::string shown;
    int retried = 0;
    // This opener closes the box straight away, so the retry has already run when the policy
    // returns.
    ModelDialogs::SetOpeners(
        [&](const std::string& text, std::function<void()> onClose) {
            shown = text;
            onClose();
        },
        nullptr);
    // The text of the error itself is not what the player sees: the box shows the service's
    // constant. The returned true tells the caller that the error is dealt with.
    EXPECT_TRUE(FighterAutoService::ErrorPolicy()(ApiError("socket closed", 500), [&] { ++retried; }));
    EXPECT_EQ(shown, FighterAutoService::kServerErrorText);
    EXPECT_EQ(retried, 1);
}

TEST_F(FighterAutoServiceTest, ANoticeWritesItsLineThenRunsItsCallback) {
    const platform::testing::LogCapture log;
    int ran = 0;
    // Notice only builds a callable; the parentheses at the end run it. The check inside the
    // callback is what proves the order of line and callback.
    FighterAutoService::Notice(FighterAutoService::kUploadedLog, [&] {
        EXPECT_TRUE(log.contains(FighterAutoService::kUploadedLog)) << "the line comes first";
        ++ran;
    })();
    EXPECT_EQ(ran, 1);
    // A null callback is allowed, and the line is still written.
    FighterAutoService::Notice(FighterAutoService::kUploadFailedLog, nullptr)();
    EXPECT_TRUE(log.contains(FighterAutoService::kUploadFailedLog));
}

TEST_F(FighterAutoServiceTest, TheFighterMatchComparesFighterIds) {
    TextRecord record(1, 10);
    EXPECT_TRUE(FighterAutoService::SameFighter(record)(*fighter));
    // The record's key still names the fixture's fighter, so a false here shows that the id
    // decides. The match is built anew after the change.
    record.fighterId = 1002;
    EXPECT_FALSE(FighterAutoService::SameFighter(record)(*fighter));
}

// One list of records for UploadAll and how the run has to end.
struct UploadAllCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<int32_t> fighterIds;  // of the records, in order
    // Requests that reach the server, whether answered with success or an error.
    std::size_t sent;
    // True when the list runs to its end and the done callback is called; false when it stops at a
    // record without a fighter.
    bool done;
};

// The base fixture is already a GoogleTest test, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class FighterAutoUploadAllTest : public FighterAutoServiceTest,
                                 public testing::WithParamInterface<UploadAllCase> {};

TEST_P(FighterAutoUploadAllTest, RecordsGoOneAfterTheOtherUntilOneHasNoFighter) {
    const UploadAllCase& c = GetParam();
    // Every second upload fails: failures go on like successes.
    int answered = 0;
    // Answers alternate 200, 500, 200, so the list of three has a failure in its middle.
    LoopbackHttpServer server([&](const Request&) {
        return Response{answered++ % 2 == 0 ? 200 : 500, R"({"response":null})", {}, {}};
    });
    client->Configure(server.url(""), nullptr);
    FighterAutoService::Records records;
    for (const int32_t id : c.fighterIds) {
        // The id doubles as the seed, so records of one fighter have the same text, and each is
        // still sent.
        auto record = std::make_shared<TextRecord>(id, 100);
        record->fighterId = id;
        records.push_back(record);
    }
    const platform::testing::LogCapture log;
    int done = 0;
    // The null entry stands before the fighter, so the search has to pass over it to find a match.
    service->UploadAll(records, {nullptr, fighter}, [&] { ++done; });
    // A run ends in one of two ways, and only one of them calls done; waiting for done alone would
    // time out on the lists that stop early.
    ASSERT_TRUE(TickUntil([&] { return done > 0 || log.contains("no fighter for record"); }));
    tick(5);
    EXPECT_EQ(server.requests().size(), c.sent);
    EXPECT_EQ(done, c.done ? 1 : 0);
    EXPECT_EQ(log.contains("no fighter for record"), !c.done);
}

// In stopsAtAStranger the first record is sent, the second finds no fighter and ends the run, and
// the third is not tried although its fighter exists. An empty list still calls done.
INSTANTIATE_TEST_SUITE_P(Lists, FighterAutoUploadAllTest,
                         testing::Values(UploadAllCase{"none", {}, 0, true},
                                         UploadAllCase{"three", {1001, 1001, 1001}, 3, true},
                                         UploadAllCase{"stopsAtAStranger", {1001, 1002, 1001}, 1, false},
                                         UploadAllCase{"strangerFirst", {1002, 1001}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
