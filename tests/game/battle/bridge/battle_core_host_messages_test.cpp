/*
 * Checks how player setups and the smaller battle messages are laid out in memory and handed to
 * the engine's send-event entry point. Most tests put a fake engine in place whose hook copies
 * what it needs while the call is still running, then compare ids, sizes and byte offsets
 * afterwards. The marshaller is also tested on its own, to the native record and back. The last
 * test works without the fake: it registers a host, requests a mode, updates, posts both players,
 * starts, and then asks the engine for their values.
 */
#include "game/battle/bridge/battle_core_host_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/bridge/battle_core_interface_host.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_resource_codes.h"

namespace {

using testing::Each;
using testing::ElementsAre;

// What message 1 carried, read during the call (the texts are freed after it).
struct PostedSetup {
    int32_t id = 0;
    int32_t size = 0;
    std::vector<uint8_t> bytes;
    // Stays at its defaults, and the bytes stay empty, unless the post was a player setup of 512
    // bytes.
    BattlePlayerSetup read;
    // Gets one entry per post: the data pointer itself as a number. Flag messages put their value
    // there, so an entry must not be followed as an address.
    std::vector<uint64_t> textAddresses;
};

class HostMessagesTest : public testing::Test {
protected:
    HostMessagesTest() {
        engine_.on(&BattleCoreEngineSendEvent, [this](int id, const void* data, int size) {
            PostedSetup& post = posts_.emplace_back();
            post.id = id;
            post.size = size;
            post.textAddresses.push_back(reinterpret_cast<uintptr_t>(data));
            // Only this id with this size may be read as a record. For other messages the pointer
            // can be a plain number, such as 1 for SetAutoPlay(true), and reading through it would
            // crash.
            if (id == BATTLE_MESSAGE_SET_PLAYER && data && size == 512) {
                const auto* record = static_cast<const BattlePlayerSetupRecord*>(data);
                post.bytes.assign(static_cast<const uint8_t*>(data),
                                  static_cast<const uint8_t*>(data) + size);
                post.read = BattlePlayerSetupMarshal::FromNative(*record);
            }
        });
    }

    // Gives each card its own id and text, so a shifted or swapped entry shows up: cards(3) yields
    // the ids 100, 101 and 102 with "card0" to "card2".
    static std::vector<BattleCardSetup> cards(int count) {
        std::vector<BattleCardSetup> out(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            out[static_cast<size_t>(i)].CardId = 100 + i;
            out[static_cast<size_t>(i)].Parameter = "card" + std::to_string(i);
        }
        return out;
    }

    // Copies the four bytes out because a byte buffer may not be read through an int pointer. The
    // offset is not checked; at least four bytes must follow it.
    static int32_t intAt(const std::vector<uint8_t>& bytes, size_t offset) {
        int32_t value;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    FakeBattleCore engine_;
    std::vector<PostedSetup> posts_;
};

TEST_F(HostMessagesTest, SetPlayerPostsTheFirstNineOfTwelveCards) {
    BattlePlayerSetup setup;
    setup.Cards = cards(12);
    setup.FighterKey = "fighter_07";
    setup.UnitJson1 = "[]";
    BattleCoreMessages::SetPlayer(setup);
    ASSERT_EQ(posts_.size(), 1u);
    EXPECT_EQ(posts_[0].id, 1);
    EXPECT_EQ(posts_[0].size, 512);
    // The card array starts at byte 80 and each entry takes 40 bytes with the id first. The ninth
    // card is therefore at 80 + 40 * 8 = 400 and must read 108.
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(intAt(posts_[0].bytes, 80 + 40 * k), 100 + static_cast<int>(k));
    EXPECT_EQ(posts_[0].read.Cards[8].Parameter, "card8") << "terminated during the call";
    EXPECT_EQ(posts_[0].read.FighterKey, "fighter_07");
    EXPECT_EQ(posts_[0].read.UnitJson1, "[]");
    EXPECT_EQ(posts_[0].read.UnitJson2, std::nullopt) << "no text crosses as a null address";
    // SetPlayer works on the caller's object: the twelve cards given here are nine after the call.
    // Code that still needs the full list must keep its own copy.
    EXPECT_EQ(setup.Cards.size(), 9u) << "the caller's record holds the replaced array";
}

TEST_F(HostMessagesTest, SetPlayerPadsThreeCardsAndAMissingExtraWithZeros) {
    BattlePlayerSetup setup;
    setup.Cards = cards(3);
    setup.MaxHp = 450.0f;
    BattleCoreMessages::SetPlayer(setup);
    ASSERT_EQ(posts_.size(), 1u);
    const std::vector<uint8_t>& bytes = posts_[0].bytes;
    EXPECT_EQ(intAt(bytes, 80 + 40 * 2), 102);
    for (size_t k = 3; k < 9; ++k) {
        // Takes the 40 bytes of one entry; for k = 3 these are bytes 200 to 239.
        const std::vector<uint8_t> entry(bytes.begin() + 80 + 40 * k, bytes.begin() + 120 + 40 * k);
        EXPECT_THAT(entry, Each(0)) << "entry " << k;
    }
    // The 17 extra values begin where the nine cards end, at 80 + 9 * 40 = 440, and run up to byte
    // 508 of the 512.
    const std::vector<uint8_t> extra(bytes.begin() + 440, bytes.begin() + 440 + 17 * 4);
    EXPECT_THAT(extra, Each(0));
    float maxHp;
    std::memcpy(&maxHp, bytes.data() + 36, sizeof maxHp);
    EXPECT_EQ(maxHp, 450.0f);
}

TEST(PlayerSetupMarshal, ShortArraysFailWithTheLayoutErrorBeforeAnythingIsCopied) {
    BattlePlayerSetup setup;
    // Padding is the work of SetPlayer, not of the marshaller: called directly with one card too
    // few, ToNative throws.
    setup.Cards.resize(8);
    BattlePlayerSetupRecord native{};
    try {
        BattlePlayerSetupMarshal::ToNative(setup, native);
        FAIL() << "a short card array must fail";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), BattlePlayerSetupMarshal::kArrayLengthError);
    }
    // Nine cards satisfy the card check, so this time the throw comes from the extra values, 16
    // where 17 are needed.
    setup.Cards.resize(9);
    setup.Extra.resize(16);
    EXPECT_THROW(BattlePlayerSetupMarshal::ToNative(setup, native), std::length_error);
}

TEST(PlayerSetupMarshal, ARecordComesBackFromNativeAndCleanUpClearsItsTexts) {
    BattlePlayerSetup setup;
    setup.PlayerIndex = 1;
    setup.Grade = 3;
    setup.Hp = 12.5f;
    setup.FighterKey = "key";
    // Cards and extra values are sized by hand here, as ToNative is called without the padding
    // that SetPlayer does.
    setup.Cards = std::vector<BattleCardSetup>(9);
    setup.Cards[4].Parameter = "p";
    setup.Cards[4].CardType = 2;
    setup.Extra = std::vector<int32_t>(17, 5);
    BattlePlayerSetupRecord native{};
    BattlePlayerSetupMarshal::ToNative(setup, native);
    const BattlePlayerSetup back = BattlePlayerSetupMarshal::FromNative(native);
    EXPECT_EQ(back.PlayerIndex, 1);
    EXPECT_EQ(back.Grade, 3);
    EXPECT_EQ(back.Hp, 12.5f);
    EXPECT_EQ(back.FighterKey, "key");
    EXPECT_EQ(back.Cards[4].Parameter, "p");
    EXPECT_EQ(back.Cards[4].CardType, 2);
    EXPECT_THAT(back.Extra, Each(5));
    // Comes after FromNative, because the native record holds its texts as addresses and this call
    // sets them back to 0.
    BattlePlayerSetupMarshal::CleanUp(native);
    EXPECT_EQ(native.FighterKey, 0u);
    EXPECT_EQ(native.Cards[4].Parameter, 0u);
}

// The pointer argument is the value and not an address, which is why size is 0 for the first post.
// The hook only stores the number: 1 for true, 0 for false, 0xABC unchanged.
TEST_F(HostMessagesTest, FlagMessagesCarryTheirValueInThePointer) {
    BattleCoreMessages::SetAutoPlay(true);
    BattleCoreMessages::SetAutoPlay(false);
    BattleCoreMessages::SetDebugSwitch7(0xABCu);
    ASSERT_EQ(posts_.size(), 3u);
    EXPECT_EQ(posts_[0].id, 12);
    EXPECT_EQ(posts_[0].textAddresses[0], 1u);
    EXPECT_EQ(posts_[0].size, 0);
    EXPECT_EQ(posts_[1].textAddresses[0], 0u);
    EXPECT_EQ(posts_[2].id, 0x10007);
    EXPECT_EQ(posts_[2].textAddresses[0], 0xABCu);
}

// Only ids and sizes are compared, since the hook copies bytes for player setups alone. Two values
// take 8 bytes and three take 12; Start has nothing to carry and passes null.
TEST_F(HostMessagesTest, ValueMessagesPostTheirRecordsWithTheirSizes) {
    BattleCoreMessages::SetStage(3, 4);
    BattleCoreMessages::AddPlayerCard(1, 55, 2);
    BattleCoreMessages::ViewerChangeMotion(0, "idle");
    BattleCoreMessages::Start();
    ASSERT_EQ(posts_.size(), 4u);
    EXPECT_EQ(posts_[0].id, 7);
    EXPECT_EQ(posts_[0].size, 8);
    EXPECT_EQ(posts_[1].id, 16);
    EXPECT_EQ(posts_[1].size, 12);
    EXPECT_EQ(posts_[2].id, 8);
    EXPECT_EQ(posts_[2].size, 16);
    EXPECT_EQ(posts_[3].id, 2);
    EXPECT_EQ(posts_[3].textAddresses[0], 0u);
}

TEST_F(HostMessagesTest, QueryDebugStatePostsItsRequestAndReturnsTwentySevenZeroBytes) {
    // The hook writes no answer, so the record comes back with the zeros it started with. The size
    // 16 checked below belongs to the posted request, not to the 27 bytes returned.
    const DebugStateRecord record = BattleCoreMessages::QueryDebugState();
    EXPECT_EQ(record.Bytes.size(), 27u);
    EXPECT_THAT(record.Bytes, Each(0));
    ASSERT_EQ(posts_.size(), 1u);
    EXPECT_EQ(posts_[0].id, 0x10001);
    EXPECT_EQ(posts_[0].size, 16);
}

TEST(BattleResourceCodes, PacksTheCodeTextFirstCharacterHighest) {
    // 'M' is 0x4D, 'H' 0x48 and 'D' 0x44, filled in from the highest byte down. A shorter text
    // leaves its low bytes zero.
    EXPECT_EQ(BattleResourceCodes::MakeCode("MHD"), 0x4D484400);
    EXPECT_EQ(BattleResourceCodes::MakeCode("SB"), 0x53420000);
    EXPECT_EQ(BattleResourceCodes::MakeCode("BFTB"), 0x42465442);
    EXPECT_EQ(BattleResourceCodes::MakeCode("BFTBX"), 0x42465442) << "a fifth character is ignored";
    EXPECT_EQ(BattleResourceCodes::Code(23), BattleResourceCodes::MakeCode("#STG"));
    EXPECT_EQ(BattleResourceCodes::Code(24), BattleResourceCodes::MakeCode("#VOI"));
    EXPECT_EQ(BattleResourceCodes::Code(4), BattleResourceCodes::MakeCode("DRP"));
    for (const char* data : {"MHD", "ATD", "ATH", "YRD", "CPRM", "ESQ", "GPRD", "BFTB", "CID", "VBN", "SBI",
                             "OMO", "NHB", "SB", "HHD"}) {
        const int32_t code = BattleResourceCodes::MakeCode(data);
        // Each of these codes must be found in the table; reaching its end means the code is
        // missing.
        EXPECT_NE(std::find(BattleResourceCodes::kCodes.begin(), BattleResourceCodes::kCodes.end(), code),
                  BattleResourceCodes::kCodes.end())
            << data;
    }
}

// Through the real engine: the posted record is what the engine answers for its players.
TEST(HostMessagesEngine, ThePlayersAnswerThePostedMaxHpAndGrade) {
    // The library's own engine, made afresh: neither a stand-in table nor an engine (its mode, its
    // players) that an earlier test left behind answers here.
    BattleCoreNative::Restore();
    BattleCoreNative::EngineDestroy();
    BattleCoreInterfaceHost host;
    host.Register(false);
    BattleCoreNative::EngineRequestMode(5);
    BattleCoreNative::EngineUpdate(0, 1.0f / 60.0f);
    // The two sides get different values, 450 and 451 for the maximum and 2 and 3 for the grade,
    // so an answer taken from the wrong side fails.
    for (int32_t side = 0; side < 2; ++side) {
        BattlePlayerSetup setup;
        setup.PlayerIndex = side;
        setup.CharacterId = 3 + side;
        setup.Grade = 2 + side;
        setup.Hp = 300.0f;
        setup.MaxHp = 450.0f + static_cast<float>(side);
        setup.Param48 = 3;
        BattleCoreMessages::SetPlayer(setup);
    }
    BattleCoreMessages::Start();
    for (int i = 0; i < 3; ++i) BattleCoreNative::EngineUpdate(0, 1.0f / 60.0f);
    EXPECT_EQ(BattleCoreNative::PlayerGetMaxHp(0), 450.0f);
    EXPECT_EQ(BattleCoreNative::PlayerGetMaxHp(1), 451.0f);
    // The costume id query answers with the grade that was posted.
    EXPECT_EQ(BattleCoreNative::PlayerGetCostumeId(0), 2);
    EXPECT_EQ(BattleCoreNative::PlayerGetCostumeId(1), 3);
    // The host unregisters while the engine still exists; then the engine goes too, so that no
    // later test finds a running one.
    host.Dispose();
    BattleCoreNative::EngineDestroy();
}

}  // namespace
