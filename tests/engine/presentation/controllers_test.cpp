// The host-asset controllers of a fighter: engine-asset handles, the character model, the customize
// item and the voice bank. What they ask the host to load, when they count as ready, and the
// instance events they queue. The host is a fake behind the resource manager; pack lists are
// hand-made, since whole packs are tested against the data builder in tests/tools.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../../tools/datatool/vbn_writer.h"
#include "base/ext_interface.h"
#include "base/resource/customize_item_connect_data_resource.h"
#include "base/resource/resource_list.h"
#include "base/resource/resource_manager.h"
#include "base/resource/type_codes.h"
#include "fake_loader.h"
#include "fighter/common_resource_set.h"
#include "fighter/player_character.h"
#include "null_ext_interface.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/chara_model_controller.h"
#include "presentation/engine_resource_handles.h"
#include "presentation/event_queue.h"
#include "presentation/item_model_controller.h"
#include "presentation/voice_controller.h"

namespace {

using resource_test::assetIdBytes;
using resource_test::FakeLoader;
using resource_test::waitUntil;
using testing::ElementsAre;
using testing::IsEmpty;
using Call = FakeLoader::Call;

constexpr uint32_t kModel = vesk::kTypeCharacterModel;

// One event as the host received it, with its own copy of the payload so it can be compared after
// the queue has let its memory go.
struct SentEvent {
    std::string name;
    int value;
    std::vector<uint8_t> payload;
    bool operator==(const SentEvent&) const = default;
    // Lets a failed matcher print readable events instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const SentEvent& event) {
        return out << event.name << " " << event.value << " (" << event.payload.size() << " bytes)";
    }
};

// Stands at the far end of the event queue: flushing into it turns queued events into a list in
// the order they were sent.
class RecordingHost : public NullExtInterface {
public:
    // A null payload is stored as an empty vector, which is what the expected uninstance events
    // contain. The size is used only when there are bytes to copy; the two trailing arguments are
    // not recorded.
    void sendEvent(const std::string& name, int value, const void* payload, int size, int, int) override {
        const auto* bytes = static_cast<const uint8_t*>(payload);
        sent.push_back(
            {name, value, payload ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>{}});
    }
    std::vector<SentEvent> sent;
};

// Event payloads carry an asset id in the same byte form as the host's answers, so one helper
// builds both.
std::vector<uint8_t> intBytes(int32_t value) {
    return assetIdBytes(value);
}

// A resource manager with a fake host around each case, and an event queue when a case asks for it.
class ControllerTest : public testing::Test {
protected:
    void SetUp() override {
        // The manager is a singleton. One left over from an earlier case would bring its resources
        // and its loader into this one.
        ASSERT_EQ(vesk::ResourceManager::getInstance(), nullptr);
        manager_ = vesk::ResourceManager::createInstance();
        loader_.install(*manager_);
    }
    // Held loads are let go first, so a case that stopped halfway does not leave one blocked
    // during shutdown. The manager goes last, after the queue and the common set whose lists hold
    // its resources. Derived fixtures must drop their controllers before calling this.
    void TearDown() override {
        loader_.hold(false);
        EventQueue::destroyInstance();
        CommonResourceSet::destroyInstance();
        vesk::ResourceManager::destroyInstance();
    }

    // The events queued so far, handed to a recording host.
    std::vector<SentEvent> sentEvents() {
        // Flushing empties the queue, so a second call in one case returns only events queued
        // since the first. Without a queue the result is empty.
        RecordingHost host;
        if (EventQueue* queue = EventQueue::getInstance()) queue->flush(&host);
        return host.sent;
    }

    // Loads reach the fake host asynchronously, hence the wait. It ends at count or more calls, so
    // an extra request already made still appears in the list and fails the caller's matcher.
    std::vector<Call> callsOnceSettled(size_t count) {
        EXPECT_TRUE(waitUntil([&] { return loader_.calls().size() >= count; }));
        return loader_.calls();
    }

    // Not owned; destroyInstance() in TearDown ends its life.
    vesk::ResourceManager* manager_ = nullptr;
    // A member, so it outlives the manager it is installed in, which TearDown has already
    // destroyed when members go.
    FakeLoader loader_;
};

using EngineAssetHandleTest = ControllerTest;

// Numbers are padded with zeros: stage 7 is s007, character 5 is Char_005. Costume 0 adds no
// suffix while costume 2 adds _02. A name given directly is passed on unchanged, and a null one is
// refused without a request, which is why five calls are expected from six attempts. Their order
// is left open.
TEST_F(EngineAssetHandleTest, EachHandleNamesItsAssetForTheHost) {
    StageResourceHandle stage;
    VoiceResourceHandle voice;
    CharaModelResourceHandle base;
    CharaModelResourceHandle costume;
    CharaModelResourceHandle item;
    EXPECT_TRUE(stage.load(7));
    EXPECT_TRUE(voice.load(204));
    EXPECT_TRUE(base.load(5, 0));
    EXPECT_TRUE(costume.load(5, 2));
    EXPECT_TRUE(item.loadNamed("item/hat01"));
    EXPECT_FALSE(item.loadNamed(nullptr));
    EXPECT_THAT(callsOnceSettled(5),
                testing::UnorderedElementsAre(
                    Call{vesk::kTypeStage, "s007", 100}, Call{vesk::kTypeVoice, "Sound_Voice_204", 100},
                    Call{kModel, "Char/Char_005", 100}, Call{kModel, "Char/Char_005_02", 100},
                    Call{kModel, "item/hat01", 100}));
}

TEST_F(EngineAssetHandleTest, ReadyOnceAnsweredAndTheAssetIdGoesBackWhenLetGo) {
    // The answer has to be registered before the load, as the fake fails assets it has no answer
    // for.
    loader_.answer(vesk::kTypeStage, "s007", assetIdBytes(77));
    StageResourceHandle stage;
    // Before any load the handle is simply not ready and reports -1 in place of an id.
    EXPECT_FALSE(stage.isReady());
    EXPECT_EQ(stage.getEngineAssetId(), -1);
    ASSERT_TRUE(stage.load(7));
    ASSERT_TRUE(waitUntil([&] { return stage.isReady(); }));
    EXPECT_EQ(stage.getEngineAssetId(), 77);

    stage.reset();
    // The host gets the id back through the manager's update, so the release is checked only after
    // it has run.
    manager_->update();
    EXPECT_THAT(loader_.released(), ElementsAre(77));
}

// No answer is registered for this bank, so the load ends in failure. A finished load is therefore
// not the same as a ready one.
TEST_F(EngineAssetHandleTest, AFailedAssetIsNotReady) {
    VoiceResourceHandle voice;
    ASSERT_TRUE(voice.load(3));
    ASSERT_TRUE(waitUntil([&] { return voice.getStatus() == vesk::ResourceData::kFailed; }));
    EXPECT_FALSE(voice.isReady());
}

// The character model: its asset answered by the host, its pack list stood in for.
class CharaModelControllerTest : public ControllerTest {
protected:
    // The model goes first, because its destructor may still queue an event and gives up
    // resources, which needs the queue and manager alive. The animation library is then finalized
    // until it answers 0, so nothing initialized by one case carries into the next.
    void TearDown() override {
        model_.reset();
        ControllerTest::TearDown();
        while (kvAnimation::finalize() != 0) {
        }
    }

    // Loads the model of character 5 and waits until the host has answered both requests; the pack
    // list, which the fake host cannot answer, then gets the given resources and counts as loaded.
    // The load was made: a pack list that fails fast may have failed before loadModel returns,
    // which it then answers with false.
    static bool requested(CharaModelController& model, int32_t id, int32_t costume) {
        // Both outcomes mean the request went out. Testing the return value alone would depend on
        // whether the failure arrived before or after loadModel returned.
        return model.loadModel(id, costume) || model.resourceList().GetState() == vesk::ResourceList::kFailed;
    }

    // Takes the model to loaded in three stages: make the real requests, let the pack list fail,
    // then fill that list by hand. It uses fatal assertions, which leave only this function, so a
    // caller continues even when one of them fails.
    void loadModelLoaded(std::vector<std::shared_ptr<vesk::ResourceData>> packResources = {}) {
        loader_.answer(kModel, "Char/Char_005", assetIdBytes(55));
        ASSERT_TRUE(requested(*model_, 5, 0));
        const vesk::ResourceList& list = model_->resourceList();
        // Waits for the real failure before touching the list; otherwise the late failure could
        // overwrite the state set by hand below.
        ASSERT_TRUE(waitUntil([&] { return list.GetState() == vesk::ResourceList::kFailed; }));
        ASSERT_TRUE(waitUntil([&] { return loader_.calls().size() == 2; }));
        // The list is still failed here, so the model must not count as loaded whether or not its
        // asset has been answered.
        EXPECT_FALSE(model_->isModelLoaded());
        // Resources are put in before the state changes, so the list never reads as loaded while
        // it still has its old contents.
        list.data()->resources = std::move(packResources);
        list.data()->setState(vesk::ResourceList::kLoaded);
        ASSERT_TRUE(waitUntil([&] { return model_->isModelLoaded(); }));
    }

    // Builds a loaded bone resource from bones written in the binary form the game reads, so the
    // real parser runs on them. Ids are handed out from 100 upwards: three bones get 100, 101 and
    // 102, distinct from their indices 0 to 2.
    static std::shared_ptr<vesk::ResourceData> boneData(std::vector<datatool::VbnBone> bones) {
        datatool::VbnSource source;
        for (size_t i = 0; i < bones.size(); ++i) bones[i].id = static_cast<uint32_t>(100 + i);
        source.bones = std::move(bones);
        const std::vector<uint8_t> bytes = datatool::writeBoneData(source);
        auto resource = std::make_shared<vesk::BoneResourceData>();
        resource->typeCode = vesk::kTypeBone;
        resource->name = "chr005";
        // The resource keeps the bytes it is given, while the vector ends with this function, so
        // it receives a shared copy.
        std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        resource->attach(copy, bytes.size());
        // Set after the bytes are attached, so the resource never claims to be loaded without
        // data.
        resource->setState(vesk::ResourceData::kLoaded);
        return resource;
    }

    // Only the x scale varies. With y and z fixed at 1, a model scale of 1.25 can have come only
    // from x.
    static datatool::VbnBone bone(std::string name, uint32_t parent, float scale = 1.0f) {
        datatool::VbnBone out;
        out.name = std::move(name);
        out.parent = parent;
        out.scale = {scale, 1.0f, 1.0f};
        return out;
    }

    // Held by pointer so that a case can destroy the controller midway and look at the events its
    // destructor queues.
    std::unique_ptr<CharaModelController> model_ = std::make_unique<CharaModelController>();
};

TEST_F(CharaModelControllerTest, NoCharacterRequestsNothing) {
    EXPECT_FALSE(model_->loadModel(-1, 0));
    EXPECT_FALSE(model_->isModelLoaded());
    EXPECT_THAT(loader_.calls(), IsEmpty());
}

// The costume suffix must appear in both the asset name and the pack path, while the pack
// directory stays 005 for either costume. Each controller makes two requests, four in all.
TEST_F(CharaModelControllerTest, LoadModelRequestsTheAssetAndThePackListOfTheCostume) {
    CharaModelController costume;
    ASSERT_TRUE(requested(*model_, 5, 0));
    ASSERT_TRUE(requested(costume, 5, 2));
    EXPECT_THAT(callsOnceSettled(4),
                testing::UnorderedElementsAre(Call{kModel, "Char/Char_005", 100},
                                              Call{vesk::kPackFileType, "packfile/005/chrmdl005", 100},
                                              Call{kModel, "Char/Char_005_02", 100},
                                              Call{vesk::kPackFileType, "packfile/005/chrmdl005_02", 100}));
}

TEST_F(CharaModelControllerTest, LoadedNeedsTheAssetAndThePackList) {
    loadModelLoaded();
}

TEST_F(CharaModelControllerTest, InstanceEventsCarryThePlayerAndTheAssetId) {
    loadModelLoaded();
    // Without a queue the player must not be remembered either, or a later uninstance would refer
    // to an instance the host never heard of.
    model_->instance(1);
    EXPECT_EQ(model_->instancedPlayer(), -1) << "no event queue: nothing happens";

    EventQueue::createInstance();
    model_->instance(1);
    EXPECT_EQ(model_->instancedPlayer(), 1);
    // Both flags are raised to show that uninstance() clears visible and leaves flag2 alone.
    model_->visible = 1;
    model_->flag2 = 1;
    model_->uninstance();
    EXPECT_EQ(model_->visible, 0);
    EXPECT_EQ(model_->flag2, 1);
    // The first uninstance forgot the player, so this repeat still queues an event but with -1.
    // The voice controller differs: its repeat queues nothing.
    model_->uninstance();
    EXPECT_THAT(sentEvents(), ElementsAre(SentEvent{"gamesys_instance_chara", 1, intBytes(55)},
                                          SentEvent{"gamesys_uninstance_chara", 1, {}},
                                          SentEvent{"gamesys_uninstance_chara", -1, {}}));

    // The asset is still held after uninstance, so the model can be instanced again without a new
    // load. Destroying it while instanced queues the matching uninstance event.
    model_->instance(0);
    model_.reset();
    EXPECT_THAT(sentEvents(), ElementsAre(SentEvent{"gamesys_instance_chara", 0, intBytes(55)},
                                          SentEvent{"gamesys_uninstance_chara", 0, {}}));
}

// No asset id means neither call may queue anything, even with a queue present. The -1 event of a
// repeated uninstance thus needs a loaded asset.
TEST_F(CharaModelControllerTest, WithoutAnAssetThereIsNothingToInstance) {
    EventQueue::createInstance();
    model_->instance(0);
    model_->uninstance();
    EXPECT_THAT(sentEvents(), IsEmpty());
}

TEST_F(CharaModelControllerTest, BoneMatricesGrowAndNeverShrink) {
    std::vector<kvAnimation::vgMatrix44> matrices(100);
    // Marks the last matrix still in use once the count drops from 100 to 80, so a copy that stops
    // short is noticed.
    matrices[79].m[3][0] = 7.0f;
    model_->setBoneMatrices(100, matrices.data());
    const kvAnimation::vgMatrix44* buffer = model_->getBoneMatrices(nullptr);
    model_->setBoneMatrices(80, matrices.data());
    int count = 0;
    // The same pointer as before shows that the smaller set reused the buffer instead of
    // allocating another.
    EXPECT_EQ(model_->getBoneMatrices(&count), buffer);
    EXPECT_EQ(count, 80);
    EXPECT_EQ(buffer[79].m[3][0], 7.0f);

    // A zero or negative count and a null source are ignored completely: the count stays 80 rather
    // than becoming 0 or 5.
    model_->setBoneMatrices(0, matrices.data());
    model_->setBoneMatrices(-3, matrices.data());
    model_->setBoneMatrices(5, nullptr);
    model_->getBoneMatrices(&count);
    EXPECT_EQ(count, 80);
}

// Sharing hands out the caller's own buffer without copying, and the count may be smaller than the
// buffer: 8 of 10 here.
TEST_F(CharaModelControllerTest, SharedBoneMatricesAreAnsweredUntilTheNextSetOrShare) {
    auto shared = std::make_shared<std::vector<kvAnimation::vgMatrix44>>(10);
    (*shared)[3].m[3][0] = 3.0f;
    model_->shareBoneMatrices(8, shared);
    int count = 0;
    EXPECT_EQ(model_->getBoneMatrices(&count), shared->data());
    EXPECT_EQ(count, 8);

    // Refused shares leave the held buffer in place.
    const struct {
        const char* what;
        int count;
        std::shared_ptr<const std::vector<kvAnimation::vgMatrix44>> matrices;
    } refused[] = {
        {"no count", 0, shared},
        {"negative count", -1, shared},
        {"shorter than the count", 11, shared},
        {"no buffer", 4, nullptr},
    };
    for (const auto& c : refused) {
        model_->shareBoneMatrices(c.count, c.matrices);
        EXPECT_EQ(model_->getBoneMatrices(&count), shared->data()) << c.what;
        EXPECT_EQ(count, 8) << c.what;
    }

    // A set copies again: the buffer shared before is no longer read.
    std::vector<kvAnimation::vgMatrix44> copied(5);
    copied[4].m[3][1] = 4.0f;
    // The shared buffer is altered after the set. Reading 4 and not -1 at matrix 4, through a
    // different pointer, proves the controller now reads its own copy.
    model_->setBoneMatrices(5, copied.data());
    (*shared)[4].m[3][1] = -1.0f;
    const kvAnimation::vgMatrix44* matrices = model_->getBoneMatrices(&count);
    EXPECT_NE(matrices, shared->data());
    EXPECT_EQ(count, 5);
    EXPECT_EQ(matrices[4].m[3][1], 4.0f);
}

// The map is one chain of 120 bones: bone 0 has no parent and each bone i has parent i - 1, so the
// expected output is -1, 0, 1 and so on.
TEST_F(CharaModelControllerTest, BoneMapKeepsRootsAsMinusOneAndCopiesWithinTheCapacity) {
    std::vector<uint32_t> parents(120, 0);
    parents[0] = CharaModelController::kNoParent;
    for (uint32_t i = 1; i < parents.size(); ++i) parents[i] = i - 1;
    model_->setBoneMap(parents);

    std::array<int, 12> buffer;
    // The 99s mark the two entries beyond the stated capacity of 10. They must survive the call.
    buffer.fill(99);
    // The result is the full bone count, not the number copied: 10 entries are written but 120 is
    // returned, so a caller can tell that its buffer was too small.
    EXPECT_EQ(model_->getBoneMap(buffer.data(), 10), 120);
    EXPECT_THAT(buffer, ElementsAre(-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 99, 99));
    // A null buffer or a negative capacity copies nothing and still answers the count.
    EXPECT_EQ(model_->getBoneMap(nullptr, 10), 120);
    EXPECT_EQ(model_->getBoneMap(buffer.data(), -1), 120);

    model_->setBoneMap({});
    EXPECT_EQ(model_->getBoneMap(buffer.data(), 10), 0);
}

TEST_F(CharaModelControllerTest, BoneNamesAndScaleComeFromTheBoneData) {
    kvAnimation::initialize();
    // The animation heap is set up before the bone data is built and parsed further down.
    ASSERT_NE(kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr), nullptr);
    // Before a model is loaded there is no name to give, and the scale falls back to a neutral 1.
    EXPECT_EQ(model_->getBoneName(0), nullptr);
    EXPECT_EQ(model_->getModelScale(), 1.0f);

    // The scale is taken from the bone named EXTRA05, not from the root: 1.25 sits on the third
    // bone, while the others have 1.
    loadModelLoaded({boneData(
        {bone("POSITION", datatool::kBoneDataNoParent), bone("KOSHI_jnt", 0), bone("EXTRA05", 1, 1.25f)})});
    EXPECT_STREQ(model_->getBoneName(0), "POSITION");
    EXPECT_STREQ(model_->getBoneName(2), "EXTRA05");
    // Three bones make 0 to 2 valid; the index just past them and a negative one both answer null.
    EXPECT_EQ(model_->getBoneName(3), nullptr);
    EXPECT_EQ(model_->getBoneName(-1), nullptr);
    EXPECT_EQ(model_->getModelScale(), 1.25f);
}

TEST_F(CharaModelControllerTest, AModelWithoutTheScaleBoneHasScaleOne) {
    kvAnimation::initialize();
    ASSERT_NE(kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr), nullptr);
    // The only bone is a root with scale 3, which must not be mistaken for the model scale.
    loadModelLoaded({boneData({bone("POSITION", datatool::kBoneDataNoParent, 3.0f)})});
    EXPECT_EQ(model_->getModelScale(), 1.0f);
    // Asked twice on purpose: the answer for a missing scale bone has to stay the same on repeated
    // queries.
    EXPECT_EQ(model_->getModelScale(), 1.0f);
    EXPECT_STREQ(model_->getBoneName(0), "POSITION");
}

// The model itself counts as loaded here. An empty pack list is a valid state in which lookups
// find nothing.
TEST_F(CharaModelControllerTest, APackListWithoutBoneDataHasNoNames) {
    loadModelLoaded();
    EXPECT_EQ(model_->getBoneName(0), nullptr);
    EXPECT_FALSE(model_->findBoneResource());
}

// The customize item: connect data in the common set's connect list, the model asset from the host.
class ItemModelControllerTest : public ControllerTest {
protected:
    // The common set is marked complete so that loadItem searches the connect list at once. A case
    // about waiting turns the flag off again.
    void SetUp() override {
        ControllerTest::SetUp();
        common_ = CommonResourceSet::createInstance();
        common_->complete = true;
    }
    void TearDown() override {
        // The item is dropped while the queue, the common set and the manager still exist, since
        // the base teardown destroys all three.
        item_.reset();
        ControllerTest::TearDown();
    }

    // A connect record of the item naming its model; the placement bytes 34..83 count up from base.
    static CustomizeItemConnectRecord record(uint32_t itemId, const char* model, uint8_t base = 0) {
        CustomizeItemConnectRecord out;
        std::memcpy(out.bytes.data(), &itemId, sizeof itemId);
        std::strncpy(reinterpret_cast<char*>(out.bytes.data() + 4), model, 29);
        for (size_t i = 34; i < out.bytes.size(); ++i) out.bytes[i] = static_cast<uint8_t>(base + i);
        return out;
    }

    // The resource name, such as CI_005_02, is what the lookup goes by, so it decides which
    // character and costume the records serve.
    static std::shared_ptr<vesk::ResourceData> connectData(const std::string& name,
                                                           std::vector<CustomizeItemConnectRecord> records) {
        auto data = std::make_shared<CustomizeItemConnectDataResource>();
        data->typeCode = vesk::kTypeCustomizeItemConnect;
        data->name = name;
        data->records = std::move(records);
        data->setState(vesk::ResourceData::kLoaded);
        return data;
    }

    // Replaces the whole connect list with a new one already marked loaded; nothing is requested
    // from the host for it.
    void setConnectList(std::vector<std::shared_ptr<vesk::ResourceData>> resources) {
        auto list = std::make_shared<vesk::ResourceListData>();
        list->resources = std::move(resources);
        list->setState(vesk::ResourceListData::kLoaded);
        common_->itemConnectList.setData(std::move(list));
    }

    // The item id goes in the first slot and the others are zero, which stands for no item.
    static ItemModelController::ItemRecord items(int32_t itemId) {
        ItemModelController::ItemRecord out{};
        out[0] = itemId;
        return out;
    }

    CommonResourceSet* common_ = nullptr;
    std::unique_ptr<ItemModelController> item_ = std::make_unique<ItemModelController>();
};

TEST_F(ItemModelControllerTest, ConnectDataFallsBackToTheBaseCostumeThenToTheSharedOne) {
    // One row: the connect data on offer, the costume asked for, and the name that should win.
    struct Case {
        std::vector<std::string> available;
        int32_t costume;
        const char* expected;
    };
    // Costume 2 tries CI_005_02, then CI_005, then CI_204. Costume 0 goes straight to CI_005, so
    // the last row must skip CI_005_02 even though it is there.
    const Case cases[] = {
        {{"CI_005_02", "CI_005", "CI_204"}, 2, "CI_005_02"},
        {{"CI_005", "CI_204"}, 2, "CI_005"},
        {{"CI_204"}, 2, "CI_204"},
        {{"CI_005_02", "CI_005", "CI_204"}, 0, "CI_005"},
        {{"CI_005_02", "CI_204"}, 0, "CI_204"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each round names its models afresh, so no round finds an asset of the one before.
        const std::string prefix = "r" + std::to_string(++round) + "_";
        std::vector<std::shared_ptr<vesk::ResourceData>> resources;
        for (const std::string& name : c.available)
            resources.push_back(connectData(name, {record(8, (prefix + name).c_str())}));
        setConnectList(std::move(resources));
        // A fresh controller each round, so no earlier request of its own can influence the
        // lookup.
        ItemModelController item;
        // Held, so the load cannot settle before the loaded check.
        loader_.hold(true);
        EXPECT_TRUE(item.loadItem(5, c.costume, items(8)));
        EXPECT_TRUE(loader_.waitForHeldLoad());
        EXPECT_FALSE(item.isItemLoaded());
        // Let go inside the loop, so the request can finish before the next round holds loads
        // again.
        loader_.hold(false);
        const Call expected{kModel, "item/" + prefix + c.expected, 100};
        EXPECT_TRUE(waitUntil([&] {
            const std::vector<Call> calls = loader_.calls();
            return std::find(calls.begin(), calls.end(), expected) != calls.end();
        }));
    }
    // One request per row: the lookup settles on a single record and never asks for the candidates
    // it passed over.
    EXPECT_EQ(loader_.calls().size(), std::size(cases));
}

TEST_F(ItemModelControllerTest, TheWholeModelNameIsAskedForAndOneThatWouldBeCutIsNoItem) {
    // 29 characters is the longest name that fits, so it has to reach the host uncut behind the
    // item/ prefix.
    const std::string longest(29, 'n');
    // Longer than the name field allows: only a record that bypassed the resource's checks has it.
    CustomizeItemConnectRecord overlong = record(9, "");
    // Fills from byte 4 up to the one before last, and the last becomes the terminator. The name
    // runs straight through the placement bytes, while the id 9 in front stays intact so the
    // record can still be found.
    std::memset(overlong.bytes.data() + 4, 'x', overlong.bytes.size() - 5);
    overlong.bytes.back() = 0;
    setConnectList({connectData("CI_005", {record(8, longest.c_str()), overlong})});

    EXPECT_TRUE(item_->loadItem(5, 0, items(8)));
    EXPECT_THAT(callsOnceSettled(1), ElementsAre(Call{kModel, "item/" + longest, 100}));

    ItemModelController cut;
    // Asking for a shortened name could fetch a different model, so the item is treated as absent
    // and the call count stays at 1.
    EXPECT_FALSE(cut.loadItem(5, 0, items(9)));
    EXPECT_TRUE(cut.isItemLoaded()) << "nothing to wait for";
    EXPECT_EQ(loader_.calls().size(), 1u);
}

// CI_005 would win by name but is still loading, so its records must not be read. The search moves
// on to CI_204 instead of waiting.
TEST_F(ItemModelControllerTest, ConnectDataStillLoadingIsPassedOver) {
    auto loading = connectData("CI_005", {record(8, "wrong")});
    loading->setState(vesk::ResourceData::kLoading);
    setConnectList({loading, connectData("CI_204", {record(8, "right")})});
    EXPECT_TRUE(item_->loadItem(5, 0, items(8)));
    EXPECT_EQ(callsOnceSettled(1).back().path, "item/right");
}

// Ready here means that nothing is left to wait for, not that a model exists. An empty record, an
// id without connect data and a missing character all return false from loadItem and are ready at
// once, so waiting for an item cannot hang on them.
TEST_F(ItemModelControllerTest, NothingToLoadCountsAsReady) {
    setConnectList({connectData("CI_005", {record(8, "hat")})});
    struct Case {
        const char* what;
        int32_t characterId;
        ItemModelController::ItemRecord record;
    };
    const Case cases[] = {
        {"no item", 5, {}},
        {"unknown item", 5, items(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemModelController item;
        EXPECT_FALSE(item.loadItem(c.characterId, 0, c.record));
        EXPECT_TRUE(item.isItemLoaded());
    }
    ItemModelController noCharacter;
    EXPECT_FALSE(noCharacter.loadItem(-1, 0, items(8)));
    EXPECT_THAT(loader_.calls(), IsEmpty());
}

// The loaded query follows the latest request. Nothing is ready at once, the hat makes it wait,
// and withdrawing the hat makes it ready again even though the host has not answered yet.
TEST_F(ItemModelControllerTest, EachRequestDecidesWhetherTheLoadedQueryWaits) {
    setConnectList({connectData("CI_005", {record(8, "hat")})});
    EXPECT_FALSE(item_->loadItem(5, 0, {}));
    EXPECT_TRUE(item_->isItemLoaded());
    // Held, so the hat is still loading while the requests change.
    loader_.hold(true);
    EXPECT_TRUE(item_->loadItem(5, 0, items(8)));
    EXPECT_TRUE(loader_.waitForHeldLoad());
    EXPECT_FALSE(item_->isItemLoaded()) << "the hat is wanted";
    EXPECT_FALSE(item_->loadItem(5, 0, {}));
    EXPECT_TRUE(item_->isItemLoaded()) << "no item is wanted any more";
    loader_.hold(false);
}

TEST_F(ItemModelControllerTest, ALoadBeforeTheCommonSetHasLoadedWaitsForTheLoadedQuery) {
    // With the set incomplete, loadItem stores the request and returns true without searching,
    // although the connect data is already there. That is why no call has reached the host.
    common_->complete = false;
    setConnectList({connectData("CI_005", {record(8, "hat")})});
    loader_.answer(kModel, "item/hat", assetIdBytes(88));
    EXPECT_TRUE(item_->loadItem(5, 0, items(8)));
    EXPECT_TRUE(item_->isPending());
    EXPECT_FALSE(item_->isItemLoaded());
    EXPECT_THAT(loader_.calls(), IsEmpty());

    // The common set's lists are in place now: the next query starts the load and still waits.
    common_->complete = true;
    // The query has a side effect: it turns the pending request into a real load. Callers must
    // therefore keep asking, since nothing else in this case moves the request on.
    EXPECT_FALSE(item_->isItemLoaded());
    EXPECT_FALSE(item_->isPending());
    ASSERT_TRUE(waitUntil([&] { return item_->isItemLoaded(); }));
    // Exactly one call, however often the query was repeated during the wait.
    EXPECT_THAT(loader_.calls(), ElementsAre(Call{kModel, "item/hat", 100}));
}

TEST_F(ItemModelControllerTest, WithoutACommonSetNothingIsLoaded) {
    // From here common_ no longer points to a live object and must not be used. A missing set
    // differs from an incomplete one: the request is dropped, not kept pending.
    CommonResourceSet::destroyInstance();
    EXPECT_FALSE(item_->loadItem(5, 0, items(8)));
    EXPECT_TRUE(item_->isItemLoaded());
}

// Checks the 64-byte payload byte by byte against the connect record, which places its fields in
// another order.
TEST_F(ItemModelControllerTest, InstancePayloadCarriesThePlacementAndTheAssetId) {
    const CustomizeItemConnectRecord connect = record(8, "hat", 100);
    // A record for another item comes first, so the right one has to be found by id and not by
    // position.
    setConnectList({connectData("CI_005", {record(7, "other"), connect})});
    loader_.answer(kModel, "item/hat", assetIdBytes(88));
    ASSERT_TRUE(item_->loadItem(5, 0, items(8)));
    ASSERT_TRUE(waitUntil([&] { return item_->isItemLoaded(); }));

    EventQueue::createInstance();
    item_->instance(1, 5);
    EXPECT_EQ(item_->instancedPlayer(), 1);
    const std::vector<SentEvent> sent = sentEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "gamesys_instance_item");
    EXPECT_EQ(sent[0].value, 1);
    ASSERT_EQ(sent[0].payload.size(), 64u);

    // Starts as zeros, so the gaps at 12..15, 44..47 and 62..63 are checked to be zero as well.
    std::array<uint8_t, 64> expected{};
    const auto copy = [&](size_t to, size_t from, size_t length) {
        std::memcpy(expected.data() + to, connect.bytes.data() + from, length);
    };
    // Record bytes 44..55 open the payload and 56..83 follow at 16. The bytes that come first in
    // the record, 34..43, go behind the asset id at 48, to 52..61. With base 100 the payload
    // therefore begins with 144.
    copy(0, 44, 12);
    copy(16, 56, 28);
    copy(52, 34, 8);
    copy(60, 42, 2);
    const int32_t assetId = 88;
    // The id is the one the host answered for the model, not the item id 8 used for the lookup.
    std::memcpy(expected.data() + 48, &assetId, sizeof assetId);
    EXPECT_THAT(sent[0].payload, testing::ElementsAreArray(expected));
}

// The second uninstance finds no remembered player and reports -1, as the character model does.
// Unlike the model, the item cannot be instanced again afterwards without another loadItem.
TEST_F(ItemModelControllerTest, UninstanceTwiceQueuesTheSecondWithMinusOne) {
    setConnectList({connectData("CI_005", {record(8, "hat")})});
    loader_.answer(kModel, "item/hat", assetIdBytes(88));
    ASSERT_TRUE(item_->loadItem(5, 0, items(8)));
    ASSERT_TRUE(waitUntil([&] { return item_->isItemLoaded(); }));
    EventQueue::createInstance();
    item_->instance(0, 5);
    item_->uninstance();
    item_->uninstance();
    const std::vector<SentEvent> sent = sentEvents();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], (SentEvent{"gamesys_uninstance_item", 0, {}}));
    EXPECT_EQ(sent[2], (SentEvent{"gamesys_uninstance_item", -1, {}}));
    // The remembered item went with the instance: there is nothing left to attach.
    item_->instance(0, 5);
    EXPECT_THAT(sentEvents(), IsEmpty());
}

class VoiceControllerTest : public ControllerTest {
protected:
    // The request tables are static and would outlast the controller, so they are cleared here to
    // keep one case's requests out of the next.
    void TearDown() override {
        voice_.reset();
        VoiceController::clearVoiceTables();
        ControllerTest::TearDown();
    }
    std::unique_ptr<VoiceController> voice_ = std::make_unique<VoiceController>();
};

// Asking again for the bank already held returns true without troubling the host. Bank -1 means
// none: it returns false, resets the id and hands the asset back at the manager's next update.
TEST_F(VoiceControllerTest, TheSameBankAgainAsksForNothingAndMinusOneReleasesIt) {
    loader_.answer(vesk::kTypeVoice, "Sound_Voice_204", assetIdBytes(204));
    EXPECT_TRUE(voice_->loadVoice(204));
    ASSERT_TRUE(waitUntil([&] { return voice_->isVoiceLoaded(); }));
    EXPECT_TRUE(voice_->loadVoice(204));
    EXPECT_EQ(voice_->bankId(), 204);
    EXPECT_FALSE(voice_->loadVoice(-1));
    EXPECT_EQ(voice_->bankId(), -1);
    EXPECT_FALSE(voice_->isVoiceLoaded());
    manager_->update();
    EXPECT_THAT(loader_.released(), ElementsAre(204));
    EXPECT_THAT(loader_.calls(), ElementsAre(Call{vesk::kTypeVoice, "Sound_Voice_204", 100}));
}

TEST_F(VoiceControllerTest, AFailedBankIsReadyButNeverInstanced) {
    EventQueue::createInstance();
    // Held, so the failure cannot arrive before the first loaded check.
    loader_.hold(true);
    ASSERT_TRUE(voice_->loadVoice(3));
    ASSERT_TRUE(loader_.waitForHeldLoad());
    EXPECT_FALSE(voice_->isVoiceLoaded());
    loader_.hold(false);
    // A failure ends the wait just as success does, so a missing voice bank cannot hold up a
    // fighter for good.
    ASSERT_TRUE(waitUntil([&] { return voice_->isVoiceLoaded(); }));
    // There is no asset id to send, so no event is queued and no player is remembered.
    voice_->instance(0);
    EXPECT_EQ(voice_->instancedPlayer(), -1);
    EXPECT_THAT(sentEvents(), IsEmpty());
}

TEST_F(VoiceControllerTest, InstanceAndUninstanceEvents) {
    loader_.answer(vesk::kTypeVoice, "Sound_Voice_007", assetIdBytes(70));
    ASSERT_TRUE(voice_->loadVoice(7));
    ASSERT_TRUE(waitUntil([&] { return voice_->isVoiceLoaded(); }));
    EventQueue::createInstance();
    // Nothing is instanced yet, so this queues nothing, and neither does the repeated uninstance
    // below. The expected list holds strictly paired events.
    voice_->uninstance();
    voice_->instance(1);
    voice_->uninstance();
    voice_->uninstance();
    voice_->instance(0);
    // Destroying the controller while player 0 has it instanced queues the last uninstance event.
    voice_.reset();
    EXPECT_THAT(sentEvents(), ElementsAre(SentEvent{"gamesys_instance_voice", 1, intBytes(70)},
                                          SentEvent{"gamesys_uninstance_voice", 1, {}},
                                          SentEvent{"gamesys_instance_voice", 0, intBytes(70)},
                                          SentEvent{"gamesys_uninstance_voice", 0, {}}));
}

// Requests are kept in the order they came, separately for players 0 and 1. Players 2 and -1 and a
// null character are ignored, and reading a list outside the two yields an empty one instead of
// failing.
TEST_F(VoiceControllerTest, RequestsAreKeptPerPlayerAndOnlyForTwoPlayers) {
    PlayerCharacter first(0);
    PlayerCharacter second(1);
    PlayerCharacter third(2);
    PlayerCharacter negative(-1);
    VoiceController::addRequest(&first, 0x02FFF3E7);
    VoiceController::addRequest(&second, 7);
    VoiceController::addRequest(&first, 8);
    VoiceController::addRequest(&third, 9);
    VoiceController::addRequest(&negative, 10);
    VoiceController::addRequest(nullptr, 11);
    EXPECT_THAT(VoiceController::requests(0), ElementsAre(0x02FFF3E7u, 8u));
    EXPECT_THAT(VoiceController::requests(1), ElementsAre(7u));
    EXPECT_THAT(VoiceController::requests(2), IsEmpty());
    EXPECT_THAT(VoiceController::requests(-1), IsEmpty());

    VoiceController::clearRequests(0);
    EXPECT_THAT(VoiceController::requests(0), IsEmpty());
    // Clears what is left for both players at once, shown by player 1, whose request was still
    // waiting.
    VoiceController::clearVoiceTables();
    EXPECT_THAT(VoiceController::requests(1), IsEmpty());
}

// The table is static and empty until built, so every index answers null before initEventTable()
// and again after clearEventTable(). In between, 0 to 7 are valid and both neighbours of that
// range give null. Clearing at the end also leaves the table unbuilt for other tests.
TEST(VoiceEventTable, NamesTheEightVoiceEventsOnceBuilt) {
    EXPECT_EQ(VoiceController::eventName(0), nullptr);
    VoiceController::initEventTable();
    EXPECT_STREQ(VoiceController::eventName(0), "evt_sound_voice_attack1");
    EXPECT_STREQ(VoiceController::eventName(7), "evt_sound_voice_dead");
    EXPECT_EQ(VoiceController::eventName(8), nullptr);
    EXPECT_EQ(VoiceController::eventName(-1), nullptr);
    VoiceController::clearEventTable();
    EXPECT_EQ(VoiceController::eventName(0), nullptr);
}

}  // namespace
