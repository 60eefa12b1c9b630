#include "game/battle_fx/sequencer/shared_property_block.h"

SharedPropertyBlock& SharedPropertyBlock::Get(int instanceId) {
    // Nodes keep their address, so tracks may hold the holder for good.
    static std::unordered_map<int, std::unique_ptr<SharedPropertyBlock>> holders;
    std::unique_ptr<SharedPropertyBlock>& holder = holders[instanceId];
    if (!holder) holder = std::make_unique<SharedPropertyBlock>();
    return *holder;
}
