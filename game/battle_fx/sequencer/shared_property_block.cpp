#include "game/battle_fx/sequencer/shared_property_block.h"

SharedPropertyBlock& SharedPropertyBlock::Get(int instanceId) {
    // Map nodes keep their address, so tracks may hold the holder for good.
    static std::unordered_map<int, SharedPropertyBlock> holders;
    return holders[instanceId];
}
