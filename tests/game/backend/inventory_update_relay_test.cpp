/*
 * Broadcasts player update records and checks what an InventoryUpdateRelay passes on to its
 * handler. A test never gives the relay to the event; it constructs the relay and then applies a
 * record, so the two meet through the static message hub. The fixture resets that hub before and
 * after each test, since a leftover subscription would reach into the next one.
 */
#include "game/backend/playfab/inventory_update_relay.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/message_hub.h"
#include "game/data/player_update_event.h"

namespace {

using Json = nlohmann::ordered_json;

class InventoryUpdateRelayTest : public ::testing::Test {
protected:
    InventoryUpdateRelayTest() { MessageHub::Reset(); }
    ~InventoryUpdateRelayTest() override { MessageHub::Reset(); }
    static void Broadcast(Json inventory) {
        PlayerUpdateRecord update;
        update.inventoryUpdate = std::move(inventory);
        PlayerUpdateEvent().ApplyUpdate(&update);
    }
};

TEST_F(InventoryUpdateRelayTest, HandsEveryOwnersListToTheHandlerInOrder) {
    InventoryUpdateRelay relay;
    std::vector<std::string> seen;
    relay.set_Handler(
        [&](const std::string& key, const Json& value) { seen.push_back(key + "=" + value.dump()); });
    // p2 stands before p1 because ordered_json keeps insertion order; a walk in sorted order would
    // report p1 first and fail.
    Broadcast(Json{{"p2", Json::array()}, {"p1", Json::array({1})}});
    EXPECT_EQ(seen, (std::vector<std::string>{"p2=[]", "p1=[1]"}));
}

TEST_F(InventoryUpdateRelayTest, NothingHappensWithoutAHandlerOrAnInventoryPart) {
    InventoryUpdateRelay relay;
    Broadcast(Json{{"p1", Json::array()}});
    int calls = 0;
    relay.set_Handler([&](const std::string&, const Json&) { ++calls; });
    Broadcast(Json());
    // An array has no owner keys, so it counts as no inventory, just like the null value above.
    Broadcast(Json::array({1, 2}));
    EXPECT_EQ(calls, 0);
}

TEST_F(InventoryUpdateRelayTest, AHandlersExceptionStopsTheWalkAndReachesTheBroadcaster) {
    InventoryUpdateRelay relay;
    int calls = 0;
    relay.set_Handler([&](const std::string&, const Json&) {
        ++calls;
        throw std::runtime_error("bad");
    });
    EXPECT_THROW(Broadcast(Json{{"a", 1}, {"b", 2}}), std::runtime_error);
    // One call shows that "b" was never reached after "a" threw.
    EXPECT_EQ(calls, 1);
}

TEST_F(InventoryUpdateRelayTest, AGoneRelayIsNoLongerCalled) {
    int calls = 0;
    {
        InventoryUpdateRelay relay;
        relay.set_Handler([&](const std::string&, const Json&) { ++calls; });
    }
    // The counter outlives the relay, so a late delivery could still be counted.
    Broadcast(Json{{"a", 1}});
    EXPECT_EQ(calls, 0);
}

}  // namespace
