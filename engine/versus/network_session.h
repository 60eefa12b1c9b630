#pragma once
// The packet session of the versus link: owns the paths, cuts the incoming bytes into frames
// (u16 type, u16 length, payload; little-endian), turns frames into packets through the factory,
// keeps them in arrival order until taken by type, and writes outgoing packets to every path.
// No thread of its own: the manager pumps it once per engine update. Its buffers are taken when it
// is made, so a running round pumps without touching the heap.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "versus/network_host_path.h"
#include "versus/network_path.h"
#include "versus/packet_base.h"

class NetworkMemoryLink;

struct NetworkPathConfig {
    // Path kinds.
    static constexpr int32_t kBluetooth = 0;
    static constexpr int32_t kMemory = 1;         // one end of an in-memory pair
    static constexpr int32_t kHostTransport = 2;  // the host's byte transport

    std::vector<int32_t> kinds;
    int32_t pathFlag = 0;
    // What the added kinds attach to; a kind whose attachment is missing creates nothing.
    std::shared_ptr<NetworkMemoryLink> memoryLink;
    int32_t memorySide = 0;
    NetworkHostTransport hostTransport;
};

class NetworkSession {
public:
    using PacketFactory = std::function<std::shared_ptr<ORVO::IPacketBase>(const uint8_t* payload,
                                                                           uint16_t length, uint16_t type)>;
    using PathPtr = std::shared_ptr<ORVO::INetworkPath>;

    static constexpr size_t kFrameSize = 1024;
    static constexpr size_t kHeaderSize = 4;
    // A payload this long or longer is never sent, so one received is a protocol error.
    static constexpr uint16_t kMaxPayload = 1020;
    // A flooding peer cannot hold the step: reads stop for this pump past this many bytes.
    static constexpr size_t kMaxReadPerPump = 64 * 1024;
    // Packets of the types nobody takes every update are kept up to this count, newest kept.
    static constexpr size_t kMaxQueuedPerType = 64;
    // Room for the packets kept per type and a burst of key and sync packets; a flood beyond it
    // makes the queue grow.
    static constexpr size_t kQueueReserve = 5 * kMaxQueuedPerType + 128;

    NetworkSession();
    NetworkSession(const NetworkSession&) = delete;
    NetworkSession& operator=(const NetworkSession&) = delete;

    bool Setup(const NetworkPathConfig& config);
    void SetPacketFactory(PacketFactory factory) { factory_ = std::move(factory); }
    // True when every path reported itself connected.
    bool Pump();
    // False only when the packet is too large for a frame.
    bool Send(const ORVO::IPacketBase& packet);
    std::shared_ptr<ORVO::IPacketBase> TakePacket(uint16_t type);
    bool IsConnected() const;
    bool IsDisconnected() const;
    bool Disconnect();
    void Close();

    int32_t GetErrorCode() const;
    intptr_t GetState() const;
    int32_t GetSessionState() const;
    const void* GetPeerData(int32_t index, int32_t* size) const;
    const void* PollData(int32_t* flag, int32_t* size) const;
    void SetPathData(const void* bytes, int32_t length);
    void BeginOperation(int32_t argument);
    void EndOperation();
    void ResetPaths();
    void Start();

    // Appends a path of the caller's making (tests, fuzzing).
    void addPath(PathPtr path);
    size_t pathCount() const { return paths_.size(); }
    size_t queuedPackets() const { return received_.size(); }
    int32_t readCount() const { return readCount_; }
    int32_t sendCount() const { return sendCount_; }
    // The peer sent a frame no correct peer sends; the link was dropped for it.
    bool protocolError() const { return protocolError_; }

private:
    static PathPtr makePath(int32_t kind, const NetworkPathConfig& config);
    // Cuts every whole frame off the receive buffer; false on a protocol error.
    bool cutFrames();
    void queue(std::shared_ptr<ORVO::IPacketBase> packet);
    void failProtocol();

    std::deque<PathPtr> paths_;
    PacketFactory factory_;
    // Arrival order; taking one of a type closes the gap.
    std::vector<std::shared_ptr<ORVO::IPacketBase>> received_;
    std::array<size_t, 8> queuedByType_{};
    NetworkPathConfig config_;
    int32_t pathFlag_ = 0;
    int32_t readCount_ = 0;
    int32_t sendCount_ = 0;
    std::vector<uint8_t> receiveBuffer_;
    bool protocolError_ = false;
};
