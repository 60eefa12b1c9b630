#pragma once
// Two ends of a versus link inside one process, for tests, fuzzing and benchmarks. Reads can be
// cut to a few bytes so that frames arrive split; frames sent in a row arrive merged. The link
// can be dropped, one end can refuse sends, and a requested disconnection need not be confirmed.
// Each direction's bytes sit in storage taken when the link is made; it grows only when more than
// that waits unread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/ring_queue.h"
#include "versus/network_path.h"

class NetworkMemoryLink {
public:
    static constexpr size_t kInitialBytes = 64 * 1024;

    NetworkMemoryLink() = default;

    // The path of one end (0 or 1), sharing the link.
    static std::shared_ptr<ORVO::INetworkPath> makePath(const std::shared_ptr<NetworkMemoryLink>& link,
                                                        int side);

    // Bytes waiting for an end.
    size_t pending(int side) const { return toward_[side & 1].size(); }
    // Puts bytes in front of an end as if the other end had sent them.
    void inject(int side, const uint8_t* bytes, size_t length);

    bool dropped = false;
    // Sends from this end are refused.
    std::array<bool, 2> refuseSends{};
    // At most this many bytes per read at this end; 0 reads what fits.
    std::array<size_t, 2> readChunk{};
    // A requested disconnection drops the link; when false the request is never confirmed.
    bool confirmsDisconnect = true;
    // Reads that delivered bytes, per end.
    std::array<uint32_t, 2> reads{};

private:
    friend class NetworkMemoryPath;
    std::array<RingQueue<uint8_t>, 2> toward_{RingQueue<uint8_t>(kInitialBytes),
                                              RingQueue<uint8_t>(kInitialBytes)};
};

class NetworkMemoryPath final : public ORVO::LobbylessPath {
public:
    NetworkMemoryPath(std::shared_ptr<NetworkMemoryLink> link, int side);

    bool IsConnected() override { return !link_->dropped; }
    bool IsDisconnected() override { return link_->dropped; }
    bool Send(const uint8_t* bytes, uint16_t length) override;
    uint16_t Receive(uint8_t* buffer, uint16_t capacity) override;
    bool Update() override { return !link_->dropped; }
    bool Disconnect() override;
    void Close() override { link_->dropped = true; }

private:
    std::shared_ptr<NetworkMemoryLink> link_;
    int side_;
};
