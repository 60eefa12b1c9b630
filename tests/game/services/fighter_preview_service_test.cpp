// The fighter preview service against a recording game manager and recording records: which requests
// start a preview match, when a release completes, and what the ready event does.
#include "game/services/fighter_preview_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_store.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "tests/game/services/preview_fakes.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using preview_fakes::RecordingMatchHost;
using preview_fakes::Unit;
using Record = std::shared_ptr<BattleEntryRecord>;

// The service runs between two recorders: the host notes the match starts and ends it is asked
// for, and the factory notes the records made and what is done to their models. Comparing those
// lists with the answers shows what a request did and in which order.
class FighterPreviewServiceTest : public platform::testing::RuntimeTest {
protected:
    FighterPreviewServiceTest() {
        // Locator and master data are shared by the whole process, so they are emptied both before
        // and after each case.
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        host = ServiceLocator::Register(std::make_shared<RecordingMatchHost>());
        factory.host = host.get();
        service = platform::GameObject::Create("Preview")->AddComponent<FighterPreviewService>();
        ServiceLocator::Register<FighterPreviewService>(service);
        // Passing a reference wrapper makes the service use this very factory. A plain argument
        // would be copied, and the lists read by the tests would stay empty.
        service->set_RecordFactory(std::ref(factory));
    }
    ~FighterPreviewServiceTest() override {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // ShowFighter with the camera values of a screen, the records it answers kept.
    void Show(const std::shared_ptr<OwnedUnitModel>& unit, float distance = 5.0f, std::int32_t mode = 0) {
        // Each answer adds one element, so the size of the list also tells whether a callback was
        // held back or never came.
        service->ShowFighter(unit, nullptr, distance, 45.0f, {0.0f, 2.0f, 0.0f}, mode,
                             [this](const Record& record) { answers.push_back(record); });
    }
    // A record shown and its model spawned: the battle scene gave its entry a controller.
    Record ShownAndReady(const std::shared_ptr<OwnedUnitModel>& unit) {
        Show(unit);
        // This relies on the answer arriving within Show, so the helper fits only when no release
        // is waiting.
        const Record record = answers.back();
        controller = platform::GameObject::Create("Model")->AddComponent<platform::Behaviour>();
        // Setting the controller raises the ready event at once, without a tick, and the service
        // spawns the model in response. The controller is kept in the fixture so a case can raise
        // the event again.
        record->Entry->SetController(controller);
        return record;
    }

    std::shared_ptr<RecordingMatchHost> host;
    preview_fakes::RecordFactory factory;
    platform::Ref<FighterPreviewService> service;
    std::vector<Record> answers;
    platform::Ref<platform::Component> controller;
};

TEST_F(FighterPreviewServiceTest, ANewFighterWithNoPreviewRunningStartsAMatchWithinTheCall) {
    Show(Unit(7, "kenta"), 4.0f, 1);
    // Nothing to end: the release completed at once, then the record was added and the match started.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 00"}));
    ASSERT_EQ(answers.size(), 1u);
    const Record& record = answers[0];
    EXPECT_EQ(service->get_Entries(), (std::vector<Record>{record}));
    EXPECT_FALSE(record->Result);
    EXPECT_EQ(record->Entry->get_Unit()->get_Definition()->Id, 7);
    EXPECT_EQ(record->CameraDistance, 4.0f);
    EXPECT_EQ(record->CameraAngle, 45.0f);
    EXPECT_EQ(record->CameraOffset.y, 2.0f);
    EXPECT_EQ(record->Mode, 1);
    // The release that precedes each new fighter had nothing to wait for, so the service is idle
    // again when the call returns.
    EXPECT_FALSE(service->get_Busy());
    EXPECT_EQ(host->started.front()->get_MatchMode(), BattlePlayerControllers::kViewerMode);
}

TEST_F(FighterPreviewServiceTest, TheShownFighterThroughAnotherUnitIsUpdatedInPlaceWithoutAReload) {
    Show(Unit(7, "kenta"));
    host->calls.clear();
    // The unit is a new object with the same id and key, and the service treats it as the fighter
    // already shown. It answers with the existing record after overwriting distance, angle and
    // mode.
    service->ShowFighter(Unit(7, "kenta"), nullptr, 9.0f, 10.0f, {}, 1,
                         [this](const Record& record) { answers.push_back(record); });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(answers[1]->CameraDistance, 9.0f);
    EXPECT_EQ(answers[1]->CameraAngle, 10.0f);
    EXPECT_EQ(answers[1]->Mode, 1);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(factory.made.size(), 1u);
    EXPECT_TRUE(factory.log->empty()) << "nothing released or placed";
}

TEST_F(FighterPreviewServiceTest, TwoRequestsDuringAReleaseStartOneMatchForTheSecond) {
    Show(Unit(7, "kenta"));
    // From here the host holds back the end of a match until Finish is called, which keeps the
    // release open for the next requests.
    host->waits = true;
    Show(Unit(8, "rin"));
    ASSERT_TRUE(service->get_Busy());
    // Only one request can wait. This one is stored, then replaced by the request for fighter 10,
    // so 9 never gets a record or an answer.
    Show(Unit(9, "sora"));
    Show(Unit(10, "mei"));
    EXPECT_EQ(answers.size(), 1u);
    // Finishing lets the newest request through: the old match has ended, and the only other start
    // belongs to fighter 10.
    host->Finish();
    // The waiting request released what was left (nothing running now) and started its own match.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 00", "end 00", "start 00"}));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]->Entry->get_Unit()->get_Definition()->Id, 10);
    EXPECT_EQ(service->get_Entries(), (std::vector<Record>{answers[1]}));
    EXPECT_FALSE(service->get_HasPending());
    // The request that started the release was overtaken: no record of its own.
    EXPECT_EQ(factory.made.size(), 2u);
}

TEST_F(FighterPreviewServiceTest, AReleaseWaitsForTheEndOfThePreviewAndRunsTheWaitingRequestFirst) {
    const Record shown = ShownAndReady(Unit(7, "kenta"));
    service->PlaceModel(shown);
    ASSERT_EQ(service->Current(), shown);
    host->waits = true;
    std::vector<std::string> order;
    service->ClearAndReload([&] { order.push_back("release done"); });
    // The current record and the entry list are emptied as soon as the release begins, not when
    // the battle scene reports its end.
    EXPECT_EQ(service->Current(), nullptr);
    EXPECT_TRUE(service->get_Entries().empty());
    service->ShowFighter(Unit(8, "rin"), nullptr, 5.0f, 90.0f, {}, 0,
                         [&](const Record&) { order.push_back("waiting request"); });
    EXPECT_TRUE(order.empty()) << "nothing before the battle scene ended";
    host->Finish();
    // The waiting request is answered before the release's own callback, even though that callback
    // was handed over first.
    EXPECT_EQ(order, (std::vector<std::string>{"waiting request", "release done"}));
    // Spawn comes from the ready event, the next two from PlaceModel, and despawn from the
    // release.
    EXPECT_EQ(*factory.log, (std::vector<std::string>{"spawn", "apply", "place again", "despawn"}));
}

TEST_F(FighterPreviewServiceTest, CancelPendingLeavesOnlyTheReleasesCallback) {
    ShownAndReady(Unit(7, "kenta"));
    host->waits = true;
    std::vector<std::string> order;
    service->ClearAndReload([&] { order.push_back("release done"); });
    service->ShowFighter(Unit(8, "rin"), nullptr, 5.0f, 90.0f, {}, 0,
                         [&](const Record&) { order.push_back("waiting request"); });
    // Cancelling drops the stored request but not the release in progress, whose callback still
    // has to run once the host finishes.
    service->CancelPending();
    host->Finish();
    EXPECT_EQ(order, (std::vector<std::string>{"release done"}));
    EXPECT_EQ(factory.made.size(), 1u);
}

TEST_F(FighterPreviewServiceTest, TheReadyEventSpawnsItsRecordOnce) {
    const Record record = ShownAndReady(Unit(7, "kenta"));
    EXPECT_EQ(*factory.log, (std::vector<std::string>{"spawn"}));
    // The handler went with the first event.
    record->Entry->SetController(controller);
    EXPECT_EQ(*factory.log, (std::vector<std::string>{"spawn"}));
}

TEST_F(FighterPreviewServiceTest, AReadyEventForAnUnknownEntryLogsOneErrorWithTheFighterKey) {
    const platform::testing::LogCapture log;
    // This entry was built by hand and never went through ShowFighter, so the service has no
    // record that matches it.
    BattlePlayerEntry stranger;
    stranger.set_Unit(Unit(3, "hayato"));
    service->OnEntryReady(stranger);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains(std::string(FighterPreviewService::kUnknownEntry) + "hayato"));
}

TEST_F(FighterPreviewServiceTest, AnEntryReleasedWhileItsPreviewLoadsIsNotSpawnedLater) {
    const platform::testing::LogCapture log;
    Show(Unit(7, "kenta"));
    const Record loading = answers.back();
    // The entry is released before any controller arrives. The despawn is noted even though no
    // spawn came first.
    service->Clear();
    loading->Entry->SetController(platform::GameObject::Create("Late")->AddComponent<platform::Behaviour>());
    EXPECT_EQ(*factory.log, (std::vector<std::string>{"despawn"}));
    // The late controller is not reported as an unknown entry either, which shows that releasing
    // the record also detached its ready handler.
    EXPECT_EQ(log.count(platform::LogType::Error), 0u);
}

TEST_F(FighterPreviewServiceTest, PlaceModelNeedsAReadyEntry) {
    Show(Unit(7, "kenta"));
    const Record loading = answers.back();
    // Neither an entry without a controller nor a null record is placed, and neither becomes the
    // current one.
    service->PlaceModel(loading);
    service->PlaceModel(nullptr);
    EXPECT_TRUE(factory.log->empty());
    EXPECT_EQ(service->Current(), nullptr);
    loading->Entry->SetController(platform::GameObject::Create("Model")->AddComponent<platform::Behaviour>());
    // The same record is accepted once its controller is set, so the earlier refusal left no mark
    // on it.
    service->PlaceModel(loading);
    EXPECT_EQ(*factory.log, (std::vector<std::string>{"spawn", "apply", "place again"}));
    EXPECT_EQ(service->Current(), loading);
}

TEST_F(FighterPreviewServiceTest, ARandomFighterIsShownWithTheShowcaseValuesOrNotAtAll) {
    // The seed has no influence on the checks: the table first has no fighter and later exactly
    // one.
    ServiceLocator::Register(std::make_shared<RandomSource>(11));
    {
        const platform::testing::LogCapture log;
        service->ShowRandomFighter();
        // An empty fighter table ends in a single warning, with no match started and no record
        // filed.
        EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
        EXPECT_TRUE(log.contains(FighterPreviewService::kNoFighters));
        EXPECT_TRUE(host->calls.empty());
        EXPECT_TRUE(service->get_Entries().empty());
    }
    preview_fakes::AddRarity();
    // The fake hands out a pointer to const while the table stores a mutable one, hence the cast.
    MasterDataStore::Instance().Fighters.Set(
        5, std::const_pointer_cast<FighterDefinition>(preview_fakes::Fighter(5, "kenta")));
    service->ShowRandomFighter();
    ASSERT_EQ(service->get_Entries().size(), 1u);
    const BattleEntryRecord& record = *service->get_Entries()[0];
    EXPECT_EQ(record.Entry->get_Unit()->get_Definition()->Id, 5);
    EXPECT_EQ(record.Entry->get_Unit()->get_Kind(), FighterPreviewService::kPreviewUnitKind);
    EXPECT_FALSE(record.Marker);
    // No camera values are passed to the call, so distance 3, angle 90 and a height of 1 are the
    // service's own showcase values.
    EXPECT_EQ(record.CameraDistance, 3.0f);
    EXPECT_EQ(record.CameraAngle, 90.0f);
    EXPECT_EQ(record.CameraOffset.x, 0.0f);
    EXPECT_EQ(record.CameraOffset.y, 1.0f);
    EXPECT_EQ(record.CameraOffset.z, 0.0f);
    EXPECT_EQ(record.Mode, 0);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 00"}));
}

TEST_F(FighterPreviewServiceTest, InstanceIsRefilledFromTheLocatorAndRaisesWithoutOne) {
    EXPECT_EQ(&FighterPreviewService::Instance(), service.get());
    // Both the component and its registration have to go, as either could still supply an
    // instance.
    platform::Object::DestroyImmediate(service);
    ServiceLocator::Clear();
    // The two accessors differ when nothing is registered: get_Instance returns null, whereas
    // Instance throws.
    EXPECT_EQ(FighterPreviewService::get_Instance(), nullptr);
    EXPECT_THROW(FighterPreviewService::Instance(), std::runtime_error);
    const auto again = platform::GameObject::Create("Again")->AddComponent<FighterPreviewService>();
    ServiceLocator::Register<FighterPreviewService>(again);
    // A failed lookup is not remembered. The next call asks the locator again and finds the new
    // component.
    EXPECT_EQ(&FighterPreviewService::Instance(), again.get());
}

}  // namespace
