#pragma once
// A byte stream to a peer on this machine over TCP on the loopback address, for tests and demos:
// one side listens on a port, the other connects to it. Everything is non-blocking and driven by
// update(), which accepts, completes the connection, and flushes what send() could not write at
// once. It never binds or connects to any address but 127.0.0.1.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

class LoopbackStream {
public:
    enum class State { Connecting, Connected, Gone };

    // Listens on the port (0 lets the system choose one, see port()); null with the reason when the
    // port cannot be taken.
    static std::unique_ptr<LoopbackStream> listen(uint16_t port, std::string* why = nullptr);
    // Connects to a listener on the port, retrying a refused connection until the time runs out
    // (the listener may come up later).
    static std::unique_ptr<LoopbackStream> connect(uint16_t port, std::chrono::milliseconds patience,
                                                   std::string* why = nullptr);

    ~LoopbackStream();
    LoopbackStream(const LoopbackStream&) = delete;
    LoopbackStream& operator=(const LoopbackStream&) = delete;

    // The periodic work; the state after it.
    State update();
    State state() const { return state_; }
    // Takes all the bytes (writing what it can now, the rest at later updates; bytes sent while
    // connecting go once connected); false when the stream is gone or would hold more unsent bytes
    // than kMaxPending.
    bool send(const void* bytes, size_t length);
    // Bytes read into the buffer; 0 when nothing is waiting. A closed or failed peer makes the
    // stream Gone.
    size_t receive(void* buffer, size_t capacity);
    void close();
    // The listening or connected local port.
    uint16_t port() const { return port_; }
    const std::string& error() const { return error_; }

    static constexpr size_t kMaxPending = 1 << 20;

private:
    LoopbackStream() = default;
    void fail(const std::string& why);
    bool startConnect();
    void flush();

    int listener_ = -1;
    int socket_ = -1;
    uint16_t port_ = 0;
    uint16_t peerPort_ = 0;
    bool connecting_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    State state_ = State::Connecting;
    std::vector<uint8_t> pending_;
    std::string error_;
};

}  // namespace platform::net
