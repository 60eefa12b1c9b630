// Game parameters: the JSON record, the "GPRD" resource, and the manager's file and host overrides.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/game_parameter_record.h"
#include "battle/game_parameter_manager.h"
#include "battle_core.h"
#include "presentation/event_manager.h"

namespace {

// Hands over the length along with the pointer, since parse goes by the length and not by a
// terminator.
bool parse(GameParameterRecord& record, const std::string& text) {
    return record.parse(text.data(), text.size());
}

TEST(GameParameterRecord, DefaultsAreTheBuiltInRules) {
    // Built without any text, so these are the values that stay in force for keys a file or host
    // message leaves out.
    const GameParameterRecord record;
    EXPECT_EQ(record.card_point_per_attack, 10);
    EXPECT_EQ(record.card_point_per_damage, 5);
    EXPECT_EQ(record.card_point_per_time, 3);
    EXPECT_EQ(record.card_point_time, 1.0f);
    EXPECT_EQ(record.player_distance_limit, 9.0f);
    EXPECT_EQ(record.player_start_position, 1.0f);
    EXPECT_EQ(record.wall_distance, 17.0f);
    EXPECT_EQ(record.armor_damage_rate, 0.25f);
    EXPECT_EQ(record.hitstop_frame_armor, 30);
    EXPECT_EQ(record.hitstop_speed_armor, 0.0f);
    EXPECT_EQ(record.air_combo_limit, 10);
    EXPECT_EQ(record.damage_adjust_aircombo,
              (std::vector<int32_t>{0, -5, -10, -15, -20, -25, -30, -35, -40, -45}));
    // Parentheses, not braces: the first number is how many entries there are and the second the
    // value of each, here 30 entries of 1.0.
    EXPECT_EQ(record.damage_adjust_card_1, std::vector<float>(30, 1.0f));
    EXPECT_EQ(record.damage_adjust_card_2, std::vector<float>(50, 1.1f));
    EXPECT_EQ(record.damage_adjust_card_3, std::vector<float>(70, 1.2f));
    EXPECT_EQ(record.damage_adjust_card_4, std::vector<float>(90, 1.45f));
    EXPECT_EQ(record.big_chara, (std::vector<int32_t>{213, 216}));
}

// One text and its effect. The expected record starts from the defaults and gets just the change
// named here, so comparing whole records also catches a key that changed without being asked for.
struct ParseCase {
    const char* label;
    std::string text;
    bool parses;
    // What the text changes in a record of defaults; nothing when empty.
    std::function<void(GameParameterRecord&)> change;
};

class GameParameterParse : public testing::TestWithParam<ParseCase> {};

TEST_P(GameParameterParse, ChangesOnlyTheKeysGivenWithTheirKindOfValue) {
    const ParseCase& c = GetParam();
    GameParameterRecord record;
    GameParameterRecord expected;
    // Calling an empty std::function throws, so rows that expect no change skip this.
    if (c.change) c.change(expected);
    EXPECT_EQ(parse(record, c.text), c.parses);
    // Checked for failing texts too: a text that does not parse must leave the record at its
    // defaults, even when a valid key came before the error.
    EXPECT_EQ(record, expected);
}

// The label becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameParameterParse,
    testing::Values(
        ParseCase{"OneFloatKey", R"({"wall_distance": 20})", true, [](auto& r) { r.wall_distance = 20.0f; }},
        ParseCase{"IntTruncatedTowardZero", R"({"air_combo_limit": 3.9, "hitstop_frame_armor": -3.9})", true,
                  [](auto& r) {
                      // Truncation drops the fraction on either side of zero: 3.9 gives 3 and -3.9
                      // gives -3, where rounding down would give -4.
                      r.air_combo_limit = 3;
                      r.hitstop_frame_armor = -3;
                  }},
        ParseCase{"IntBeyondTheRangeSaturates",
                  R"({"card_point_per_attack": 1e12, "card_point_per_time": -1e12})", true,
                  [](auto& r) {
                      // 1e12 is far beyond 2147483647. Converting such a double straight to a
                      // 32-bit integer is undefined in C++, so the value has to be limited to the
                      // range first.
                      r.card_point_per_attack = INT32_MAX;
                      r.card_point_per_time = INT32_MIN;
                  }},
        ParseCase{
            "StringForANumberIsIgnored", R"({"air_combo_limit": "3", "wall_distance": null})", true, {}},
        ParseCase{"ArrayStopsAtTheFirstNonNumber", R"({"big_chara": [1, 2, "x", 4]})", true,
                  [](auto& r) {
                      // The default pair is replaced, not extended. 1 and 2 are taken, "x" ends
                      // the reading, and the 4 behind it is not reached.
                      r.big_chara = {1, 2};
                  }},
        ParseCase{"IntArrayTruncates", R"({"damage_adjust_aircombo": [1.7, -2.7]})", true,
                  [](auto& r) {
                      // Array elements follow the same rule as single integers: 1.7 gives 1 and
                      // -2.7 gives -2. The ten default entries are gone, not merged with these
                      // two.
                      r.damage_adjust_aircombo = {1, -2};
                  }},
        ParseCase{"EmptyArrayEmptiesTheTable", R"({"damage_adjust_card_1": []})", true,
                  [](auto& r) { r.damage_adjust_card_1.clear(); }},
        ParseCase{
            "NonArrayLeavesTheTable", R"({"damage_adjust_card_2": 3, "big_chara": {"a": 1}})", true, {}},
        ParseCase{"UnknownKeysAreIgnored", R"({"wall": 3, "card_point_time": 2})", true,
                  [](auto& r) { r.card_point_time = 2.0f; }},
        ParseCase{"SyntaxError", R"({"wall_distance": 20,)", false, {}},
        ParseCase{"NumberBeyondADouble", R"({"wall_distance": 1e400})", false, {}},
        ParseCase{"RootArray", R"([{"wall_distance": 20}])", false, {}},
        ParseCase{"RootNumber", "20", false, {}}, ParseCase{"Empty", "", false, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GameParameterRecord, ParseReadsOnlyTheGivenLength) {
    const std::string text = R"({"wall_distance": 20}{"garbage")";
    GameParameterRecord record;
    // The length ends right after the first closing brace, 21 characters in, so the broken text
    // behind it is not looked at. Read as a whole, the string would be a syntax error.
    EXPECT_TRUE(record.parse(text.data(), text.find('}') + 1));
    EXPECT_EQ(record.wall_distance, 20.0f);
    // Cut inside the document: it does not parse and nothing changes.
    GameParameterRecord cut;
    // Ten characters end inside the key, after {"wall_dis.
    EXPECT_FALSE(cut.parse(text.data(), 10));
    EXPECT_EQ(cut, GameParameterRecord());
    // A null text fails even though the length claims five characters.
    EXPECT_FALSE(cut.parse(nullptr, 5));
}

TEST(GameParameterRecord, LaterTextsChangeOnlyTheirOwnKeys) {
    GameParameterRecord record;
    ASSERT_TRUE(parse(record, R"({"wall_distance": 20})"));
    ASSERT_TRUE(parse(record, R"({"air_combo_limit": 4})"));
    // The second text does not start again from the defaults, so the 20 from the first is still
    // there.
    EXPECT_EQ(record.wall_distance, 20.0f);
    EXPECT_EQ(record.air_combo_limit, 4);
}

std::shared_ptr<uint8_t[]> bytesOf(const std::string& text) {
    // One spare byte is allocated and left unset, so nothing promises a terminator and whoever
    // reads the bytes has to go by the size passed along. It also keeps the allocation from being
    // empty for an empty text.
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[text.size() + 1]);
    std::memcpy(bytes.get(), text.data(), text.size());
    return bytes;
}

TEST(GameParameterResourceData, AttachParsesOverTheDefaults) {
    GameParameterResourceData data;
    const std::string text = R"({"card_point_time": 2})";
    ASSERT_TRUE(data.attach(bytesOf(text), text.size()));
    ASSERT_NE(data.record, nullptr);
    GameParameterRecord expected;
    expected.card_point_time = 2.0f;
    // The one key in the text is changed; the other fields keep the built-in rules.
    EXPECT_EQ(*data.record, expected);
    data.release();
    // Releasing drops the parsed record, so a pointer taken from it does not outlive this call.
    EXPECT_EQ(data.record, nullptr);
}

TEST(GameParameterResourceData, NoBytesOrBadTextFail) {
    GameParameterResourceData data;
    EXPECT_FALSE(data.attach(nullptr, 4));
    // The bytes alone would parse, but a size of 0 means there is no content and attach has to
    // fail.
    EXPECT_FALSE(data.attach(bytesOf("{}"), 0));
    const std::string bad = R"({"wall_distance": })";
    EXPECT_FALSE(data.attach(bytesOf(bad), bad.size()));
}

// A manager with its own event registry, so that message 11 reaches it as the engine's would.
class GameParameterManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Clears away a registry left by earlier code, so that handler counts and handle numbers
        // start afresh. The new one must exist before the manager, which registers its handler
        // while being constructed.
        EventManager::destroyInstance();
        events_ = EventManager::createInstance();
        manager_ = std::make_unique<GameParameterManager>();
    }
    void TearDown() override {
        // The manager goes first, because its destruction removes its handler from the registry,
        // which therefore still has to be there.
        manager_.reset();
        EventManager::destroyInstance();
    }

    // The host's 16-byte payload: the text's address, its length, 4 spare bytes.
    static std::vector<uint8_t> payload(const char* text, int32_t length) {
        // The filler is not zero, so the spare bytes at the end hold junk that the handler has to
        // ignore.
        std::vector<uint8_t> bytes(GameParameterManager::kMessagePayloadSize, 0xCD);
        // Copies the address, not the characters, so the text has to stay alive until the message
        // has been dispatched. memcpy avoids any demand on the buffer's alignment.
        std::memcpy(bytes.data(), &text, sizeof text);
        std::memcpy(bytes.data() + GameParameterManager::kMessageLengthOffset, &length, sizeof length);
        return bytes;
    }
    // The size is passed apart from the bytes so that a test can announce fewer than it holds.
    void send(const std::vector<uint8_t>& bytes, uint32_t size) {
        events_->dispatch(GameParameterManager::kApplyMessage, bytes.data(), size);
    }
    // The caller's string outlives the dispatch, which is long enough for the address in the
    // payload.
    void send(const std::string& text) {
        send(payload(text.data(), static_cast<int32_t>(text.size())),
             GameParameterManager::kMessagePayloadSize);
    }
    const GameParameterRecord& record() const { return *manager_->getParam(); }

    static std::shared_ptr<GameParameterResourceData> loadedFile(const std::string& text, uint32_t state) {
        auto data = std::make_shared<GameParameterResourceData>();
        data->attach(bytesOf(text), text.size());
        // The state is set by hand, independent of the parsing, so a test can have a fully parsed
        // record that still counts as loading or failed.
        data->setState(state);
        return data;
    }
    static GameParameterResourceHandle handleOn(std::shared_ptr<GameParameterResourceData> data) {
        GameParameterResourceHandle handle;
        // The pointer is moved along, so the handle adds one owner and no stray copy disturbs a
        // use count.
        handle.bind(vesk::ResourceHandleBase<vesk::ResourceData>(std::move(data)));
        return handle;
    }

    // The registry owns itself and is ended through destroyInstance; this is just a way to reach
    // it.
    EventManager* events_ = nullptr;
    std::unique_ptr<GameParameterManager> manager_;
};

TEST_F(GameParameterManagerTest, RegistersOneNamedHandlerAndRemovesItWhenDestroyed) {
    EXPECT_EQ(events_->handlerCount(), 1u);
    // The next handle being 2 shows that a single one has been given out since the registry was
    // made, so the manager did not register twice or register again.
    EXPECT_EQ(events_->nextHandle(), 2u);
    manager_.reset();
    EXPECT_EQ(events_->handlerCount(), 0u);
}

TEST_F(GameParameterManagerTest, MessageOverridesKeyByKey) {
    send(R"({"wall_distance": 20})");
    send(R"({"air_combo_limit": 3.9})");
    GameParameterRecord expected;
    expected.wall_distance = 20.0f;
    expected.air_combo_limit = 3;
    // The second message leaves the first one's wall distance in place, and 3.9 is truncated as in
    // a file.
    EXPECT_EQ(record(), expected);
}

TEST_F(GameParameterManagerTest, MalformedPayloadsChangeNothing) {
    const std::string text = R"({"wall_distance": 20})";
    // A length past the text would be read if it were trusted; ASan would flag it.
    const std::string shortText = R"({"a":1})";
    // The announced size must cover the full 16 bytes: at 15, the address and length are complete
    // and the message is still refused. The rest have the right size but a null address, a length
    // that is zero, negative or too large, or a text that fails to parse, such as one cut after
    // ten characters.
    const struct {
        const char* label;
        std::vector<uint8_t> bytes;
        uint32_t size;
    } cases[] = {
        {"NoData", {}, 16},
        {"EightBytes", payload(text.data(), static_cast<int32_t>(text.size())), 8},
        {"FifteenBytes", payload(text.data(), static_cast<int32_t>(text.size())), 15},
        {"NullText", payload(nullptr, static_cast<int32_t>(text.size())), 16},
        {"ZeroLength", payload(text.data(), 0), 16},
        {"NegativeLength", payload(text.data(), -1), 16},
        {"LowestLength", payload(text.data(), INT32_MIN), 16},
        {"HugeLength", payload(shortText.data(), INT32_MAX), 16},
        {"LengthCutsTheText", payload(text.data(), 10), 16},
        {"NotJson", payload("wall_distance=20", 16), 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // An empty vector's data() need not be null, so null is passed explicitly.
        events_->dispatch(GameParameterManager::kApplyMessage, c.bytes.empty() ? nullptr : c.bytes.data(),
                          c.size);
        // The manager is not rebuilt between the cases, so a change made by one of them would also
        // fail those after it.
        EXPECT_EQ(record(), GameParameterRecord());
    }
}

TEST_F(GameParameterManagerTest, ApplyTakesTheLoadedFileAndUndoesOverrides) {
    send(R"({"wall_distance": 20, "air_combo_limit": 4})");
    auto file = loadedFile(R"({"card_point_time": 2})", vesk::ResourceData::kLoaded);
    // The file's record replaces the current one as a whole: the wall distance goes from 20 back
    // to 17 and the combo limit from 4 back to 10, as the file names neither.
    manager_->apply(handleOn(file));

    GameParameterRecord expected;
    expected.card_point_time = 2.0f;
    EXPECT_EQ(record(), expected);
    // The manager keeps the file; only the temporary handle has gone.
    EXPECT_EQ(file.use_count(), 2);

    // Messages sent after the file build on its values: the wall distance changes and the card
    // point time of 2 stays.
    send(R"({"wall_distance": 21})");
    EXPECT_EQ(record().wall_distance, 21.0f);
    EXPECT_EQ(record().card_point_time, 2.0f);
}

TEST_F(GameParameterManagerTest, ApplyOfAnythingButALoadedFileChangesNothing) {
    send(R"({"wall_distance": 20})");
    // A copy, since record() gives a reference to the manager's live record, and comparing that
    // with itself would prove nothing.
    const GameParameterRecord before = record();
    manager_->apply(GameParameterResourceHandle());
    // Both files hold a valid record with a wall distance of 5, so it is their state alone that
    // keeps it from being applied.
    manager_->apply(handleOn(loadedFile(R"({"wall_distance": 5})", vesk::ResourceData::kLoading)));
    manager_->apply(handleOn(loadedFile(R"({"wall_distance": 5})", vesk::ResourceData::kFailed)));
    EXPECT_EQ(record(), before);
}

TEST(GameParameterEngine, HostMessageReachesTheEngineManager) {
    BattleCoreEngineCreate();
    ASSERT_NE(GameParameterManager::getInstance(), nullptr);
    const std::string text = R"({"big_chara": [1, 2, "x", 4]})";
    const char* address = text.data();
    const int32_t length = static_cast<int32_t>(text.size());
    // The layout a host would send, built by hand: the text's address at offset 0, the length at
    // offset 8, the rest zero.
    uint8_t message[16] = {};
    std::memcpy(message, &address, sizeof address);
    std::memcpy(message + 8, &length, sizeof length);
    // This goes through the exported function and the engine's own registry, so it also shows that
    // creating the engine set up the manager and its handler.
    BattleCoreEngineSendEvent(11, message, sizeof message);
    EXPECT_EQ(GameParameterManager::getInstance()->getParam()->big_chara, (std::vector<int32_t>{1, 2}));
    BattleCoreEngineDestroy();
    // The manager's life is tied to the engine's, so pointers to it or its record end here.
    EXPECT_EQ(GameParameterManager::getInstance(), nullptr);
}

}  // namespace
