#pragma once
// A typed record of the versus link that writes and reads its own payload bytes.
#include <cstdint>

namespace ORVO {

class IPacketBase {
public:
    virtual ~IPacketBase() = default;
    virtual uint16_t GetType() const = 0;
    // Payload bytes Serialize needs.
    virtual uint16_t GetSize() const = 0;
    // Bytes written; 0 when the capacity is too small.
    virtual uint16_t Serialize(uint8_t* destination, uint16_t capacity) const = 0;
    // False when the payload is unusable; the packet then keeps what it held.
    virtual bool Deserialize(const uint8_t* source, uint16_t length) = 0;

protected:
    IPacketBase() = default;
    IPacketBase(const IPacketBase&) = default;
    IPacketBase& operator=(const IPacketBase&) = default;
};

}  // namespace ORVO
