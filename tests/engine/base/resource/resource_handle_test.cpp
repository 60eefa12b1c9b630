// Owning and weak resource handles: what they hold, and that letting go goes through the manager.
#include "base/resource/resource_handle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/resource/resource_list.h"
#include "fake_loader.h"

namespace {

using resource_test::assetIdBytes;
using resource_test::FakeLoader;
using resource_test::waitUntil;
using vesk::ResourceData;
using vesk::ResourceDataEngineResource;
using vesk::ResourceDataGeneral;
using vesk::ResourceHandleBase;
using vesk::ResourceManager;
using vesk::ResourceWeakHandleBase;

constexpr uint32_t kRaw = vesk::makeTypeCode("RAW");
constexpr uint32_t kStage = vesk::makeTypeCode("#STG");
constexpr int kPriority = 100;

// The wait ends at kLoaded or at a higher state value, so a test that depends on a successful load
// still has to check the state or the contents itself.
bool settled(const ResourceData& resource) {
    return waitUntil([&] { return resource.getState() >= ResourceData::kLoaded; });
}

TEST(ResourceHandleWithoutManager, StaysEmpty) {
    // The manager is one instance for the whole process. If an earlier test had left one behind,
    // the Load below would be accepted and the test would prove nothing.
    ASSERT_EQ(ResourceManager::getInstance(), nullptr);
    ResourceHandleBase<ResourceDataGeneral> handle;
    EXPECT_EQ(handle.getType(), 0u);
    EXPECT_EQ(handle.getStatus(), 0u);
    EXPECT_EQ(handle.Load("x", kRaw, kPriority), 0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.get(), nullptr);
    vesk::RegisterResourceDataFactory<ResourceDataGeneral>(kRaw);  // nothing to register with
}

class ResourceHandleTest : public ::testing::Test {
protected:
    // Each test gets its own manager with an empty cache, and the fake loader is installed before
    // the test body can request anything.
    void SetUp() override {
        ASSERT_EQ(ResourceManager::getInstance(), nullptr);
        manager = ResourceManager::createInstance();
        loader.install(*manager);
    }
    // This runs after the handles local to the test body have ended and before the fixture's
    // members are destroyed, so the loader outlives the manager that calls it.
    void TearDown() override { ResourceManager::destroyInstance(); }

    FakeLoader loader;
    ResourceManager* manager = nullptr;
};

TEST_F(ResourceHandleTest, LoadHoldsTheRequestedResource) {
    loader.answer(kRaw, "dir/x", {1, 2});
    ResourceHandleBase<ResourceDataGeneral> handle;
    // A null path is refused with 0, and the same handle can still be used for the next Load.
    EXPECT_EQ(handle.Load(nullptr, kRaw, kPriority), 0);
    // A return of 1 means the request was accepted. The handle holds the resource from here on, so
    // its type is readable before the bytes have arrived.
    ASSERT_EQ(handle.Load("dir/x", kRaw, kPriority), 1);
    EXPECT_EQ(handle.getType(), kRaw);
    EXPECT_EQ(handle.shared().get(), handle.get());
    // The size is read only after the load has settled, since the bytes arrive in the background.
    ASSERT_TRUE(settled(*handle));
    EXPECT_EQ(handle.getStatus(), ResourceData::kLoaded);
    EXPECT_EQ(handle->getSize(), 2u);
}

TEST_F(ResourceHandleTest, LoadGivesTheFirstResourceBackBeforeHoldingTheSecond) {
    loader.answer(kRaw, "first", {1});
    ResourceHandleBase<ResourceDataGeneral> handle;
    handle.Load("first", kRaw, kPriority);
    ASSERT_TRUE(settled(*handle));
    // A weak pointer watches the first resource without counting as a holder, so it expires when
    // the handle and the cache have both let go.
    std::weak_ptr<ResourceDataGeneral> first = handle.shared();

    // No answer was prepared for "second", yet Load returns 1: the result tells that the request
    // was taken, not how the load will end.
    ASSERT_EQ(handle.Load("second", kRaw, kPriority), 1);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(handle->name, "second");
}

TEST_F(ResourceHandleTest, ACachedResourceOfAnotherClassIsNotHandedOut) {
    loader.answer(kStage, "s001", assetIdBytes(1));
    ResourceHandleBase<ResourceDataEngineResource> asset;
    asset.Load("s001", kStage, kPriority);
    ResourceHandleBase<ResourceDataGeneral> raw;
    // The cache entry for kStage and "s001" already exists as a ResourceDataEngineResource. The
    // same key asked for as ResourceDataGeneral therefore gives 0 and an empty handle, not a
    // pointer cast to the wrong class.
    EXPECT_EQ(raw.Load("s001", kStage, kPriority), 0);
    EXPECT_FALSE(raw);
}

TEST_F(ResourceHandleTest, LettingGoGivesTheResourceBackThroughTheManager) {
    loader.answer(kStage, "s001", assetIdBytes(41));
    loader.answer(kStage, "s002", assetIdBytes(42));
    std::weak_ptr<ResourceDataEngineResource> resetOne, destroyedOne;
    {
        ResourceHandleBase<ResourceDataEngineResource> reset, destroyed;
        reset.Load("s001", kStage, kPriority);
        destroyed.Load("s002", kStage, kPriority);
        ASSERT_TRUE(settled(*reset) && settled(*destroyed));
        resetOne = reset.shared();
        destroyedOne = destroyed.shared();
        // One handle lets go by reset and the other by its destructor at the end of the block, so
        // both ways are covered. The reset comes first, which is why 41 precedes 42 in the
        // released ids.
        reset.reset();
        EXPECT_FALSE(reset);
        EXPECT_EQ(reset.getType(), 0u);
    }
    // Engine assets end on the main thread's updates, after their ids went back to the host.
    EXPECT_FALSE(resetOne.expired());
    // An update hands back one engine asset, so two assets need two updates.
    manager->update();
    manager->update();
    EXPECT_TRUE(resetOne.expired());
    EXPECT_TRUE(destroyedOne.expired());
    EXPECT_EQ(loader.released(), (std::vector<int>{41, 42}));
}

TEST_F(ResourceHandleTest, CopiesShareTheResourceAndEachGivesItsReferenceBack) {
    loader.answer(kRaw, "x", {1});
    // The original sits in a unique_ptr so that it can be destroyed while its copies live on.
    auto original = std::make_unique<ResourceHandleBase<ResourceDataGeneral>>();
    original->Load("x", kRaw, kPriority);
    ASSERT_TRUE(settled(**original));
    std::weak_ptr<ResourceDataGeneral> resource = original->shared();

    ResourceHandleBase<ResourceDataGeneral> copy(*original);
    ResourceHandleBase<ResourceDataGeneral> moved(std::move(*original));
    // The copy and the moved-to handle must each keep the resource alive without the handle they
    // came from.
    original.reset();
    EXPECT_EQ(copy.get(), moved.get());
    // Assigning an empty handle gives the copy's reference back, which leaves moved as the only
    // handle on the resource.
    copy = ResourceHandleBase<ResourceDataGeneral>();
    ResourceHandleBase<ResourceDataGeneral> again;
    // The resource is still cached because moved holds it, so this request finds the same object
    // instead of starting a new load.
    again.Load("x", kRaw, kPriority);
    EXPECT_EQ(again.shared(), resource.lock());

    again.reset();
    moved.reset();
    // With the last two handles gone the resource ends at once. Unlike an engine asset it has no
    // host id to return, so no update is needed.
    EXPECT_TRUE(resource.expired());
}

TEST_F(ResourceHandleTest, BindingChecksTheClassOfTheResource) {
    auto list = std::make_shared<vesk::ResourceList::Data>();
    // The list has to be marked loaded, or lookups would treat it as empty.
    list->setState(vesk::ResourceList::kLoaded);
    auto general = std::make_shared<ResourceDataGeneral>();
    general->typeCode = kRaw;
    general->name = "general";
    list->resources.push_back(general);
    auto asset = std::make_shared<ResourceDataEngineResource>();
    // The asset carries the same type code as the general resource on purpose: only the class
    // differs, so a bind that compared type codes alone would wrongly accept it.
    asset->typeCode = kRaw;
    asset->name = "asset";
    list->resources.push_back(asset);
    const vesk::ResourceList pack(list);

    ResourceHandleBase<ResourceDataGeneral> typed;
    EXPECT_TRUE(typed.bind(pack.GetResource(kRaw, "general")));
    EXPECT_EQ(typed.get(), general.get());
    // A record of another class leaves the handle empty instead of holding a wrong pointer.
    EXPECT_FALSE(typed.bind(pack.GetResource(kRaw, "asset")));
    EXPECT_FALSE(typed);
    EXPECT_FALSE(typed.bind(pack.GetResource(kRaw, "missing")));

    // A handle of the base class accepts a record of either class.
    ResourceHandleBase<ResourceData> any;
    EXPECT_TRUE(any.bind(pack.GetResource(kRaw, "asset")));
    EXPECT_EQ(any.get(), asset.get());
}

TEST_F(ResourceHandleTest, AWeakHandleSeesTheResourceOnlyWhileItLives) {
    loader.answer(kRaw, "x", {1});
    ResourceHandleBase<ResourceDataGeneral> handle;
    handle.Load("x", kRaw, kPriority);
    // The weak handle may be of the base class while the owning handle is of a derived one, and
    // creating it adds no holder.
    const ResourceWeakHandleBase<ResourceData> weak(handle);
    EXPECT_EQ(weak.lock().get(), handle.get());
    ASSERT_TRUE(settled(*handle));
    handle.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(weak.lock(), nullptr);
}

}  // namespace

namespace {

// The content id tells bytes apart even when a later attach reuses the address: a reader that
// skips its checks for a known id must never see two contents under one id.
TEST(ResourceDataGeneralContentId, EachAttachGivesANewIdAndReleaseClearsIt) {
    ResourceDataGeneral data;
    // An id of 0 stands for no content, so an attach must never hand out 0.
    EXPECT_EQ(data.getContentId(), 0u);
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[8]());
    ASSERT_TRUE(data.attach(bytes, 8));
    const uint64_t first = data.getContentId();
    EXPECT_NE(first, 0u);
    // Attaching the same buffer with the same size leaves the address and length unchanged, so the
    // id is the one thing that can show that a new attach took place.
    ASSERT_TRUE(data.attach(bytes, 8));
    EXPECT_NE(data.getContentId(), first);
    EXPECT_NE(data.getContentId(), 0u);
    data.release();
    EXPECT_EQ(data.getContentId(), 0u);
}

}  // namespace
