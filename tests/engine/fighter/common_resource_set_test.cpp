// The common resource set's loading and waiting, against a resource manager whose host answers from
// a map. Binding out of loaded packs is covered with generated packs in the tools tests.
#include "fighter/common_resource_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_manager.h"
#include "fake_loader.h"
#include "versus/cpu_ai_data_resource.h"

namespace {

using resource_test::FakeLoader;
using resource_test::waitUntil;
using vesk::ResourceList;
using vesk::ResourceManager;

// The pointers lead into the set itself and are valid only while it lives.
std::vector<const ResourceList*> listsOf(const CommonResourceSet& set) {
    return {&set.motionList0, &set.motionList1, &set.commonList, &set.itemConnectList,
            &set.commonCharacterList};
}

class CommonResourceSetTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ResourceManager::getInstance(), nullptr);
        manager_ = ResourceManager::createInstance();
        loader_.install(*manager_);
    }
    // Held loaders are let go before the set is dropped, and the set goes before the manager, so
    // its lists do not outlive the manager that serves them.
    void TearDown() override {
        loader_.hold(false);
        set_.reset();
        ResourceManager::destroyInstance();
    }

    // A failed list counts as settled, because waiting for kLoaded alone would run into the
    // timeout whenever a pack has no answer.
    bool settled() const {
        for (const ResourceList* list : listsOf(*set_)) {
            const uint32_t state = list->GetState();
            if (state != ResourceList::kLoaded && state != ResourceList::kFailed) return false;
        }
        return true;
    }

    ResourceManager* manager_ = nullptr;
    FakeLoader loader_;
    // Held by pointer so that TearDown can destroy the set at a chosen moment, ahead of the
    // manager.
    std::unique_ptr<CommonResourceSet> set_ = std::make_unique<CommonResourceSet>();
};

TEST_F(CommonResourceSetTest, NotCompleteBeforeLoad) {
    EXPECT_FALSE(set_->checkLoadComplete());
    EXPECT_FALSE(set_->complete);
    EXPECT_EQ(set_->cpuAiData, nullptr);
}

TEST_F(CommonResourceSetTest, LoadAsksForTheFivePacksInOrder) {
    // With the answers held back, the lists are looked at while their requests are still open.
    loader_.hold(true);
    set_->load();
    EXPECT_TRUE(set_->requested);
    for (const ResourceList* list : listsOf(*set_)) EXPECT_NE(list->GetState(), ResourceList::kNone);
    loader_.hold(false);
    ASSERT_TRUE(waitUntil([&] { return settled(); }));

    const uint32_t pack = vesk::kPackFileType;
    // ElementsAre also checks the order, so swapping two requests in load fails here even though
    // the same five packs are asked for.
    EXPECT_THAT(loader_.calls(),
                testing::ElementsAre(FakeLoader::Call{pack, "packfile/000/chrmot000", 100},
                                     FakeLoader::Call{pack, "packfile/001/chrmot001", 100},
                                     FakeLoader::Call{pack, "packfile/common", 100},
                                     FakeLoader::Call{pack, "packfile/customize_items_connect_data", 100},
                                     FakeLoader::Call{pack, "packfile/000/chrcmn000", 100}));
}

TEST_F(CommonResourceSetTest, AFailedPackKeepsTheSetIncomplete) {
    // No answer has been given to the fake loader, so the requests end in failure and not in
    // loaded lists.
    set_->load();
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_EQ(set_->commonList.GetState(), ResourceList::kFailed);
    // Asked twice because callers poll: a second call after a failure must not turn the set
    // complete.
    EXPECT_FALSE(set_->checkLoadComplete());
    EXPECT_FALSE(set_->checkLoadComplete());
    EXPECT_FALSE(set_->complete);
    EXPECT_TRUE(set_->requested);
    // Nothing is bound or made before every list has loaded.
    EXPECT_EQ(set_->cpuAiData, nullptr);
    EXPECT_FALSE(set_->cameraParam);
}

TEST_F(CommonResourceSetTest, ASecondLoadDropsTheListsOfTheFirst) {
    loader_.hold(true);
    set_->load();
    // Holding the first data keeps it alive, so the new list's data cannot reuse its address and
    // look unchanged.
    const std::shared_ptr<ResourceList::Data> first = set_->commonList.data();
    set_->load();
    EXPECT_NE(set_->commonList.data(), first);
    EXPECT_TRUE(set_->requested);
}

TEST_F(CommonResourceSetTest, UnloadKeepsTheCpuAiTables) {
    // The tables are put in by hand, since none of the lists loads here to provide them. The check
    // after unload is for this very object.
    auto tables = std::make_shared<CpuAIDataResource>();
    set_->cpuAiData = tables;
    set_->load();
    set_->unload();
    EXPECT_EQ(set_->cpuAiData, tables);
    for (const ResourceList* list : listsOf(*set_)) EXPECT_EQ(list->GetState(), ResourceList::kNone);
    EXPECT_FALSE(set_->complete);
}

// A plain TEST, because the fixture's SetUp would create the manager that has to be absent here.
TEST(CommonResourceSetWithoutManager, LoadQueuesNothing) {
    ASSERT_EQ(ResourceManager::getInstance(), nullptr);
    CommonResourceSet set;
    set.load();
    // Without a manager the request is not recorded either, so requested stays false and the lists
    // stay at kNone.
    EXPECT_FALSE(set.requested);
    for (const ResourceList* list : listsOf(set)) EXPECT_EQ(list->GetState(), ResourceList::kNone);
    EXPECT_FALSE(set.checkLoadComplete());
}

}  // namespace
