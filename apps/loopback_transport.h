#pragma once
// The platform's loopback stream (TCP on 127.0.0.1) as the engine's host transport of a versus
// link, for the battle runner and the battle scene demo: the host side listens, the joining side
// connects, waiting for the host to listen.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "battle_core.h"
#include "platform/net/loopback_stream.h"

class LoopbackTransport {
public:
    // The joining side waits this long for the host to listen.
    static constexpr std::chrono::seconds kConnectPatience{20};

    // Null with the reason when the port cannot be used.
    static std::unique_ptr<LoopbackTransport> open(bool host, uint16_t port, std::string& why) {
        std::unique_ptr<LoopbackTransport> link(new LoopbackTransport());
        link->stream_ = host ? platform::net::LoopbackStream::listen(port, &why)
                             : platform::net::LoopbackStream::connect(port, kConnectPatience, &why);
        if (!link->stream_) return nullptr;
        return link;
    }

    // Valid while this object lives.
    BattleCoreNetworkTransport transport() {
        BattleCoreNetworkTransport transport{};
        transport.context = stream_.get();
        transport.send = [](void* context, const void* bytes, int length) {
            return length >= 0 && stream(context).send(bytes, static_cast<size_t>(length)) ? 1 : 0;
        };
        transport.receive = [](void* context, void* buffer, int capacity) {
            if (capacity <= 0) return 0;
            return static_cast<int>(stream(context).receive(buffer, static_cast<size_t>(capacity)));
        };
        transport.update = [](void* context) {
            switch (stream(context).update()) {
                case platform::net::LoopbackStream::State::Connecting:
                    return 0;
                case platform::net::LoopbackStream::State::Connected:
                    return 1;
                default:
                    return 2;
            }
        };
        transport.close = [](void* context) { stream(context).close(); };
        return transport;
    }

private:
    LoopbackTransport() = default;
    static platform::net::LoopbackStream& stream(void* context) {
        return *static_cast<platform::net::LoopbackStream*>(context);
    }

    std::unique_ptr<platform::net::LoopbackStream> stream_;
};
