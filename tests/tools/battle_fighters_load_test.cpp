// A battle creates both fighters once their characters and the stage have loaded and the host's
// scene is ready: the host serves the character packs (built by the data builder), the model, voice
// and stage assets, and the player entry points then answer from the records and the fighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/resource/resource_manager.h"
#include "base/resource/type_codes.h"
#include "battle_core.h"
#include "fighter/common_resource_set.h"
#include "test_host.h"
#include "tools/datatool/pack_writer.h"
#include "tools/datatool/player_record_builder.h"

namespace {

constexpr int kModeInit = 4;
constexpr int kModeBattle = 5;
constexpr int kMessageSetPlayer = 1;
constexpr int kMessageStart = 2;
constexpr int kMessageSetStage = 7;
constexpr int kMessageSceneReady = 14;
constexpr int32_t kStageId = 5;
constexpr int kFrameBudget = 500;
constexpr const char* kCommonPackPaths[] = {
    CommonResourceSet::kMotionList0Path, CommonResourceSet::kMotionList1Path,
    CommonResourceSet::kCommonListPath, CommonResourceSet::kItemConnectListPath,
    CommonResourceSet::kCommonCharacterListPath};
constexpr const char* kPackKinds[] = {"chrcmn", "chrmot", "chrcam", "chrmdl"};

std::vector<uint8_t> assetId(int id) {
    std::vector<uint8_t> bytes(sizeof id);
    std::memcpy(bytes.data(), &id, sizeof id);
    return bytes;
}

std::string packPath(const char* kind, const std::string& idText) {
    return "packfile/" + idText + "/" + kind + idText;
}

class BattleFightersLoadTest : public testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<TestHost>(TestHost::Mode::Synchronous);
        // The common data first: a fighter waits for it too. Empty packs do.
        for (const char* path : kCommonPackPaths)
            host_->addResource(static_cast<int>(vesk::kPackFileType), path, datatool::PackWriter().build());
        BattleCoreEngineRequestMode(kModeInit);
        for (int frame = 0; frame < kFrameBudget && !BattleCoreEngineIsTaskReady(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            host_->runFrames(1);
        }
        ASSERT_TRUE(BattleCoreEngineIsTaskReady());
        host_->addResource(static_cast<int>(vesk::kTypeStage), "s005", assetId(3005));
        BattleCoreEngineRequestMode(kModeBattle);
        host_->runFrames(1);
    }
    void TearDown() override {
        host_.reset();
        BattleCoreEngineDestroy();
    }

    // Every pack of the character is empty but the common one, which holds its body hit data
    // (no groups); the model and voice assets answer with host asset ids.
    void serveCharacter(int32_t characterId) {
        char idText[8];
        std::snprintf(idText, sizeof idText, "%03d", characterId);
        const std::vector<uint8_t> noGroups(4, 0);
        for (const char* kind : kPackKinds) {
            datatool::PackWriter pack;
            if (std::string(kind) == "chrcmn") pack.add("HHD", idText, noGroups);
            host_->addResource(static_cast<int>(vesk::kPackFileType), packPath(kind, idText), pack.build());
        }
        host_->addResource(static_cast<int>(vesk::kTypeCharacterModel), std::string("Char/Char_") + idText,
                           assetId(1000 + characterId));
        host_->addResource(static_cast<int>(vesk::kTypeVoice), std::string("Sound_Voice_") + idText,
                           assetId(2000 + characterId));
    }

    void startBattle() {
        for (const PlayerSetupBuilder* player : {&player0_, &player1_}) {
            const std::vector<uint8_t> bytes = player->bytes();
            BattleCoreEngineSendEvent(kMessageSetPlayer, bytes.data(), static_cast<int>(bytes.size()));
        }
        const int32_t stage[2] = {kStageId, 0};
        BattleCoreEngineSendEvent(kMessageSetStage, stage, sizeof stage);
        BattleCoreEngineSendEvent(kMessageStart, nullptr, 0);
        host_->runFrames(1);
        // The battle has taken the records and started the loads; the scene is ready from now on.
        BattleCoreEngineSendEvent(kMessageSceneReady, nullptr, 0);
    }

    // Runs frames until the fighters answer, or for the frame budget; the loaders work on threads
    // of their own, so each frame also gives them a moment.
    bool runUntilFightersAnswer() {
        for (int frame = 0; frame < kFrameBudget; ++frame) {
            if (BattleCorePlayerGetHp(0) > 0.0f && BattleCorePlayerGetHp(1) > 0.0f) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            host_->runFrames(1);
        }
        return false;
    }

    int requestsOf(int typeCode, const std::string& path) const {
        const std::vector<TestHost::LoadCall> loads = host_->loads();
        return static_cast<int>(std::count_if(
            loads.begin(), loads.end(),
            [&](const TestHost::LoadCall& call) { return call.typeCode == typeCode && call.path == path; }));
    }

    std::unique_ptr<TestHost> host_;
    PlayerSetupBuilder player0_ =
        PlayerSetupBuilder().playerIndex(0).characterId(3).hitPoints(300.0f, 450.0f);
    // More HP than its maximum: the fighter starts at the maximum.
    PlayerSetupBuilder player1_ =
        PlayerSetupBuilder().playerIndex(1).characterId(8).hitPoints(600.0f, 500.0f).skillSlotCount(4);
};

TEST_F(BattleFightersLoadTest, OnceBothCharactersLoadTheFightersAnswer) {
    serveCharacter(3);
    serveCharacter(8);
    startBattle();
    ASSERT_TRUE(runUntilFightersAnswer());

    EXPECT_EQ(BattleCorePlayerGetHp(0), 300.0f);
    EXPECT_EQ(BattleCorePlayerGetHp(1), 500.0f);
    EXPECT_EQ(BattleCorePlayerGetMaxHp(1), 500.0f);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(0), 3);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(1), 8);
    EXPECT_EQ(BattleCorePlayerGetSkillCount(0), 3);
    EXPECT_EQ(BattleCorePlayerGetSkillCount(1), 4);
    int count = 0;
    EXPECT_NE(BattleCorePlayerGetRecordList(0, &count), nullptr);
    EXPECT_GT(count, 0);
    count = 0;
    EXPECT_NE(BattleCorePlayerGetStatusFlags(1, &count), nullptr);
    EXPECT_GT(count, 0);
    int bones[4] = {};
    EXPECT_EQ(BattleCorePlayerGetBoneMap(0, bones, 4), 0) << "an empty model has no bones";
    // The intro starts at once and shows the local player alone.
    EXPECT_EQ(BattleCorePlayerIsModelVisible(0), 1);
    EXPECT_EQ(BattleCorePlayerIsModelFlag2(0), 1);
    EXPECT_EQ(BattleCorePlayerIsModelVisible(1), 0);

    // A side outside 0..1 answers the defaults.
    EXPECT_EQ(BattleCorePlayerGetHp(2), 0.0f);
    EXPECT_EQ(BattleCorePlayerGetMaxHp(2), 0.0f);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(2), -1);
    EXPECT_EQ(BattleCorePlayerGetSkillCount(2), 0);
    EXPECT_EQ(BattleCorePlayerGetRecordList(2, &count), nullptr);
    EXPECT_EQ(BattleCorePlayerGetStatusFlags(2, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(BattleCorePlayerGetBoneMap(2, bones, 4), 0);

    for (const char* id : {"003", "008"}) {
        for (const char* kind : kPackKinds) {
            EXPECT_EQ(requestsOf(static_cast<int>(vesk::kPackFileType), packPath(kind, id)), 1) << kind << id;
        }
    }
}

TEST_F(BattleFightersLoadTest, WithAPackMissingNoFighterIsCreated) {
    serveCharacter(3);
    serveCharacter(8);
    host_->removeResource(static_cast<int>(vesk::kPackFileType), packPath("chrmot", "008"));
    startBattle();
    EXPECT_FALSE(runUntilFightersAnswer());

    EXPECT_EQ(BattleCorePlayerGetHp(0), 0.0f);
    EXPECT_EQ(BattleCorePlayerGetHp(1), 0.0f);
    EXPECT_EQ(BattleCorePlayerGetSkillCount(0), 0);
    // The records still answer.
    EXPECT_EQ(BattleCorePlayerGetMaxHp(0), 450.0f);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(1), 8);
}

}  // namespace
