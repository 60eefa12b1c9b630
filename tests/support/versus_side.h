#pragma once
// One side of a versus exchange in one process, for tests and benchmarks: a network manager on one
// end of an in-memory pair, the sender of its scripted local keys and the receiver of the peer's,
// stepped as the round flow steps them (delay 3).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "versus/network_game_manager_network.h"
#include "versus/network_memory_link.h"
#include "versus/network_player_input.h"

namespace versus_side {

// The host input a sender wraps: the script's word for the frame set last.
class ScriptedInput final : public BattleCore::CharacterInput {
public:
    explicit ScriptedInput(std::function<uint32_t(uint32_t)> script) : script_(std::move(script)) {}
    void update() override { level_ = script_(frame_); }
    uint32_t getKeyLevel() const override { return level_; }
    uint32_t getKeyTrigger() const override { return 0; }
    uint32_t getKeyOffTrigger() const override { return 0; }
    void setFrame(uint32_t frame) override { frame_ = frame; }
    int32_t getInputType() const override { return kTypeExternal; }

private:
    std::function<uint32_t(uint32_t)> script_;
    uint32_t frame_ = 0;
    uint32_t level_ = 0;
};

inline NetworkPathConfig memoryEnd(const std::shared_ptr<NetworkMemoryLink>& link, int side) {
    NetworkPathConfig config;
    config.kinds = {NetworkPathConfig::kMemory};
    config.memoryLink = link;
    config.memorySide = side;
    return config;
}

struct Side {
    Side(const std::shared_ptr<NetworkMemoryLink>& link, int end, std::function<uint32_t(uint32_t)> script)
        : manager(memoryEnd(link, end)), sender(std::make_shared<ScriptedInput>(std::move(script))) {
        sender.setManager(&manager);
        receiver.setManager(&manager);
        sender.setDelay(3);
        receiver.setDelay(3);
    }
    void pump() { manager.Update(); }
    // True when both inputs had the frame and the step ran; otherwise both flushed.
    bool inputs() {
        sender.setFrame(frame);
        receiver.setFrame(frame);
        if (!sender.isFrameAvailable() || !receiver.isFrameAvailable()) {
            sender.flush();
            receiver.flush();
            return false;
        }
        sender.update();
        receiver.update();
        ++frame;
        return true;
    }

    NetworkGameManagerNetwork manager;
    NetworkPlayerInputSender sender;
    NetworkPlayerInputReceiver receiver;
    uint32_t frame = 0;
};

}  // namespace versus_side
