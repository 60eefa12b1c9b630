#pragma once
// A whole battle driven through the C entry points, as the host drives it: the test host serves the
// common packs, both characters and the stage, sets up two players, starts the battle and answers
// the scene-ready message. The fighters are inert (unless given a motion head), so a round ends by
// time-up, retirement, or a
// knock-out the test makes by emptying a fighter's hit points.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/resource/type_codes.h"
#include "battle/battle_controller.h"
#include "battle/battle_sequencer.h"
#include "battle/engine.h"
#include "battle_core_messages.h"
#include "battle_core.h"
#include "fighter/common_resource_set.h"
#include "fighter/player_character.h"
#include "test_host.h"
#include "tools/datatool/pack_writer.h"
#include "tools/datatool/player_record_builder.h"

namespace battle_flow {

inline constexpr int kModeInit = 4;
inline constexpr int kModeBattle = 5;
// Frames a test may spend waiting for the loader threads.
inline constexpr int kLoadBudget = 1000;

inline std::vector<uint8_t> assetId(int id) {
    std::vector<uint8_t> bytes(sizeof id);
    std::memcpy(bytes.data(), &id, sizeof id);
    return bytes;
}

inline std::string idText(int32_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", id);
    return text;
}

class BattleFlowTest : public testing::Test {
protected:
    static constexpr int32_t kCharacter0 = 3;
    static constexpr int32_t kCharacter1 = 8;
    static constexpr int32_t kStage = 12;

    void SetUp() override { createHost(); }
    void TearDown() override {
        host_.reset();
        BattleCoreEngineDestroy();
    }

    // A fresh engine and host with everything a battle needs on offer, the common data loaded.
    void createHost() {
        host_ = std::make_unique<TestHost>(TestHost::Mode::Synchronous);
        for (const char* path : {CommonResourceSet::kMotionList0Path, CommonResourceSet::kMotionList1Path,
                                 CommonResourceSet::kCommonListPath, CommonResourceSet::kItemConnectListPath,
                                 CommonResourceSet::kCommonCharacterListPath})
            host_->addResource(static_cast<int>(vesk::kPackFileType), path, datatool::PackWriter().build());
        serveCharacter(kCharacter0);
        serveCharacter(kCharacter1);
        host_->addResource(static_cast<int>(vesk::kTypeStage), "s" + idText(kStage), assetId(3000 + kStage));
        BattleCoreEngineRequestMode(kModeInit);
        ASSERT_TRUE(runUntil([] { return BattleCoreEngineIsTaskReady() != 0; }, kLoadBudget, true));
    }

    void serveCharacter(int32_t id) {
        const std::string text = idText(id);
        for (const char* kind : {"chrcmn", "chrmot", "chrcam", "chrmdl"}) {
            datatool::PackWriter pack;
            if (std::string(kind) == "chrcmn") {
                pack.add("HHD", text, std::vector<uint8_t>(4, 0));
                if (!motionHead_.empty()) pack.add("MHD", text, motionHead_);
            }
            host_->addResource(static_cast<int>(vesk::kPackFileType), "packfile/" + text + "/" + kind + text,
                               pack.build());
        }
        host_->addResource(static_cast<int>(vesk::kTypeCharacterModel), "Char/Char_" + text,
                           assetId(1000 + id));
        host_->addResource(static_cast<int>(vesk::kTypeVoice), "Sound_Voice_" + text, assetId(2000 + id));
    }

    void send(int id, const void* data, int size) { BattleCoreEngineSendEvent(id, data, size); }
    void sendInts(int id, std::vector<int32_t> values) {
        send(id, values.data(), static_cast<int>(values.size() * sizeof(int32_t)));
    }

    // Requests the battle mode and posts the set-up: both players, the stage, the round time.
    void setUpBattle(int roundSeconds, int mode = kModeBattle) {
        BattleCoreEngineRequestMode(mode);
        for (const PlayerSetupBuilder* player : {&player0_, &player1_}) {
            const std::vector<uint8_t> bytes = player->bytes();
            send(BATTLE_MESSAGE_SET_PLAYER, bytes.data(), static_cast<int>(bytes.size()));
        }
        sendInts(BATTLE_MESSAGE_SET_STAGE, {kStage, 4});
        sendInts(BATTLE_MESSAGE_SET_BATTLE_PARAMS, {1, roundSeconds});
    }

    // Start; once the loads have begun (a scene-ready message before that is forgotten), scene
    // ready; then frames until the round controller has taken over.
    void startBattle() {
        send(BATTLE_MESSAGE_START, nullptr, 0);
        ASSERT_TRUE(runUntil([this] { return hasEvent("gamesys_load_character_start"); }, 10));
        send(BATTLE_MESSAGE_NOTIFY_SCENE_READY, nullptr, 0);
        ASSERT_TRUE(runUntil([this] { return controller() != nullptr; }, kLoadBudget, true));
    }

    bool hasEvent(const std::string& name) const {
        for (const TestHost::Event& event : host_->events()) {
            if (event.name == name) return true;
        }
        return false;
    }

    // Runs frames until the condition holds (checked before each frame); false when the budget ends
    // first. While loading, each frame gives the loader threads a moment.
    bool runUntil(const std::function<bool()>& condition, int budget, bool loading = false) {
        for (int frame = 0; frame < budget; ++frame) {
            if (condition()) return true;
            if (loading) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host_->runFrames(1);
        }
        return condition();
    }

    bool runUntilState(BattleController::State state, int budget = 2000) {
        return runUntil([this, state] { return controller() && controller()->isState(state); }, budget);
    }

    BattleSequencer* sequencer() const {
        const BattleCore::Engine* engine = BattleCore::Engine::getInstance();
        return engine ? engine->state().battleSequencer.lock().get() : nullptr;
    }
    BattleController* controller() const {
        const BattleSequencer* s = sequencer();
        return s ? s->controller().get() : nullptr;
    }
    PlayerCharacter* fighter(int side) const { return controller() ? controller()->fighter(side) : nullptr; }

    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const TestHost::Event& event : host_->events()) names.push_back(event.name);
        return names;
    }

    std::unique_ptr<TestHost> host_;
    // The characters' motion head; none leaves the fighters inert. Set before createHost.
    std::vector<uint8_t> motionHead_;
    PlayerSetupBuilder player0_ =
        PlayerSetupBuilder().playerIndex(0).characterId(kCharacter0).hitPoints(300.0f, 450.0f);
    PlayerSetupBuilder player1_ =
        PlayerSetupBuilder().playerIndex(1).characterId(kCharacter1).hitPoints(500.0f, 500.0f).cpu(1, 2);
};

}  // namespace battle_flow
