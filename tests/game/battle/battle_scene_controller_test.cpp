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
