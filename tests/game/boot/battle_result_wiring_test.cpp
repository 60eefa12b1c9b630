// The boot hands the game manager's battle results to the API service.
#include "game/boot/battle_result_wiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/backend/api_service.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/ui/system_dialog.h"
#include "platform/backend/title_contract.h"
#include "platform/core/game_object.h"
#include "tests/fuzz/scripted_transport.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

class BattleResultWiringTest : public platform::testing::RuntimeTest {
protected:
    // Services and the dialog recorder are global, so each test starts from an empty locator and
    // has messages collected here instead of shown.
    BattleResultWiringTest() {
        ServiceLocator::Clear();
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.message); });
    }
    ~BattleResultWiringTest() override {
        // The recorder points into this fixture and must be taken out before the fixture is gone.
        SystemDialog::Reset();
        ServiceLocator::Clear();
    }

    std::vector<std::string> boxes;
};

TEST_F(BattleResultWiringTest, AReportedBattleStartsTheApiServicesBattleEnd) {
    ScriptedTransport transport;
    // The reply cannot be parsed, which makes the health sync fail and leads to the error box
    // checked at the end.
    transport.answers[ApiService::kHealthFunction] = "not json";
    const auto api = ServiceLocator::Register(std::make_shared<ApiService>());
    api->Transport = &transport;
    const platform::Ref<GameManager> manager =
        platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ServiceLocator::Register(manager.get());
    // Connecting looks up the registered services, so the API service and the game manager must
    // both be in the locator first.
    ASSERT_TRUE(BattleResultWiring::ConnectRegistered());

    auto match = std::make_shared<BattlePlayerControllers>();
    match->set_SubmitResult(true);
    for (int i = 0; i < 2; ++i) {
        auto entry = std::make_shared<BattlePlayerEntry>();
        entry->set_Unit(std::make_shared<OwnedUnitModel>());
        match->Entries.push_back(entry);
    }
    // Two players take part, but just the first unit gets an owner and an id. That id,
    // "fighter-1", is the one the request has to carry.
    match->Entries[0]->get_Unit()->SetOwner("player", "fighter-1");
    manager->set_PlayerControllers(match);
    manager->set_PendingResult(std::make_shared<BattleResult>(match, BattleResult::Settings{}));
    manager->SubmitBattleResult();

    // No tick has passed: the request is sent, and its failure reported, before SubmitBattleResult
    // returns.
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(transport.sent[0].get_FunctionName(), ApiService::kHealthFunction);
    EXPECT_EQ(transport.sent[0].get_Parameter()[platform::backend::title_contract::battle::kHealthFighter],
              "fighter-1");
    // The failed health sync reaches the game manager's error box, not a missing-endpoint box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0], GameManager::kNoEndpoint);
}

TEST_F(BattleResultWiringTest, WithoutAGameManagerNothingIsConnected) {
    // The fixture has emptied the locator, so the lookup finds no manager and the result is false
    // instead of a crash.
    EXPECT_FALSE(BattleResultWiring::ConnectRegistered());
}

}  // namespace
