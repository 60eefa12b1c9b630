// The small battle scripts: the subtitle scheduler and its table, the hide-on-start component and the
// two empty stage components, the material scroller, the frame-rate display, the engine-gated log,
// the CPU AI keys, the state-machine tester, the self-switching components and a fade on a projector.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effect_event_payloads.h"
#include "fake_battle_core.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/battle_fx/effects/debug_cpu_ai_keys.h"
#include "game/battle_fx/effects/empty_stage_components.h"
#include "game/battle_fx/effects/engine_debug_log.h"
#include "game/battle_fx/effects/fps_counter.h"
#include "game/battle_fx/effects/random_hide.h"
#include "game/battle_fx/effects/scrolling_materials.h"
#include "game/battle_fx/effects/self_switching_components.h"
#include "game/battle_fx/effects/state_machine_tester.h"
#include "game/battle_fx/effects/subtitle_scheduler.h"
#include "game/battle_fx/shader_float_fade.h"
#include "game/data/language_file_loader.h"
#include "game/data/subtitle_table.h"
#include "game/data/system_language_names.h"
#include "game/framework/localization.h"
#include "game/framework/localization_languages.h"
#include "game/framework/random_source.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/projector.h"
#include "platform/render/shader.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Every frames() call advances the clock by this step, so the counts in the tests are times in
// disguise: 30 frames are half a second, 120 are two seconds.
constexpr float kStep = 1.0f / 60.0f;
// BATTLE_SOURCE_DIR has to be defined by the build as a string; the shipped documents are read
// from the source tree below it, not from the working directory.
const std::filesystem::path kSource = BATTLE_SOURCE_DIR;

// The fixture gives each test a running runtime, a fake engine, a battle scene and a HUD whose
// first part stands for the subtitle's message box. Members are constructed before the constructor
// body runs, so the fake engine is already in place when the scene component is created.
class SmallScriptTest : public platform::testing::RuntimeTest {
protected:
    SmallScriptTest() {
        // Both sets of types go into the registry before the first component is created. A fixture
        // that restarts the runtime repeats these two calls.
        RegisterBattleTypes(platform::TypeRegistry::instance());
        RegisterBattleEffectTypes(platform::TypeRegistry::instance());
        scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
        scene->setEnabled(false);  // read by the scripts; its battle step is not under test
        hud = GameObject::Create("Hud")->AddComponent<BattleHudController>();
        hud->Parts[0] = GameObject::Create("Message");
        // The message box begins hidden, so a later true from Shown() can only come from the
        // script under test.
        hud->Parts[0]->SetActive(false);
        scene->set_Hud(hud);
    }
    void frames(int count) { tick(count, kStep); }
    // Visibility is read from the HUD and not from the scheduler, so a test checks what the player
    // would see as well as the scheduler's own state.
    bool Shown() const { return hud->IsPartActive(0); }

    FakeBattleCore engine;
    Ref<BattleSceneController> scene;
    Ref<BattleHudController> hud;
};

// --- Subtitles ---

Ref<SubtitleTable> Table(const std::string& csv) {
    // LoadCsv returns the number of rows it accepted, and this helper drops it. A typing mistake
    // in a test's CSV therefore shows up later, as a subtitle that is not found.
    const Ref<SubtitleTable> table = platform::ScriptableObject::CreateInstance<SubtitleTable>();
    table->LoadCsv(csv);
    return table;
}

// One entry with two variants: A runs from frame 30 to 90 (0.5 s to 1.5 s), B from 0 to 60. The
// digits in the key are the id an event carries, so the payload Int(30) asks for this row.
constexpr const char* kCsv =
    "key,textA,startA,endA,textB,startB,endB\n"
    "sub_0030,Watch closely.,30,90,Again!,0,60\n";

class SubtitleTest : public SmallScriptTest {
protected:
    // Builds a scheduler that is ready to hear events. The table is set before the first tick,
    // because that tick starts the component; an event sent earlier would find no subscriber.
    Ref<SubtitleScheduler> Scheduler(const std::string& csv = kCsv) {
        const Ref<SubtitleScheduler> scheduler = GameObject::Create("Subtitles")->AddComponent<SubtitleScheduler>();
        scheduler->table = Table(csv);
        frames(1);  // starts and subscribes
        return scheduler;
    }
    // Numbers run from 1 to 4 as in the test names, while the array of event names starts at 0,
    // hence the subtraction. A number outside that range would read past the array.
    static void Event(int number, const std::vector<std::uint8_t>& payload) {
        effect_payloads::Dispatch(BattleRenderNames::kLodEvents[number - 1], 0, payload);
    }
};

// The checks fall after 29, 32, 89 and 92 updates, on both sides of the limits 30 and 90 with a
// little room. The exact update on which a limit is reached is left to the next test.
TEST_F(SubtitleTest, AnEntryOfFrames30And90ShowsAtHalfASecondAndHidesAtOneAndAHalf) {
    const Ref<SubtitleScheduler> scheduler = Scheduler();
    Event(1, effect_payloads::Int(30));
    // No tick lies between the event and this check: the handler runs inside the dispatch and has
    // already chosen its entry.
    EXPECT_EQ(scheduler->get_State(), SubtitleScheduler::kWaiting);
    frames(29);  // 0.47 s
    EXPECT_FALSE(Shown());
    frames(3);  // 0.52 s
    EXPECT_TRUE(Shown());
    EXPECT_EQ(hud->get_Message(), "Watch closely.");
    frames(57);  // 1.48 s
    EXPECT_TRUE(Shown());
    frames(3);  // 1.53 s
    EXPECT_FALSE(Shown());
    EXPECT_EQ(scheduler->get_State(), SubtitleScheduler::kIdle);
}

// The frame count is the elapsed time over a frame's length (1/60 s as a float, a hair above a 60th):
// after 15 frames the time is 0.25 s, which counts 14.999999 frames, not yet 15; after 42 frames
// 0.7 s counts 41.999996, not yet 42.
TEST_F(SubtitleTest, AFrameIsReachedWhenTheElapsedTimeOverTheFrameLengthReachesIt) {
    // The running totals at the four checks are 16, 17, 43 and 44 updates, so each limit is tested
    // on the last update before it and on the first one past it. The CSV has no header line, which
    // the table accepts.
    const Ref<SubtitleScheduler> scheduler = Scheduler("sub_0001,Fifteen,15,42,B,0,1\n");
    Event(1, effect_payloads::Int(1));
    frames(16);  // the 16th update reads 15 frames' time
    EXPECT_FALSE(Shown());
    frames(1);
    EXPECT_TRUE(Shown());
    frames(26);  // the 43rd update reads 42 frames' time
    EXPECT_TRUE(Shown());
    frames(1);
    EXPECT_FALSE(Shown());
}

// Events 1 and 2 choose variant A, event 3 chooses B, and event 4 ends the display.
TEST_F(SubtitleTest, TheFourEventsShowTheFirstVariantTwiceTheSecondOnceAndStop) {
    const Ref<SubtitleScheduler> scheduler = Scheduler();
    struct Case {
        int event;
        const char* text;
    };
    // The three events follow each other without a stop, so each has to replace the subtitle that
    // the one before left on screen. Checking the text matters here, since the box may still be
    // visible from the previous case.
    for (const Case c : {Case{1, "Watch closely."}, Case{2, "Watch closely."}, Case{3, "Again!"}}) {
        Event(c.event, effect_payloads::Int(30));
        // Forty updates suit both variants: past A's start at 30 and still short of B's end at 60.
        frames(40);
        EXPECT_TRUE(Shown()) << c.event;
        EXPECT_EQ(hud->get_Message(), c.text) << c.event;
    }
    // The stop event needs no payload and hides the box within the dispatch. The five frames
    // further down prove that the stopped count does not bring it back.
    Event(4, {});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(scheduler->get_State(), SubtitleScheduler::kIdle);
    frames(5);
    EXPECT_FALSE(Shown());
}

// An id is a four-byte integer. With no bytes, or with only three of the four bytes of 30, the id
// counts as 0 and the key becomes sub_0000, so the partial value is not used.
TEST_F(SubtitleTest, AShortOrMissingPayloadAsksForIdZeroAndAnUnknownKeyIsLogged) {
    // The extra row starts at frame 0, so two updates are enough to see it.
    const Ref<SubtitleScheduler> scheduler = Scheduler(std::string(kCsv) + "sub_0000,Zero,0,10,Null,0,10\n");
    for (const std::vector<std::uint8_t>& payload :
         {std::vector<std::uint8_t>{}, effect_payloads::Cut(effect_payloads::Int(30), 3)}) {
        Event(1, payload);
        frames(2);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(hud->get_Message(), "Zero");
        // Without this stop the box would still be showing from the first payload, and the second
        // one would pass without having done anything.
        Event(4, {});
    }
    // Opened only now, so the capture holds nothing from the two payloads above.
    platform::testing::LogCapture log;
    Event(1, effect_payloads::Int(7));
    // The id is padded to four digits to make the key, so 7 is reported as sub_0007. The message
    // names the missing key, and the scheduler stays idle with nothing to show.
    EXPECT_TRUE(log.contains(std::string(BattleEffectNames::kNoSubtitle) + "sub_0007"));
    EXPECT_EQ(scheduler->get_State(), SubtitleScheduler::kIdle);
}

// Twenty and twenty updates make forty, which would be past the start at 30 if the first count had
// gone on. Counted from the second event only twenty have passed, so the box must still be hidden.
TEST_F(SubtitleTest, ANewEventRestartsTheCountAndDestroyingWithdrawsTheSubscription) {
    const Ref<SubtitleScheduler> scheduler = Scheduler();
    Event(1, effect_payloads::Int(30));
    frames(20);
    Event(1, effect_payloads::Int(30));
    frames(20);
    EXPECT_FALSE(Shown()) << "the second event started the count again";
    // Other objects may listen to the same event, so the test compares the count before and after
    // and does not expect zero.
    const int before = BattleEventHub::get_Instance().ListenerCount(BattleRenderNames::kLodEvents[0]);
    platform::Object::Destroy(&scheduler->gameObject());
    // Destroy takes effect with the frame, so one tick has to pass before the listener count can
    // be read.
    frames(1);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BattleRenderNames::kLodEvents[0]), before - 1);
    // With the subscription withdrawn, this dispatch must not reach the destroyed scheduler.
    EXPECT_NO_THROW(Event(1, effect_payloads::Int(30)));
}

TEST_F(SubtitleTest, WithoutABattleSceneTheSchedulerLogsAndTheNextListenerStillRuns) {
    platform::Object::Destroy(&scene->gameObject());
    // The scene object has to be really gone before the scheduler starts, hence the tick between
    // destroying it and creating the scheduler.
    frames(1);
    platform::testing::LogCapture log;
    Scheduler();
    int heard = 0;
    // This listener joins after the scheduler and so stands behind it. An exception leaving the
    // scheduler's handler would keep the event from getting here, and heard would stay 0.
    const BattleEventSubscription after = BattleEventHub::get_Instance().Subscribe(
        std::string(BattleRenderNames::kLodEvents[0]), [&heard](int, const void*, int) { ++heard; });
    EXPECT_NO_THROW(Event(1, effect_payloads::Int(30)));
    // Forty updates carry the entry past its start frame, so the missing scene is met during the
    // updates too and not only when the event arrives.
    frames(40);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.contains(BattleEffectNames::kNoBattleScene));
}

// These are plain tests without the runtime fixture: parsing needs neither a scene nor a clock,
// and the table can live on the stack.
TEST(SubtitleTableTest, RowsOfTheWrongShapeAreSkippedWithTheirRowNumber) {
    struct Case {
        const char* csv;
        int read;
        // The text has the form "row N". N counts the header line when there is one, so the first
        // data row after a header is row 2, and without a header it is row 1.
        const char* logged;  // empty: no error
    };
    // The rows cover a quoted comma, which stays inside one field, a missing column, a word where
    // a number belongs, an empty key, and 99999999999, which does not fit in 32 bits. A bad row
    // costs only itself: in the fourth case the row after it is still read. An empty text is no
    // error and gives 0.
    const Case cases[] = {
        {"key,textA,startA,endA,textB,startB,endB\nk,\"a, b\",1,2,c,3,4\n", 1, ""},
        {"k,a,1,2,b,3,4\n", 1, ""},  // no header row
        {"key,textA,startA,endA,textB,startB,endB\nk,a,1,2,b,3\n", 0, "row 2"},
        {"key,textA,startA,endA,textB,startB,endB\nk,a,one,2,b,3,4\nm,a,1,2,b,3,4\n", 1, "row 2"},
        {"key,textA,startA,endA,textB,startB,endB\n,a,1,2,b,3,4\n", 0, "row 2"},
        {"k,a,99999999999,2,b,3,4\n", 0, "row 1"},
        {"", 0, ""},
    };
    // Table and capture are made anew for each case, so neither rows nor errors carry over to the
    // next one.
    for (const Case& c : cases) {
        platform::testing::LogCapture log;
        SubtitleTable table;
        EXPECT_EQ(table.LoadCsv(c.csv), c.read) << c.csv;
        if (*c.logged) {
            // Adding 4 skips the letters "row " and leaves the number, which is appended to the
            // table's own message: "row 2" becomes "2".
            EXPECT_TRUE(log.contains(std::string(SubtitleTable::kBadRow) + (c.logged + 4))) << c.csv;
        } else {
            EXPECT_EQ(log.count(platform::LogType::Error), 0u) << c.csv;
        }
    }
}

// An empty result means there is nothing to index, which differs from an index without entries.
// After loading, the second k is reported and dropped, so endFrameB is 4 from the first row and
// not 8 from the second.
TEST(SubtitleTableTest, TheIndexKeepsTheFirstEntryOfAKeyAndIsNoneWithoutAList) {
    SubtitleTable table;
    EXPECT_FALSE(table.BuildIndex()) << "no list, no source";
    platform::testing::LogCapture log;
    table.LoadCsv("k,first,1,2,b,3,4\nk,second,5,6,b,7,8\n");
    const auto index = table.BuildIndex();
    ASSERT_TRUE(index);
    // Size 1 shows that the duplicate neither adds an entry nor makes the whole index fail.
    ASSERT_EQ(index->size(), 1u);
    EXPECT_EQ(index->at("k").textA, "first");
    EXPECT_EQ(index->at("k").endFrameB, 4);
    EXPECT_TRUE(log.contains(std::string(SubtitleTable::kDuplicateKey) + "k"));
}

// Adds the real data directory to the runtime. The mount has to be in the options when the runtime
// starts, so the constructor restarts it and then rebuilds what the base fixture had set up.
class SubtitleDocumentsTest : public SubtitleTest {
protected:
    SubtitleDocumentsTest() {
        platform::RuntimeOptions chosen = options();
        // Resource paths that begin with BattleFx are looked up in this directory, so
        // "BattleFx/subtitles/subtitle_table" is found under data/battle_fx/subtitles.
        chosen.resourceMounts.push_back({"BattleFx", kSource / "data/battle_fx"});
        restart(chosen);
        // The restart replaces the runtime in which the base constructor registered the types and
        // created scene and HUD, so all of it is done again and the two members are pointed at the
        // new objects.
        RegisterBattleTypes(platform::TypeRegistry::instance());
        RegisterBattleEffectTypes(platform::TypeRegistry::instance());
        scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
        scene->setEnabled(false);
        hud = GameObject::Create("Hud")->AddComponent<BattleHudController>();
        hud->Parts[0] = GameObject::Create("Message");
        scene->set_Hud(hud);
        // Localization keeps its terms in static state. It is cleared here and again in the
        // destructor, so no language leaks into or out of these tests.
        Localization::Reset();
    }
    ~SubtitleDocumentsTest() override { Localization::Reset(); }
};

// Checks the shipped files against each other: the table must load without an error, and the text
// in it must agree with the separate term files. An edit to only one of the two makes the test
// fail.
TEST_F(SubtitleDocumentsTest, TheShippedTableReadsItsCsvAndItsTextsHaveTermsInBothLanguages) {
    platform::testing::LogCapture log;
    const Ref<SubtitleTable> table = platform::Resources::Load<SubtitleTable>("BattleFx/subtitles/subtitle_table");
    ASSERT_TRUE(table);
    const auto index = table->BuildIndex();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->size(), 4u);
    EXPECT_EQ(log.count(platform::LogType::Error), 0u);
    // KeyOf turns an id into the key used in the CSV, the same way an event's id is looked up, so
    // 30 finds sub_0030.
    const SubtitleEntry& entry = index->at(SubtitleScheduler::KeyOf(30));
    EXPECT_EQ(entry.startFrameA, 30);
    EXPECT_EQ(entry.endFrameA, 90);
    EXPECT_EQ(index->at(SubtitleScheduler::KeyOf(1)).textA, "Round one, fight!");

    const Ref<SystemLanguageNames> names = GameObject::Create("Languages")->AddComponent<SystemLanguageNames>();
    names->SetSupportedLanguages(LocalizationLanguages::GetAll());
    const char* prefix = "BattleFx/subtitles/SubtitleTerms";
    // The terms of variant A and B are filed under the subtitle's key with _a or _b appended, so
    // one entry needs two terms in each language.
    ASSERT_TRUE(names->LoadTerms(prefix, "French"));
    EXPECT_EQ(Localization::Get("sub_0030_b").value_or(""), "Encore !");
    // Every subtitle text of the table is the English term of its key.
    ASSERT_TRUE(names->LoadTerms(prefix, std::nullopt));
    // French was loaded before this point, so a match with the table's text also shows that the
    // second load has replaced the French terms.
    for (const auto& [key, subtitle] : *index) {
        EXPECT_EQ(Localization::Get(key + "_a").value_or(""), subtitle.textA) << key;
        EXPECT_EQ(Localization::Get(key + "_b").value_or(""), subtitle.textB) << key;
    }
}

TEST_F(SubtitleDocumentsTest, TheBattleEffectsSceneCarriesASchedulerOfTheShippedTable) {
    const std::string name = "battle_effects.json";
    // The scene document is opened straight from the source tree and parsed here; only the table
    // it refers to is found through the BattleFx mount.
    std::ifstream file(kSource / "data/battle_fx/effects" / name);
    std::stringstream text;
    text << file.rdbuf();
    platform::DocumentLoader::LoadScene(platform::DocumentLoader::Parse(text.str(), name), name);
    // The scheduler comes from the document, so it too needs one tick to start and subscribe
    // before the event is sent.
    frames(1);
    const Ref<GameObject> object = GameObject::Find("BattleSubtitles");
    ASSERT_TRUE(object);
    const Ref<SubtitleScheduler> scheduler = object->GetComponent<SubtitleScheduler>();
    // A scheduler whose table reference did not resolve stops the test here, with a clearer
    // failure than a subtitle that fails to appear.
    ASSERT_TRUE(scheduler && scheduler->table);
    // Index 2 is the third event, the one that asks for the second variant.
    effect_payloads::Dispatch(BattleRenderNames::kLodEvents[2], 0, effect_payloads::Int(2));
    frames(20);  // variant 1 of sub_0002 starts at frame 15 and ends at 75
    EXPECT_TRUE(Shown());
    EXPECT_EQ(hud->get_Message(), "Not yet!");
}

// --- RandomHide and the empty components ---

class RandomHideTest : public SmallScriptTest {
protected:
    // The target is set before the first tick, because the component decides on that tick whether
    // to hide it at once or to wait.
    Ref<RandomHide> Hider() {
        target = GameObject::Create("Target");
        const Ref<RandomHide> hide = GameObject::Create("Hide")->AddComponent<RandomHide>();
        hide->target = target;
        return hide;
    }
    Ref<GameObject> target;
};

// Two seconds are 120 frames. The checks come after 1, 119 and 122 frames, so the target is seen
// just before the limit and just after it.
TEST_F(RandomHideTest, WithoutTheHideObjectTheTargetGoesTwoSecondsOfRealTimeAfterStart) {
    const Ref<RandomHide> hide = Hider();
    frames(1);
    EXPECT_TRUE(hide->get_Delayed());
    EXPECT_TRUE(target->activeSelf());
    frames(118);
    EXPECT_TRUE(target->activeSelf());
    frames(3);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(RandomHideTest, WithTheHideObjectTheTargetGoesAtOnce) {
    // Only the name of this object counts, and it must exist before the component starts.
    GameObject::Create(std::string(BattleEffectNames::kHideAtOnceObject));
    const Ref<RandomHide> hide = Hider();
    frames(1);
    EXPECT_FALSE(hide->get_Delayed());
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(RandomHideTest, DebugCommandsHideTheTargetAndPostForPlayerZeroAndSometimesPlayerOne) {
    std::vector<int> players;
    // The hook sees every message sent to the engine and keeps only debug commands with at least
    // four bytes. The player number leads the data; it is copied out with memcpy, since the
    // untyped pointer promises no alignment.
    engine.on(&BattleCoreEngineSendEvent, [&players](int id, const void* data, int size) {
        if (id != BATTLE_MESSAGE_DEBUG_COMMAND || !data || size < 4) return;
        std::int32_t player = 0;
        std::memcpy(&player, data, sizeof player);
        players.push_back(player);
    });
    const Ref<RandomHide> hide = Hider();
    // No frame is run in this test, so the component's own hiding at start cannot interfere: what
    // hides the target is the command.
    hide->target->SetActive(true);
    int second = 0;
    // Whether player 1 gets a command is drawn anew on each call. With an even chance, forty draws
    // that all fall the same way happen about twice in 10^12 runs, so the two bounds below do not
    // make the test flaky.
    for (int i = 0; i < 40; ++i) {
        // Cleared on each pass, so the list holds the messages of one call: player 0 first, then
        // possibly player 1.
        players.clear();
        hide->PostDebugCommands();
        ASSERT_FALSE(players.empty());
        EXPECT_EQ(players[0], 0);
        ASSERT_LE(players.size(), 2u);
        if (players.size() == 2) {
            EXPECT_EQ(players[1], 1);
            ++second;
        }
    }
    EXPECT_FALSE(target->activeSelf());
    EXPECT_GT(second, 0) << "a half chance in 40 draws";
    EXPECT_LT(second, 40);
    // A component without a target must still accept the call.
    hide->target = nullptr;
    EXPECT_NO_THROW(hide->PostDebugCommands());
}

TEST_F(SmallScriptTest, TheEmptyStageComponentsAreCopiedWithTheirObjectAndDoNothing) {
    const Ref<GameObject> holder = GameObject::Create("Stub");
    holder->AddComponent<EmptyStageComponent>();
    holder->AddComponent<EmptyEffectComponent>();
    // Opened before the copy is made, so an error while copying either component counts as well as
    // one during the two frames.
    platform::testing::LogCapture log;
    const Ref<GameObject> copy = platform::Object::Instantiate(holder);
    frames(2);
    EXPECT_TRUE(copy->GetComponent<EmptyStageComponent>());
    EXPECT_TRUE(copy->GetComponent<EmptyEffectComponent>());
    EXPECT_EQ(log.count(platform::LogType::Error), 0u);
}

// --- The material scroller ---

TEST_F(SmallScriptTest, ScrollingMaterialsWrapTheirOffsetsKeepingTheSignAndWriteTilingAndOffset) {
    const Ref<platform::Material> material = platform::Material::Create(platform::Shader::Find("Standard"));
    const Ref<ScrollingMaterials> scroller = GameObject::Create("Scroll")->AddComponent<ScrollingMaterials>();
    // The fields are material, movement per step, tiling and starting offset. All the numbers are
    // exact binary fractions, so the sums have no rounding error. The second entry has no
    // material, to show that its offset moves anyway.
    scroller->effects = {EffectData{material, {0.25f, -0.375f}, {2.0f, 3.0f}, {0.5f, 0.0f}},
                         EffectData{nullptr, {0.5f, 0.5f}, {}, {}}};
    scene->set_GameSpeed(1.0f);
    scroller->Step();
    scroller->Step();
    // x: 0.5 + 0.25 + 0.25 wraps to 0; y: -0.75 keeps its sign.
    EXPECT_FLOAT_EQ(scroller->effects[0].offset.x, 0.0f);
    // Twice -0.375 is -0.75, whose size is below 1, so it stays. A wrap that rounds down would
    // have turned it into 0.25.
    EXPECT_FLOAT_EQ(scroller->effects[0].offset.y, -0.75f);
    // The four numbers travel in one colour: tiling in red and green, offset in blue and alpha.
    const platform::Color written = material->GetColor(BattleEffectNames::kScrollProperty);
    EXPECT_FLOAT_EQ(written.r, 2.0f);
    EXPECT_FLOAT_EQ(written.g, 3.0f);
    EXPECT_FLOAT_EQ(written.b, 0.0f);
    EXPECT_FLOAT_EQ(written.a, -0.75f);
    EXPECT_FLOAT_EQ(scroller->effects[1].offset.x, 0.0f) << "1.0 wraps to 0 without a material";
    // The game speed scales the movement: half of 0.25 takes x from 0 to 0.125.
    scene->set_GameSpeed(0.5f);
    scroller->Step();
    EXPECT_FLOAT_EQ(scroller->effects[0].offset.x, 0.125f);
    scene->set_PhaseDone(true);
    scroller->Step();
    EXPECT_FLOAT_EQ(scroller->effects[0].offset.x, 0.125f) << "still while the phase is done";
}

// --- Frame rate, engine log, CPU keys ---

TEST_F(SmallScriptTest, TheFrameRateShowsOnceEveryIntervalOfRealTime) {
    const Ref<GameObject> object = GameObject::Create("Fps");
    const Ref<platform::Text> label = object->AddComponent<platform::Text>();
    // The counter is given no label; it writes to the Text on its own object.
    const Ref<FpsCounter> counter = object->AddComponent<FpsCounter>();
    // Steps of 0.125 s add up exactly in binary, so the half second is reached on a known tick and
    // not one late through rounding.
    tick(1, 0.125f);  // starts: the interval counts from here
    EXPECT_EQ(label->text(), "");
    tick(3, 0.125f);
    EXPECT_EQ(label->text(), "") << "0.375 s";
    tick(1, 0.125f);
    // Five frames (the starting one counts) over the half second.
    EXPECT_EQ(label->text(), std::string(BattleEffectNames::kFpsPrefix) + "10.0");
    // Showing the rate starts a new count. The next interval then has two frames in 0.5 s, which
    // gives 4.0 and not an average over the whole run.
    EXPECT_EQ(counter->get_Frames(), 0);
    tick(2, 0.25f);
    EXPECT_EQ(label->text(), std::string(BattleEffectNames::kFpsPrefix) + "4.0");
}

TEST_F(SmallScriptTest, TheEngineLogWritesForItsChannelOrForAllChannels) {
    std::uint8_t channel = 0;
    // Plays the engine's side of the query: the request carries the address of the caller's buffer
    // as an integer, and the answer is one byte written into that buffer. The channel is captured
    // by reference, so each case can change the answer.
    engine.on(&BattleCoreEngineSendEvent, [&channel](int id, const void* data, int) {
        if (id != BATTLE_MESSAGE_QUERY_DEBUG_STATE || !data) return;
        BattleDebugStateRequest request;
        std::memcpy(&request, data, sizeof request);
        reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(request.Buffer))[EngineDebugLog::kChannelByte] =
            channel;
    });
    struct Case {
        std::uint8_t engineChannel;
        int asked;
        bool logged;
    };
    // The engine's 0 logs only what was asked for on channel 0, its 1 logs any channel, and other
    // values must match exactly. The case with 200 shows that the byte is read as unsigned; as a
    // signed one it would be -56.
    const Case cases[] = {{0, 0, true}, {0, 3, false}, {1, 3, true}, {3, 3, true}, {3, 4, false}, {200, 200, true}};
    for (const Case& c : cases) {
        channel = c.engineChannel;
        platform::testing::LogCapture log;
        EngineDebugLog::LogIf("channel message", c.asked);
        EXPECT_EQ(log.contains("channel message"), c.logged) << int(c.engineChannel) << " " << c.asked;
        EXPECT_EQ(EngineDebugLog::GetChannel(), c.engineChannel);
    }
}

TEST_F(SmallScriptTest, ReleasingAOrSSwitchesTheProxysCpuAiOnlyOnceAProxyIsGiven) {
    const Ref<DebugCpuAiKeys> keys = GameObject::Create("CpuKeys")->AddComponent<DebugCpuAiKeys>();
    // The current instance is known as soon as the component is added, before any frame.
    EXPECT_EQ(DebugCpuAiKeys::get_Current(), keys);
    // Press and release each get a frame of their own, so the component sees two separate changes
    // and can act on the release.
    const auto press = [this](const char* key) {
        platform::InputInjection::KeyDown(key);
        frames(1);
        platform::InputInjection::KeyUp(key);
        frames(1);
    };
    press(BattleEffectNames::kCpuAiFirstKey);
    EXPECT_EQ(engine.count("PlayerChangeCpuAi"), 0);
    keys->playerProxy = std::make_shared<BattlePlayerProxy>(1);
    press(BattleEffectNames::kCpuAiFirstKey);
    press(BattleEffectNames::kCpuAiSecondKey);
    // A key that is not bound; the count of two calls below shows that it sent nothing.
    press("d");
    const std::vector<FakeBattleCore::Call> calls = engine.callsOf("PlayerChangeCpuAi");
    ASSERT_EQ(calls.size(), 2u);
    // The first argument is the player the proxy was made for. The two keys differ only in the
    // third argument, 10001 against 10002.
    EXPECT_EQ(calls[0].arg<int32_t>(0), 1);
    EXPECT_EQ(calls[0].arg<int32_t>(1), 9999);
    EXPECT_EQ(calls[0].arg<int32_t>(2), 10001);
    EXPECT_EQ(calls[1].arg<int32_t>(2), 10002);
}

// --- State machine and self-switching components ---

TEST_F(SmallScriptTest, TheStateMachineTesterStartsInStateZeroAndItsButtonsSwitchStates) {
    // Opened before the tester exists, because entering state 0 is already logged on the first
    // frame.
    platform::testing::LogCapture log;
    const Ref<StateMachineTester> tester = GameObject::Create("Tester")->AddComponent<StateMachineTester>();
    frames(1);
    EXPECT_EQ(tester->get_CurrentState(), 0);
    EXPECT_TRUE(log.contains(BattleEffectNames::kStateEnterFirst));
    EXPECT_FALSE(log.contains(BattleEffectNames::kStateLeaveFirst)) << "the initial state leaves none";
    // The press is only noted here; the tester's buttons react to it during the next frame.
    platform::ImmediateGui::PressButton(BattleEffectNames::kStateButtonSecond);
    frames(1);
    EXPECT_EQ(tester->get_CurrentState(), 1);
    EXPECT_EQ(tester->get_PreviousState(), 0);
    EXPECT_TRUE(log.contains(BattleEffectNames::kStateLeaveFirst));
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u) << "entering state 1 warns";
    // Pressing the button of the current state must run neither leave nor enter, so the warning
    // count stays at 1.
    platform::ImmediateGui::PressButton(BattleEffectNames::kStateButtonSecond);
    frames(1);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u) << "the current state again changes nothing";
    platform::ImmediateGui::PressButton(BattleEffectNames::kStateButtonFirst);
    frames(1);
    EXPECT_EQ(tester->get_CurrentState(), 0);
    EXPECT_EQ(log.count(platform::LogType::Warning), 2u) << "leaving state 1 warns";
    // The tester goes first and the static button state is reset after it, so no press is left
    // over for another test.
    platform::Object::Destroy(&tester->gameObject());
    frames(1);
    platform::ImmediateGui::Reset();
}

// Both act when they start, not when they are added, so both are still on before the tick. One
// switches off its whole object, the other only itself.
TEST_F(SmallScriptTest, SelfSwitchingComponentsTurnOffWhenTheyStart) {
    const Ref<GameObject> element = GameObject::Create("Element");
    element->AddComponent<SelfDeactivatingElement>();
    const Ref<platform::Behaviour> disabling = GameObject::Create("Other")->AddComponent<SelfDisablingComponent>();
    EXPECT_TRUE(element->activeSelf());
    EXPECT_TRUE(disabling->enabled());
    frames(1);
    EXPECT_FALSE(element->activeSelf());
    EXPECT_FALSE(disabling->enabled());
    EXPECT_TRUE(disabling->gameObject().activeSelf());
}

// --- A fade on a projector ---

TEST_F(SmallScriptTest, AFadeOnAProjectorDrivesItsOwnNamedCopyOfTheSharedMaterial) {
    const Ref<platform::Material> shared = platform::Material::Create(platform::Shader::Find("Standard"));
    shared->setName("Scorch");
    const Ref<GameObject> object = GameObject::Create("Decal");
    const Ref<platform::Projector> projector = object->AddComponent<platform::Projector>();
    // The material is assigned before the first frame, since the fade sets itself up on that frame
    // from the projector beside it.
    projector->setMaterial(shared);
    const Ref<ShaderFloatFade> fade = object->AddComponent<ShaderFloatFade>();
    fade->fadeInTime = 1.0f;
    frames(1);
    ASSERT_TRUE(fade->get_IsSetUp());
    const Ref<platform::Material> copy = projector->material();
    // The fade changes shader values over time. On the shared material every decal that uses it
    // would fade along, so the projector must hand out a copy.
    EXPECT_NE(copy, shared);
    EXPECT_EQ(copy->name(), std::string("Scorch") + platform::Projector::kInstanceSuffix);
    EXPECT_EQ(fade->get_Material(), copy);
    // A second projector of the same asset makes its own copy; a copy is not copied again.
    const Ref<platform::Projector> other = GameObject::Create("Decal2")->AddComponent<platform::Projector>();
    other->setMaterial(shared);
    EXPECT_NE(other->instanceMaterial(), copy);
    // Asking again returns the same copy, so the fade and the projector keep working on one
    // material.
    EXPECT_EQ(projector->instanceMaterial(), copy);
}

}  // namespace
