/*
 * Drives the battle scene controller, its HUD handlers, the touch marker and the sub-scene loader
 * against a fake engine whose entry points are replaced by lambdas. The base fixture clears the
 * process-wide state, records every message the host sends and offers helpers that build a scene,
 * a match and a HUD; derived fixtures add master data, a battle under way or a loader. A test acts
 * by calling a method, dispatching through the event hub or setting flags on the host, ticks
 * frames where the work is spread over them, and then compares messages, engine calls and the
 * state trace. Recorded calls and messages are cleared just before the act where set-up traffic
 * would otherwise be counted. Engine answers are read from fixture members at call time, so a test
 * can change them in the middle of a battle.
 */
#include "game/battle/battle_scene_controller.h"

#include <gtest/gtest.h>

#include <array>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_camera_follower.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_sub_scene_loader.h"
#include "game/battle/battle_types.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle/character_voice_table.h"
#include "game/battle/game_manager.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/lighting_preset_library.h"
#include "game/battle/special_move_screen_effect.h"
#include "game/battle/stage_animation_object.h"
#include "game/battle/touch_marker_view.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/services/battle_event_hub.h"
#include "game/services/bgm_player.h"
#include "game/ui/scene_ui_service.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_source.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/ui/canvas_scaler.h"
#include "tests/game/battle/hud/hud_test_rig.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// One host message as the fake engine saw it.
struct Message {
    int id = 0;
    std::vector<uint8_t> bytes;
    // Filled only for a player set-up message of the exact record size; empty for the rest, so
    // tests check it before reading where they do not already know the kind.
    std::optional<BattlePlayerSetup> player;

    // Reads the payload as consecutive 32-bit integers: offset 0 is the first, offset 4 the
    // second. Past the end it returns 0 instead of failing, so an expected 0 would not tell a
    // short payload from a stored zero. The copy avoids an unaligned read from the byte buffer.
    int32_t intAt(std::size_t offset) const {
        int32_t value = 0;
        if (offset + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    }
};

class BattleSceneTest : public platform::testing::RuntimeTest {
protected:
    // The members below are already initialised when this body runs, so the lambdas may capture
    // this. Types are registered before any component is made, and the static stores are emptied
    // so that no card row, service or voice from an earlier test shows through. The 1920 by 1080
    // screen is the basis for the sizes and touch positions expected later.
    BattleSceneTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        MasterDataStore::ResetInstance();
        BattleSceneController::ResetCardTable();
        BattleVoicePlayer::Reset();
        ServiceLocator::Clear();
        platform::Screen::SetResolution(1920, 1080);
        engine.on(&BattleCoreEngineSendEvent, [this](int id, const void* data, int size) {
            Message message;
            message.id = id;
            // Some messages carry their value in the pointer itself, so the bytes are read only
            // when a size comes with it. They are copied because the record is looked at long
            // after the call has returned.
            if (data && size > 0) {
                const auto* bytes = static_cast<const uint8_t*>(data);
                message.bytes.assign(bytes, bytes + size);
            }
            // The size check comes before the cast, so a message of another length is kept as raw
            // bytes and not decoded.
            if (id == 1 && data && size == static_cast<int>(sizeof(BattlePlayerSetupRecord)))
                message.player = BattlePlayerSetupMarshal::FromNative(*static_cast<const BattlePlayerSetupRecord*>(data));
            messages.push_back(std::move(message));
        });
        // Answers -1 and leaves the out parameters unwritten, so the fake never names a resource
        // for the host to load.
        engine.on(&BattleCorePollResourceRequest, [](int*, const char**, int*) { return -1; });
        engine.on(&BattleCoreNetworkGetState, [this] { return localSide; });
        engine.on(&BattleCoreGameGetWinner, [this] { return winner; });
        // Any index other than 1 reads the first entry, which keeps the access inside the
        // two-element array.
        engine.on(&BattleCorePlayerGetHp, [this](int player) { return hp[player == 1 ? 1 : 0]; });
        engine.on(&BattleCorePlayerGetCharacterId, [](int player) { return player == 0 ? 2 : 3; });
        // An empty builder is enough: the set-up needs the stage scene to be loaded, not to hold
        // anything.
        platform::SceneManager::RegisterScene(BattleSceneNames::kStageScene, [] {});
    }
    void TearDown() override {
        // The callback is static and writes into this fixture's trace, so it is dropped first;
        // steps reported while the runtime below tears down the scene would otherwise reach it.
        // The bridge is shut down after the runtime, once the scene objects that use it have gone.
        BattleSceneController::set_Trace(nullptr);
        RuntimeTest::TearDown();
        BattleNativeBridge::Shutdown();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        BattleSceneController::ResetCardTable();
    }

    // The scene after its first frame (host and engine made).
    Ref<BattleSceneController> Scene() {
        // Set before the component exists, so that the trace also holds the steps of its creation
        // and first frame.
        BattleSceneController::set_Trace([this](std::string_view step) { trace.emplace_back(step); });
        Ref<BattleSceneController> scene = GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        tick(1, kStep);
        return scene;
    }
    void LoadStage() {
        // Additive loading keeps the battle scene beside the stage, and the tick lets the load
        // finish.
        platform::SceneManager::LoadScene(BattleSceneNames::kStageScene, platform::LoadSceneMode::Additive);
        tick(1, kStep);
    }
    // Registers the manager with the locator and gives it the match. A null match is not guarded
    // against here; callers pass a built one.
    Ref<GameManager> Manager(std::shared_ptr<BattlePlayerControllers> match) {
        Ref<GameManager> manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        manager->set_PlayerControllers(std::move(match));
        return manager;
    }
    static std::shared_ptr<BattlePlayerEntry> Entry(int rarity, std::shared_ptr<CardDeck> deck = nullptr) {
        auto entry = std::make_shared<BattlePlayerEntry>();
        auto unit = std::make_shared<OwnedUnitModel>();
        // Rarity counts from 0 and the engine record's grade from 1, so Entry(0) arrives as grade
        // 1 and Entry(1) as grade 2.
        unit->Rarity = rarity;
        unit->set_MaxHp(500);
        unit->set_Hp(500);
        entry->set_Unit(unit);
        entry->set_Deck(std::move(deck));
        return entry;
    }
    static std::shared_ptr<BattlePlayerControllers> Match(int mode) {
        auto match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchMode(mode);
        match->set_StageData("s012");
        match->set_RoundTime(60.0f);
        // Two entries of different rarity, so that a record built from the wrong side shows up in
        // its grade.
        match->Entries = {Entry(0), Entry(1)};
        return match;
    }
    std::vector<int> MessageIds() const {
        std::vector<int> ids;
        for (const Message& message : messages) ids.push_back(message.id);
        return ids;
    }
    std::vector<int32_t> ModeRequests() const {
        std::vector<int32_t> modes;
        for (const auto& call : engine.callsOf("EngineRequestMode")) modes.push_back(call.arg<int>(0));
        return modes;
    }
    // A HUD panel the set-up finds through the view stack is not needed here: the scene's HUD is set.
    Ref<BattleHudController> Hud() {
        const Ref<GameObject> panel = GameObject::Create("Hud");
        Ref<BattleHudController> hud = panel->AddComponent<BattleHudController>();
        for (std::size_t i = 0; i < BattleHudController::kPartCount; ++i) {
            hud->Parts[i] = GameObject::Create("Part" + std::to_string(i));
            // Parts start inactive, so an active part in a check was switched on by the scene.
            hud->Parts[i]->SetActive(false);
        }
        hud_rig::Fill(*hud);
        return hud;
    }

    static constexpr float kStep = 1.0f / 60.0f;
    FakeBattleCore engine;
    std::vector<Message> messages;
    std::vector<std::string> trace;
    int localSide = 0;
    int winner = 0;
    // The same value as the unit's maximum in Entry(), so a gauge starts full unless a test edits
    // the maximum.
    float hp[2] = {500.0f, 500.0f};
};

}  // namespace

namespace {

// --- The battle step ---

struct SliceCase {
    float dt;
    std::vector<int> flags;
    // Expected length of each engine update in seconds, compared exactly and not within a
    // tolerance.
    std::vector<float> slices;  // empty: only the count is checked
    std::size_t calls;
};

class BattleStepSlicing : public BattleSceneTest, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(BattleStepSlicing, CutsTheFrameIntoSingleStepSlices) {
    const SliceCase& c = GetParam();
    const Ref<BattleSceneController> scene = Scene();
    engine.clear();
    scene->BattleStep(c.dt);
    const auto calls = engine.callsOf("EngineUpdate");
    // Fatal on purpose: the loops below index the calls by the expected lists and would run past
    // the end if there were fewer.
    ASSERT_EQ(calls.size(), c.calls);
    for (std::size_t i = 0; i < c.flags.size(); ++i) EXPECT_EQ(calls[i].arg<int>(0), c.flags[i]) << i;
    for (std::size_t i = 0; i < c.slices.size(); ++i) EXPECT_EQ(calls[i].arg<float>(2), c.slices[i]) << i;
}

// The frame time is cut by repeated float subtraction. For 0.05 two full steps leave 0.016666664,
// slightly under a step, which becomes the third call. For 0.1 the rounding leaves a few
// billionths of a second after six steps, hence a seventh call. The first slice of a frame carries
// flag 0 and the following ones 1; a zero or negative frame makes no call.
INSTANTIATE_TEST_SUITE_P(
    Frames, BattleStepSlicing,
    ::testing::Values(SliceCase{0.05f, {0, 1, 1}, {0.016666668f, 0.016666668f, 0.016666664f}, 3},
                      SliceCase{0.1f, {0, 1, 1, 1, 1, 1, 1}, {}, 7},
                      SliceCase{0.016666668f, {0}, {0.016666668f}, 1}, SliceCase{0.01f, {0}, {0.01f}, 1},
                      SliceCase{0.0f, {}, {}, 0}, SliceCase{-1.0f, {}, {}, 0}));

TEST_F(BattleSceneTest, BattleStepReadsSpeedAndStallAndSendsTheMatchSettings) {
    auto match = Match(0);
    // The match asks for 0.5 while the engine below reports 0.25. The two differ so that the test
    // tells the value sent out from the value read back.
    match->set_GameSpeed(0.5f);
    match->set_AutoPlay(true);
    Manager(match);
    engine.on(&BattleCoreGameGetSpeed, [] { return 0.25f; });
    engine.on(&BattleCoreGameIsStalled, [] { return 1; });
    const Ref<BattleSceneController> scene = Scene();
    engine.clear();
    messages.clear();
    // A frame of 0.01 is shorter than one step, so it is a single slice and the settings are
    // expected once.
    scene->BattleStep(0.01f);
    ASSERT_EQ(engine.count("GameSetSpeed"), 1);
    EXPECT_EQ(engine.callsOf("GameSetSpeed")[0].arg<float>(0), 0.5f);
    EXPECT_EQ(MessageIds(), std::vector<int>{12});
    EXPECT_EQ(scene->get_GameSpeed(), 0.25f);
    EXPECT_TRUE(scene->get_PhaseDone());
}

// A resource note or a stopped motion-script handler is told nowhere else: the step logs each.
TEST_F(BattleSceneTest, BattleStepLogsTheEnginesResourceNotesAndScriptStops) {
    int resourceNotes = 2;
    engine.on(&BattleCoreResourcePollDiagnostic, [&](BattleCoreResourceDiagnostic* out) {
        if (resourceNotes == 0) return 0;
        // The countdown gives the first poll a skipped record and the second a dropped note; from
        // then on the stub answers 0. That 0 is what ends the polling, so a stub that kept
        // answering 1 would never let the step finish.
        const int kind =
            --resourceNotes == 1 ? BATTLECORE_RESOURCE_RECORD_SKIPPED : BATTLECORE_RESOURCE_DROPPED;
        *out = {kind, 0x4D484400, "pack/a", "rec", "checksum mismatch"};
        return 1;
    });
    bool scriptStop = true;
    engine.on(&BattleCoreScriptPollDiagnostic, [&](BattleCoreScriptDiagnostic* out) {
        if (!scriptStop) return 0;
        // One shot: the next poll finds nothing.
        scriptStop = false;
        *out = {BATTLECORE_SCRIPT_HANDLER_STOPPED, 1, "fighter_002", "onTick", 50000, 321};
        return 1;
    });
    const Ref<BattleSceneController> scene = Scene();
    // Made after the first frame, so the count below covers this one step: two resource notes and
    // one script stop give three warnings.
    platform::testing::LogCapture log;
    scene->BattleStep(0.01f);
    EXPECT_TRUE(log.contains("pack \"pack/a\" record \"rec\" skipped: checksum mismatch"));
    EXPECT_TRUE(log.contains("more resource notes than it could keep"));
    EXPECT_TRUE(
        log.contains("player 1 motion script \"fighter_002\" handler \"onTick\" stopped at battle "
                     "frame 321 past its budget of 50000 instructions"));
    EXPECT_EQ(log.count(platform::LogType::Warning), 3u);
}

// --- The set-up ---

struct SetupCase {
    const char* name;
    int matchMode;
    bool online;
    // Empty when the set-up must keep a mode that was requested beforehand.
    std::vector<int32_t> modes;  // requested during the set-up
    std::vector<int> ids;        // messages up to the start
};

class BattleSetupModes : public BattleSceneTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(BattleSetupModes, RequestsTheModeAndPostsTheSetUpInOrder) {
    const SetupCase& c = GetParam();
    Manager(Match(c.matchMode));
    const Ref<BattleSceneController> scene = Scene();
    LoadStage();
    // Requested before the records are cleared, so the set-up finds mode 2 in place and the
    // expected list of new requests is empty.
    if (c.online) scene->RequestEngineMode(2);
    engine.clear();
    messages.clear();
    scene->BeginSetup();
    tick(1, kStep);
    EXPECT_EQ(ModeRequests(), c.modes);
    std::vector<int> ids = MessageIds();
    // The first frame's states step the engine and send the match settings after the start.
    const auto start = std::find(ids.begin(), ids.end(), 2);
    ASSERT_NE(start, ids.end());
    // Cuts behind the start message and keeps the start itself, which is why the lists below end
    // in 2.
    ids.erase(start + 1, ids.end());
    EXPECT_EQ(ids, c.ids);
}

// Match modes 0, 1, 2 and 3 ask the engine for modes 0, 1, 3 and 4. In the message lists 1 is a
// player record, 7 the stage, 6 the battle parameters and 2 the start. The viewer sends one player
// and no stage, and the last mode sends neither; in the full set-up the players come before the
// stage, and the start comes last in every row.
INSTANTIATE_TEST_SUITE_P(Modes, BattleSetupModes,
                         ::testing::Values(SetupCase{"offline", 0, false, {0}, {1, 1, 7, 6, 2}},
                                           SetupCase{"online", 0, true, {}, {1, 1, 7, 6, 2}},
                                           SetupCase{"viewer", 1, false, {1}, {1, 6, 2}},
                                           SetupCase{"second", 2, false, {3}, {1, 1, 7, 6, 2}},
                                           SetupCase{"initialise", 3, false, {4}, {6, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither condition is met at first, then the stage is loaded but there is still no manager. In
// both cases the state must stay in Setup and send nothing, so it can simply be tried again on the
// next frame.
TEST_F(BattleSceneTest, SetUpWaitsForTheStageSceneAndAGameManager) {
    const Ref<BattleSceneController> scene = Scene();
    scene->BeginSetup();
    tick(2, kStep);
    EXPECT_TRUE(messages.empty());
    LoadStage();
    tick(1, kStep);
    EXPECT_TRUE(messages.empty());
    EXPECT_STREQ(scene->get_StateName(), "Setup");
}

TEST_F(BattleSceneTest, EntryRecordsCarryGradeParam48AndAtMostNineCards) {
    auto deck = std::make_shared<CardDeck>();
    // Twelve cards against a record that takes nine. The row id starts at 100 and the battle card
    // id at 10, so the check on CardId shows that the battle id is the one sent; the last three
    // cards are dropped.
    for (int i = 0; i < 12; ++i) {
        CardRow row;
        row.id = 100 + i;
        row.battleCardId = 10 + i;
        row.cardType = "Defense";
        deck->get_Cards().push_back(OwnedCardModel::New(std::make_shared<CardDefinition>(row)));
    }
    auto match = Match(0);
    match->Entries = {Entry(0, deck), Entry(1)};
    // No manager is registered here: the match is passed in directly and each call posts its
    // record at once, without a tick.
    const Ref<BattleSceneController> scene = Scene();
    messages.clear();
    scene->SetupPlayerFromEntry(0, *match);
    scene->SetupPlayerFromEntry(1, *match);
    ASSERT_EQ(messages.size(), 2u);
    ASSERT_TRUE(messages[0].player && messages[1].player);
    const BattlePlayerSetup& first = *messages[0].player;
    EXPECT_EQ(first.Grade, 1);
    EXPECT_EQ(first.Param48, 2);
    EXPECT_EQ(first.Param40, 5);
    EXPECT_EQ(first.Hp, 500.0f);
    ASSERT_EQ(first.Cards.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(first.Cards[static_cast<std::size_t>(k)].CardId, 10 + k);
        EXPECT_EQ(first.Cards[static_cast<std::size_t>(k)].CardType, 1);
    }
    EXPECT_EQ(messages[1].player->Grade, 2);
    EXPECT_EQ(messages[1].player->Param48, 3);
    EXPECT_EQ(messages[1].player->PlayerIndex, 1);
}

TEST_F(BattleSceneTest, ValueRecordsClampTheGradeAndNameThePlayer) {
    const Ref<BattleSceneController> scene = Scene();
    // Pairs of the grade given and the grade stored: 7 is brought down to 4, 0 is raised to 1, and
    // 2 passes through.
    const std::pair<int, int> grades[] = {{7, 4}, {0, 1}, {2, 2}};
    for (const auto& [given, stored] : grades) {
        messages.clear();
        // The last argument packs two 32-bit values: the high half, 4, arrives as CpuActionSet and
        // the low half, 5, as CpuManagementGroup. The cast to int64_t has to come before the
        // shift, since shifting a 32-bit int by 32 is undefined. The player index 1 gives the key
        // "Player2", which counts from 1.
        scene->SetupPlayerFromValues(1, 2, 0, {42}, 3, given, 800.0f, (int64_t{4} << 32) | 5);
        ASSERT_EQ(messages.size(), 1u);
        const BattlePlayerSetup& record = *messages[0].player;
        EXPECT_EQ(record.Grade, stored) << given;
        EXPECT_EQ(record.Param48, stored <= 1 ? 2 : 3);
        EXPECT_EQ(record.FighterKey, std::optional<std::string>("Player2"));
        EXPECT_EQ(record.CpuManagementGroup, 5);
        EXPECT_EQ(record.CpuActionSet, 4);
        EXPECT_EQ(record.MaxHp, 800.0f);
        EXPECT_EQ(record.Extra.at(0), 42);
        EXPECT_EQ(record.Level, 1);
    }
}

TEST_F(BattleSceneTest, StageNameSelectsTheStageByItsNumber) {
    const Ref<BattleSceneController> scene = Scene();
    // The number is what follows the first letter and must consist of digits to the end: "s012"
    // gives 12, while "s1x" gives none. Here -1 is just the table's mark for a name that sends no
    // message; the name is stored in either case.
    const std::pair<const char*, int> cases[] = {{"s012", 12}, {"", -1}, {"sx", -1}, {"s", -1}, {"s1x", -1}};
    for (const auto& [name, stage] : cases) {
        messages.clear();
        scene->SetStage(name, 4);
        EXPECT_EQ(scene->get_StageName(), name);
        if (stage < 0) {
            EXPECT_TRUE(messages.empty()) << name;
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].id, 7);
            EXPECT_EQ(messages[0].intAt(0), stage);
            EXPECT_EQ(messages[0].intAt(4), 4);
        }
    }
}

// --- Unit models and decks ---

class FighterDeckTest : public BattleSceneTest {
protected:
    // One fighter, id 7, stands for character 2 in variant 1. The fighter, character and card
    // numbers differ from each other, so a lookup by the wrong key finds nothing.
    FighterDeckTest() {
        MasterDataStore& store = MasterDataStore::Instance();
        FighterRow fighter;
        fighter.id = 7;
        fighter.key = "striker";
        fighter.characterId = 2;
        fighter.characterVariant = 1;
        store.Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
        // Card id, battle card id and rarity. Two cards have rarity 0 and the others 1 and 2,
        // which lets a deck filtered by rarity be told from one that follows the card row.
        const int cards[][3] = {{1, 21, 0}, {2, 22, 1}, {3, 23, 0}, {4, 24, 2}};
        for (const auto& [id, battleId, rarity] : cards) {
            CardRow row;
            row.id = id;
            row.battleCardId = battleId;
            row.rarity = rarity;
            row.fighterId = 7;
            row.cardType = "Attack";
            store.Cards.Set(id, std::make_shared<CardDefinition>(row));
        }
        store.GameParameters.Set(BattleSceneNames::kDefaultDeckSizeParameter,
                                 std::make_shared<MasterParam<float>>(BattleSceneNames::kDefaultDeckSizeParameter,
                                                                      std::vector<float>{3.0f}));
    }
    static std::vector<int32_t> Ids(const CardDeck& deck) {
        std::vector<int32_t> ids;
        for (const auto& card : deck.get_Cards())
            ids.push_back(dynamic_cast<const OwnedCardModel&>(*card).get_Definition()->BattleCardId);
        return ids;
    }
};

TEST_F(FighterDeckTest, AFighterWithCardsAndNoRowGetsItsRarityZeroCards) {
    // The deck size is 3 but just two cards have rarity 0, so the deck is shorter and is not
    // filled up with 22 or 24. Building it this way leaves the card row unmade.
    EXPECT_EQ(Ids(*BattleSceneController::BuildFighterDeck(2)), (std::vector<int32_t>{21, 23}));
    EXPECT_FALSE(BattleSceneController::GetCardTable(2));
}

TEST_F(FighterDeckTest, AFighterWithARowGetsTheCardsItsRowNamesInRowOrder) {
    const Ref<BattleSceneController> scene = Scene();
    // The explicit-value set-up fills the row from the master cards.
    scene->SetupPlayerFromValues(0, 2, 1, {}, 1, 1, 100.0f, 0);
    ASSERT_TRUE(BattleSceneController::GetCardTable(2));
    // With the row made, the rarity no longer filters: 22 has rarity 1 and is in the deck. The
    // size parameter of 3 then leaves out the fourth card, 24.
    EXPECT_EQ((*BattleSceneController::GetCardTable(2))[0][1], 22);
    EXPECT_EQ(Ids(*BattleSceneController::BuildFighterDeck(2)), (std::vector<int32_t>{21, 22, 23}));
    ASSERT_TRUE(messages.back().player);
    // The record sent to the engine is not bound by the deck size: it holds the fourth card as
    // well, and the unused places after it read 0.
    EXPECT_EQ(messages.back().player->Cards[3].CardId, 24);
    EXPECT_EQ(messages.back().player->Cards[4].CardId, 0);
}

TEST_F(FighterDeckTest, AnUnknownCharacterGetsSyntheticCardsOnceItsRowIsMade) {
    const auto first = BattleSceneController::BuildFighterDeck(9);
    // The second call finds the row the first one made and must give the same cards.
    const auto second = BattleSceneController::BuildFighterDeck(9);
    EXPECT_EQ(Ids(*first), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(Ids(*first), Ids(*second));
    EXPECT_EQ(dynamic_cast<const OwnedCardModel&>(*first->get_Cards()[0]).get_Definition()->Name, "card_0");
    EXPECT_TRUE(BattleSceneController::GetCardTable(9));
}

TEST_F(FighterDeckTest, TheDeckSizeParameterIsCappedAndMayBeMissing) {
    MasterDataStore& store = MasterDataStore::Instance();
    store.GameParameters.Set(BattleSceneNames::kDefaultDeckSizeParameter,
                             std::make_shared<MasterParam<float>>(BattleSceneNames::kDefaultDeckSizeParameter,
                                                                  std::vector<float>{14.0f}));
    // The parameter asks for 14 and the deck stops at nine, the same limit as the cards in a
    // player record. With the parameter gone the size counts as zero and the deck is empty, even
    // though character 9 has its row by then.
    EXPECT_EQ(BattleSceneController::BuildFighterDeck(9)->get_Cards().size(), 9u);
    store.GameParameters.Clear();
    EXPECT_TRUE(BattleSceneController::BuildFighterDeck(9)->get_Cards().empty());
}

TEST_F(FighterDeckTest, UnitModelsKeepTheAskedCharacterAndVariant) {
    // The arguments are character, maximum HP, grade and variant. The grade counts from 1 and the
    // rarity from 0, so grade 1 gives rarity 0 and grade 3 below gives rarity 2.
    const auto known = BattleSceneController::CreateUnitModel(2, 900, 1, 1);
    EXPECT_EQ(known->get_Rarity(), 0);
    EXPECT_EQ(known->FighterId, 7);
    EXPECT_EQ(known->get_Definition()->Key, "striker");
    EXPECT_EQ(known->get_MaxHp(), 900);
    EXPECT_EQ(known->get_Kind(), OwnedUnitModel::Preview);
    // No master fighter matches character 5. The model is still made, with fighter id 0 and an
    // empty key, and keeps the character and variant asked for.
    const auto unknown = BattleSceneController::CreateUnitModel(5, 300, 3, 4);
    EXPECT_EQ(unknown->FighterId, 0);
    EXPECT_EQ(unknown->get_Definition()->Key, "");
    EXPECT_EQ(unknown->CharacterId, 5);
    EXPECT_EQ(unknown->get_Definition()->CharacterVariant, 4);
    EXPECT_EQ(unknown->get_Rarity(), 2);
    // A variant the master fighter does not have finds no fighter.
    EXPECT_EQ(BattleSceneController::CreateUnitModel(2, 900, 1, 0)->FighterId, 0);
}

}  // namespace

namespace {

// --- Engine-event handlers ---

class SceneHandlersTest : public BattleSceneTest {
protected:
    // The HUD is set by hand after the first frame, so the handlers under test find its parts
    // without a view stack. The delegate is a member with a default initialiser, so it is ready
    // before this body subscribes it.
    SceneHandlersTest() {
        scene = Scene();
        hud = Hud();
        scene->set_Hud(hud);
        scene->add_BattleEvent(onBattleEvent);
    }
    // Goes through the same hub that the scene subscribed to, so a test covers the subscription
    // and the payload checks along with the handler. For most events the value is the player
    // index.
    void Dispatch(const char* name, int value, const void* data = nullptr, int size = 0) {
        BattleEventHub::get_Instance().Dispatch(name, value, data, size);
    }
    // Builds a damage payload: the damage at byte 0, the flag at byte 8 and the three position
    // floats from byte 16. A size below 28 leaves the position out, and a size below 12 cuts the
    // integers short, which is how the tests make incomplete blocks.
    static std::vector<uint8_t> Damage(int32_t damage, int32_t flag, std::size_t size, float x = 0.0f) {
        std::vector<uint8_t> block(size, 0);
        const int32_t ints[3] = {damage, 0, flag};
        std::memcpy(block.data(), ints, std::min<std::size_t>(size, sizeof ints));
        const float position[3] = {x, 2.0f, 3.0f};
        if (size >= 28) std::memcpy(block.data() + 16, position, sizeof position);
        return block;
    }

    Ref<BattleSceneController> scene;
    Ref<BattleHudController> hud;
    std::vector<std::pair<int, int>> battleEvents;
    Delegate<int, int> onBattleEvent = [this](int player, int damage) { battleEvents.emplace_back(player, damage); };
};

TEST_F(SceneHandlersTest, SubscribesEighteenEvents) { EXPECT_EQ(scene->get_SubscriptionCount(), 18); }

// Seven events, three numbers shown. The full, the flagged and the 12-byte block each show one;
// the 3-byte block, the zero damage, the null payload and the player whose numbers are switched
// off show none.
TEST_F(SceneHandlersTest, DamageNumbersFollowTheBlockAndTheFlag) {
    const auto full = Damage(120, 0, 32, 4.0f);
    Dispatch(BattleSceneNames::kDamageEvent, 1, full.data(), static_cast<int>(full.size()));
    const auto flagged = Damage(30, 1, 28, 1.0f);
    Dispatch(BattleSceneNames::kDamageEvent, 0, flagged.data(), static_cast<int>(flagged.size()));
    const auto shortBlock = Damage(40, 0, 12);
    Dispatch(BattleSceneNames::kDamageEvent, 0, shortBlock.data(), static_cast<int>(shortBlock.size()));
    const auto tiny = Damage(50, 0, 3);
    Dispatch(BattleSceneNames::kDamageEvent, 0, tiny.data(), static_cast<int>(tiny.size()));
    const auto zero = Damage(0, 0, 32);
    Dispatch(BattleSceneNames::kDamageEvent, 0, zero.data(), static_cast<int>(zero.size()));
    Dispatch(BattleSceneNames::kDamageEvent, 0, nullptr, 32);
    scene->SetDamageNumbersShown(1, false);
    Dispatch(BattleSceneNames::kDamageEvent, 1, full.data(), static_cast<int>(full.size()));

    const auto& shown = hud->View->DamageNumbers->get_Items();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(hud->View->DamageNumbers->get_Cursor(), 0);  // three numbers: the pool went round once
    EXPECT_EQ(shown[0]->GetComponent<DigitNumberView>()->get_Value(), 120);
    // The x coordinate changes sign on the way to the view: 4 in the payload is -4 here. A block
    // too short for a position puts its number at the origin, as the third item shows.
    EXPECT_EQ(shown[0]->GetComponent<WorldPointFollower>()->WorldPosition, (platform::Vector3{-4.0f, 2.0f, 3.0f}));
    EXPECT_EQ(shown[1]->GetComponent<DigitNumberView>()->get_Value(), 30);
    EXPECT_EQ(shown[2]->GetComponent<WorldPointFollower>()->WorldPosition, (platform::Vector3{0.0f, 0.0f, 0.0f}));
    // The flagged hit shows a number but raises no battle event, and the hit on the player with
    // hidden numbers raises none either.
    EXPECT_EQ(battleEvents, (std::vector<std::pair<int, int>>{{1, 120}, {0, 40}}));
}

TEST_F(SceneHandlersTest, CardUseTouchesOnlyTheUsersList) {
    hud->CardList->Init(2, 3, 0);
    hud->CardList->SetCard(1, 5, 0, 0, 0, true, 0.5f);
    hud->OpponentCardList->Init(3, 3);
    hud->OpponentCardList->UpdateCardCharge(2, 0.5f);
    const Ref<platform::Animator> opponentCard = hud->OpponentCardList->GetView(2);
    // Held before the card is used, because afterwards the list returns null for that index and
    // the slot's state could no longer be read.
    const Ref<BattleCardSlotView> slot = hud->CardList->GetSlot(1);
    const Ref<platform::Animator> button = hud->View->SkillButton->Animator;
    // Player 1 is the opponent here, so index 2 belongs to the opponent's list and the local slot
    // must stay unused.
    scene->OnCardUsed(1, 2);
    EXPECT_FALSE(slot->get_Used());
    EXPECT_EQ(opponentCard->TriggerCount(BattleHudNames::kOpponentUsed), 1);
    scene->OnCardUsed(0, 1);
    EXPECT_TRUE(slot->get_Used());
    EXPECT_EQ(hud->CardList->GetSlot(1), nullptr);
    // The special card is not in either list: it resets the skill button, and only for the local
    // player.
    scene->OnCardUsed(1, BattleSceneController::kSpecialCard);
    EXPECT_EQ(button->TriggerCount(BattleHudNames::kButtonReset), 0);
    scene->OnCardUsed(0, BattleSceneController::kSpecialCard);
    EXPECT_EQ(button->TriggerCount(BattleHudNames::kButtonReset), 1);
}

TEST_F(SceneHandlersTest, GaugePartsFollowTheHudEvents) {
    Dispatch(BattleSceneNames::kHudShowEvent, 0);
    // Part 2 is left alone by the show event, which is why it is checked apart from the other
    // three.
    for (const int part : {1, 3, 4}) EXPECT_TRUE(hud->IsPartActive(part)) << part;
    EXPECT_FALSE(hud->IsPartActive(2));
    Dispatch(BattleSceneNames::kHudHideEvent, 0);
    for (const int part : {1, 3, 4}) EXPECT_FALSE(hud->IsPartActive(part)) << part;
    EXPECT_FALSE(scene->get_GaugePartsVisible());
}

TEST_F(SceneHandlersTest, OverlappingSpecialMovesRestoreTheEffectAfterTheLast) {
    // The sheet and the source object must exist before the first event, or no playback could be
    // tracked. The calls are cleared after the sheet is added, so the final list holds just plays
    // and stops.
    platform::audio::AudioSystem::RegisterSheetFile("common.acb", {BattleSceneNames::kSpecialStartVoiceCue,
                                                                   BattleSceneNames::kSpecialVoiceCue});
    platform::audio::AudioSystem::AddCueSheet(BattleVoicePlayer::kCommonSheet, "common.acb", "");
    GameObject::Create(BattleVoicePlayer::kSourceObject)->AddComponent<platform::audio::SoundSource>();
    platform::audio::AudioSystem::ClearCalls();
    const Ref<SpecialMoveScreenEffect> effect =
        GameObject::Create("Effect")->AddComponent<SpecialMoveScreenEffect>();
    Dispatch(BattleSceneNames::kSpecialStartEvent, 0);
    // Player 0 alone gives -1, and a second move overlapping it gives 0. The direction goes to 1
    // when the last of them has ended.
    EXPECT_EQ(effect->Direction, -1.0f);
    EXPECT_EQ(BattleVoicePlayer::GetTracked(0).size(), 1u);
    Dispatch(BattleSceneNames::kSpecialStartSilentEvent, 1);
    EXPECT_EQ(effect->Direction, 0.0f);
    Dispatch(BattleSceneNames::kSpecialVoiceEvent, 1);
    // Cleared by hand so that the checks below show which end event touches the effect: the first
    // leaves it alone because the other player's move is still running, and the second restores
    // it.
    effect->Changed = false;
    Dispatch(BattleSceneNames::kSpecialEndEvent, 0);
    EXPECT_FALSE(effect->Changed);
    EXPECT_TRUE(BattleVoicePlayer::GetTracked(0).empty());
    Dispatch(BattleSceneNames::kSpecialVoiceEvent, 0);
    Dispatch(BattleSceneNames::kSpecialEndEvent, 1);
    EXPECT_EQ(effect->Direction, 1.0f);
    EXPECT_TRUE(effect->Changed);
    // The start voice cue appears once although two moves started, since the silent start plays
    // none.
    EXPECT_EQ(platform::audio::AudioSystem::calls(),
              (std::vector<std::string>{
                  std::string("Play ") + BattleVoicePlayer::kCommonSheet + " " + BattleSceneNames::kSpecialStartVoiceCue,
                  std::string("Play ") + BattleVoicePlayer::kCommonSheet + " " + BattleSceneNames::kSpecialVoiceCue,
                  "Stop 1"}));
}

TEST_F(SceneHandlersTest, CharacterLightsNeedTheIdAndWinnerLightsUseTheWinnersCharacter) {
    const Ref<LightingPresetLibrary> lights = GameObject::Create("Lights")->AddComponent<LightingPresetLibrary>();
    const auto preset = [](const char* key, std::vector<LightingKeyframe> keyframes) {
        const Ref<LightingPreset> made = platform::ScriptableObject::CreateInstance<LightingPreset>();
        made->presetName = key;
        made->keyframes = std::move(keyframes);
        return made;
    };
    lights->presets = {preset("2", {}), preset("000", {{0, {0, -1, 0}}, {30, {1, 0, 0}}})};
    lights->Initialize();
    scene->EffectDriver = lights;
    const int32_t id = 2;
    Dispatch(BattleSceneNames::kCharacterLightEvent, 0, &id, 4);
    ASSERT_TRUE(lights->get_Current());
    EXPECT_EQ(lights->get_Current()->presetName, "2");
    // Passes three bytes of a four-byte id; the handler must check the size before reading it.
    Dispatch(BattleSceneNames::kCharacterLightSide1Event, 1, &id, 3);
    EXPECT_EQ(lights->get_Current()->presetName, "2") << "a short payload selects nothing";
    Dispatch(BattleSceneNames::kWinnerLightEvent, 0);
    EXPECT_EQ(lights->get_Current()->presetName, "000");
    Dispatch(BattleSceneNames::kLightAnimationStartEvent, 0);
    EXPECT_TRUE(lights->get_Playing());
    // The lights take the whole 0.5 seconds in one go, while the engine gets the same frame cut
    // into slices.
    scene->BattleStep(0.5f);
    EXPECT_EQ(lights->get_Elapsed(), 0.5f);
    EXPECT_EQ(lights->get_AppliedCount(), 1);
}

TEST_F(SceneHandlersTest, TouchTrailDrivesAnActiveMarkerOnceTheStateChanges) {
    hud->TouchMarker = GameObject::Create("Marker")->AddComponent<TouchMarkerView>();
    hud->TouchMarker->Image = hud->TouchMarker->gameObject().AddComponent<platform::Image>();
    // With the 1920 by 1080 screen this is the centre. The first call changes the state from up to
    // down and switches the marker image on.
    scene->UpdateTouchTrail(true, 960.0f, 540.0f);
    EXPECT_TRUE(hud->TouchMarker->Image->enabled());
    // The state is still down, so this call only moves the trail; the release after it is the
    // change that switches the image off.
    scene->UpdateTouchTrail(true, 0.0f, 0.0f);
    scene->UpdateTouchTrail(false, 0.0f, 0.0f);
    EXPECT_FALSE(hud->TouchMarker->Image->enabled());
    EXPECT_EQ(scene->get_TrailPosition(), (std::array<float, 2>{0.0f, 0.0f}));
}

TEST_F(SceneHandlersTest, HudMessagesShowTheTextOnPartZero) {
    scene->ShowHudMessage(true, "wait");
    EXPECT_TRUE(hud->IsPartActive(0));
    EXPECT_EQ(hud->get_Message(), "wait");
    // Hiding ignores the text passed in, so the last message shown stays in the HUD.
    scene->ShowHudMessage(false, "ignored");
    EXPECT_FALSE(hud->IsPartActive(0));
    EXPECT_EQ(hud->get_Message(), "wait");
}

TEST_F(SceneHandlersTest, ExitRequestLeavesThroughTheGameManagerOrCloses) {
    Dispatch(BattleSceneNames::kExitRequestEvent, 0);
    // Without a GameManager there is no one to leave through, so the scene closes itself and the
    // engine mode goes to -1. Once a manager and a loader exist, the same event raises the
    // loader's exit flag and moves to Leave.
    EXPECT_STREQ(scene->get_StateName(), "Closed");
    EXPECT_EQ(scene->get_EngineMode(), -1);
    const Ref<BattleSubSceneLoader> loader =
        GameObject::Create(BattleSceneNames::kSubSceneLoaderObject)->AddComponent<BattleSubSceneLoader>();
    Manager(Match(0));
    Dispatch(BattleSceneNames::kExitRequestEvent, 0);
    EXPECT_EQ(loader->ExitFlag, 1);
    EXPECT_STREQ(scene->get_StateName(), "Leave");
}

TEST_F(SceneHandlersTest, WithoutAHudEveryHandlerSkips) {
    scene->set_Hud(nullptr);
    const auto full = Damage(120, 0, 32);
    Dispatch(BattleSceneNames::kDamageEvent, 0, full.data(), static_cast<int>(full.size()));
    Dispatch(BattleSceneNames::kHudShowEvent, 0);
    Dispatch(BattleSceneNames::kStageLightEvent, 0);
    Dispatch(BattleSceneNames::kMusicStartEvent, 0);
    Dispatch(BattleSceneNames::kClearEffectsEvent, 0);
    Dispatch(BattleSceneNames::kStopVoicesEvent, 0);
    scene->OnCardUsed(0, 1);
    scene->ShowHudMessage(true, "x");
    scene->UpdateTouchTrail(true, 1.0f, 1.0f);
    // The battle event is skipped together with the number, even though the damage block was
    // complete.
    EXPECT_TRUE(battleEvents.empty());
    EXPECT_TRUE(scene->get_GaugePartsVisible());
}

// --- Lifetime ---

TEST_F(BattleSceneTest, ASecondControllerGoesAndRestartsTheFirstsSetUp) {
    const Ref<BattleSceneController> first = Scene();
    const Ref<BattleSceneController> second =
        GameObject::Create("Second")->AddComponent<BattleSceneController>();
    // Creating the second controller puts the first back into Setup at once. The extra one is
    // destroyed within the next frame, after which its Ref tests false, and the engine has been
    // created just once.
    EXPECT_STREQ(first->get_StateName(), "Setup");
    tick(1, kStep);
    EXPECT_FALSE(second);
    EXPECT_EQ(BattleSceneController::get_Instance(), first);
    EXPECT_EQ(engine.count("EngineCreate"), 1);
}

TEST_F(BattleSceneTest, TheScreenSizeIsSentOnlyWhenItChanges) {
    Scene();
    tick(2, kStep);
    ASSERT_EQ(engine.count("EngineSetScreenSize"), 1);
    // There is no sub-scene loader here, so the scene has brought 1920 by 1080 down to 1280 wide:
    // 1080 * 1280 / 1920 = 720. Three frames passed and the size was sent once.
    EXPECT_EQ(engine.callsOf("EngineSetScreenSize")[0].arg<int>(0), 1280);
    EXPECT_EQ(engine.callsOf("EngineSetScreenSize")[0].arg<int>(1), 720);
    platform::Screen::SetResolution(720, 1280);
    tick(2, kStep);
    ASSERT_EQ(engine.count("EngineSetScreenSize"), 2);
    EXPECT_EQ(engine.callsOf("EngineSetScreenSize")[1].arg<int>(0), 720);
}

TEST_F(BattleSceneTest, WithoutTheSubSceneLoaderTheResolutionKeepsTheAspectAt1280Wide) {
    platform::Screen::SetResolution(1024, 768);
    const Ref<BattleSceneController> scene = Scene();
    // The height follows from the aspect: 768 * 1280 / 1024 = 960. The design size keeps the
    // values from before the change.
    EXPECT_EQ(platform::Screen::width(), 1280);
    EXPECT_EQ(platform::Screen::height(), 960);
    EXPECT_EQ(scene->GetDesignScreenSize(), (platform::Vector2{1024.0f, 768.0f}));
}

TEST_F(BattleSceneTest, TheSubSceneLoaderGivesTheDesignSizeAndLeavesTheScreen) {
    const Ref<BattleSubSceneLoader> loader =
        GameObject::Create(BattleSceneNames::kSubSceneLoaderObject)->AddComponent<BattleSubSceneLoader>();
    loader->ReferenceWidth = 1334;
    loader->ReferenceHeight = 750;
    const Ref<BattleSceneController> scene = Scene();
    EXPECT_EQ(scene->GetDesignScreenSize(), (platform::Vector2{1334.0f, 750.0f}));
    EXPECT_EQ(platform::Screen::width(), 1920);
}

TEST_F(BattleSceneTest, DestroyingTheSceneMidBattleTearsEverythingDownInOrder) {
    auto match = Match(0);
    Manager(match);
    const Ref<BattleSceneController> scene = Scene();
    LoadStage();
    scene->BeginSetup();
    tick(1, kStep);
    ASSERT_STREQ(scene->get_StateName(), "WaitPlayers");
    ASSERT_TRUE(BattleVoicePlayer::get_Bound());
    // Drops the set-up steps, so that the trace and the engine calls below belong to the teardown
    // alone.
    trace.clear();
    engine.clear();
    // Destroy is deferred, so the teardown runs in the tick that follows. Requests must stop while
    // the engine still exists, and the host goes last because the two earlier steps pass through
    // it.
    platform::Object::Destroy(&scene->gameObject());
    tick(1, kStep);
    EXPECT_EQ(trace, (std::vector<std::string>{"requests stopped", "engine destroyed", "host shut down"}));
    const std::vector<std::string> names = engine.names();
    // A name that was not called gives the length of the list, so a missing StopResourceRequests
    // fails the comparison below.
    const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("StopResourceRequests"), at("EngineDestroy"));
    EXPECT_FALSE(BattleSceneController::get_Instance());
    EXPECT_EQ(BattleNativeBridge::get_Instance(), nullptr);
    EXPECT_FALSE(BattleVoicePlayer::get_Bound());
}

TEST_F(BattleSceneTest, TheViewerRigShowsOnlyInTheViewerMode) {
    const Ref<SceneUiService> ui = GameObject::Create("SceneUi")->AddComponent<SceneUiService>();
    ui->SetViewerRig(GameObject::Create("ViewerRig"));
    const Ref<BattleSceneController> scene = Scene();
    // The mode has to be requested before StartMode, which picks the first state and the rig's
    // visibility from it.
    scene->RequestEngineMode(1);
    scene->StartMode();
    EXPECT_TRUE(ui->get_ViewerRig()->activeSelf());
    EXPECT_STREQ(scene->get_StateName(), "ViewerWaitPlayer");
    scene->RequestEngineMode(0);
    scene->StartMode();
    EXPECT_FALSE(ui->get_ViewerRig()->activeSelf());
}

TEST_F(BattleSceneTest, TheSceneAsksForSixtyFramesAndMakesTheStageSceneActive) {
    const Ref<BattleSceneController> scene = Scene();
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    EXPECT_NE(platform::SceneManager::GetActiveScene().name(), BattleSceneNames::kStageScene);
    LoadStage();
    scene->RequestEngineMode(0);
    scene->StartMode();
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), BattleSceneNames::kStageScene);
    // New objects go into the active scene, so what the battle creates from here on belongs to the
    // stage scene.
    EXPECT_EQ(GameObject::Create("Made")->scene().name(), BattleSceneNames::kStageScene);
}

TEST_F(BattleSceneTest, TheShippedDocumentsMakeTheBattleSceneAndItsStage) {
    platform::RuntimeOptions chosen = options();
    // Points the runtime at the shipped scene and resource data and restarts it, so the objects
    // come from the documents and not from helpers. That is why the controller is fetched through
    // get_Instance below.
    chosen.sceneDirectory = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "battle_scene";
    chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
    restart(chosen);
    platform::SceneManager::LoadScene(BattleSceneNames::kBattleScene, platform::LoadSceneMode::Additive);
    platform::SceneManager::LoadScene(BattleSceneNames::kStageScene, platform::LoadSceneMode::Additive);
    tick(1, kStep);
    const Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->gameObject().scene().name(), BattleSceneNames::kBattleScene);
    ASSERT_TRUE(scene->EffectDriver);
    EXPECT_TRUE(scene->EffectDriver->get_Initialized());
    EXPECT_TRUE(scene->VoiceTable.as<CharacterVoiceTable>());
    EXPECT_EQ(engine.count("EngineCreate"), 1);
    const Ref<GameObject> camera = GameObject::Find(BattleCameraFollower::kFollowerObjectName);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->GetComponent<platform::Camera>());
    EXPECT_TRUE(camera->GetComponent<BattleCameraFollower>());
    EXPECT_TRUE(GameObject::Find(BattleSceneNames::kViewRootObject));
    const Ref<GameObject> stage = GameObject::Find(BattleSceneNames::kStageAnimationObject);
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->GetComponent<StageAnimationObject>());
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), BattleSceneNames::kStageScene);
}

TEST_F(BattleSceneTest, TheViewerForcesTheFinestDetailOnTheFirstEntrysModel) {
    auto match = Match(1);
    Manager(match);
    const Ref<BattleSceneController> scene = Scene();
    scene->RequestEngineMode(1);
    scene->StartMode();
    BattleNativeBridge* const host = BattleNativeBridge::get_Instance();
    // Each host flag releases one waiting state, and the tick between them gives that state its
    // frame.
    host->set_PlayersReady(true);
    tick(1, kStep);
    host->set_CharactersLoaded(true);
    tick(1, kStep);
    ASSERT_STREQ(scene->get_StateName(), "ViewerLod");
    const Ref<GameObject> model = GameObject::Create("Model");
    const Ref<GameObject> part = GameObject::Create("Part");
    part->transform().SetParent(&model->transform());
    // Inactive on purpose: the search for detail groups has to reach inactive children too.
    part->SetActive(false);
    const Ref<platform::LODGroup> own = model->AddComponent<platform::LODGroup>();
    const Ref<platform::LODGroup> inner = part->AddComponent<platform::LODGroup>();
    const Ref<platform::LODGroup> elsewhere = GameObject::Create("Other")->AddComponent<platform::LODGroup>();
    // Any component of the model will do as the controller; its transform stands in for it. The
    // entry gets it before the ViewerLod state has its frame, because that state reads it to find
    // the model.
    match->Entries[0]->SetController(Ref<platform::Component>(&model->transform()));
    tick(1, kStep);
    EXPECT_STREQ(scene->get_StateName(), "ViewerLoop");
    EXPECT_EQ(own->forcedLod(), 0);
    EXPECT_EQ(inner->forcedLod(), 0);
    // -1 means no forced level, so a group outside the entry's model keeps choosing its own
    // detail.
    EXPECT_EQ(elsewhere->forcedLod(), -1);
}

TEST_F(BattleSceneTest, ExitWaitClosesOnceTheEngineTaskIsReady) {
    bool ready = false;
    engine.on(&BattleCoreEngineIsTaskReady, [&] { return ready ? 1 : 0; });
    const Ref<BattleSubSceneLoader> loader =
        GameObject::Create(BattleSceneNames::kSubSceneLoaderObject)->AddComponent<BattleSubSceneLoader>();
    const Ref<BattleSceneController> scene = Scene();
    scene->RequestEngineMode(0);
    // Jumps straight into the state under test. It stays there for as long as the engine task is
    // not ready, then closes and raises the loader's exit flag.
    scene->SetState(&BattleSceneController::ExitWaitState, "ExitWait");
    tick(2, kStep);
    EXPECT_STREQ(scene->get_StateName(), "ExitWait");
    const Ref<GameObject> transition = GameObject::Create(BattleSceneNames::kOnlineTransitionObject);
    ready = true;
    tick(1, kStep);
    EXPECT_STREQ(scene->get_StateName(), "Closed");
    EXPECT_EQ(loader->ExitFlag, 1);
    tick(1, kStep);
    // One more frame is given before checking that closing has removed the online transition
    // object.
    EXPECT_FALSE(transition);
}

// --- The touch marker ---

class TouchMarkerTest : public BattleSceneTest {
protected:
    // The canvas reference equals the fixture's screen, so one pixel is one canvas unit in these
    // tests. No battle scene is made: the marker is driven directly.
    TouchMarkerTest() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<platform::CanvasScaler>()->referenceResolution = {1920.0f, 1080.0f};
        const Ref<GameObject> object = GameObject::Create("Marker");
        object->transform().SetParent(&canvas->transform(), false);
        trail = GameObject::Create("Trail");
        marker = object->AddComponent<TouchMarkerView>();
        marker->Trail = trail;
        marker->HistoryLength = 5;
    }
    platform::Vector3 Marker() const { return marker->gameObject().transform().localPosition(); }
    platform::Vector3 Trail() const { return trail->transform().localPosition(); }

    Ref<GameObject> canvas;
    Ref<GameObject> trail;
    Ref<TouchMarkerView> marker;
};

TEST_F(TouchMarkerTest, ScreenPixelsBecomeCanvasUnitsFromTheCentre) {
    marker->SetScreenPosition(960.0f, 540.0f);
    EXPECT_EQ(Marker(), (platform::Vector3{0.0f, 0.0f, 0.0f}));
    marker->SetScreenPosition(0.0f, 0.0f);
    // Screen positions count from the top left and canvas positions from the centre with y
    // upwards, so 0, 0 becomes -960, 540.
    EXPECT_EQ(Marker(), (platform::Vector3{-960.0f, 540.0f, 0.0f}));
    EXPECT_EQ(marker->gameObject().transform().localScale().x, 1.5f);
}

TEST_F(TouchMarkerTest, TheTrailLagsHistoryLengthUpdatesAndStartsOnTheMarker) {
    // The marker moves 10 units per update and ends at 70. The kept positions are 30, 40, 50, 60
    // and 70, and the trail sits at 30 - 70 = -40 from the marker.
    for (int i = 0; i < 8; ++i) marker->SetScreenPosition(960.0f + 10.0f * static_cast<float>(i), 540.0f);
    // The trail sits on the oldest of the five kept positions (update 3 of 0-7), relative to the marker.
    EXPECT_EQ(Trail(), (platform::Vector3{-40.0f, 0.0f, 0.0f}));
    marker->Show();
    // The same place as the last update of the loop. Show() has cleared the history, so the trail
    // starts on the marker; with the old positions kept it would be at 40 - 70 = -30.
    marker->SetScreenPosition(1030.0f, 540.0f);
    EXPECT_EQ(Trail(), (platform::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(TouchMarkerTest, WithoutAScalerTheReferenceSizeStaysAndTheScaleIsUntouched) {
    const Ref<TouchMarkerView> loose = GameObject::Create("Loose")->AddComponent<TouchMarkerView>();
    platform::Screen::SetResolution(960, 540);
    loose->SetScreenPosition(0.0f, 0.0f);
    // Half of the 1920 by 1080 reference is used, not half of the present 960 by 540 screen, which
    // would give -480, 270. The marker also has to cope without a trail here.
    EXPECT_EQ(loose->gameObject().transform().localPosition(), (platform::Vector3{-960.0f, 540.0f, 0.0f}));
    EXPECT_EQ(loose->gameObject().transform().localScale().x, 1.0f);
}

}  // namespace

namespace {

// --- A whole battle's states against the fake engine ---

class SceneFlowTest : public BattleSceneTest {
protected:
    // The manager and the stage must both be there before BeginSetup, since the set-up waits for
    // them. The tick then leaves the scene in WaitPlayers. The host is fetched after Scene(),
    // which creates it.
    SceneFlowTest() {
        match = Match(0);
        manager = Manager(match);
        scene = Scene();
        LoadStage();
        scene->set_OnBattleFinished([this] { ++finished; });
        scene->BeginSetup();
        tick(1, kStep);
        host = BattleNativeBridge::get_Instance();
        hud = Hud();
        scene->set_Hud(hud);
    }
    // Releases the waiting states one after another: players ready leads to WaitLoad, characters
    // loaded to Ready and then RoundStart, which takes the second frame, and an active round to
    // Battle. Setting all flags at once would not save the frames.
    void ToBattle() {
        host->set_PlayersReady(true);
        tick(1, kStep);
        host->set_CharactersLoaded(true);
        tick(2, kStep);
        host->set_RoundActive(true);
        tick(1, kStep);
    }

    std::shared_ptr<BattlePlayerControllers> match;
    Ref<GameManager> manager;
    Ref<BattleSceneController> scene;
    BattleNativeBridge* host = nullptr;
    Ref<BattleHudController> hud;
    int finished = 0;
};

TEST_F(SceneFlowTest, ABattleRunsThroughEveryStateAndHandsOverItsResult) {
    winner = 2;
    // Both sides are at zero, so the winner 2 expected below can only come from the engine's
    // answer.
    hp[0] = 0.0f;
    hp[1] = 0.0f;
    ToBattle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(scene->get_CharacterId(0), 2);
    EXPECT_EQ(scene->GetSetupRecord(1).CharacterId, 3);
    EXPECT_TRUE(hud->IsPartActive(7));
    EXPECT_TRUE(match->get_IsRunning());
    EXPECT_EQ(scene->get_RoundEndCode(), BattleSceneController::kNoRoundEnd);
    // The battle state stays until a round end code is set; frames alone do not end it.
    tick(3, kStep);
    EXPECT_STREQ(scene->get_StateName(), "Battle");
    scene->set_RoundEndCode(3);
    tick(1, kStep);
    EXPECT_TRUE(hud->IsPartActive(12));
    EXPECT_FALSE(match->get_IsRunning());
    ASSERT_TRUE(manager->get_PendingResult());
    // The result is handed to the manager as soon as the round ends, before the engine reports the
    // round inactive.
    EXPECT_EQ(manager->get_PendingResult()->get_Winner(), 2);
    host->set_RoundActive(false);
    tick(1, kStep);
    EXPECT_TRUE(hud->IsPartActive(15));
    EXPECT_TRUE(scene->IsRoundOver());
    scene->Close();
    tick(1, kStep);
    EXPECT_EQ(trace, (std::vector<std::string>{"Setup", "WaitPlayers", "WaitLoad", "Ready", "RoundStart", "Battle",
                                               "RoundEnd", "ResultIdle", "Closed"}));
    // The engine is asked for mode 0 by the set-up and for -1 when the scene closes, with no
    // request in between.
    EXPECT_EQ(ModeRequests(), (std::vector<int32_t>{0, -1}));
}

struct HandOverCase {
    int engineWinner;
    float hp0;
    float hp1;
    // Equals the engine's answer for 0, 1 and 2; an answer of -1 is handed over as 0.
    int handedOver;
};

class HandOverWinner : public SceneFlowTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOverWinner, IsTheEnginesWhateverTheHitPoints) {
    winner = GetParam().engineWinner;
    hp[0] = GetParam().hp0;
    hp[1] = GetParam().hp1;
    ToBattle();
    scene->set_RoundEndCode(3);
    tick(1, kStep);
    ASSERT_TRUE(manager->get_PendingResult());
    EXPECT_EQ(manager->get_PendingResult()->get_Winner(), GetParam().handedOver);
    // The engine's hit points also go back into the entry's unit as whole numbers, so 900 is
    // stored there even though the entry was made with 500.
    EXPECT_EQ(match->Entries[0]->get_Unit()->get_Hp(), static_cast<int>(GetParam().hp0));
}

// Outside a versus match the engine gives a time-up to the side opposite the local player, even
// when the local side is ahead on HP; only without an engine answer do the hit points decide.
INSTANTIATE_TEST_SUITE_P(TimeUp, HandOverWinner,
                         ::testing::Values(HandOverCase{1, 900.0f, 300.0f, 1},
                                           HandOverCase{2, 400.0f, 400.0f, 2},
                                           HandOverCase{0, 100.0f, 300.0f, 0},
                                           HandOverCase{-1, 900.0f, 300.0f, 0}));

struct DojoBannerCase {
    int fighter;
    int part;
};

class DojoBanner : public SceneFlowTest, public ::testing::WithParamInterface<DojoBannerCase> {};

TEST_P(DojoBanner, NamesTheOpponentsFighterInTheFight) {
    auto opponent = std::make_shared<DojoOpponentModel>();
    // Set after the set-up has run but before the round starts, which is when the banner is
    // chosen.
    opponent->CurrentFighterIndex = GetParam().fighter;
    match->set_MatchType(BattlePlayerControllers::kDojoMatch);
    match->set_DojoOpponent(opponent);
    ToBattle();
    for (const int part : {7, 8, 9, 10})
        EXPECT_EQ(hud->IsPartActive(part), part == GetParam().part) << "part " << part;
}

// Fighters 0, 1 and 2 show parts 8, 9 and 10. An index outside that range, above or below, falls
// back to part 7, the banner of an ordinary match, and the other three stay off.
INSTANTIATE_TEST_SUITE_P(Fighters, DojoBanner,
                         ::testing::Values(DojoBannerCase{0, 8}, DojoBannerCase{1, 9}, DojoBannerCase{2, 10},
                                           DojoBannerCase{3, 7}, DojoBannerCase{-1, 7}));

TEST_F(SceneFlowTest, ARecordWithoutMaxHpShowsAnEmptyGauge) {
    ToBattle();
    // A zero maximum must give an empty gauge instead of a division by zero. The other side shows
    // the plain ratio, 500 / 1000 = 0.5; the edited records are read on the next frame.
    scene->EditSetupRecord(0).MaxHp = 0.0f;
    scene->EditSetupRecord(1).MaxHp = 1000.0f;
    tick(1, kStep);
    EXPECT_EQ(hud->View->Sides[0]->Gauge->GetTarget(), 0.0f);
    EXPECT_EQ(hud->View->Sides[1]->Gauge->GetTarget(), 0.5f);
}

TEST_F(SceneFlowTest, TheFollowingRoundStartsOverAndTheLocalSideDecidesTheBanner) {
    // Changed after the scene is set up; the fake reads the member on each call, so the later
    // states see side 1.
    localSide = 1;
    winner = 1;
    ToBattle();
    scene->set_RoundEndCode(0);
    tick(1, kStep);
    // End code 0 shows part 11, where code 3 in the full battle test shows part 12. The result
    // banner then depends on the winner and the local side together, here part 13.
    EXPECT_TRUE(hud->IsPartActive(11));
    host->set_RoundActive(false);
    tick(1, kStep);
    EXPECT_TRUE(hud->IsPartActive(13));
    scene->StartFollowingRound();
    // Takes effect in the call itself, without a frame; the round then waits for the engine to
    // report it active, as the first one did.
    EXPECT_STREQ(scene->get_StateName(), "RoundStart");
    host->set_RoundActive(true);
    tick(1, kStep);
    EXPECT_STREQ(scene->get_StateName(), "Battle");
    EXPECT_FALSE(scene->IsRoundOver());
}

TEST_F(SceneFlowTest, MusicFollowsTheStageExceptInTheSecondVariant) {
    const Ref<BgmPlayer> music = GameObject::Create("Bgm")->AddComponent<BgmPlayer>();
    // The stage "s012" plays the cue "012".
    music->SheetTable["012"] = "BGM_Stage12";
    // In engine mode 3 the event must load no music. It is dispatched again in mode 0 to show that
    // the mode, not the table or the player, kept it silent.
    scene->RequestEngineMode(3);
    BattleEventHub::get_Instance().Dispatch(BattleSceneNames::kMusicStartEvent, 0, nullptr, 0);
    EXPECT_FALSE(music->get_LoadedSheet());
    scene->RequestEngineMode(0);
    BattleEventHub::get_Instance().Dispatch(BattleSceneNames::kMusicStartEvent, 0, nullptr, 0);
    EXPECT_EQ(music->get_LoadedSheet(), std::optional<std::string>("BGM_Stage12"));
}

}  // namespace

// --- The battle sub-scene loader ---

class SubSceneLoaderTest : public BattleSceneTest {
protected:
    SubSceneLoaderTest() {
        platform::SceneManager::RegisterScene(BattleSubSceneLoader::kFixedScene, [] {});
        // The object must carry this name, by which the scene looks the loader up. The fixture
        // makes no battle controller; tests that need one add it.
        loader = GameObject::Create(BattleSceneNames::kSubSceneLoaderObject)->AddComponent<BattleSubSceneLoader>();
        tick(1, kStep);  // Start: the set-up
    }
    // The pointers lead into the message list, which may move its storage when it grows, so they
    // are used before another frame can add a message.
    std::vector<const Message*> MessagesOf(int id) const {
        std::vector<const Message*> found;
        for (const Message& message : messages)
            if (message.id == id) found.push_back(&message);
        return found;
    }
    Ref<BattleSubSceneLoader> loader;
};

TEST_F(SubSceneLoaderTest, TheDefaultSceneSwitchesInTheSameFrameAndTheCurrentOneIsIgnored) {
    EXPECT_EQ(loader->GetSetup().unitId1, 204);  // unitIdA 0 in the scene
    EXPECT_EQ(loader->GetSetup().unitId2, 204);
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::ReturnPoll);

    loader->LoadFixedScene();
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::Wait);
    tick(2, kStep);
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::A);
    const int scenes = platform::SceneManager::sceneCount();
    int calls = 0;
    // The fixed scene is already current, so the whole request is dropped: the callback does not
    // run and the state stays A instead of going to B.
    loader->SwitchScene(BattleSubSceneLoader::kFixedScene, BattleSubSceneLoader::Step::B, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::A);

    loader->SwitchScene(BattleSubSceneLoader::kDefaultScene, BattleSubSceneLoader::Step::C, [&] { ++calls; });
    // The default scene needs no loading, so the callback runs and the state changes inside the
    // call, with no wait step.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::C);
    EXPECT_EQ(platform::SceneManager::sceneCount(), scenes);  // nothing loaded or unloaded
}

TEST_F(SubSceneLoaderTest, StartBattleWithStartsOnTheNextFrameAndAppliesTheRecord) {
    const Ref<GameManager> manager = Manager(Match(0));
    // Scene() runs a frame of its own, so the messages are cleared after it.
    manager->set_BattleScene(Scene());
    messages.clear();
    BattleLaunchSetup setup;
    setup.battleParam = 45;
    setup.engineMode = 2;
    setup.param0 = 3;
    setup.param1 = 4;
    setup.debugSwitch = true;
    loader->StartBattleWith(setup);
    // The launch is only noted here; the record is applied during the next frame.
    EXPECT_TRUE(MessagesOf(6).empty());
    tick(1, kStep);
    const std::vector<const Message*> params = MessagesOf(6);
    ASSERT_EQ(params.size(), 2u);
    for (const Message* message : params) {
        // The parameter message goes out twice in the launch and both copies must carry the new
        // value 45.
        EXPECT_EQ(message->intAt(0), -1);
        EXPECT_EQ(message->intAt(4), 45);
    }
    EXPECT_EQ(manager->get_PlayerControllers()->get_LaunchValue0(), 3);
    EXPECT_EQ(manager->get_PlayerControllers()->get_LaunchValue1(), 4);
    EXPECT_EQ(manager->get_BattleScene()->get_EngineMode(), 2);
    EXPECT_EQ(MessagesOf(0x10006).size(), 1u);  // its value travels as the pointer
    // The debug switch picks one of two messages, so exactly one of them is expected: this one is
    // sent when the switch is off.
    EXPECT_TRUE(MessagesOf(0x10007).empty());
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::AfterBattle);
}

TEST_F(SubSceneLoaderTest, LaunchFromSetupStoresTheTwoFightersAtLevel400AndStartsTheBattle) {
    const Ref<GameManager> manager = Manager(Match(0));
    manager->set_BattleScene(Scene());
    messages.clear();
    loader->unitIdA = 2;  // the scene's first fighter; the second stays 0, so 204
    // The fixture's first frame already ran the set-up with unitIdA at 0, so it is run again to
    // take up the new fighter.
    loader->SetUp();
    loader->LaunchFromSetup();
    tick(1, kStep);

    const std::shared_ptr<BattlePlayerControllers> match = manager->get_PlayerControllers();
    ASSERT_TRUE(match);
    ASSERT_EQ(match->Entries.size(), 2u);
    EXPECT_EQ(match->get_MatchType(), BattlePlayerControllers::kDebugMatch);
    const std::array<int, 2> characters{2, 204};
    for (std::size_t i = 0; i < 2; ++i) {
        const BattlePlayerEntry& entry = *match->Entries[i];
        ASSERT_TRUE(entry.get_Unit());
        EXPECT_EQ(entry.get_Unit()->CharacterId, characters[i]);
        EXPECT_EQ(entry.get_Unit()->get_MaxHp(), BattleSubSceneLoader::kLaunchLevel);
        EXPECT_EQ(entry.get_PlayerIndex(), static_cast<int32_t>(i));
        // Each entry points at the other one: 1 - i turns 0 into 1 and 1 into 0.
        EXPECT_EQ(entry.get_Opponent(), match->Entries[1 - i].get());
    }
    EXPECT_EQ(MessagesOf(6).size(), 2u);  // the battle-start callback applied the record
    EXPECT_EQ(MessagesOf(0x10007).size(), 1u);  // debugSwitch off by default
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::AfterBattle);
}

TEST_F(SubSceneLoaderTest, AnAgreedRematchReactivatesTheOnlineScreenEachFrameInsteadOfLoading) {
    engine.on(&BattleCoreNetworkIsRematchAgreed, [] { return 1; });
    const Ref<GameObject> parent = GameObject::Create("OnlineRoot");
    const Ref<GameObject> screenObject = GameObject::Create("Online");
    screenObject->transform().SetParent(&parent->transform());
    const Ref<OnlineMatchScreen> online = screenObject->AddComponent<OnlineMatchScreen>();
    // Only the parent is switched off, so the loader has to find a screen that is inactive through
    // its parent and activate that parent.
    parent->SetActive(false);
    loader->EnterAfterBattle();
    tick(1, kStep);
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::AfterBattle);
    // No scene load was started: while the rematch stands, the loader stays in AfterBattle and
    // repeats this each frame.
    EXPECT_TRUE(loader->get_CurrentScene().empty());

    // Replaces the first answer. Without an agreed rematch the loader goes on to load a scene, and
    // useFixedScene selects which one.
    engine.on(&BattleCoreNetworkIsRematchAgreed, [] { return 0; });
    loader->useFixedScene = true;
    tick(1, kStep);
    EXPECT_EQ(loader->get_State(), BattleSubSceneLoader::Step::Wait);
    EXPECT_EQ(loader->get_CurrentScene(), BattleSubSceneLoader::kFixedScene);
}
