// The character viewer driven as the host drives it: the test host serves the common packs, two
// characters (with the sample motion script) and stage 0, requests the viewer mode and posts the
// viewer's messages through the C entry points.
#include "battle/viewer_sequencer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/chronometer.h"
#include "base/resource/type_codes.h"
#include "battle/battle_statistics.h"
#include "battle_core.h"
#include "combat/hit/hit_check_manager.h"
#include "fighter/common_resource_set.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/player_character.h"
#include "presentation/chara_model_controller.h"
#include "presentation/event_queue.h"
#include "test_host.h"
#include "tools/datatool/pack_writer.h"
#include "tools/datatool/player_record_builder.h"
#include "tools/datatool/record_source.h"

namespace {

// Mode numbers for BattleCoreEngineRequestMode. Each test passes through the init mode first, and
// LeavingTheViewerReleasesWhatItSetUp requests it again to end the viewer.
constexpr int kModeViewer = 1;
constexpr int kModeInit = 4;
// A limit in frames for waits on loading. These waits also sleep 1 ms before each frame, so a load
// that does not finish fails after 1000 frames and at least a second of real time.
constexpr int kLoadBudget = 1000;
// The id also decides the resource paths and asset numbers: 3 gives "003", model 1003 and voice
// 2003, and 8 gives "008", 1008 and 2008. The stage's 3000 differs from all of these, so a
// released id tells which resource it was.
constexpr int32_t kCharacterA = 3;
constexpr int32_t kCharacterB = 8;
constexpr int kStageAsset = 3000;

// The content served for a model, a voice or a stage is just its asset number, in the machine's
// own byte order.
std::vector<uint8_t> assetId(int id) {
    std::vector<uint8_t> bytes(sizeof id);
    std::memcpy(bytes.data(), &id, sizeof id);
    return bytes;
}

std::string idText(int32_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", id);
    return text;
}

// The path starts from this source file, so the source tree must still be in place when the test
// runs.
std::vector<uint8_t> sampleMotionScript() {
    const std::filesystem::path samples =
        std::filesystem::path(__FILE__).parent_path() / "../../../data/motion/sample_fighter.json";
    return datatool::buildRecordFileFromSource(samples);
}

// Message 8's payload: side, 4 unread bytes, the name's address.
struct ChangeMotionPayload {
    int32_t side = 0;
    int32_t unused = 0;
    // Only the address travels in the message, so the text must stay alive at least until the send
    // returns.
    const char* name = nullptr;
};
// With 8-byte pointers the layout is 4 + 4 + 8 = 16 bytes. If the struct and the viewer's constant
// part ways, the build stops here, and no test sends a payload of the wrong size.
static_assert(sizeof(ChangeMotionPayload) == ViewerSequencer::kChangeMotionSize);

// Each test gets a new host and engine, already in viewer mode and waiting for a start. The tests
// post messages, step frames through the host, and read the result from the viewer singleton, its
// fighter or the host's event log.
class ViewerSequencerTest : public testing::Test {
protected:
    // Resources are registered before the first mode request, so that they are there when loading
    // asks for them. The init mode must report its tasks ready before the viewer is requested. The
    // viewer exists as soon as that request returns, with no frame in between. A fatal failure
    // here skips the test body.
    void SetUp() override {
        host_ = std::make_unique<TestHost>(TestHost::Mode::Synchronous);
        for (const char* path : {CommonResourceSet::kMotionList0Path, CommonResourceSet::kMotionList1Path,
                                 CommonResourceSet::kCommonListPath, CommonResourceSet::kItemConnectListPath,
                                 CommonResourceSet::kCommonCharacterListPath})
            host_->addResource(static_cast<int>(vesk::kPackFileType), path, datatool::PackWriter().build());
        serveCharacter(kCharacterA);
        serveCharacter(kCharacterB);
        host_->addResource(static_cast<int>(vesk::kTypeStage), "s000", assetId(kStageAsset));
        BattleCoreEngineRequestMode(kModeInit);
        ASSERT_TRUE(runUntil([] { return BattleCoreEngineIsTaskReady() != 0; }, kLoadBudget, true));
        BattleCoreEngineRequestMode(kModeViewer);
        ASSERT_NE(viewer(), nullptr);
    }
    // The host goes first, while the engine still exists. googletest calls this even after a fatal
    // failure in SetUp.
    void TearDown() override {
        host_.reset();
        BattleCoreEngineDestroy();
    }

    // For id 3 this serves "packfile/003/chrcmn003" and its three siblings, then "Char/Char_003"
    // and "Sound_Voice_003". Only the chrcmn pack has entries: a four-byte zero HHD record and the
    // motion script, both named "003". The other three packs are served empty.
    void serveCharacter(int32_t id) {
        const std::string text = idText(id);
        for (const char* kind : {"chrcmn", "chrmot", "chrcam", "chrmdl"}) {
            datatool::PackWriter pack;
            // The conversion to std::string makes this compare the text; two char pointers would
            // compare addresses.
            if (std::string(kind) == "chrcmn") {
                pack.add("HHD", text, std::vector<uint8_t>(4, 0));
                pack.add("MHD", text, motionScript_);
            }
            host_->addResource(static_cast<int>(vesk::kPackFileType), "packfile/" + text + "/" + kind + text,
                               pack.build());
        }
        host_->addResource(static_cast<int>(vesk::kTypeCharacterModel), "Char/Char_" + text,
                           assetId(1000 + id));
        host_->addResource(static_cast<int>(vesk::kTypeVoice), "Sound_Voice_" + text, assetId(2000 + id));
    }

    static ViewerSequencer* viewer() { return ViewerSequencer::getInstance(); }
    // A borrowed pointer: the viewer holds the shared ownership. It is null without a viewer or a
    // fighter, and a reload replaces the fighter, so the tests call this again and do not keep the
    // result across frames that may reload.
    static PlayerCharacter* fighter() { return viewer() ? viewer()->fighter().get() : nullptr; }

    void send(int id, const void* data, int size) { BattleCoreEngineSendEvent(id, data, size); }
    // The size is sent in bytes, so {0, 1} goes out as 8. The vector is the function's own copy
    // and lives until the send returns.
    void sendInts(int id, std::vector<int32_t> values) {
        send(id, values.data(), static_cast<int>(values.size() * sizeof(int32_t)));
    }
    void sendSetup(int32_t characterId, int32_t modelVariant = 0) {
        const std::vector<uint8_t> bytes =
            PlayerSetupBuilder().characterId(characterId).modelVariant(modelVariant).bytes();
        send(ViewerSequencer::kMessageSetPlayer, bytes.data(), static_cast<int>(bytes.size()));
    }
    void sendStart() { send(ViewerSequencer::kMessageStart, nullptr, 0); }
    void sendMotion(const char* name) {
        ChangeMotionPayload payload;
        payload.name = name;
        send(ViewerSequencer::kMessageChangeMotion, &payload, sizeof payload);
    }

    // The condition is tested before each frame, so one that already holds costs no frame. With
    // loading set, a 1 ms sleep comes before each frame, which lets real time pass as well as
    // frames.
    bool runUntil(const std::function<bool()>& condition, int budget, bool loading = false) {
        for (int frame = 0; frame < budget; ++frame) {
            if (condition()) return true;
            if (loading) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host_->runFrames(1);
        }
        // The loop tests before it steps, so a condition met by the last frame is seen only here.
        // A budget of 5 means at most five frames and six tests.
        return condition();
    }

    // False when no viewer exists, so it can be polled without a separate null check.
    bool inState(ViewerSequencer::State state) const { return viewer() && viewer()->isState(state); }

    // Set-up, start, and frames until the fighter is on show.
    void showCharacter(int32_t id) {
        sendSetup(id);
        sendStart();
        // The fatal assertions return from this helper only, not from the test that called it.
        ASSERT_TRUE(runUntil([this] { return inState(&ViewerSequencer::stateRun); }, kLoadBudget, true));
        ASSERT_NE(fighter(), nullptr);
    }

    // The count covers the host's whole event log, so it adds up over loads: after a second load
    // the tests expect 2, not 1.
    int countEvents(const std::string& name) const {
        int count = 0;
        for (const TestHost::Event& event : host_->events()) count += event.name == name ? 1 : 0;
        return count;
    }

    // Filled when the fixture object is built, before SetUp, because serveCharacter packs it
    // there.
    std::vector<uint8_t> motionScript_ = sampleMotionScript();
    std::unique_ptr<TestHost> host_;
};

TEST_F(ViewerSequencerTest, ConstructionSetsUpTheViewerServicesAndWaitsForTheStart) {
    EXPECT_TRUE(inState(&ViewerSequencer::stateWaitStart));
    EXPECT_NE(EventQueue::getInstance(), nullptr);
    EXPECT_NE(HitCheckManager::getInstance(), nullptr);
    EXPECT_NE(BattleStatistics::getInstance(), nullptr);
    EXPECT_NE(ChronometerManager::getInstance(), nullptr);
    EXPECT_EQ(viewer()->player().inputKind, PlayerBattleInfo::kInputHostAlt);
    // -1 stands for no character. A start in this condition loads nothing, as
    // StartBeforeAnySetUpGoesBackToWaiting shows.
    EXPECT_EQ(viewer()->player().characterId, -1);
    EXPECT_EQ(viewer()->sequenceDataId(), -1);
    EXPECT_EQ(BattleCoreEngineIsTaskReady(), 0);
    // Both sides ask the one record.
    EXPECT_EQ(BattleCorePlayerGetCharacterId(0), -1);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(1), -1);
    // Frames alone do not move the viewer on; it stays here until a start message comes.
    host_->runFrames(5);
    EXPECT_TRUE(inState(&ViewerSequencer::stateWaitStart));
}

TEST_F(ViewerSequencerTest, SetUpThenStartShowsTheCharacterAtTheOrigin) {
    sendSetup(kCharacterA);
    // The message handler raises the flag at once, before a frame has run. It is down again by the
    // time the viewer reaches its run state.
    EXPECT_TRUE(viewer()->isReloadRequested());
    sendStart();
    ASSERT_TRUE(runUntil([this] { return inState(&ViewerSequencer::stateRun); }, kLoadBudget, true));

    PlayerCharacter* shown = fighter();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(viewer()->isReloadRequested());
    EXPECT_EQ(shown->characterId, kCharacterA);
    EXPECT_EQ(shown->playerIndex, 0);
    EXPECT_EQ(shown->inputEnabled, 0);
    EXPECT_EQ(shown->autoTurn, 0);
    EXPECT_EQ(shown->position.x, 0.0f);
    EXPECT_EQ(shown->position.z, 0.0f);
    EXPECT_EQ(viewer()->stage().stageId(), ViewerSequencer::kStage);
    EXPECT_TRUE(viewer()->stage().isLoaded());
    EXPECT_EQ(BattleCorePlayerIsModelVisible(0), 1);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(0), kCharacterA);
    // There is one fighter, yet side 1 gives the same id as side 0.
    EXPECT_EQ(BattleCorePlayerGetCharacterId(1), kCharacterA);
    EXPECT_EQ(countEvents("gamesys_load_character_start"), 1);
    EXPECT_EQ(countEvents("gamesys_load_character_finish"), 1);
    for (const TestHost::Event& event : host_->events()) {
        // rfind with position 0 can match only at the beginning, so this is a prefix test that
        // picks both the start and the finish event.
        if (event.name.rfind("gamesys_load_character_", 0) == 0) {
            EXPECT_EQ(event.value, -1);
        }
    }
    // A further start is not for a running viewer.
    sendStart();
    host_->runFrames(2);
    EXPECT_TRUE(inState(&ViewerSequencer::stateRun));
    EXPECT_EQ(countEvents("gamesys_load_character_start"), 1);
}

// With the character still -1, the start leads back to the waiting state: no load event is sent
// and no stage is chosen.
TEST_F(ViewerSequencerTest, StartBeforeAnySetUpGoesBackToWaiting) {
    sendStart();
    host_->runFrames(3);
    EXPECT_TRUE(inState(&ViewerSequencer::stateWaitStart));
    EXPECT_EQ(countEvents("gamesys_load_character_start"), 0);
    EXPECT_EQ(viewer()->stage().stageId(), StageModelController::kNoStage);

    // Waiting again, the viewer takes the start that follows a set-up.
    sendSetup(kCharacterB);
    sendStart();
    ASSERT_TRUE(runUntil([this] { return inState(&ViewerSequencer::stateRun); }, kLoadBudget, true));
    EXPECT_EQ(fighter()->characterId, kCharacterB);
}

TEST_F(ViewerSequencerTest, ASecondSetUpReloadsWithoutAFurtherStart) {
    showCharacter(kCharacterA);
    // A weak pointer, because a shared one would itself keep the first fighter alive and expired()
    // below could not become true.
    const std::weak_ptr<PlayerCharacter> first = viewer()->fighter();
    sendSetup(kCharacterB);
    // The test for null matters: the old fighter is released during the reload, so there may be
    // frames with no fighter at all.
    ASSERT_TRUE(
        runUntil([] { return fighter() && fighter()->characterId == kCharacterB; }, kLoadBudget, true));
    // The new fighter already exists here, so just a few steps remain to the run state and a small
    // budget without sleeps is enough.
    ASSERT_TRUE(runUntil([this] { return inState(&ViewerSequencer::stateRun); }, 5));
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(countEvents("gamesys_load_character_start"), 2);
    EXPECT_EQ(countEvents("gamesys_load_character_finish"), 2);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(0), kCharacterB);
    EXPECT_EQ(fighter()->position.x, 0.0f);
}

// A missing or cut set-up reads as character 0, model variant 0, and still asks for a reload.
TEST_F(ViewerSequencerTest, SetUpPayloadsShortOrNullReadAsCharacterZero) {
    showCharacter(kCharacterA);
    struct Case {
        const char* label;
        bool null;
        int size;
    };
    // Each case breaks one condition: a null pointer with the full size 512, no bytes at all, and
    // 511 bytes, one less than a whole record.
    const Case cases[] = {{"null", true, 512}, {"empty", false, 0}, {"one byte short", false, 511}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The buffer names character 8 and variant 2, so a handler that read part of a cut record
        // would show those values and not the expected zeros.
        std::vector<uint8_t> bytes = PlayerSetupBuilder().characterId(kCharacterB).modelVariant(2).bytes();
        bytes.resize(512);
        send(ViewerSequencer::kMessageSetPlayer, c.null ? nullptr : bytes.data(), c.size);
        // No frame runs between the send and these checks, so they see what the message handler
        // itself wrote.
        EXPECT_EQ(viewer()->player().characterId, 0);
        EXPECT_EQ(viewer()->player().modelVariant, 0);
        EXPECT_TRUE(viewer()->isReloadRequested());
    }

    // Only offsets 4 and 8 of a whole record are read.
    sendSetup(kCharacterB, 2);
    EXPECT_EQ(viewer()->player().characterId, kCharacterB);
    EXPECT_EQ(viewer()->player().modelVariant, 2);
    EXPECT_TRUE(viewer()->isReloadRequested());
}

// A set-up that names no character while one is shown leaves the viewer without one, waiting for
// the following set-up, and every step still ends.
TEST_F(ViewerSequencerTest, ReloadWithoutCharacterWaitsForTheNextSetUp) {
    showCharacter(kCharacterA);
    sendSetup(-1);
    // Three frames are enough to show that the viewer rests in the reload state. The shown fighter
    // is gone, and the start event count stays at 1 because no second load began.
    host_->runFrames(3);
    EXPECT_TRUE(inState(&ViewerSequencer::stateReload));
    EXPECT_EQ(fighter(), nullptr);
    EXPECT_EQ(countEvents("gamesys_load_character_start"), 1);

    // No start message follows: from the reload state a set-up alone is enough to load and show
    // the character.
    sendSetup(kCharacterB);
    ASSERT_TRUE(runUntil([this] { return inState(&ViewerSequencer::stateRun); }, kLoadBudget, true));
    EXPECT_EQ(fighter()->characterId, kCharacterB);
}

TEST_F(ViewerSequencerTest, ModelVisibilityFollowsMessageTen) {
    showCharacter(kCharacterA);
    CharaModelController* model = fighter()->resources.model.get();
    ASSERT_NE(model, nullptr);
    // The cases below build on this: each one starts from the visibility the one before it left.
    ASSERT_EQ(model->visible, 1);

    struct Case {
        const char* label;
        std::vector<int32_t> payload;
        bool null;
        uint8_t expected;
    };
    // The second integer decides and the first has no effect on the result: {1, 1} shows the model
    // and {0, -7} does too, since anything but zero counts as on. A payload without a readable
    // second integer hides it, whether it is null or only 4 bytes long.
    const Case cases[] = {
        {"hidden by 0", {0, 0}, false, 0},
        {"a null payload hides it", {0, 1}, true, 0},
        {"shown by 1", {1, 1}, false, 1},
        {"a short payload hides it", {1}, false, 0},
        {"shown by any other value", {0, -7}, false, 1},
        {"hidden again", {0, 0}, false, 0},
        {"shown again", {0, 1}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Read before the send, since the pose mark depends on the change and not on the new value
        // alone. Clearing poseReset makes a 1 found afterwards the work of this message.
        const bool wasHidden = model->visible == 0;
        fighter()->poseReset = 0;
        // The null case still passes the full 8 bytes, so it is the pointer and not the size that
        // makes the payload unusable.
        send(ViewerSequencer::kMessageSetModelVisible, c.null ? nullptr : c.payload.data(),
             static_cast<int>(c.payload.size() * sizeof(int32_t)));
        EXPECT_EQ(model->visible, c.expected);
        EXPECT_EQ(BattleCorePlayerIsModelVisible(0), c.expected);
        // Switching the model on marks its pose for refresh.
        EXPECT_EQ(fighter()->poseReset, wasHidden && c.expected ? 1 : 0);
    }
}

TEST_F(ViewerSequencerTest, MotionMessagesSwitchTheRootMotionByName) {
    showCharacter(kCharacterA);
    ASSERT_NE(fighter()->motHead, nullptr);
    // Joins the shift waiting on the root motion as "prefix|name", with a null part shown as
    // empty. No frame runs between the sends, so the request is still waiting when it is read.
    const auto pending = [] {
        const auto root = fighter()->motHead->getCurrentState();
        const char* prefix = root ? root->pendingShiftPrefix() : nullptr;
        const char* name = root ? root->pendingShiftName() : nullptr;
        return std::string(prefix ? prefix : "") + "|" + (name ? name : "");
    };

    // A name without a slash gets the prefix "main"; otherwise the slash divides prefix and name,
    // so "other/punch" becomes "other" and "punch".
    sendMotion("guard");
    EXPECT_EQ(pending(), "main|guard");
    sendMotion("other/punch");
    EXPECT_EQ(pending(), "other|punch");

    // A null name and a short payload change nothing.
    sendMotion(nullptr);
    EXPECT_EQ(pending(), "other|punch");
    ChangeMotionPayload payload;
    payload.name = "walk";
    // One byte short, the payload is refused as a whole even though its name pointer is intact.
    // The next send has the right size but no data.
    send(ViewerSequencer::kMessageChangeMotion, &payload, ViewerSequencer::kChangeMotionSize - 1);
    send(ViewerSequencer::kMessageChangeMotion, nullptr, ViewerSequencer::kChangeMotionSize);
    EXPECT_EQ(pending(), "other|punch");

    // This replaces the waiting "other|punch". Frames then carry the shift out, and the root
    // state's header name shows it.
    sendMotion("guard");
    ASSERT_TRUE(runUntil(
        [] { return std::string(fighter()->motHead->getCurrentState()->headerName) == "guard"; }, 5));
}

// A name the host forgot to terminate is read no further than a usable name can reach.
TEST_F(ViewerSequencerTest, AnUnterminatedMotionNameIsReadWithinItsBound) {
    showCharacter(kCharacterA);
    // The buffer is exactly as long as the bound and has no terminator, so reading one character
    // more would leave the allocation.
    auto text = std::make_unique<char[]>(ViewerSequencer::kMaxMotionNameLength);
    std::memset(text.get(), 'x', ViewerSequencer::kMaxMotionNameLength);
    sendMotion(text.get());
    const auto root = fighter()->motHead->getCurrentState();
    ASSERT_NE(root, nullptr);
    const char* name = root->pendingShiftName();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(name, 3), "xxx");
    // The kept name is terminated and shorter than the bound, although the input had no end of its
    // own.
    EXPECT_LT(std::strlen(name), ViewerSequencer::kMaxMotionNameLength);
}

TEST_F(ViewerSequencerTest, MotionAndVisibilityMessagesOutsideTheRunAreIgnored) {
    // The viewer is still waiting for the start here, so there is no fighter for the motion and
    // visibility messages to act on.
    sendSetup(kCharacterA);
    sendMotion("guard");
    sendInts(ViewerSequencer::kMessageSetModelVisible, {0, 0});
    sendStart();
    // While loading the fighter does not exist or is not yet on show.
    ASSERT_TRUE(runUntil([this] { return inState(&ViewerSequencer::stateRun); }, kLoadBudget, true));
    // The hide request was dropped and not stored for later: the model is visible once the run
    // begins.
    EXPECT_EQ(BattleCorePlayerIsModelVisible(0), 1);

    // The run hands over to the reload at the following step; once loading, the message is late.
    sendSetup(kCharacterB);
    ASSERT_TRUE(runUntil([this] { return inState(&ViewerSequencer::stateWaitLoad); }, 5));
    sendInts(ViewerSequencer::kMessageSetModelVisible, {0, 0});
    ASSERT_TRUE(runUntil([this] { return inState(&ViewerSequencer::stateRun); }, kLoadBudget, true));
    EXPECT_EQ(BattleCorePlayerIsModelVisible(0), 1);
}

// However the character moves on its own, it stays over the origin; its height is its own.
TEST_F(ViewerSequencerTest, TheCharacterIsHeldAtTheOriginHorizontally) {
    showCharacter(kCharacterA);
    // Moves the fighter 4 along x and -3 along z. One frame later both must be under 0.5, which
    // only a pull back to the origin can bring about.
    fighter()->translate({4.0f, 1.5f, -3.0f, 1.0f});
    host_->runFrames(1);
    EXPECT_LT(std::fabs(fighter()->position.x), 0.5f);
    EXPECT_LT(std::fabs(fighter()->position.z), 0.5f);

    // The sample script idles, then walks sideways on its own.
    for (int frame = 0; frame < 240; ++frame) {
        host_->runFrames(1);
        // Checked after each frame, so a drift that is corrected later still fails, and the
        // message gives the frame.
        ASSERT_LT(std::fabs(fighter()->position.x), 0.5f) << "frame " << frame;
        ASSERT_LT(std::fabs(fighter()->position.z), 0.5f) << "frame " << frame;
    }
}

TEST_F(ViewerSequencerTest, LeavingTheViewerReleasesWhatItSetUp) {
    showCharacter(kCharacterA);
    const std::weak_ptr<PlayerCharacter> shown = viewer()->fighter();
    BattleCoreEngineRequestMode(kModeInit);

    // The request itself ends the viewer: all of this is checked before another frame runs.
    EXPECT_EQ(viewer(), nullptr);
    EXPECT_TRUE(shown.expired());
    EXPECT_EQ(EventQueue::getInstance(), nullptr);
    EXPECT_EQ(HitCheckManager::getInstance(), nullptr);
    EXPECT_EQ(BattleStatistics::getInstance(), nullptr);
    EXPECT_EQ(ChronometerManager::getInstance(), nullptr);
    // Its handlers are gone: the viewer's messages reach no one.
    sendSetup(kCharacterB);
    sendStart();
    // Released assets go back to the host one per engine update: the model, the voice and the stage.
    host_->runFrames(5);
    bool stageReleased = false;
    // With one release per update, model 1003, voice 2003 and stage 3000 need three updates, so
    // five frames cover them. The whole list is searched, so the order of release does not matter.
    for (int id : host_->releasedAssetIds()) stageReleased = stageReleased || id == kStageAsset;
    EXPECT_TRUE(stageReleased);
}

}  // namespace
