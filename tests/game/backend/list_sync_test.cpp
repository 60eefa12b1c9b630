// The list sync on the fixture world: two maintenance calls, then two fetched lists sent back in
// batches of ten, every failure ignored.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/title_contract.h"
#include "tests/game/backend/load_chain_fixture.h"

namespace {

using platform::backend::LocalBackend;
namespace sync = platform::backend::title_contract::list_sync;

class ListSyncTest : public LoadChainTest {
protected:
    // Runs the sequence to its end before returning, so a test has to arm its backend failures
    // first.
    void Sync() {
        Install();
        api->Init(true);
        api->StartListSync();
        tick(80);
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& e : backend->CallLog()) names.push_back(e.Function);
        return names;
    }
    // The batch sizes of one upload function, in order.
    std::vector<std::size_t> Batches(const std::string& function) const {
        // An upload sent with an empty batch adds a 0, while a function that was never called
        // leaves the vector empty. The tests rely on that difference.
        std::vector<std::size_t> sizes;
        for (const auto& e : backend->CallLog()) {
            if (e.Function == function)
                sizes.push_back(nlohmann::json::parse(e.Parameter)[sync::kBatchMember].size());
        }
        return sizes;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : logLines) {
            if (l == line) return true;
        }
        return false;
    }
};

TEST_F(ListSyncTest, FetchedListsGoBackInBatchesOfTen) {
    Sync();
    // A batch shorter than ten ends an upload. 25 entries go as 10, 10 and 5; 20 entries fill two
    // batches, so an empty third one closes them.
    EXPECT_EQ(Batches(sync::kFirstUpload), (std::vector<std::size_t>{10, 10, 5}));
    EXPECT_EQ(Batches(sync::kSecondUpload), (std::vector<std::size_t>{10, 10, 0}));
    // The logged number is a sum, 10 + 10 + 5 = 25, and not the size of the last batch.
    EXPECT_TRUE(Logged(ApiService::kBatchSentLog + std::string("25")));
    EXPECT_TRUE(Logged(ApiService::kBatchSentLog + std::string("20")));
    const std::vector<std::string> sent = Sent();
    // Two maintenance calls, two fetches and three batches for each list make ten. The second
    // fetch is at index 2 + 1 + 3 = 6, after the last batch of the first list.
    ASSERT_EQ(sent.size(), 10u);
    EXPECT_EQ(sent[0], sync::kFirstMaintenance);
    EXPECT_EQ(sent[1], sync::kSecondMaintenance);
    EXPECT_EQ(sent[2], sync::kFirstFetch);
    EXPECT_EQ(sent[6], sync::kSecondFetch);
}

TEST_F(ListSyncTest, AFetchWithAScriptErrorSkipsItsUploadAndTheSequenceGoesOn) {
    backend->ScriptErrorNext(sync::kFirstFetch, {"JavascriptException", "down", "at fetch"});
    Sync();
    // Empty rather than {0}: after a failed fetch not even the closing empty batch is sent.
    EXPECT_TRUE(Batches(sync::kFirstUpload).empty());
    EXPECT_EQ(Batches(sync::kSecondUpload), (std::vector<std::size_t>{10, 10, 0}));
}

TEST_F(ListSyncTest, AScriptErrorInTheFirstMaintenanceCallStillSendsTheSecond) {
    backend->ScriptErrorNext(sync::kFirstMaintenance, {"JavascriptException", "down", "at prune"});
    Sync();
    const std::vector<std::string> sent = Sent();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[1], sync::kSecondMaintenance);
}

// No retry policy: a transport failure ends the wait for its call, no box opens.
TEST_F(ListSyncTest, ATransportFailureEndsItsWaitAndTheSequenceGoesOn) {
    backend->FailNext(sync::kSecondMaintenance, 503, "unavailable");
    backend->FailNext(sync::kFirstUpload, 503, "unavailable");
    Sync();
    EXPECT_TRUE(serverErrors.empty());
    // The call log includes the failed call. The first batch failed and was not repeated, or the
    // sizes would be 10, 10, 10, 5.
    EXPECT_EQ(Batches(sync::kFirstUpload), (std::vector<std::size_t>{10, 10, 5}));
    EXPECT_EQ(Batches(sync::kSecondUpload), (std::vector<std::size_t>{10, 10, 0}));
}

}  // namespace
