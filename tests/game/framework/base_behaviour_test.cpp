/*
 * Follows a behaviour through activation, disabling and destruction and checks the order in which
 * its hooks run. A small subclass writes each hook into a journal owned by the fixture, and the
 * runtime fixture's tick carries out the pending destruction.
 */
#include "game/framework/base_behaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using ::testing::ElementsAre;

// Journals its hooks through a borrowed pointer. With callBase false it leaves out the base
// activation, which makes the effect of that base call visible.
class Panel : public BaseBehaviour {
public:
    explicit Panel(std::vector<std::string>* journal, bool callBase = true)
        : journal_(journal), callBase_(callBase) {}

protected:
    void OnActivated() override {
        if (callBase_) BaseBehaviour::OnActivated();
        journal_->push_back("activated");
    }
    void OnDeactivated() override {
        BaseBehaviour::OnDeactivated();
        journal_->push_back("deactivated");
    }
    void OnDestroy() override {
        journal_->push_back("destroy");
        BaseBehaviour::OnDestroy();
    }

private:
    std::vector<std::string>* journal_;
    bool callBase_;
};

class BaseBehaviourTest : public platform::testing::RuntimeTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(BaseBehaviourTest, HooksFollowActivationAndPrecedeDestruction) {
    auto object = platform::GameObject::Create("panel");
    auto panel = object->AddComponent<Panel>(&journal);
    BaseBehaviour* seen = nullptr;
    panel->set_OnDestroyed([&](BaseBehaviour& destroyed) { seen = &destroyed; });

    object->SetActive(false);
    object->SetActive(true);
    panel->setEnabled(false);
    panel->setEnabled(true);
    platform::Object::Destroy(object);
    // The address is read before the tick that performs the destruction; afterwards it serves
    // purely for comparison.
    BaseBehaviour* expected = panel.get();
    tick();
    // Adding the component gives the first "activated", the object's off and on the next pair, the
    // component's off and on another, and destruction the final "deactivated" and "destroy".
    EXPECT_THAT(journal, ElementsAre("activated", "deactivated", "activated", "deactivated", "activated",
                                     "deactivated", "destroy"));
    EXPECT_EQ(seen, expected);
}

TEST_F(BaseBehaviourTest, TheBaseActivationTurnsTheGuiLayoutPassOff) {
    auto object = platform::GameObject::Create("panels");
    auto calling = object->AddComponent<Panel>(&journal, true);
    auto omitting = object->AddComponent<Panel>(&journal, false);
    EXPECT_FALSE(calling->useGUILayout());
    // Without the base call the flag keeps its initial true.
    EXPECT_TRUE(omitting->useGUILayout());
}

TEST_F(BaseBehaviourTest, NoCallbackNoProblem) {
    auto object = platform::GameObject::Create("x");
    object->AddComponent<BaseBehaviour>();
    platform::Object::Destroy(object);
    EXPECT_NO_THROW(tick());
}

}  // namespace
