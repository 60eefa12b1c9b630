#pragma once
// A path over a byte transport the host supplies (a socket of its runtime, say): the engine
// sends and reads bytes through the host's functions and has no lobby of its own.
#include <cstdint>

#include "versus/network_path.h"

// The host's transport functions, called on the engine's thread with the host's context.
struct NetworkHostTransport {
    // Connection states update answers.
    static constexpr int kConnecting = 0;
    static constexpr int kConnected = 1;
    static constexpr int kGone = 2;

    void* context = nullptr;
    // 1 when the bytes were accepted.
    int (*send)(void* context, const void* bytes, int length) = nullptr;
    // Bytes delivered, 0 when nothing is waiting.
    int (*receive)(void* context, void* buffer, int capacity) = nullptr;
    // Periodic work; the connection state.
    int (*update)(void* context) = nullptr;
    // Shuts the transport down; no further call follows.
    void (*close)(void* context) = nullptr;

    bool complete() const { return send && receive && update && close; }
};

class NetworkHostPath final : public ORVO::LobbylessPath {
public:
    explicit NetworkHostPath(const NetworkHostTransport& transport) : transport_(transport) {}
    ~NetworkHostPath() override { Close(); }

    bool IsConnected() override { return state_ == NetworkHostTransport::kConnected; }
    bool IsDisconnected() override { return state_ == NetworkHostTransport::kGone; }
    bool Send(const uint8_t* bytes, uint16_t length) override;
    uint16_t Receive(uint8_t* buffer, uint16_t capacity) override;
    bool Update() override;
    bool Disconnect() override;
    void Close() override;

private:
    NetworkHostTransport transport_;
    int state_ = NetworkHostTransport::kConnecting;
};
