// The loopback stream: one side listens, the other connects, bytes go both ways, and a closed
// peer shows as gone.
#include "platform/net/loopback_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::net::LoopbackStream;
using State = LoopbackStream::State;

// Updates both until the condition holds or a second has passed.
template <class Done>
bool pump(LoopbackStream& a, LoopbackStream& b, Done done) {
    // The condition is tested before the deadline and once per round. Callers read bytes inside
    // it, so calling it an extra time would consume data.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        // Both ends run on this thread and move only when updated, so each round must serve the
        // two of them.
        a.update();
        b.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(LoopbackStream, ConnectsAndCarriesBytesBothWays) {
    std::string why;
    // Port 0 lets the system pick a free one, which port() then reports to the client.
    auto server = LoopbackStream::listen(0, &why);
    ASSERT_NE(server, nullptr) << why;
    // A listener counts as Connecting until a peer has been taken in.
    EXPECT_EQ(server->state(), State::Connecting);
    auto client = LoopbackStream::connect(server->port(), std::chrono::seconds(1), &why);
    ASSERT_NE(client, nullptr) << why;
    ASSERT_TRUE(pump(*server, *client, [&] {
        return server->state() == State::Connected && client->state() == State::Connected;
    }));

    const std::string hello = "hello";
    EXPECT_TRUE(client->send(hello.data(), hello.size()));
    std::string got;
    ASSERT_TRUE(pump(*server, *client, [&] {
        char buffer[16];
        // Append exactly the count that receive returns, which may be zero or only part of the
        // message; the loop goes on until all five bytes are in.
        got.append(buffer, server->receive(buffer, sizeof(buffer)));
        return got.size() >= hello.size();
    }));
    EXPECT_EQ(got, hello);

    client->close();
    ASSERT_TRUE(pump(*server, *client, [&] {
        char buffer[4];
        // Reading continues while waiting for the close, and what arrives is dropped.
        server->receive(buffer, sizeof(buffer));
        return server->state() == State::Gone;
    }));
    EXPECT_FALSE(server->send("x", 1)) << "a gone stream takes nothing";
}

// The first frames of a link are sent before the peer is there; they must not be lost.
TEST(LoopbackStream, BytesSentWhileConnectingGoOnceConnected) {
    auto server = LoopbackStream::listen(0);
    ASSERT_NE(server, nullptr);
    auto client = LoopbackStream::connect(server->port(), std::chrono::seconds(1));
    ASSERT_NE(client, nullptr);
    // No update has run on either side since connect, yet send accepts the bytes; the pump below
    // carries them over.
    EXPECT_TRUE(client->send("early", 5));
    std::string got;
    ASSERT_TRUE(pump(*server, *client, [&] {
        char buffer[16];
        got.append(buffer, server->receive(buffer, sizeof(buffer)));
        return got.size() >= 5;
    }));
    EXPECT_EQ(got, "early");
}

TEST(LoopbackStream, AConnectionWithoutAListenerGivesUpAfterItsPatience) {
    // Opening and closing a listener yields a port number that was free a moment ago, instead of
    // guessing one.
    auto probe = LoopbackStream::listen(0);
    ASSERT_NE(probe, nullptr);
    const uint16_t port = probe->port();
    probe.reset();  // nobody listens there now
    auto client = LoopbackStream::connect(port, std::chrono::milliseconds(50));
    // A missing listener does not make connect return null; the failure shows up later, through
    // update.
    ASSERT_NE(client, nullptr);
    // Two seconds is only a bound for the test; the stream itself should give up after about 50
    // ms.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (client->update() != State::Gone && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(client->state(), State::Gone);
    EXPECT_FALSE(client->error().empty());
}

}  // namespace
