// Pack lists as the main thread reads them: depth-first lookups, combined lists resolving their state,
// and the end of a list's data. Lists read from real packs are tested in tests/tools.
#include "base/resource/resource_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_manager.h"
#include "fake_loader.h"

namespace {

using resource_test::FakeLoader;
using resource_test::waitUntil;
using vesk::ResourceData;
using vesk::ResourceDataGeneral;
using vesk::ResourceList;
using vesk::ResourceManager;

constexpr uint32_t kRaw = vesk::makeTypeCode("RAW");
constexpr uint32_t kOther = vesk::makeTypeCode("OTH");

// Builds a resource directly, without the manager, so it is in no cache and its state is whatever
// the test sets.
std::shared_ptr<ResourceData> resource(uint32_t type, const std::string& name,
                                       uint32_t state = ResourceData::kLoaded) {
    auto made = std::make_shared<ResourceDataGeneral>();
    made->typeCode = type;
    made->name = name;
    made->setState(state);
    return made;
}

// Builds list data by hand in a chosen state. The state is set last, after the resources are in
// place.
std::shared_ptr<ResourceList::Data> listOf(std::vector<std::shared_ptr<ResourceData>> resources,
                                           uint32_t state = ResourceList::kLoaded) {
    auto data = std::make_shared<ResourceList::Data>();
    data->resources = std::move(resources);
    data->setState(state);
    return data;
}

// Starts in kCombined, which means the state is still open and depends on the list's own resources
// and on its parts.
std::shared_ptr<ResourceList::Data> combined(std::vector<std::shared_ptr<ResourceData>> own,
                                             std::vector<std::shared_ptr<ResourceList::Data>> parts) {
    auto data = listOf(std::move(own), ResourceList::kCombined);
    data->lists = std::move(parts);
    return data;
}

TEST(ResourceList, AnEmptyHandleHasNothing) {
    const ResourceList list;
    EXPECT_EQ(list.GetState(), 0u);
    EXPECT_EQ(list.GetResourceNum(), 0u);
    EXPECT_FALSE(list.GetResource(0u));
    EXPECT_FALSE(list.GetResource(kRaw, "a"));
}

TEST(ResourceList, LoadNeedsAManagerAndAPath) {
    ASSERT_EQ(ResourceManager::getInstance(), nullptr);
    // The list is given data first, so that the failed Load can be seen to clear it: a refused
    // request does not leave the old contents behind.
    ResourceList list(listOf({}));
    EXPECT_EQ(list.Load("packfile/common", 0, 100), 0);
    EXPECT_FALSE(list.data());

    ResourceManager::createInstance();
    // The first Load emptied the list, so it is filled again before the null path is tried with a
    // manager present.
    list.setData(listOf({}));
    EXPECT_EQ(list.Load(nullptr, 0, 100), 0);
    EXPECT_FALSE(list.data());
    // The manager has to go before the test ends, because other tests assert at their start that
    // none exists.
    ResourceManager::destroyInstance();
}

TEST(ResourceList, ResourcesAreCountedAndFoundDepthFirst) {
    auto nestedDeeper = listOf({resource(kRaw, "n4")});
    auto nested =
        combined({resource(kRaw, "n1"), resource(kRaw, "n2"), resource(kRaw, "n3")}, {nestedDeeper});
    // The outer list holds o1 to o3 at indexes 0 to 2, its nested list adds n1 to n3 at 3 to 5,
    // and the list inside that one adds n4 at 6. Index 5 is therefore n3, and 7 is one past the
    // end.
    const ResourceList list(
        combined({resource(kRaw, "o1"), resource(kRaw, "o2"), resource(kRaw, "o3")}, {nested}));

    EXPECT_EQ(list.GetResourceNum(), 7u);
    std::vector<std::string> order;
    for (unsigned i = 0; i < list.GetResourceNum(); ++i) order.push_back(list.GetResource(i)->name);
    EXPECT_EQ(order, (std::vector<std::string>{"o1", "o2", "o3", "n1", "n2", "n3", "n4"}));
    EXPECT_EQ(list.GetResource(5u)->name, "n3");
    EXPECT_FALSE(list.GetResource(7u));
}

TEST(ResourceList, TypeAndNameTellResourcesApartAndTheFirstMatchWins) {
    auto sameName = resource(kOther, "shared");
    auto firstMatch = resource(kRaw, "shared");
    // The nested list has a second kRaw "shared". The outer list's own resources are searched
    // first, so this one stays hidden, while "deep" is found because nothing before it matches.
    auto nested = listOf({resource(kRaw, "deep"), resource(kRaw, "shared")});
    const ResourceList list(combined({sameName, firstMatch}, {nested}));

    EXPECT_EQ(list.GetResource(kRaw, "shared").get(), firstMatch.get());
    EXPECT_EQ(list.GetResource(kOther, "shared").get(), sameName.get());
    EXPECT_EQ(list.GetResource(kRaw, "deep").get(), nested->resources[0].get());
    EXPECT_EQ(list.GetResource(kRaw, "deep").getType(), kRaw);
    EXPECT_FALSE(list.GetResource(kOther, "deep"));
    // A null name matches nothing and is not an error.
    EXPECT_FALSE(list.GetResource(kRaw, nullptr));
}

// A list still being filled by its loader is read as empty, never half-filled.
TEST(ResourceList, AListStillLoadingContributesNothing) {
    auto loading = listOf({resource(kRaw, "late")}, ResourceList::kLoading);
    const ResourceList list(combined({resource(kRaw, "own")}, {loading}));
    // The combined list's own resource counts even though one of its parts is still loading, so
    // the count is 1 and index 1 is already out of range.
    EXPECT_EQ(list.GetResourceNum(), 1u);
    EXPECT_FALSE(list.GetResource(1u));
    EXPECT_FALSE(list.GetResource(kRaw, "late"));
}

TEST(ResourceList, ACombinedListResolvesItsStateFromItsParts) {
    constexpr uint32_t kLoaded = ResourceData::kLoaded;
    constexpr uint32_t kFailed = ResourceData::kFailed;
    constexpr uint32_t kLoading = ResourceData::kLoading;
    struct Case {
        const char* name;
        std::vector<uint32_t> own;
        std::vector<uint32_t> nested;  // list states
        uint32_t expected;
    };
    // A part that is still loading outweighs a failed one: loading plus failed stays kCombined,
    // and the list turns to kFailed only in the cases where nothing is pending. With no parts at
    // all there is nothing to wait for, so the list is loaded.
    const Case cases[] = {
        {"everything loaded", {kLoaded, kLoaded}, {ResourceList::kLoaded}, ResourceList::kLoaded},
        {"no parts at all", {}, {}, ResourceList::kLoaded},
        {"an own resource failed", {kLoaded, kFailed}, {ResourceList::kLoaded}, ResourceList::kFailed},
        {"an own resource still loading",
         {kLoading, kFailed},
         {ResourceList::kLoaded},
         ResourceList::kCombined},
        {"a nested list failed",
         {kLoaded},
         {ResourceList::kLoaded, ResourceList::kFailed},
         ResourceList::kFailed},
        {"a nested list still loading", {kLoaded}, {ResourceList::kLoading}, ResourceList::kCombined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<ResourceData>> own;
        for (uint32_t state : c.own) own.push_back(resource(kRaw, "r", state));
        std::vector<std::shared_ptr<ResourceList::Data>> nested;
        // The nested lists are empty, so only their own state can influence the result.
        for (uint32_t state : c.nested) nested.push_back(listOf({}, state));
        const ResourceList list(combined(own, nested));
        EXPECT_EQ(list.GetState(), c.expected);
        // GetState also writes the resolved state into the shared data, so a direct read of the
        // data agrees with it afterwards.
        EXPECT_EQ(list.data()->getState(), c.expected);
    }
}

TEST(ResourceList, ASettledStateIsFinal) {
    auto part = resource(kRaw, "r", ResourceData::kLoading);
    const ResourceList list(combined({part}, {}));
    // The one part is still loading, so this first look leaves the state open and a later call
    // works it out again.
    EXPECT_EQ(list.GetState(), ResourceList::kCombined);
    part->setState(ResourceData::kLoaded);
    EXPECT_EQ(list.GetState(), ResourceList::kLoaded);
    // Loaded lists are not looked at again.
    part->setState(ResourceData::kFailed);
    EXPECT_EQ(list.GetState(), ResourceList::kLoaded);
}

TEST(ResourceList, TheEndOfItsDataTakesWhatOnlyItAndTheCacheHeldOutOfTheCache) {
    ASSERT_EQ(ResourceManager::getInstance(), nullptr);
    // The loader is declared before the manager is created and outlives its destruction at the end
    // of the test, so the manager never calls a loader that is gone.
    FakeLoader loader;
    ResourceManager* manager = ResourceManager::createInstance();
    loader.install(*manager);
    loader.answer(kRaw, "listed", {1});
    loader.answer(kRaw, "kept", {2});

    std::weak_ptr<ResourceData> listedOne, keptOne;
    // The keeper lives outside the block below and becomes the one holder of "kept" besides the
    // cache once the list has ended.
    vesk::ResourceHandleBase<ResourceData> keeper;
    {
        vesk::ResourceHandleBase<ResourceDataGeneral> listed, kept;
        listed.Load("listed", kRaw, 100);
        kept.Load("kept", kRaw, 100);
        ASSERT_TRUE(waitUntil([&] { return listed.getStatus() == 3 && kept.getStatus() == 3; }));
        listedOne = listed.shared();
        keptOne = kept.shared();
        keeper = vesk::ResourceHandleBase<ResourceData>(kept.shared());
        ResourceList list(listOf({listed.shared(), kept.shared()}));
        // The handles let go before the list does. After that, "listed" is held only by the list
        // and the cache, while "kept" is also held by the keeper.
        listed.reset();
        kept.reset();
        list.Release();
    }
    EXPECT_TRUE(listedOne.expired());
    EXPECT_FALSE(keptOne.expired());
    // Still cached: no second host call.
    vesk::ResourceHandleBase<ResourceDataGeneral> again;
    again.Load("kept", kRaw, 100);
    EXPECT_EQ(again.get(), keeper.get());
    // Two calls are one for each name. A third would mean that the list's end had also evicted
    // "kept".
    EXPECT_EQ(loader.calls().size(), 2u);
    // Both handles give their references back while the manager still exists.
    again.reset();
    keeper.reset();
    ResourceManager::destroyInstance();
}

}  // namespace
