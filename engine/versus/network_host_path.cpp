#include "versus/network_host_path.h"

#include <algorithm>

// Frames sent while the transport connects are the transport's to keep until it is up.
bool NetworkHostPath::Send(const uint8_t* bytes, uint16_t length) {
    if (state_ == NetworkHostTransport::kGone) return false;
    return transport_.send(transport_.context, bytes, length) == 1;
}

// A host answering more than it was given, or a negative count, is taken as nothing read.
uint16_t NetworkHostPath::Receive(uint8_t* buffer, uint16_t capacity) {
    if (state_ != NetworkHostTransport::kConnected || buffer == nullptr) return 0;
    const int count = transport_.receive(transport_.context, buffer, capacity);
    if (count <= 0 || count > capacity) return 0;
    return static_cast<uint16_t>(count);
}

bool NetworkHostPath::Update() {
    if (state_ == NetworkHostTransport::kGone) return false;
    const int state = transport_.update(transport_.context);
    // A link that came up and went back to connecting is gone as well.
    if (state == NetworkHostTransport::kConnected) {
        state_ = state;
    } else if (state != NetworkHostTransport::kConnecting || state_ == NetworkHostTransport::kConnected) {
        Close();
    }
    return state_ == NetworkHostTransport::kConnected;
}

bool NetworkHostPath::Disconnect() {
    Close();
    return true;
}

void NetworkHostPath::Close() {
    if (state_ == NetworkHostTransport::kGone && transport_.close == nullptr) return;
    state_ = NetworkHostTransport::kGone;
    if (transport_.close != nullptr) transport_.close(transport_.context);
    transport_.close = nullptr;
}
