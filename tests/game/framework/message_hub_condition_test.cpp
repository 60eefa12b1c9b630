/*
 * Checks a condition that subscribes to a named message while enabled and turns its arrival into a
 * single true answer. The mode tests run twice, once with a message that carries nothing and once
 * with one that carries an int.
 */
#include "game/framework/message_hub_condition.h"

#include <gtest/gtest.h>

#include "game/framework/message_hub.h"

namespace {

// The hub is static, so it is reset on both sides of a test to keep listeners from leaking into
// another.
class MessageHubConditionTest : public ::testing::Test {
protected:
    void SetUp() override { MessageHub::Reset(); }
    void TearDown() override { MessageHub::Reset(); }
};

class MessageHubConditionModes : public MessageHubConditionTest, public ::testing::WithParamInterface<bool> {
protected:
    void Broadcast() {
        if (GetParam()) {
            MessageHub::Broadcast<>("RoundOver");
        } else {
            MessageHub::Broadcast<int>("RoundOver", 3);
        }
    }
    // The flag has to agree with Broadcast(): true listens for the message without arguments,
    // false for the one with an int. A mismatch would be a signature error.
    MessageHubCondition<int> condition{"RoundOver", GetParam()};
};

TEST_P(MessageHubConditionModes, EachArrivalMakesOneCheckTrue) {
    condition.Enable();
    EXPECT_FALSE(condition.Check());
    Broadcast();
    // Two arrivals before a check count as one, so the second check is false again.
    Broadcast();
    EXPECT_TRUE(condition.Check());
    EXPECT_FALSE(condition.Check());
}

TEST_P(MessageHubConditionModes, BroadcastWhileDisabledIsNotHeard) {
    condition.Enable();
    condition.Disable();
    EXPECT_EQ(MessageHub::GetListenerCount("RoundOver"), 0);
    Broadcast();
    condition.Enable();
    EXPECT_FALSE(condition.Check());
    Broadcast();
    EXPECT_TRUE(condition.Check());
    condition.Disable();
}

INSTANTIATE_TEST_SUITE_P(UntypedAndTyped, MessageHubConditionModes, ::testing::Bool());

TEST_F(MessageHubConditionTest, ListenerOfAnotherTypeUnderTheNameThrows) {
    MessageHub::AddListener<>("RoundOver", MessageCallback<>([] {}));
    MessageHubCondition<int> typed("RoundOver", false);
    EXPECT_THROW(typed.Enable(), MessageHubListenerException);
}

}  // namespace
