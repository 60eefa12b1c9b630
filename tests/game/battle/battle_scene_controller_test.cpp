#include "game/battle/battle_scene_controller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_hud_controller.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_player_controllers.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_sub_scene_loader.h"
#include "game/battle/battle_types.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle/game_manager.h"
#include "game/battle/special_move_screen_effect.h"
#include "game/battle/touch_marker_view.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/services/battle_event_hub.h"
#include "game/ui/scene_ui_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas_scaler.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// One host message as the fake engine saw it.
struct Message {
    int id = 0;
    std::vector<uint8_t> bytes;
    std::optional<BattlePlayerSetup> player;

    int32_t intAt(std::size_t offset) const {
        int32_t value = 0;
        if (offset + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + offset, 4);
        return value;
    }
};

class BattleSceneTest : public platform::testing::RuntimeTest {
protected:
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
            if (data && size > 0) {
                const auto* bytes = static_cast<const uint8_t*>(data);
                message.bytes.assign(bytes, bytes + size);
            }
            if (id == 1 && data && size == static_cast<int>(sizeof(BattlePlayerSetupRecord)))
                message.player = BattlePlayerSetupMarshal::FromNative(*static_cast<const BattlePlayerSetupRecord*>(data));
            messages.push_back(std::move(message));
        });
        engine.on(&BattleCorePollResourceRequest, [](int*, const char**, int*) { return -1; });
        engine.on(&BattleCoreNetworkGetState, [this] { return localSide; });
        engine.on(&BattleCoreGameGetWinner, [this] { return winner; });
        engine.on(&BattleCorePlayerGetHp, [this](int player) { return hp[player == 1 ? 1 : 0]; });
        engine.on(&BattleCorePlayerGetCharacterId, [](int player) { return player == 0 ? 2 : 3; });
        platform::SceneManager::RegisterScene(BattleSceneNames::kStageScene, [] {});
    }
    void TearDown() override {
        BattleSceneController::set_Trace(nullptr);
        RuntimeTest::TearDown();
        BattleNativeBridge::Shutdown();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        BattleSceneController::ResetCardTable();
    }

    // The scene after its first frame (host and engine made).
    Ref<BattleSceneController> Scene() {
        BattleSceneController::set_Trace([this](std::string_view step) { trace.emplace_back(step); });
        Ref<BattleSceneController> scene = GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        tick(1, kStep);
        return scene;
    }
    void LoadStage() {
        platform::SceneManager::LoadScene(BattleSceneNames::kStageScene, platform::LoadSceneMode::Additive);
        tick(1, kStep);
    }
    Ref<GameManager> Manager(std::shared_ptr<BattlePlayerControllers> match) {
        Ref<GameManager> manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        manager->set_PlayerControllers(std::move(match));
        return manager;
    }
    static std::shared_ptr<BattlePlayerEntry> Entry(int rarity, std::shared_ptr<CardDeck> deck = nullptr) {
        auto entry = std::make_shared<BattlePlayerEntry>();
        auto unit = std::make_shared<OwnedUnitModel>();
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
            hud->Parts[i]->SetActive(false);
        }
        hud->View = GameObject::Create("View")->AddComponent<BattleHudView>();
        hud->CardList = GameObject::Create("Cards")->AddComponent<BattleCardList>();
        hud->OpponentCardList = GameObject::Create("OpponentCards")->AddComponent<BattleOpponentCardList>();
        return hud;
    }

    static constexpr float kStep = 1.0f / 60.0f;
    FakeBattleCore engine;
    std::vector<Message> messages;
    std::vector<std::string> trace;
    int localSide = 0;
    int winner = 0;
    float hp[2] = {500.0f, 500.0f};
};

}  // namespace

namespace {

// --- The battle step ---

struct SliceCase {
    float dt;
    std::vector<int> flags;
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
    ASSERT_EQ(calls.size(), c.calls);
    for (std::size_t i = 0; i < c.flags.size(); ++i) EXPECT_EQ(calls[i].arg<int>(0), c.flags[i]) << i;
    for (std::size_t i = 0; i < c.slices.size(); ++i) EXPECT_EQ(calls[i].arg<float>(2), c.slices[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, BattleStepSlicing,
    ::testing::Values(SliceCase{0.05f, {0, 1, 1}, {0.016666668f, 0.016666668f, 0.016666664f}, 3},
                      SliceCase{0.1f, {0, 1, 1, 1, 1, 1, 1}, {}, 7},
                      SliceCase{0.016666668f, {0}, {0.016666668f}, 1}, SliceCase{0.01f, {0}, {0.01f}, 1},
                      SliceCase{0.0f, {}, {}, 0}, SliceCase{-1.0f, {}, {}, 0}));

TEST_F(BattleSceneTest, BattleStepReadsSpeedAndStallAndSendsTheMatchSettings) {
    auto match = Match(0);
    match->set_GameSpeed(0.5f);
    match->set_AutoPlay(true);
    Manager(match);
    engine.on(&BattleCoreGameGetSpeed, [] { return 0.25f; });
    engine.on(&BattleCoreGameIsStalled, [] { return 1; });
    const Ref<BattleSceneController> scene = Scene();
    engine.clear();
    messages.clear();
    scene->BattleStep(0.01f);
    ASSERT_EQ(engine.count("GameSetSpeed"), 1);
    EXPECT_EQ(engine.callsOf("GameSetSpeed")[0].arg<float>(0), 0.5f);
    EXPECT_EQ(MessageIds(), std::vector<int>{12});
    EXPECT_EQ(scene->get_GameSpeed(), 0.25f);
    EXPECT_TRUE(scene->get_PhaseDone());
}

// --- The set-up ---

struct SetupCase {
    const char* name;
    int matchMode;
    bool online;
    std::vector<int32_t> modes;  // requested during the set-up
    std::vector<int> ids;        // messages up to the start
};

class BattleSetupModes : public BattleSceneTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(BattleSetupModes, RequestsTheModeAndPostsTheSetUpInOrder) {
    const SetupCase& c = GetParam();
    Manager(Match(c.matchMode));
    const Ref<BattleSceneController> scene = Scene();
    LoadStage();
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
    ids.erase(start + 1, ids.end());
    EXPECT_EQ(ids, c.ids);
}

INSTANTIATE_TEST_SUITE_P(Modes, BattleSetupModes,
                         ::testing::Values(SetupCase{"offline", 0, false, {0}, {1, 1, 7, 6, 2}},
                                           SetupCase{"online", 0, true, {}, {1, 1, 7, 6, 2}},
                                           SetupCase{"viewer", 1, false, {1}, {1, 6, 2}},
                                           SetupCase{"second", 2, false, {3}, {1, 1, 7, 6, 2}},
                                           SetupCase{"initialise", 3, false, {4}, {6, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    for (int i = 0; i < 12; ++i) {
        CardRow row;
        row.id = 100 + i;
        row.battleCardId = 10 + i;
        row.cardType = "Defense";
        deck->get_Cards().push_back(OwnedCardModel::New(std::make_shared<CardDefinition>(row)));
    }
    auto match = Match(0);
    match->Entries = {Entry(0, deck), Entry(1)};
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
    const std::pair<int, int> grades[] = {{7, 4}, {0, 1}, {2, 2}};
    for (const auto& [given, stored] : grades) {
        messages.clear();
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
    FighterDeckTest() {
        MasterDataStore& store = MasterDataStore::Instance();
        FighterRow fighter;
        fighter.id = 7;
        fighter.key = "striker";
        fighter.characterId = 2;
        fighter.characterVariant = 1;
        store.Fighters.Set(7, std::make_shared<FighterDefinition>(fighter));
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
    EXPECT_EQ(Ids(*BattleSceneController::BuildFighterDeck(2)), (std::vector<int32_t>{21, 23}));
    EXPECT_FALSE(BattleSceneController::GetCardTable(2));
}

TEST_F(FighterDeckTest, AFighterWithARowGetsTheCardsItsRowNamesInRowOrder) {
    const Ref<BattleSceneController> scene = Scene();
    // The explicit-value set-up fills the row from the master cards.
    scene->SetupPlayerFromValues(0, 2, 1, {}, 1, 1, 100.0f, 0);
    ASSERT_TRUE(BattleSceneController::GetCardTable(2));
    EXPECT_EQ((*BattleSceneController::GetCardTable(2))[0][1], 22);
    EXPECT_EQ(Ids(*BattleSceneController::BuildFighterDeck(2)), (std::vector<int32_t>{21, 22, 23}));
    ASSERT_TRUE(messages.back().player);
    EXPECT_EQ(messages.back().player->Cards[3].CardId, 24);
    EXPECT_EQ(messages.back().player->Cards[4].CardId, 0);
}

TEST_F(FighterDeckTest, AnUnknownCharacterGetsSyntheticCardsOnceItsRowIsMade) {
    const auto first = BattleSceneController::BuildFighterDeck(9);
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
    EXPECT_EQ(BattleSceneController::BuildFighterDeck(9)->get_Cards().size(), 9u);
    store.GameParameters.Clear();
    EXPECT_TRUE(BattleSceneController::BuildFighterDeck(9)->get_Cards().empty());
}

TEST_F(FighterDeckTest, UnitModelsKeepTheAskedCharacterAndVariant) {
    const auto known = BattleSceneController::CreateUnitModel(2, 900, 1, 1);
    EXPECT_EQ(known->get_Rarity(), 0);
    EXPECT_EQ(known->FighterId, 7);
    EXPECT_EQ(known->get_Definition()->Key, "striker");
    EXPECT_EQ(known->get_MaxHp(), 900);
    EXPECT_EQ(known->get_Kind(), OwnedUnitModel::Preview);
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
