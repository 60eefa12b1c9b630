#pragma once
// The common face of the CPU's per-frame objects: a phase's AI, an action and a command.
#include <cstdint>

class CpuAIObject {
public:
    virtual ~CpuAIObject() = default;

    virtual void update() = 0;
    virtual uint32_t getKeys() = 0;
    virtual bool isFinished() const = 0;
    virtual void reset() = 0;
};
