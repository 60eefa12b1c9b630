#pragma once
// The battle runner's event digest over what the battle scene's bridge sees: every engine event, in
// order, before the host dispatches it.
#include <cstdint>
#include <string_view>

#include "apps/battle_runner_events.h"
#include "game/battle/battle_native_bridge.h"

struct SceneEventDigest {
    BattleRunner::EventDigest digest;
    BattleRunner::EventRecord event;  // its frame is the caller's to advance

    // Framed: each event with its battle frame (one process). Unframed: the order alone, for two
    // processes that count their waits apart.
    void observe(bool framed) {
        BattleNativeBridge::set_EventObserver(
            [this, framed](std::string_view name, int32_t value, const void* data, int32_t size) {
                BattleRunner::fillEventRecord(event, name, value, data, size);
                if (framed) {
                    digest.add(event);
                } else {
                    digest.addUnframed(event);
                }
            });
    }
};
