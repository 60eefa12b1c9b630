#pragma once
// The key source of a CPU-controlled fighter whose AI the CPU tables do not hold: it presses random
// key words, each held for a while. Switched off, it passes the wrapped host input through.
#include <cstdint>
#include <memory>

#include "base/character_input.h"
#include "base/sys/random_generator.h"

class RandomPlayerInput final : public BattleCore::CharacterInput {
public:
    // Frames a drawn word is held after the frame that draws it; the first word waits as long.
    static constexpr int32_t kHoldFrames = 30;

    // Seeds from the system (see CpuRandomSeed); a null host input reads as no keys.
    explicit RandomPlayerInput(std::shared_ptr<BattleCore::CharacterInput> hostInput);

    void update() override;
    uint32_t getKeyLevel() const override { return keyLevel_; }
    uint32_t getKeyTrigger() const override { return keyTrigger_; }
    uint32_t getKeyOffTrigger() const override { return keyOffTrigger_; }
    int32_t getInputType() const override { return kTypeRandom; }

    // Switching back on continues the hold where it stopped.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    const std::shared_ptr<BattleCore::CharacterInput>& hostInput() const { return hostInput_; }

    // The word a draw of the generator (0 to 2^31 - 1) stands for: the draw scaled to the full
    // 32 bits. Every draw maps to a word.
    static uint32_t wordOfDraw(int32_t draw);

private:
    RandomGenerator random_{RandomGenerator::kStartupSeed};
    std::shared_ptr<BattleCore::CharacterInput> hostInput_;
    bool enabled_ = true;
    uint32_t keyLevel_ = 0;
    uint32_t keyOffTrigger_ = 0;
    uint32_t keyTrigger_ = 0;
    int32_t holdCounter_ = kHoldFrames;
};
