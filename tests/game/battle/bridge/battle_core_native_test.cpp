/*
 * Checks the static wrapper over the engine's C entry points: how it fills out arguments, turns
 * ints into bools, copies buffers, converts texts and supplies arguments its callers do not see.
 * Most tests build a fake engine that records the calls and answers through hooks; where no hook
 * is set, the wrapper's own handling shows. The last test uses no fake and reads the answers the
 * library gives while no engine exists.
 */
#include "game/battle/bridge/battle_core_native.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_battle_core.h"

namespace {

using testing::ElementsAre;

TEST(BattleCoreNativeFake, OutArgumentsAreWrittenAlsoWhenTheEngineLeavesThemUntouched) {
    FakeBattleCore engine;
    // No hook is set, so nothing on the engine's side writes the count. The stale 99 can only
    // become 0 through the wrapper, and the values below are tested the same way.
    int32_t count = 99;
    EXPECT_EQ(BattleCoreNative::PlayerGetBoneTransforms(0, count), nullptr);
    EXPECT_EQ(count, 0);
    int32_t type = 5, flags = 6;
    const char* name = "stale";
    EXPECT_EQ(BattleCoreNative::PollResourceRequest(type, name, flags), 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(flags, 0);
    BattleCoreNative::Block16 position, rotation;
    position.fill(0xAB);
    rotation.fill(0xAB);
    float fov = 3.0f;
    BattleCoreNative::EngineGetCameraData(position, rotation, fov);
    EXPECT_EQ(position, BattleCoreNative::Block16{});
    EXPECT_EQ(fov, 0.0f);
}

TEST(BattleCoreNativeFake, BoolFormsCompareTheRawIntWithZero) {
    FakeBattleCore engine;
    // Neither 2 nor -1 equals 1, so a wrapper that compared with 1 would answer false here. The
    // raw forms keep the number.
    engine.on(&BattleCoreEngineUpdate, [](int, int, float) { return 2; });
    engine.on(&BattleCoreEngineIsTaskReady, [] { return -1; });
    EXPECT_TRUE(BattleCoreNative::EngineUpdate(1, 0.5f));
    EXPECT_EQ(BattleCoreNative::EngineUpdateRaw(1, 0.5f), 2);
    EXPECT_TRUE(BattleCoreNative::EngineIsTaskReady());
    EXPECT_EQ(BattleCoreNative::EngineIsTaskReadyRaw(), -1);
    // The landed entry point takes (flag, 0, delta).
    const auto update = engine.callsOf("EngineUpdate").at(0);
    EXPECT_EQ(update.arg<int>(0), 1);
    EXPECT_EQ(update.arg<int>(1), 0);
    EXPECT_EQ(update.arg<float>(2), 0.5f);
}

TEST(BattleCoreNativeFake, TheBoneMapIsCopiedThroughAZeroedBufferOfTheCallersLength) {
    FakeBattleCore engine;
    int* seen = nullptr;
    engine.on(&BattleCorePlayerGetBoneMap, [&](int, int* buffer, int capacity) {
        // Kept only to compare addresses later; the buffer belongs to the wrapper and may be gone
        // after the call.
        seen = buffer;
        EXPECT_EQ(buffer[0], 0) << "handed over zeroed";
        for (int i = 0; i < capacity; ++i) buffer[i] = 10 + i;
        return capacity;
    });
    // The vector has four elements but the capacity passed is 3. The engine fills 10, 11 and 12,
    // and the fourth turns from -1 to 0 because the whole zeroed buffer is copied back.
    std::vector<int32_t> map = {-1, -1, -1, -1};
    EXPECT_EQ(BattleCoreNative::PlayerGetBoneMap(1, map, 3), 3);
    EXPECT_NE(seen, map.data());
    EXPECT_THAT(map, ElementsAre(10, 11, 12, 0));
}

// Versus texts cross as UTF-8 with their byte length (they were cut to one byte per character).
TEST(BattleCoreNativeFake, CharacterArraysCrossAsUtf8WithTheirByteLength) {
    FakeBattleCore engine;
    std::vector<std::string> sent;
    engine.on(&BattleCoreNetworkSetPathData, [&](const void* bytes, int length) {
        // Copies the bytes with their explicit length during the call, without relying on a
        // closing zero.
        sent.emplace_back(static_cast<const char*>(bytes), length);
    });
    engine.on(&BattleCoreNetworkSendFreeString, [&](const void* bytes, int length) {
        sent.emplace_back(static_cast<const char*>(bytes), length);
    });
    BattleCoreNative::NetworkSetPathData(u"Ann|7");
    BattleCoreNative::NetworkSendFreeString(u"K\u00f6ln \u6771\u4eac \U0001F600");
    // Half of a surrogate pair has no UTF-8 form, so U+FFFD with its three bytes is sent in its
    // place.
    BattleCoreNative::NetworkSendFreeString(std::u16string(1, u'\xD800'));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "Ann|7") << "ASCII is unchanged";
    EXPECT_EQ(sent[1], "K\xC3\xB6ln \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80");
    // The parts are K, the o with dots, "ln " with its space, two characters of three bytes, a
    // space and the emoji: 17 bytes from 10 UTF-16 units.
    EXPECT_EQ(engine.callsOf("NetworkSendFreeString")[0].arg<int>(1), 1 + 2 + 3 + 6 + 1 + 4);
    EXPECT_EQ(sent[2], "\xEF\xBF\xBD") << "an unpaired surrogate is replaced";
}

TEST(BattleCoreNativeFake, ACompletionNeverClaimsMoreBytesThanItsData) {
    FakeBattleCore engine;
    const std::vector<uint8_t> bytes(4, 7);
    // A claim of 1000 bytes is cut to the 4 that exist. The empty data in the next call gives a
    // null pointer and length 0, whatever size was claimed.
    BattleCoreNative::CompleteResourceRequest(3, 0, bytes, 1000);
    BattleCoreNative::CompleteResourceRequest(4, 0, {}, 8);
    const auto calls = engine.callsOf("CompleteResourceRequest");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arg<int>(3), 4);
    EXPECT_EQ(calls[1].arg<const void*>(2), nullptr);
    EXPECT_EQ(calls[1].arg<int>(3), 0);
}

TEST(BattleCoreNativeFake, NetworkEntriesPassZeroWhereTheHeaderTakesAnUnusedArgument) {
    FakeBattleCore engine;
    BattleCoreNative::NetworkStart();
    EXPECT_EQ(BattleCoreNative::NetworkIsConnected(), 0);
    EXPECT_EQ(engine.callsOf("NetworkStart").at(0).arg<int>(0), 0);
    EXPECT_EQ(engine.callsOf("NetworkIsConnected").at(0).arg<int>(0), 0);
}

TEST(BattleCoreNativeLibrary, WithoutAnEngineTheQueriesAnswerTheirDefaults) {
    // Holds only while no engine exists in the process. With none, -1 stands for no winner and the
    // speed is the normal 1.0, not 0.
    EXPECT_FALSE(BattleCoreNative::EngineUpdate(0, 1.0f / 60.0f));
    EXPECT_EQ(BattleCoreNative::GameGetWinner(), -1);
    EXPECT_EQ(BattleCoreNative::GameGetSpeed(), 1.0f);
}

}  // namespace
