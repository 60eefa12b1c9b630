/*
 * Checks that pause and quit messages reach components through the method names registered for
 * them. Each probe writes into one log shared by the whole test, so the order of messages and
 * destruction can be read from a single list. The last test leaves out the runtime fixture to
 * cover calls made when no runtime exists.
 */
#include "platform/core/application_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

// Writes what it was told into a log that outlives it.
class ApplicationProbe : public Behaviour {
public:
    void OnApplicationPause(bool paused) { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() { log->push_back("quit"); }
    // Empty until the fixture's Probe sets it, and the handlers use it unchecked, so a probe made
    // any other way must be given a log first.
    std::shared_ptr<std::vector<std::string>> log;

protected:
    void OnDestroy() override { log->push_back("destroy"); }
};

class ApplicationMessagesTest : public testing::RuntimeTest {
protected:
    // The registered names come from the ApplicationMessages constants, so sender and receiver
    // cannot drift apart in spelling.
    ApplicationMessagesTest() {
        TypeRegistry::instance()
            .add<ApplicationProbe>("ApplicationMessagesTest.Probe")
            .base<Behaviour>()
            .method(std::string(ApplicationMessages::kPause), &ApplicationProbe::OnApplicationPause)
            .method(std::string(ApplicationMessages::kQuit), &ApplicationProbe::OnApplicationQuit);
    }
    Ref<ApplicationProbe> Probe(const std::string& name) {
        const Ref<ApplicationProbe> probe = GameObject::Create(name)->AddComponent<ApplicationProbe>();
        probe->log = log;
        return probe;
    }
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(ApplicationMessagesTest, PauseAndResumeReachEveryActiveObjectOnly) {
    Probe("a");
    Probe("b");
    // Switched off after it was set up, so it has a log and would add a third "pause" if it were
    // told.
    Probe("asleep")->gameObject().SetActive(false);
    ApplicationMessages::SendPause(true);
    ApplicationMessages::SendPause(false);
    EXPECT_EQ(*log, (std::vector<std::string>{"pause", "pause", "resume", "resume"}));
}

TEST_F(ApplicationMessagesTest, QuittingTellsTheObjectsBeforeTheyAreDestroyed) {
    Probe("a");
    runtime->quit();
    EXPECT_EQ(*log, (std::vector<std::string>{"quit", "destroy"}));
    // The size stays 2, so the second call repeats neither the message nor the destruction.
    runtime->quit();
    EXPECT_EQ(log->size(), 2u) << "a second quit sends nothing";
}

TEST(ApplicationMessagesWithoutRuntimeTest, NothingHappensWithoutARuntime) {
    EXPECT_NO_THROW(ApplicationMessages::SendPause(true));
    EXPECT_NO_THROW(ApplicationMessages::SendQuit());
}

}  // namespace
}  // namespace platform
