/*
 * Checks that the event factory gives a new event its object name and key, and passes the key's
 * second number on to Setup.
 */
#include "game/battle_fx/sequencer_event.h"

#include <gtest/gtest.h>

#include "tests/platform/core/runtime_fixture.h"

namespace {

class FlashEvent : public SequencerEvent {
public:
    // Stays at -1 until Setup runs, so the 8 below proves the call.
    int setupWith = -1;

protected:
    void Setup(int value) override { setupWith = value; }
};

using SequencerEventTest = platform::testing::RuntimeTest;

TEST_F(SequencerEventTest, TheFactoryNamesTheObjectAfterTheTypeAndSetsTheKeyBeforeSetUp) {
    const platform::Ref<FlashEvent> event = SequencerEvent::Create<FlashEvent>({3, 8});
    EXPECT_EQ(event->gameObject().name(), TypeNameKey<FlashEvent>());
    EXPECT_EQ(event->key(), (SequencerEvent::Key{3, 8}));
    EXPECT_EQ(event->setupWith, 8);
}

}  // namespace
