#pragma once

// One property block per owner object, shared by every renderer track of that owner in any sequence.
// The first track to update for a new frame empties it; all tracks write into it and hand it over.
// Holders live for the whole program.

#include <unordered_map>

#include "platform/render/material_property_block.h"

class SharedPropertyBlock {
public:
    // The holder of an owner's instance id (-1 without owner), created on first use.
    static SharedPropertyBlock& Get(int instanceId);

    platform::MaterialPropertyBlock& Block() { return block_; }
    int LastClearedFrame() const { return lastClearedFrame_; }
    void Clear(int frame) {
        block_.Clear();
        lastClearedFrame_ = frame;
    }

private:
    platform::MaterialPropertyBlock block_;
    int lastClearedFrame_ = 0;
};
