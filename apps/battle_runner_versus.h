#pragma once
// One side of a versus battle for the battle runner: the link runs over the loopback stream of
// the platform, handed to the engine as the host's transport. The host side listens and plays
// player 1; the joining side connects, ends the operation and plays player 2. When its battle has
// ended each side sends the peer a free string and closes the link once the peer's has come, so
// neither leaves while the other still needs its keys.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/battle_runner_host.h"
#include "battle_core.h"
#include "platform/net/loopback_stream.h"

namespace BattleRunner {

enum class VersusRole { None, Host, Join };

// What the host transport functions of the engine reach.
class VersusLink {
public:
    static constexpr const char kEndText[] = "battle over";
    // The join side waits this long for the host to listen.
    static constexpr std::chrono::seconds kConnectPatience{20};

    // Null with the reason when the port cannot be used.
    static std::unique_ptr<VersusLink> open(VersusRole role, uint16_t port, std::string& why) {
        std::unique_ptr<VersusLink> link(new VersusLink());
        link->stream_ = role == VersusRole::Host
                            ? platform::net::LoopbackStream::listen(port, &why)
                            : platform::net::LoopbackStream::connect(port, kConnectPatience, &why);
        if (!link->stream_) return nullptr;
        return link;
    }

    // Chooses the link as the path of the next versus manager and creates it.
    void installManager(VersusRole role) {
        BattleCoreNetworkTransport transport{};
        transport.context = this;
        transport.send = [](void* context, const void* bytes, int length) {
            return self(context).stream_->send(bytes, static_cast<size_t>(length)) ? 1 : 0;
        };
        transport.receive = [](void* context, void* buffer, int capacity) {
            return static_cast<int>(self(context).stream_->receive(buffer, static_cast<size_t>(capacity)));
        };
        transport.update = [](void* context) {
            switch (self(context).stream_->update()) {
                case platform::net::LoopbackStream::State::Connecting:
                    return 0;
                case platform::net::LoopbackStream::State::Connected:
                    return 1;
                default:
                    return 2;
            }
        };
        transport.close = [](void* context) { self(context).stream_->close(); };
        BattleCoreNetworkSetPathKind(2, &transport);
        BattleCoreNetworkCreateManager();
        if (role == VersusRole::Join) BattleCoreNetworkEndOperation();
        statuses().clear();
        matchEnded() = false;
        BattleCoreNetworkSetStatusCallback([](int status) { statuses().push_back(status); });
        BattleCoreNetworkSetDataCallback([] { matchEnded() = true; });
    }

    // After every engine step: once the battle ended, tell the peer and close when it has ended too.
    void afterStep() {
        if (!matchEnded() || closed_) return;
        if (!endSent_) {
            BattleCoreNetworkSendFreeString(kEndText, static_cast<int>(std::strlen(kEndText)));
            endSent_ = true;
        }
        int flag = 0, size = 0;
        const void* bytes = BattleCoreNetworkReceiveFreeString(&flag, &size);
        if (flag == 1 && size == static_cast<int>(std::strlen(kEndText)) &&
            std::memcmp(bytes, kEndText, size) == 0) {
            BattleCoreNetworkDisconnect();
            closed_ = true;
        }
    }

    bool linkClosed() const {
        for (const int status : statuses())
            if (status == 99) return true;
        return false;
    }
    uint16_t port() const { return stream_->port(); }
    const std::string& error() const { return stream_->error(); }

    static std::vector<int>& statuses() {
        static std::vector<int> values;
        return values;
    }
    static bool& matchEnded() {
        static bool ended = false;
        return ended;
    }

private:
    VersusLink() = default;
    static VersusLink& self(void* context) { return *static_cast<VersusLink*>(context); }

    std::unique_ptr<platform::net::LoopbackStream> stream_;
    bool endSent_ = false;
    bool closed_ = false;
};

// A digest of what both fighters did on every fighting frame the engine stepped: positions and
// hit points, the host's player (side 0 on both) first. Frames outside the fight are left out: the
// two sides place the fighters at different steps while setting up. Equal on both sides only when both played
// the same keys on the same frames.
class FightTrace {
public:
    void afterStep(const Host& host) {
        if (!host.sceneReady() || BattleCoreGameIsStalled() != 0 || BattleCoreGameIsBattleActive() == 0)
            return;
        for (int side = 0; side < 2; ++side) {
            const FighterPosition position = FighterPosition::read(side);
            digest_.addValue(position.x);
            digest_.addValue(position.y);
            digest_.addValue(position.z);
            digest_.addValue(BattleCorePlayerGetHp(side));
        }
        ++frames_;
    }
    std::string text() const { return digest_.text(); }
    int64_t frames() const { return frames_; }

private:
    EventDigest digest_;
    int64_t frames_ = 0;
};

}  // namespace BattleRunner
