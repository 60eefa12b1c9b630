// The game's task base reports its agent's graph on stop when asked; the filler tasks pass at once.
#include "game/ui/tasks/game_action_task_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/backend/analytics/context_event.h"
#include "game/backend/analytics_reports.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/ui/tasks/always_true_condition.h"
#include "game/ui/tasks/instant_success_action.h"
#include "game/ui/tasks/placeholder_component.h"
#include "platform/bt/graph_owner.h"
#include "platform/bt/task_sequence_runner.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;

// Runs until stopped.
class WaitingTask : public GameActionTaskBase {};

class GameActionTaskBaseTest : public platform::testing::RuntimeTest {
protected:
    ~GameActionTaskBaseTest() override {
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }
    void RunAndStop() {
        task.Execute();
        ASSERT_TRUE(task.isRunning());
        task.Stop();
    }

    struct Cleared {
        Cleared() { ServiceLocator::Clear(); }
    } cleared;
    AnalyticsTestServices services;
    WaitingTask task;
};

TEST_F(GameActionTaskBaseTest, OnlyAReportingTaskOnAGraphOwnerSendsItsGraphName) {
    const auto owner = GameObject::Create("Tutorial")->AddComponent<platform::bt::GraphOwner>();
    owner->setGraph(std::make_shared<platform::bt::Graph>(platform::bt::Graph{"TutorialGraph"}));
    const auto ordinary = GameObject::Create("Ordinary")->AddComponent<PlaceholderComponent>();
    const auto noGraph = GameObject::Create("Empty")->AddComponent<platform::bt::GraphOwner>();
    struct Row {
        const char* name;
        bool report;
        platform::Ref<platform::Component> agent;
        std::size_t events;
    };
    const Row rows[] = {
        {"not reporting", false, owner, 0},
        {"ordinary agent", true, ordinary, 0},
        {"owner without a graph", true, noGraph, 0},
        {"no agent", true, nullptr, 0},
        {"graph owner", true, owner, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const platform::testing::LogCapture log;
        services.tracker->Queue.clear();
        task.reportOnStop = row.report;
        task.Agent = row.agent;
        RunAndStop();
        EXPECT_EQ(services.tracker->Queue.size(), row.events);
        EXPECT_EQ(log.count(platform::LogType::Error), 0u);
        EXPECT_TRUE(log.contains("task stopped on agent"));
    }
    ASSERT_EQ(services.tracker->Queue.size(), 1u);
    EXPECT_EQ(services.tracker->Queue[0]->EventName, ContextEvent::kEventName);
    const auto fields = nlohmann::json::parse(services.tracker->Queue[0]->Payload);
    EXPECT_EQ(fields.value("Context", ""), "TutorialGraph");
    EXPECT_EQ(fields.value("Extra1", "-"), "");
    EXPECT_EQ(AnalyticsReports::get_CurrentContext(), "TutorialGraph");
}

TEST(FillerTasks, AnInstantSuccessPassesInTheTickItStarts) {
    InstantSuccessAction action;
    AlwaysTrueCondition condition;
    platform::bt::TaskSequenceRunner runner;
    runner.Add(condition);
    runner.Add(action);
    runner.Start();
    runner.Tick();
    EXPECT_EQ(action.status(), platform::bt::TaskStatus::Success);
    EXPECT_EQ(runner.status(), platform::bt::TaskStatus::Success);
}

}  // namespace
