/*
 * Checks the conversions between dates and whole milliseconds, the short text for a time span, the
 * MD5 hex digest and the payload signature built on it. The signature joins the registered
 * account's player id, the current time in milliseconds and the payload, then hashes the result.
 * The time comes from the runtime's clock, which the fixture moves by hand, so a signature can be
 * computed twice with the same answer. Services and profiler state are static, so the hash tests
 * clear them around each run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "game/data/hash_util.h"
#include "game/data/unix_time.h"
#include "game/framework/load_time_profiler.h"
#include "platform/core/md5.h"
#include "tests/game/backend/fixed_account_service.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using namespace std::chrono_literals;
using Date = UnixTime::Date;

TEST(UnixTimeTest, MillisecondConversionsCutTowardZero) {
    EXPECT_EQ(UnixTime::FromMilliseconds(1999), Date(1s));
    // Rounding down would give -2 s here; cutting toward zero gives -1 s.
    EXPECT_EQ(UnixTime::FromMilliseconds(-1999), Date(-1s));
    EXPECT_EQ(UnixTime::ToMilliseconds(Date(1500ms) + std::chrono::microseconds(999)), 1500);
    // The date is -1500.999 ms, which is cut to -1500, where rounding down would give -1501.
    EXPECT_EQ(UnixTime::ToMilliseconds(Date(-1500ms) - std::chrono::microseconds(999)), -1500);
    // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(UnixTime::ToMilliseconds(Date(1700000000s)), 1700000000000);
}

// `level` is the smallest unit that may be listed: 0 goes down to milliseconds, 2 stops at
// minutes, and 5 lists nothing even for 48 hours.
struct DurationCase {
    std::chrono::milliseconds span;
    int level;
    const char* text;
};

class FormatDurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(FormatDurationTest, ListsTheNonZeroUnitsDownToTheLevel) {
    EXPECT_EQ(UnixTime::FormatDuration(GetParam().span, GetParam().level), GetParam().text);
}

// Units that are zero are left out, so 24h + 5min gives "1d5m" without "0h". What lies below the
// level is dropped, so 59 s at level 2 is empty. Zero and negative spans are empty too.
INSTANTIATE_TEST_SUITE_P(Cases, FormatDurationTest,
                         ::testing::Values(DurationCase{90min, 2, "1h30m"}, DurationCase{90min, 4, ""},
                                           DurationCase{24h + 5min, 2, "1d5m"},
                                           DurationCase{24h + 5min + 7s + 8ms, 0, "1d5m7s8ms"},
                                           DurationCase{59s, 2, ""}, DurationCase{0ms, 0, ""},
                                           DurationCase{-5s, 0, ""}, DurationCase{48h, 5, ""}));

class HashUtilTest : public platform::testing::RuntimeTest {
protected:
    HashUtilTest() : RuntimeTest() {}
    void SetUp() override {
        ServiceLocator::Clear();
        LoadTimeProfiler::Reset();
    }
    void TearDown() override {
        ServiceLocator::Clear();
        LoadTimeProfiler::Enabled = false;
        RuntimeTest::TearDown();
    }
};

TEST_F(HashUtilTest, Md5HexIsTheLowerCaseDigestOfTheUtf8Bytes) {
    EXPECT_EQ(HashUtil::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The escapes spell out the UTF-8 bytes of the same two characters, three bytes each, so a
    // digest over any other encoding would differ.
    EXPECT_EQ(HashUtil::Md5Hex("名前"), platform::Md5::ToHex(platform::Md5::Of("\xe5\x90\x8d\xe5\x89\x8d")));
}

TEST_F(HashUtilTest, SignPayloadHashesThePlayerTheTimeAndThePayload) {
    ServiceLocator::Register(std::make_shared<FixedAccountService>("PLAYER1"));
    // The manual clock stands still between this line and the call below, so both sides hash the
    // same millisecond.
    const std::string now = std::to_string(UnixTime::NowMilliseconds());
    EXPECT_EQ(HashUtil::SignPayload("{}"), HashUtil::Md5Hex("PLAYER1" + now + "{}"));
    ServiceLocator::Clear();
    // With no account service registered there is no player id to sign with, and the call throws
    // instead of signing without one.
    EXPECT_THROW(HashUtil::SignPayload("{}"), std::runtime_error);
}

TEST_F(HashUtilTest, TheRuntimeClockGivesNow) {
    // The fixture's manual clock starts at the epoch.
    EXPECT_EQ(UnixTime::NowMilliseconds(), 0);
    // A default tick is a quarter of a second: 4 x 250 ms = 1000 ms.
    tick(4);
    EXPECT_EQ(UnixTime::NowMilliseconds(), 1000);
}

}  // namespace
