/*
 * Moves typed packets between the engine and a set of byte paths. Pump updates the paths in order
 * and appends what they deliver to receiveBuffer_; cutFrames slices that into frames, whose
 * packets wait in received_ until TakePacket asks for their type. Send goes the other way,
 * building one frame and handing the same bytes to each path. An impossible length ends the link
 * through failProtocol, after which Pump refuses to run. A factory has to be set before Pump reads
 * anything.
 */
#include "versus/network_session.h"

#include <algorithm>
#include <cstring>

#include "versus/network_bluetooth_path.h"
#include "versus/network_memory_link.h"

namespace {

// Static storage, so the pointer GetPeerData and PollData return when there is no path is not null
// and stays readable.
const char kEmptyText[1] = {0};

// Low byte first, whatever the byte order of the machine: the bytes 0x34 0x12 read as 0x1234.
uint16_t get16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

void put16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>(value >> 8);
}

// A count of -1 is a mark and sticks: once Send has set it for a failed path, later sends leave it
// alone.
void bump(int32_t& count) {
    if (count != -1) ++count;
}

// Key and sync packets are taken every update; the others may wait for a host that never asks.
bool keptBounded(uint16_t type) {
    return type != 1 && type != 3;
}

}  // namespace

// A frame cut short stays behind a full read at most.
NetworkSession::NetworkSession() {
    // An unfinished frame is at most 4 + 1019 - 1 = 1022 bytes; with a read of 1024 behind it that
    // makes 2046, within the 2048 reserved.
    receiveBuffer_.reserve(2 * kFrameSize);
    received_.reserve(kQueueReserve);
}

bool NetworkSession::Setup(const NetworkPathConfig& config) {
    config_ = config;
    pathFlag_ = config.pathFlag;
    paths_.clear();
    for (const int32_t kind : config.kinds) {
        // paths_ never takes a null, here or in addPath, so the loops below dereference without a
        // check. A kind that yields no path is skipped and Setup still returns true.
        if (PathPtr path = makePath(kind, config)) paths_.push_back(std::move(path));
    }
    return true;
}

NetworkSession::PathPtr NetworkSession::makePath(int32_t kind, const NetworkPathConfig& config) {
    switch (kind) {
        case NetworkPathConfig::kBluetooth:
            return std::make_shared<ORVO::NetworkBluetoothPath>(config.pathFlag != 0);
        case NetworkPathConfig::kMemory:
            return NetworkMemoryLink::makePath(config.memoryLink, config.memorySide);
        case NetworkPathConfig::kHostTransport:
            if (!config.hostTransport.complete()) return nullptr;
            return std::make_shared<NetworkHostPath>(config.hostTransport);
        default:
            return nullptr;
    }
}

void NetworkSession::addPath(PathPtr path) {
    if (path) paths_.push_back(std::move(path));
}

bool NetworkSession::Pump() {
    if (protocolError_) return false;
    for (size_t i = 0; i < paths_.size(); ++i) {
        // The copied pointer keeps the path alive through its calls even if one of them ends in
        // Close, which empties paths_.
        const PathPtr path = paths_[i];
        // A false Update ends the whole pump: the paths after this one get neither an update nor a
        // read this time.
        if (!path->Update()) return false;
        if (!factory_) continue;
        uint8_t buffer[kFrameSize];
        size_t total = 0;
        // The limit is tested before each read, so the last read may overshoot it by up to 1023
        // bytes.
        while (total < kMaxReadPerPump) {
            const uint16_t count = path->Receive(buffer, static_cast<uint16_t>(kFrameSize));
            if (count == 0) break;
            // A path that reports more than it was offered must not make the insert run past
            // buffer.
            const uint16_t taken = std::min<uint16_t>(count, static_cast<uint16_t>(kFrameSize));
            total += taken;
            bump(readCount_);
            receiveBuffer_.insert(receiveBuffer_.end(), buffer, buffer + taken);
            if (!cutFrames()) {
                failProtocol();
                return false;
            }
        }
    }
    return true;
}

bool NetworkSession::cutFrames() {
    // at marks how much is consumed. With 25 bytes holding two frames of 6 payload bytes, at goes
    // 0, 10, 20; the last 5 bytes hold a header but no whole frame and wait for the next read.
    size_t at = 0;
    bool ok = true;
    while (receiveBuffer_.size() - at >= kHeaderSize) {
        const uint8_t* frame = receiveBuffer_.data() + at;
        const uint16_t type = get16(frame);
        const uint16_t length = get16(frame + 2);
        // Tested before asking whether the frame is complete, so a bad length fails at once
        // instead of waiting for bytes that may not come. Frames already cut stay queued.
        if (length >= kMaxPayload) {
            ok = false;
            break;
        }
        if (receiveBuffer_.size() - at < kHeaderSize + length) break;
        queue(factory_(frame + kHeaderSize, length, type));
        at += kHeaderSize + length;
    }
    // One erase after the loop moves the remainder once, and keeps the payload pointers given to
    // the factory valid while it runs.
    receiveBuffer_.erase(receiveBuffer_.begin(), receiveBuffer_.begin() + static_cast<std::ptrdiff_t>(at));
    return ok;
}

void NetworkSession::queue(std::shared_ptr<ORVO::IPacketBase> packet) {
    if (!packet) return;
    const uint16_t type = packet->GetType();
    const size_t slot = type < queuedByType_.size() ? type : 0;
    // At 64 kept packets of a bounded type the oldest of that type makes room, so its count stays
    // at 64 and the order of the others is unchanged.
    if (keptBounded(type) && queuedByType_[slot] >= kMaxQueuedPerType) {
        const auto oldest = std::find_if(received_.begin(), received_.end(),
                                         [type](const auto& queued) { return queued->GetType() == type; });
        if (oldest != received_.end()) {
            received_.erase(oldest);
            --queuedByType_[slot];
        }
    }
    received_.push_back(std::move(packet));
    ++queuedByType_[slot];
}

void NetworkSession::failProtocol() {
    // Set before the paths are told, so IsConnected is already false while they disconnect.
    protocolError_ = true;
    receiveBuffer_.clear();
    Disconnect();
}

bool NetworkSession::Send(const ORVO::IPacketBase& packet) {
    const uint16_t size = packet.GetSize();
    // The same bound cutFrames applies: a payload of 1019 bytes goes out, one of 1020 would be a
    // protocol error at the peer.
    if (size >= kMaxPayload) return false;
    uint8_t frame[kFrameSize] = {};
    const uint16_t written = packet.Serialize(frame + kHeaderSize, size);
    // The header is filled after the payload because its length is what Serialize really wrote,
    // not what GetSize announced.
    put16(frame + 2, written);
    put16(frame, packet.GetType());
    bump(sendCount_);
    for (size_t i = 0; i < paths_.size(); ++i) {
        const PathPtr path = paths_[i];
        // A failed path marks the count, but the remaining paths still get the frame and Send
        // still returns true.
        if (!path->Send(frame, static_cast<uint16_t>(written + kHeaderSize))) sendCount_ = -1;
    }
    return true;
}

std::shared_ptr<ORVO::IPacketBase> NetworkSession::TakePacket(uint16_t type) {
    const auto found = std::find_if(received_.begin(), received_.end(),
                                    [type](const auto& packet) { return packet->GetType() == type; });
    if (found == received_.end()) return nullptr;
    std::shared_ptr<ORVO::IPacketBase> packet = std::move(*found);
    received_.erase(found);
    // Must use the same slot rule as queue, or the counts drift away from what received_ holds.
    --queuedByType_[type < queuedByType_.size() ? type : 0];
    return packet;
}

bool NetworkSession::IsConnected() const {
    if (protocolError_) return false;
    return std::any_of(paths_.begin(), paths_.end(), [](const PathPtr& path) { return path->IsConnected(); });
}

bool NetworkSession::IsDisconnected() const {
    if (protocolError_) return true;
    // True for an empty list, where IsConnected is false. One live path among several is enough to
    // make this false.
    return std::all_of(paths_.begin(), paths_.end(),
                       [](const PathPtr& path) { return path->IsDisconnected(); });
}

bool NetworkSession::Disconnect() {
    for (size_t i = 0; i < paths_.size(); ++i) {
        const PathPtr path = paths_[i];
        path->Disconnect();
    }
    return true;
}

void NetworkSession::Close() {
    for (size_t i = 0; i < paths_.size(); ++i) {
        const PathPtr path = paths_[i];
        path->Close();
    }
    paths_.clear();
}

int32_t NetworkSession::GetErrorCode() const {
    // Queries with a single answer ask the first path alone, so the order of config.kinds decides
    // which path speaks for the session.
    if (paths_.empty()) return -1;
    const PathPtr path = paths_.front();
    return path->GetErrorCode();
}

intptr_t NetworkSession::GetState() const {
    if (paths_.empty()) return 0;
    const PathPtr path = paths_.front();
    return path->GetState();
}

int32_t NetworkSession::GetSessionState() const {
    if (paths_.empty()) return 0;
    const PathPtr path = paths_.front();
    return path->GetSessionState();
}

const void* NetworkSession::GetPeerData(int32_t index, int32_t* size) const {
    if (paths_.empty()) {
        if (size != nullptr) *size = 0;
        return kEmptyText;
    }
    const PathPtr path = paths_.front();
    return path->GetPeerData(index, size);
}

const void* NetworkSession::PollData(int32_t* flag, int32_t* size) const {
    if (paths_.empty()) {
        if (flag != nullptr) *flag = 0;
        if (size != nullptr) *size = 0;
        return kEmptyText;
    }
    const PathPtr path = paths_.front();
    return path->PollData(flag, size);
}

void NetworkSession::SetPathData(const void* bytes, int32_t length) {
    for (size_t i = 0; i < paths_.size(); ++i) {
        const PathPtr path = paths_[i];
        path->SetLocalData(bytes, length);
    }
}

void NetworkSession::BeginOperation(int32_t argument) {
    for (size_t i = 0; i < paths_.size(); ++i) {
        const PathPtr path = paths_[i];
        path->BeginOperation(argument);
    }
}

void NetworkSession::EndOperation() {
    for (size_t i = 0; i < paths_.size(); ++i) {
        const PathPtr path = paths_[i];
        path->EndOperation();
    }
}

void NetworkSession::ResetPaths() {
    for (size_t i = 0; i < paths_.size(); ++i) {
        const PathPtr path = paths_[i];
        path->Reset();
    }
}

void NetworkSession::Start() {
    for (size_t i = 0; i < paths_.size(); ++i) {
        const PathPtr path = paths_[i];
        path->Start();
    }
}
