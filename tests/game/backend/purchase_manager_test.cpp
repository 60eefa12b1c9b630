/*
 * Follows a purchase from the store kit through the manager and the fulfilment service to the
 * items in the local backend's database. A test registers products, lets the kit finish
 * initialising, starts a purchase and has the kit complete or fail it. Delivery then needs ticks,
 * so tests wait on a condition before they count items. The kit, the save store, the dialog
 * recorder and the manager's store state are process-wide, so the fixture sets them up and takes
 * them down around each test.
 */
#include "game/backend/playfab/purchase_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/backend/transport/cloud_script_caller.h"
#include "game/framework/file_save_data_store.h"
#include "game/framework/memory_save_data_store.h"
#include "game/ui/system_dialog.h"
#include "platform/core/system_info.h"
#include "platform/kits/recording_store_purchase_kit.h"
#include "tests/game/backend/title_backend_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::LogType;
using platform::kits::ProductMetadata;
using platform::kits::PurchaseFailureReason;
using platform::kits::RecordingStorePurchaseKit;
using platform::testing::LogCapture;

constexpr const char* kGems = "gems.small";
constexpr const char* kBundle = "bundle_starter";

// The manager against the recording store kit; delivery through the local backend's fulfilment
// function, which checks each transaction with the same kit.
class PurchaseManagerTest : public TitleBackendTest {
protected:
    PurchaseManagerTest() {
        // The store state is static and would otherwise carry an earlier test's registration into
        // this one, where a second registration changes nothing.
        PurchaseManager::ResetStoreForTests();
        SystemDialog::Reset();
        // The recorder, like the validator below, captures the fixture and must not be called once
        // it is gone.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box); });
        platform::kits::StorePurchaseKit::SetCurrent(&kit);
        SaveDataStore::SetInstance(&saveData);
        kit.SetMetadata(kGems, {"$1.99", "Gems", "A few gems", "USD", 1.99});
        kit.SetMetadata(kBundle, {"$4.99", "Starter", "The starter bundle", "USD", 4.99});
        backend->SetReceiptValidator(
            [this](const std::string& product, const std::string& transaction, const std::string& receipt) {
                return kit.HasTransaction(product, transaction, receipt);
            });
        // The manager member is already constructed by now, so it cannot have picked up this
        // service in its constructor.
        fulfilment = ServiceLocator::Add(std::make_shared<PurchaseFulfilmentService>(caller));
        root = std::make_shared<FlowStep>(false, true, true);
    }
    // The body runs before the members are destroyed, so the global pointers to kit and saveData
    // are cleared while both still exist.
    ~PurchaseManagerTest() override {
        SaveDataStore::SetInstance(nullptr);
        platform::kits::StorePurchaseKit::SetCurrent(nullptr);
        PurchaseManager::ResetStoreForTests();
        SystemDialog::Reset();
    }
    // Registration only starts the store's initialisation. It ends when the kit is told to
    // complete it, which lets a test look at the state in between.
    void Initialize(const std::vector<std::string>& ids = {kGems, kBundle}) {
        manager.RegisterProducts(ids, root);
        kit.CompleteInitialization();
    }
    std::size_t Owned(const std::string& itemId) {
        std::size_t count = 0;
        // The comparison adds 1 for a match and 0 otherwise, so two deliveries of one product
        // count as 2.
        for (const auto& item : backend->Database().items(player)) count += item.ItemId == itemId;
        return count;
    }

    RecordingStorePurchaseKit kit;
    MemorySaveDataStore saveData;
    CloudScriptCaller caller;
    std::shared_ptr<PurchaseFulfilmentService> fulfilment;
    PurchaseManager manager;
    FlowStep::Ptr root;
    std::vector<SystemDialog::Box> boxes;
};

TEST_F(PurchaseManagerTest, RegisteringNoIdsLogsOneErrorAndLeavesTheManagerUninitialised) {
    LogCapture log;
    manager.RegisterProducts({}, root);
    kit.CompleteInitialization();
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_FALSE(manager.IsInitialized());
    // The empty list is turned away before the store is contacted, so completing the
    // initialisation has nothing to act on.
    EXPECT_EQ(kit.InitializeCalls(), 0);
}

TEST_F(PurchaseManagerTest, ProductsAreConsumablesAndTheirTextsComeFromTheStoreOnceInitialised) {
    manager.RegisterProducts({kGems, kBundle}, root);
    EXPECT_EQ(manager.GetPriceText(kGems), "");
    kit.CompleteInitialization();
    ASSERT_TRUE(manager.IsInitialized());
    ASSERT_EQ(kit.Configuration().products.size(), 2u);
    EXPECT_EQ(kit.Configuration().products[1].first, kBundle);
    EXPECT_EQ(kit.Configuration().products[1].second, platform::kits::ProductType::Consumable);
    EXPECT_EQ(manager.GetPriceText(kGems), "$1.99");
    EXPECT_EQ(manager.GetTitleText(kBundle), "Starter");
    EXPECT_EQ(manager.GetDescriptionText(kBundle), "The starter bundle");
    EXPECT_EQ(manager.GetCurrencyCode(kGems), "USD");
    // Capture starts after the early price query above, so the one error belongs to the unknown
    // id.
    LogCapture log;
    EXPECT_EQ(manager.GetPriceText("unknown"), "");
    EXPECT_EQ(log.count(LogType::Error), 1u);
    // Registered once: a second registration changes nothing.
    manager.RegisterProducts({"other"}, root);
    EXPECT_EQ(kit.InitializeCalls(), 1);
}

// The manager holds one pair of callbacks, and the second BuyProduct replaces the first pair. Both
// payments are still delivered, giving two items. The first delivery uses up the success callback,
// so the second one calls nobody and calls ends with a single entry.
TEST_F(PurchaseManagerTest, TwoPurchasesBeforeCompletionCallOnlyTheSecondPair) {
    Initialize();
    std::vector<std::string> calls;
    manager.BuyProduct(
        kGems, [&](const std::string& id) { calls.push_back("first ok " + id); },
        [&](const std::string&) { calls.push_back("first failed"); });
    manager.BuyProduct(
        kGems, [&](const std::string& id) { calls.push_back("second ok " + id); },
        [&](const std::string&) { calls.push_back("second failed"); });
    EXPECT_EQ(kit.PurchasesStarted().size(), 2u);
    EXPECT_EQ(kit.CompletePurchase(kGems), platform::kits::PurchaseProcessingResult::Complete);
    // Waits for the first delivery, so that the callback is already spent when the second payment
    // completes.
    ASSERT_TRUE(TickUntil([&] { return !calls.empty(); }));
    kit.CompletePurchase(kGems);
    tick(8);
    EXPECT_EQ(calls, (std::vector<std::string>{std::string("second ok ") + kGems}));
    EXPECT_EQ(Owned(kGems), 2u);
    EXPECT_TRUE(fulfilment->Pending().empty());
}

TEST_F(PurchaseManagerTest, AFailedPurchaseReportsTheReasonAndKeepsTheSuccessCallback) {
    Initialize();
    std::vector<std::string> calls;
    manager.BuyProduct(
        kBundle, [&](const std::string& id) { calls.push_back("ok " + id); },
        [&](const std::string& message) { calls.push_back(message); });
    kit.FailPurchase(kBundle, PurchaseFailureReason::UserCancelled);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("UserCancelled"), std::string::npos);
    // Bought without callbacks, so the "ok" that follows can come only from the success callback
    // kept from the failed attempt.
    manager.BuyProductId(kBundle);
    kit.CompletePurchase(kBundle);
    ASSERT_TRUE(TickUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[1], std::string("ok ") + kBundle);
}

TEST_F(PurchaseManagerTest, ADeliveryWithoutASuccessCallbackOnlyLogs) {
    Initialize();
    LogCapture log;
    // Called directly with no purchase before it, so no success callback is set.
    manager.OnPurchaseDelivered(kGems);
    EXPECT_TRUE(log.contains(DebugLog::Compose(PurchaseManager::kDeliveredFormat, kGems)));
    EXPECT_EQ(log.count(LogType::Error), 0u);
}

TEST_F(PurchaseManagerTest, APaidProductThatIsNotRegisteredIsKeptAndDeliveredWithOneErrorLine) {
    Initialize({kGems});
    // A purchase the store still had from an earlier product list.
    kit.Initialize(manager, [] {
        platform::kits::StoreConfiguration both;
        both.AddProduct(kGems, platform::kits::ProductType::Consumable);
        both.AddProduct(kBundle, platform::kits::ProductType::Consumable);
        return both;
    }());
    kit.CompleteInitialization();
    kit.InitiatePurchase(kBundle);
    LogCapture log;
    // The store is told Complete even for the unregistered product; the paid item is not lost,
    // because it waits in the fulfilment service until delivered.
    EXPECT_EQ(kit.CompletePurchase(kBundle), platform::kits::PurchaseProcessingResult::Complete);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains(kBundle));
    ASSERT_TRUE(TickUntil([&] { return fulfilment->Pending().empty(); }));
    EXPECT_EQ(Owned(kBundle), 1u);
}

struct WaitCase {
    bool purchase;
    int framesToEnd;  // frames of 0.25 s until the step is done
};

class PurchaseWaitTest : public PurchaseManagerTest, public ::testing::WithParamInterface<WaitCase> {};

// In the purchase case the payment completes when frames is 2. The tick and update of that same
// pass end the step, and the count becomes 3.
TEST_P(PurchaseWaitTest, TheWaitStepEndsAfterFiveSecondsOrAtOnceOnAPurchase) {
    Initialize();
    manager.BeginWaitStep();
    const FlowStep::Ptr wait = manager.get_WaitStep();
    ASSERT_TRUE(wait);
    manager.BuyProductId(kGems);
    int frames = 0;
    // The bound of 100 keeps a step that does not end from hanging the run; the count would then
    // fail the comparison below.
    while (!wait->get_IsDone() && frames < 100) {
        if (GetParam().purchase && frames == 2) kit.CompletePurchase(kGems);
        tick();
        // The wait does not count this 1.0: at one second per update it would be over after about
        // 5 frames, not 21. It follows the clock, which tick() moves by 0.25 s.
        root->Update(1.0);
        ++frames;
    }
    EXPECT_EQ(frames, GetParam().framesToEnd);
}

// Five seconds are 20 frames of polling (then one more to see the wait is over).
INSTANTIATE_TEST_SUITE_P(Waits, PurchaseWaitTest, ::testing::Values(WaitCase{false, 21}, WaitCase{true, 3}));

TEST_F(PurchaseManagerTest, RestoringIsTheAppleFamilysAndElsewhereLogsThePlatform) {
    Initialize();
    auto& system = platform::SystemInfo::current();
    // The platform is shared state, so it is put back at the end. The checks in between are
    // EXPECTs, which do not leave the test early and skip that.
    const auto before = system.platform;
    LogCapture log;
    system.platform = platform::RuntimePlatform::Android;
    manager.RestorePurchases();
    EXPECT_EQ(kit.RestoreCalls(), 0);
    EXPECT_TRUE(log.contains(DebugLog::Compose(PurchaseManager::kRestoreUnsupportedFormat, 11)));
    system.platform = platform::RuntimePlatform::IPhonePlayer;
    manager.RestorePurchases();
    EXPECT_EQ(kit.RestoreCalls(), 1);
    system.platform = before;
}

// The record reaches the save file before the store hears "complete"; a run killed before delivery
// leaves it there and the next run delivers it, once.
TEST_F(PurchaseManagerTest, APurchaseKilledBeforeDeliveryIsDeliveredAtTheNextStartExactlyOnce) {
    // A store on disk takes the place of the fixture's memory store, so that the record can be
    // read back by a second store after the restart.
    SaveDataStore& file = SaveDataStore::Open(dataDir.path());
    SaveDataStore::SetInstance(&file);
    Initialize({kGems});
    // Armed before the purchase, so the store gets its Complete while the delivery call fails.
    backend->FailNext(platform::backend::title_contract::fulfilment::kFunction, 503, "unreachable");
    manager.BuyProductId(kGems);
    kit.CompletePurchase(kGems);
    ASSERT_TRUE(TickUntil([&] { return !boxes.empty(); }));  // the delivery waits on the server-error box
    EXPECT_EQ(Owned(kGems), 0u);

    // Killed: nothing of this run goes on; a new runtime reads the save file again.
    SaveDataStore::SetInstance(nullptr);
    restart();
    // A new process would begin with fresh statics, so the request manager's are reset before a
    // new manager starts.
    PlayFabRequestManager::ResetStaticStateForTests();
    StartManager();
    // The reopened store has to be current before the new service is asked for its pending
    // records.
    SaveDataStore::SetInstance(&SaveDataStore::Open(dataDir.path()));
    CloudScriptCaller again;
    PurchaseFulfilmentService next(again);
    ASSERT_EQ(next.Pending().size(), 1u);
    std::vector<std::string> delivered;
    // Subscribed before resending, so that the delivery cannot be missed.
    next.add_Delivered([&](const std::string& id) { delivered.push_back(id); });
    next.ResendPending();
    ASSERT_TRUE(TickUntil([&] { return !delivered.empty(); }));
    // The record is gone once delivered, so this second resend must add neither an event nor an
    // item.
    next.ResendPending();
    tick(8);
    EXPECT_EQ(delivered, (std::vector<std::string>{kGems}));
    EXPECT_EQ(Owned(kGems), 1u);
    EXPECT_TRUE(next.Pending().empty());
    SaveDataStore::SetInstance(nullptr);
}

}  // namespace
