/*
 * Checks settings that keep their value as text, either in the player preferences or in a save
 * data store, depending on the constructor used. Creating a setting reads its key, or writes the
 * default when the key is new, and each later set writes again. The fixture installs a fresh
 * in-memory store for every test, whose counters tell value changes apart from writes of the save
 * file. Text that cannot be read falls back to the default with a logged error.
 */
#include "game/framework/prefs_value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <locale>
#include <thread>

#include "game/framework/memory_save_data_store.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::LogType;
using platform::PlayerPrefs;
using platform::testing::LogCapture;
using ::testing::ElementsAre;

class PrefsValueTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        addQueue();
        SaveDataStore::SetInstance(&store);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it is cleared before that
        // member is destroyed.
        SaveDataStore::SetInstance(nullptr);
        RuntimeTest::TearDown();
    }
    // The queue belonged to the runtime that ended, so a new one is added; the store is not
    // replaced.
    void restartRuntime() {
        restart();
        addQueue();
    }
    static void addQueue() { platform::GameObject::Create("queue")->AddComponent<MainThreadQueue>(); }

    MemorySaveDataStore store;
};

TEST_F(PrefsValueTest, ANewKeyIsWrittenWithTheDefaultAtOnce) {
    PrefsValue<int> coins("coins", 5);
    EXPECT_EQ(coins.get_Value(), 5);
    EXPECT_EQ(PlayerPrefs::GetString("coins"), "5");

    PrefsValue<bool> sound(PrefsWriteTiming::Immediate, "sound", true);
    EXPECT_EQ(store.Get("sound"), "True");
    // A setting made with a write timing lives in the save data store, and with Immediate even the
    // default written for a new key costs one file write.
    EXPECT_EQ(store.writes(), 1);
}

TEST_F(PrefsValueTest, ValuesPersistAcrossRuntimesOnTheSameDataDirectory) {
    {
        PrefsValue<float>("volume", 1.0f).set_Value(0.35f);
        // Near this number a float moves in steps of 128, so the .25 survives only if the text
        // keeps the full precision of a double.
        PrefsValue<double>(PrefsStorage::PlayerPrefs, "seen", 0.0).set_Value(1700000000.25);
        PrefsValue<bool>(PrefsStorage::PlayerPrefs, "tutorial", true).set_Value(false);
        PrefsValue<std::string>("name", "").set_Value("Ken {0}");
        PrefsValue<int>("level", 1).set_Value(-12);
    }
    restartRuntime();
    // The defaults passed here differ from the values set before, so falling back to a default
    // could not pass for a successful read.
    EXPECT_EQ(PrefsValue<float>("volume", 1.0f).get_Value(), 0.35f);
    EXPECT_EQ(PrefsValue<double>(PrefsStorage::PlayerPrefs, "seen", 0.0).get_Value(), 1700000000.25);
    EXPECT_FALSE(PrefsValue<bool>(PrefsStorage::PlayerPrefs, "tutorial", true).get_Value());
    EXPECT_EQ(PrefsValue<std::string>("name", "").get_Value(), "Ken {0}");
    EXPECT_EQ(PrefsValue<int>("level", 1).get_Value(), -12);
}

// A device language with a decimal comma must not change what is written or read.
class CommaLocaleGuard {
public:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // locale::global installs the comma locale and returns the one it replaces, which the
    // destructor puts back however the test ends. The new locale owns the facet and deletes it.
    CommaLocaleGuard() : previous_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
    ~CommaLocaleGuard() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST_F(PrefsValueTest, NumbersAreInvariantTextBothWays) {
    CommaLocaleGuard comma;
    PrefsValue<float> volume("volume", 1.0f);
    volume.set_Value(0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("volume"), "0.5");
    EXPECT_EQ(PrefsValue<float>("volume", 1.0f).get_Value(), 0.5f);

    LogCapture log;
    PlayerPrefs::SetString("speed", "1,5");  // what a culture-bound writer would have left
    // A comma is no decimal point in the stored form, so "1,5" is rejected as a whole: the result
    // is the default 2, not 1 or 1.5, and one error is logged.
    EXPECT_EQ(PrefsValue<float>("speed", 2.0f).get_Value(), 2.0f);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

struct StoredCase {
    const char* name;
    const char* stored;
    int expected;
    std::size_t errors;
};

class StoredTextTest : public PrefsValueTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTextTest, ReadsOrFallsBackToTheDefault) {
    LogCapture log;
    // The text has to be in the store before the setting is made, because construction reads it.
    store.Set("count", std::string(GetParam().stored));
    PrefsValue<int> count(PrefsStorage::SaveDataStore, "count", -1);
    EXPECT_EQ(count.get_Value(), GetParam().expected);
    EXPECT_EQ(log.count(LogType::Error), GetParam().errors);
    EXPECT_EQ(store.Get("count"), GetParam().stored);  // a bad text stays until the value is set
}

// Spaces around a number are accepted. 3000000000 is above 2147483647, the largest 32-bit int, and
// is refused instead of wrapping round; "2.5" is refused instead of being cut to 2. Each of these
// gives the default -1 and one error.
INSTANTIATE_TEST_SUITE_P(Texts, StoredTextTest,
                         ::testing::Values(StoredCase{"Number", "42", 42, 0},
                                           StoredCase{"Padded", " 7 ", 7, 0}, StoredCase{"Empty", "", -1, 0},
                                           StoredCase{"NotANumber", "many", -1, 1},
                                           StoredCase{"TooLarge", "3000000000", -1, 1},
                                           StoredCase{"Decimal", "2.5", -1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsValueTest, EverySetWritesAndTellsOnlyTheValueListeners) {
    PrefsValue<int> level(PrefsStorage::SaveDataStore, "level", 0);
    std::vector<int> values;
    int holderCalls = 0;
    level.AddValueListener([&](const int& v) { values.push_back(v); });
    level.AddHolderListener([&](ObservableValue<int>&) { ++holderCalls; });
    // Taken after construction, since writing the default for the new key already counts as a set.
    const int before = store.sets();
    level.set_Value(3);
    level.set_Value(3);
    EXPECT_EQ(store.sets() - before, 2);
    EXPECT_THAT(values, ElementsAre(3, 3));
    EXPECT_EQ(holderCalls, 0);

    // Reset acts like a set to the default: it writes "0" and tells the value listeners.
    level.Reset();
    EXPECT_THAT(values, ElementsAre(3, 3, 0));
    EXPECT_EQ(store.Get("level"), "0");
}

TEST_F(PrefsValueTest, CallNowSeesTheCurrentValue) {
    PlayerPrefs::SetString("speed", "3");
    PrefsValue<int> speed("speed", 1);
    int seen = 0;
    // The text stored beforehand wins over the default 1, so the immediate call passes 3.
    speed.AddValueListener([&](const int& v) { seen = v; }, true);
    EXPECT_EQ(seen, 3);
}

TEST_F(PrefsValueTest, DeleteFallsBackToTheDefaultQuietly) {
    PrefsValue<std::string> name(PrefsStorage::SaveDataStore, "name", "guest");
    name.set_Value("Chun");
    int calls = 0;
    name.AddValueListener([&](const std::string&) { ++calls; });
    // Unlike Reset, Delete removes the stored entry and tells no listener; the value then reads as
    // the default.
    name.Delete();
    EXPECT_EQ(name.get_Value(), "guest");
    EXPECT_EQ(store.Get("name"), std::nullopt);
    EXPECT_EQ(calls, 0);

    PrefsValue<std::string> inPrefs("title", "x");
    // Construction had already written this key, so its absence below is the work of Delete.
    inPrefs.Delete();
    EXPECT_FALSE(PlayerPrefs::HasKey("title"));
}

TEST_F(PrefsValueTest, WriteTimingDecidesWhenTheSaveFileIsWritten) {
    PrefsValue<int> now(PrefsWriteTiming::Immediate, "now", 0);
    PrefsValue<int> later(PrefsWriteTiming::OnFlush, "later", 0);
    // Counted from here because creating an Immediate setting has already written the file.
    const int before = store.writes();
    now.set_Value(1);
    now.set_Value(2);
    EXPECT_EQ(store.writes() - before, 2);
    later.set_Value(1);
    later.set_Value(2);
    EXPECT_EQ(store.writes() - before, 2);
    store.Flush();
    // The two deferred changes share a single file write at Flush: 2 from the immediate setting
    // plus 1.
    EXPECT_EQ(store.writes() - before, 3);
}

TEST_F(PrefsValueTest, AClosedSaveStoreFailsEveryUse) {
    // Made while the store is still open, because construction itself uses the store and throws on
    // a closed one, as the setting "w" shows.
    PrefsValue<int> value(PrefsStorage::SaveDataStore, "v", 0);
    store.SetOpen(false);
    EXPECT_THROW(value.set_Value(1), SaveDataStoreError);
    EXPECT_THROW(value.Delete(), SaveDataStoreError);
    EXPECT_THROW((PrefsValue<int>(PrefsStorage::SaveDataStore, "w", 0)), SaveDataStoreError);
    EXPECT_NO_THROW((PrefsValue<int>("w", 0)));  // the player preferences need no save store
}

TEST_F(PrefsValueTest, SaveDataSettingsRefuseOtherThreads) {
    LogCapture log;
    bool refused = false;
    std::thread worker([&] {
        try {
            PrefsValue<int> value(PrefsStorage::SaveDataStore, "threaded", 0);
        } catch (const PrefsValueError&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(log.contains("threaded"));
    // The refusal comes before anything is written, so not even the default reaches the store.
    EXPECT_FALSE(store.Get("threaded").has_value());
}

TEST_F(PrefsValueTest, ChangingTheKeyLaterMovesNothing) {
    PrefsValue<int> value("first", 4);
    // Only the target of later writes changes: the 4 written at construction stays under "first",
    // and the 5 goes to "second".
    value.set_Key("second");
    EXPECT_FALSE(PlayerPrefs::HasKey("second"));
    value.set_Value(5);
    EXPECT_EQ(PlayerPrefs::GetString("first"), "4");
    EXPECT_EQ(PlayerPrefs::GetString("second"), "5");
}

}  // namespace
