#pragma once
// A step of a CPU action: a key word held for a number of frames, or the key of the fighter's first
// ready skill slot of one kind.
#include <cstdint>

#include "versus/cpu_ai_object.h"

class CpuFighterView;

class CpuAICommand : public CpuAIObject {
public:
    static constexpr int32_t kEndless = -1;

    CpuAICommand(int32_t id, uint32_t keys, int32_t frames, bool guardCancel)
        : id(id), frames(frames), guardCancel(guardCancel), keys(keys) {}

    // One more frame of the command.
    void update() override { ++elapsed; }
    uint32_t getKeys() override { return keys; }
    // Frames -1 never ends by itself; otherwise the command ends once it ran its frames.
    bool isFinished() const override { return frames != kEndless && elapsed >= frames; }
    void reset() override { elapsed = 0; }

    int32_t id;
    int32_t frames;
    int32_t elapsed = 0;
    bool guardCancel;
    uint32_t keys;
};

class CpuAISkillCommand final : public CpuAICommand {
public:
    CpuAISkillCommand(int32_t id, int32_t frames, bool guardCancel, const CpuFighterView& owner,
                      int8_t skillKind)
        : CpuAICommand(id, 0, frames, guardCancel), owner_(owner), skillKind_(skillKind) {}

    // The key of the first ready slot of the kind, 0 when none (or the slot has no key).
    uint32_t getKeys() override;

    int8_t skillKind() const { return skillKind_; }

private:
    const CpuFighterView& owner_;
    int8_t skillKind_;
};
