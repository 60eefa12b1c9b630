#pragma once
// Which of two meeting attacks gives way, by the clash classes of their attack records.
#include <cstdint>

namespace attack_clash {

// Classes above this take part in no clash.
inline constexpr uint32_t kMaxClass = 8;

enum Rule : uint8_t {
    kNothing = 0,
    kCancelOwn = 1,
    // The own attack gives way unless it is the stronger one.
    kCancelUnlessStronger = 2,
};

// The rule for the own attack of ownClass meeting one of otherClass; kNothing for classes above kMaxClass.
Rule lookup(uint32_t ownClass, uint32_t otherClass);

// Whether the own attack is cancelled when it meets the other.
bool cancelsOwn(uint32_t ownClass, uint32_t ownStrength, uint32_t otherClass, uint32_t otherStrength);

}  // namespace attack_clash
