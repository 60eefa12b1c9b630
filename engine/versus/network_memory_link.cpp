/*
 * Each end's sends go through inject into the queue that the other end's Receive drains. Both
 * paths share ownership of the link, so it lives until its last holder is gone, and dropped ends
 * the connection for both at once. Receive does not look at that flag, so bytes queued before a
 * drop can still be read.
 */
#include "versus/network_memory_link.h"

#include <algorithm>
#include <utility>

std::shared_ptr<ORVO::INetworkPath> NetworkMemoryLink::makePath(
    const std::shared_ptr<NetworkMemoryLink>& link, int side) {
    if (!link) return nullptr;
    return std::make_shared<NetworkMemoryPath>(link, side);
}

void NetworkMemoryLink::inject(int side, const uint8_t* bytes, size_t length) {
    if (bytes == nullptr) return;
    RingQueue<uint8_t>& out = toward_[side & 1];
    // With a capacity of 65536 and 60000 bytes waiting, 10000 more do not fit, so the queue grows
    // to max(131072, 70000) = 131072.
    if (out.capacity() - out.size() < length) out.grow(std::max(2 * out.capacity(), out.size() + length));
    for (size_t i = 0; i < length; ++i) out.push_back(bytes[i]);
}

NetworkMemoryPath::NetworkMemoryPath(std::shared_ptr<NetworkMemoryLink> link, int side)
    : link_(std::move(link)), side_(side & 1) {}

bool NetworkMemoryPath::Send(const uint8_t* bytes, uint16_t length) {
    if (link_->dropped || link_->refuseSends[side_] || bytes == nullptr) return false;
    link_->inject(1 - side_, bytes, length);
    return true;
}

uint16_t NetworkMemoryPath::Receive(uint8_t* buffer, uint16_t capacity) {
    RingQueue<uint8_t>& in = link_->toward_[side_];
    if (buffer == nullptr || in.empty()) return 0;
    size_t count = std::min<size_t>(capacity, in.size());
    if (link_->readChunk[side_] != 0) count = std::min(count, link_->readChunk[side_]);
    count = in.copy_front(buffer, count);
    in.pop_front(count);
    if (count != 0) ++link_->reads[side_];
    return static_cast<uint16_t>(count);
}

bool NetworkMemoryPath::Disconnect() {
    if (link_->confirmsDisconnect) link_->dropped = true;
    return link_->dropped;
}
