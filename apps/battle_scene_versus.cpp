#include "apps/battle_scene_versus.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "apps/loopback_transport.h"
#include "apps/scene_event_digest.h"
#include "apps/scene_hud_report.h"
#include "battle_core.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/peer_text.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_battle_start.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/data/profile_state.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"

namespace BattleSceneVersus {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitUnfinished = 1;
constexpr int kExitBadPort = 2;
// Each side waits this long for the link.
constexpr std::chrono::seconds kConnectPatience = LoopbackTransport::kConnectPatience;
// Wall time the whole battle may take, the peer's included.
constexpr std::chrono::seconds kBattleLimit{300};
constexpr const char kEndText[] = "battle over";
// The fighter both sides play: a mirror match, so that the events agree.
constexpr int kCharacter = 2;
constexpr int kBaseHp = 1000;
// The preset stages are s000 to s002; the sample data has s000 only.
constexpr int kSampleStageDraw = 1;

// The screen the match start routine reads, in its preset mode: the local fighter with its deck.
platform::Ref<OnlineMatchScreen> makeScreen() {
    const platform::Ref<OnlineMatchScreen> screen =
        platform::GameObject::Create("OnlineMatchScreen")->AddComponent<OnlineMatchScreen>();
    screen->MatchState = std::make_shared<ProfileState>();
    screen->MatchState->set_UsesPresetData(true);
    // A random source whose first stage draw is the sample stage.
    std::uint32_t seed = 0;
    while (RandomSource(seed).Range(1, 4) != kSampleStageDraw) ++seed;
    ServiceLocator::Register(std::make_shared<RandomSource>(seed));
    screen->Unit = BattleSceneController::CreateUnitModel(kCharacter, kBaseHp, 1, 0);
    const std::shared_ptr<CardDeck> deck = BattleSceneController::BuildFighterDeck(kCharacter);
    if (deck) {
        deck->set_IsActive(true);
        screen->Unit->Decks.push_back(deck);
    }
    return screen;
}

}  // namespace

Role ParseRole(std::string_view text) {
    if (text == "host") return Role::Host;
    if (text == "join") return Role::Join;
    return Role::None;
}

int Play(const Options& options, GameManager& manager, const platform::Ref<BattleSceneController>& scene,
         const std::function<void()>& frame) {
    const char* const side = options.role == Role::Host ? "host" : "join";
    std::string why;
    const std::unique_ptr<LoopbackTransport> link =
        LoopbackTransport::open(options.role == Role::Host, options.port, why);
    if (!link) {
        std::fprintf(stderr, "battle_scene_demo: versus link on port %u: %s\n", options.port, why.c_str());
        return kExitBadPort;
    }
    const BattleCoreNetworkTransport transport = link->transport();

    // The lobby's client steps.
    bool ended = false;
    BattleCoreNative::NetworkSetPathKind(2, &transport);
    NetworkMatchClient::Start(
        [](const std::string& text) {
            std::printf("versus: peer text \"%s\"\n",
                        PeerText::ForDisplay(text, PeerText::kDialogLength).c_str());
        },
        [&ended] { ended = true; }, [](int32_t status) { std::printf("versus: status %d\n", status); });
    if (options.role == Role::Join) NetworkMatchClient::EndOperation();
    const auto linkStart = std::chrono::steady_clock::now();
    while (!NetworkMatchClient::IsConnected()) {
        if (std::chrono::steady_clock::now() - linkStart > kConnectPatience) {
            std::printf("versus %s on 127.0.0.1:%u: no link\n", side, options.port);
            NetworkMatchClient::Close();
            return kExitUnfinished;
        }
        NetworkMatchClient::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("versus %s on 127.0.0.1:%u: linked\n", side, options.port);
    std::fflush(stdout);

    SceneEventDigest events;
    if (options.digest) events.observe(false);
    // The match start routine, as the screen runs it once both players have chosen.
    const platform::Ref<OnlineMatchScreen> screen = makeScreen();
    screen->StartCoroutine(OnlineBattleStart::Run(screen));
    bool handedOver = false;
    bool endSent = false;
    bool peerEnded = false;
    bool finished = false;
    // What the HUD shows, by this side's frames.
    SceneHudReport hud;
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < kBattleLimit) {
        frame();
        if (scene) hud.observe(*scene, frames++);
        if (!handedOver && manager.get_PendingResult()) {
            handedOver = true;
            std::printf("engine winner: %d\n", BattleCoreNative::GameGetWinner());
            std::printf("handed-over winner: %d\n", manager.get_PendingResult()->get_Winner());
        }
        if (ended && !endSent) endSent = NetworkMatchClient::SendText(kEndText);
        if (endSent && !peerEnded) {
            int32_t flag = 0;
            peerEnded = NetworkMatchClient::ReceiveText(flag) == kEndText && flag == 1;
        }
        if (screen->get_LinkLost()) break;
        if (handedOver && peerEnded && scene && std::string_view(scene->get_StateName()) == "ResultIdle") {
            // The tear-down's events come from each side's own view (its own fighter first).
            BattleNativeBridge::set_EventObserver(nullptr);
            manager.EndBattle(false, false, nullptr);
            frame();
            finished = true;
            break;
        }
        // The peer's keys are on their way: give it the processor instead of spinning.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    BattleNativeBridge::set_EventObserver(nullptr);
    // Both sides ask for a rematch over the same link; each agrees once the other's request is in.
    bool rematch = false;
    if (finished) {
        NetworkMatchClient::SendRematch();
        const auto asked = std::chrono::steady_clock::now();
        while (!(rematch = NetworkMatchClient::IsRematchAgreed()) &&
               std::chrono::steady_clock::now() - asked < kConnectPatience) {
            NetworkMatchClient::Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::printf("rematch: %s\n", rematch ? "agreed" : "not agreed");
    }
    const bool lost = screen->get_LinkLost();
    NetworkMatchClient::Close();
    std::printf("versus result: %s\n", finished ? "the battle ended"
                                       : lost   ? "the link was lost (status 99)"
                                                : "stopped before the battle ended");
    if (options.digest) std::printf("event digest: %s\n", events.digest.text().c_str());
    return finished && rematch ? kExitDone : kExitUnfinished;
}

}  // namespace BattleSceneVersus
