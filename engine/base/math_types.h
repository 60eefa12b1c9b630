#pragma once
// Small value types shared across the engine's subsystems.

namespace BattleCore {

// Four floats, 16-byte aligned; positions carry w = 0 or 1 as the user states.
struct alignas(16) Vector {
    float x, y, z, w;
};
static_assert(sizeof(Vector) == 16);

}  // namespace BattleCore
