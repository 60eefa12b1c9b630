// The resource loop against a fake engine's request table, the build's battle data and the sample
// bundle store.
#include "game/battle/battle_resource_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "game/battle/bridge/battle_resource_codes.h"
#include "game/battle/fighter_model_rig.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "tests/game/battle/battle_host_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using battle_host_testing::HostTest;

// Files requests in the fake engine's table, lets the host's loop serve them and checks what each
// one completes with. Status 0 means success and 1 failure. A model or voice completes with a
// handle into the host's store, a stage with a handle that later unloads it, and plain data with
// the file's bytes. The loop moves forward in OnFrameEnd and needs the bundle loader, so the main
// fixture starts that before the host. The last tests cover stopping and running without the
// loader.
const int32_t kPack = BattleResourceCodes::Code(BattleResourceCodes::kPackIndex);
const int32_t kStage = BattleResourceCodes::Code(BattleResourceCodes::kStageIndex);
const int32_t kVoice = BattleResourceCodes::Code(BattleResourceCodes::kVoiceIndex);
constexpr int32_t kModel = BattleResourceCodes::kModelCode;

// Opened as binary and read through stream buffer iterators, so no byte is skipped or translated.
// A path that cannot be opened gives an empty vector.
std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The payload is the four bytes of the handle itself. It points at the parameter, so it is valid
// only for the length of the dispatch.
void dispatchHandle(const char* event, int player, int32_t handle) {
    BattleEventHub::get_Instance().Dispatch(event, player, &handle, sizeof handle);
}

class ResourceLoopTest : public HostTest {
protected:
    void SetUp() override {
        // Without the loader requests are left pending, as ResourceLoopWithoutBundlesTest shows.
        StartBundleLoader();
        CreateHost();
    }
    BattleNativeBridge& host() { return *BattleNativeBridge::get_Instance(); }
};

TEST_F(ResourceLoopTest, AFighterModelCompletesWithTheHandleOfTheSampleModel) {
    const int32_t id = requests.File(kModel, "Char/Char_002");
    const auto done = Serve(id);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->status, 0);
    // Four bytes are one int32 handle. The model itself stays in the host's store and is fetched
    // from there.
    ASSERT_EQ(done->bytes.size(), 4u);
    const platform::Ref<platform::Object> asset = host().get_LoadRequests().GetAsset(done->handle());
    // The store returns its assets as the base type, so the cast also proves that a game object
    // was filed.
    auto* prefab = dynamic_cast<platform::GameObject*>(asset.get());
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name(), "Char_002");
    EXPECT_TRUE(prefab->GetComponent<FighterModelRig>());
}

TEST_F(ResourceLoopTest, TheModelEventPlacesTheModelAndASecondOneReplacesIt) {
    const auto done = Serve(requests.File(kModel, "Char/Char_002"));
    ASSERT_TRUE(done && done->status == 0);
    dispatchHandle("gamesys_instance_chara", 1, done->handle());
    const platform::Ref<platform::GameObject> first = host().GetPlayerModel(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().position(), platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(first->transform().rotation(), platform::Quaternion::identity());
    const auto rig = first->GetComponent<FighterModelRig>();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->PlayerIndex, 1);
    EXPECT_TRUE(rig->IsSubscribed());
    for (const auto& renderer : first->GetComponentsInChildren<platform::SkinnedMeshRenderer>())
        EXPECT_TRUE(renderer->updateWhenOffscreen());
    // The same handle is used twice. Each event must create a new object, and the one placed
    // earlier is destroyed.
    dispatchHandle("gamesys_instance_chara", 1, done->handle());
    EXPECT_TRUE(first->destroyPending());
    EXPECT_NE(host().GetPlayerModel(1).get(), first.get());
    // Sent to player 0, who has had no model so far, so an empty result means that nothing was
    // placed.
    dispatchHandle("gamesys_instance_chara", 0, done->handle() + 1000);
    EXPECT_FALSE(host().GetPlayerModel(0)) << "a handle the store does not hold places nothing";
}

TEST_F(ResourceLoopTest, VoicesAndHeldItemsAreKeptUnderHandles) {
    // Held items are requested with the same type code as fighter models; the name's "item/"
    // prefix is what differs.
    for (const auto& [type, name] : {std::pair{kVoice, "Sound_Voice_002"}, std::pair{kModel, "item/sword"}}) {
        const auto done = Serve(requests.File(type, name));
        ASSERT_TRUE(done) << name;
        EXPECT_EQ(done->status, 0) << name;
        EXPECT_TRUE(host().get_LoadRequests().GetAsset(done->handle())) << name;
    }
}

TEST_F(ResourceLoopTest, AStageSceneLoadsFromItsBundleAndItsHandleUnloadsIt) {
    const auto done = Serve(requests.File(kStage, "s000"));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->status, 0);
    // The request has completed, but one more step is run before the scene is expected to be
    // loaded.
    tick();
    EXPECT_TRUE(platform::SceneManager::GetSceneByName("s000").isLoaded());
    EXPECT_TRUE(platform::GameObject::Find("Stage_s000"));
    // Releasing the handle from the completion is what unloads the scene. Two steps are given for
    // it to take effect.
    host().OnReleaseEngineResource(done->handle());
    tick(2);
    EXPECT_FALSE(platform::SceneManager::GetSceneByName("s000").isLoaded());
}

TEST_F(ResourceLoopTest, DataComesFromTheMountedBattleDataFolder) {
    const auto done = Serve(requests.File(kPack, "packfile/common"));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->status, 0);
    // Data is returned whole, as the file's own bytes, and not as a handle.
    EXPECT_EQ(done->bytes, fileBytes(std::filesystem::path(BATTLE_DATA_DIR) / "packfile/common"));
}

struct FailureCase {
    int32_t type;
    const char* name;
};

// The loop's own line; the bundle manager adds its own for a bundle it does not know.
class ResourceLoopFailureTest : public ResourceLoopTest, public testing::WithParamInterface<FailureCase> {};

// A failed request must still complete, with status 1 and no bytes, so the engine is not left
// waiting for it.
TEST_P(ResourceLoopFailureTest, FailsWithStatusOneAndOneLogLine) {
    platform::testing::LogCapture log;
    const auto done = Serve(requests.File(GetParam().type, GetParam().name));
    ASSERT_TRUE(done) << GetParam().name;
    EXPECT_EQ(done->status, 1);
    EXPECT_TRUE(done->bytes.empty());
    const auto entries = log.entries();
    // Counts only errors that start with the loop's own name and contain the requested one. Lines
    // added by the bundle manager do not disturb the count.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [name = std::string(GetParam().name)](const auto& entry) {
                                return entry.type == platform::LogType::Error &&
                                       entry.message.starts_with("BattleResourceLoop") &&
                                       entry.message.find(name) != std::string::npos;
                            }),
              1)
        << GetParam().name;
    EXPECT_EQ(host().get_LoadRequests().Count(), 0u) << "nothing filed";
}

// The first five names are well formed but lead to nothing. The last four are refused for their
// form: a step to the parent folder, a leading slash, a backslash (the literal reads a\b), and
// parent steps hidden behind the otherwise valid "item/" prefix.
INSTANTIATE_TEST_SUITE_P(
    Requests, ResourceLoopFailureTest,
    testing::Values(FailureCase{kPack, "packfile/nothing"}, FailureCase{kModel, "Char/Char_009"},
                    // The bundle is there, the costume is not.
                    FailureCase{kModel, "Char/Char_002_05"}, FailureCase{kVoice, "Sound_Voice_009"},
                    FailureCase{kStage, "s099"}, FailureCase{kPack, "../x"}, FailureCase{kPack, "/x"},
                    FailureCase{kPack, "a\\b"}, FailureCase{kModel, "item/../../secret"}));

TEST_F(ResourceLoopTest, RequestsAreServedOneAtATimeLowestFirst) {
    const int32_t first = requests.File(kPack, "packfile/common");
    const int32_t second = requests.File(kModel, "Char/Char_002");
    // One frame end starts the first request but cannot finish it, so it is still pending
    // afterwards.
    host().OnFrameEnd();
    EXPECT_TRUE(requests.Pending(first)) << "a load is waited for a step at least";
    ASSERT_TRUE(Serve(first));
    // Serving the first request must not complete the second along the way, even though both were
    // filed before the loop ran.
    EXPECT_TRUE(requests.Pending(second));
    ASSERT_TRUE(Serve(second));
}

TEST_F(ResourceLoopTest, WithNothingPendingTheLoopWaitsAndPollsAgain) {
    host().OnFrameEnd();
    host().OnFrameEnd();
    EXPECT_FALSE(host().get_ResourceLoop().Ended());
    // At least two polls for two frame ends: an empty answer makes the loop wait, not end. The
    // request filed afterwards proves that it still serves.
    EXPECT_GE(engine.count("PollResourceRequest"), 2);
    ASSERT_TRUE(Serve(requests.File(kPack, "packfile/common")));
}

TEST_F(ResourceLoopTest, AStopFailsTheRequestInFlightAndEndsTheLoop) {
    const int32_t id = requests.File(kModel, "Char/Char_002");
    // One frame end puts the request in flight, so the stop below meets a load that has begun.
    host().OnFrameEnd();
    ASSERT_TRUE(requests.Pending(id));
    host().StopResourceRequests();
    ASSERT_TRUE(requests.Completed(id));
    // The stop completes the open request as failed instead of leaving it pending.
    EXPECT_EQ(requests.Completed(id)->status, 1);
    EXPECT_TRUE(host().get_ResourceLoop().Ended());
    EXPECT_EQ(engine.count("StopResourceRequests"), 1);
    // A second stop must not reach the engine again, so the count stays at 1.
    host().StopResourceRequests();
    EXPECT_EQ(engine.count("StopResourceRequests"), 1) << "once";
}

// Derives from HostTest directly, so the bundle loader is not started.
class ResourceLoopWithoutBundlesTest : public HostTest {};

TEST_F(ResourceLoopWithoutBundlesTest, RequestsWaitForTheBundleLoaderAndFailOnStop) {
    CreateHost();
    // The same name succeeds in ResourceLoopTest, so the waiting is due to the loader and not to
    // the request.
    const int32_t id = requests.File(kPack, "packfile/common");
    for (int i = 0; i < 5; ++i) {
        BattleNativeBridge::get_Instance()->OnFrameEnd();
        tick();
    }
    EXPECT_TRUE(requests.Pending(id));
    // The stop also fails a request that was still waiting for the loader after five steps.
    BattleNativeBridge::get_Instance()->StopResourceRequests();
    ASSERT_TRUE(requests.Completed(id));
    EXPECT_EQ(requests.Completed(id)->status, 1);
}

}  // namespace
