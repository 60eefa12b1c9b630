#pragma once
// The per-frame key source behind every fighter: host touch input, CPU, random keys or the versus
// peer. The defaults are what the local sources answer; each source overrides what it tracks.
#include <cstdint>

namespace BattleCore {

class CharacterInput {
public:
    // Engine-interpreted bits of the key word; the host's mapping defines the rest.
    static constexpr uint32_t kSkillSlotKey0 = 0x10000;  // slots 0 to 4: this shifted by the slot
    static constexpr uint32_t kSpecialKey = 0x200000;
    static constexpr uint32_t kDirectionMask = 0x180000F;

    // What getInputType answers.
    static constexpr int32_t kTypeExternal = 0;  // also the versus sender
    static constexpr int32_t kTypeCpu = 1;
    static constexpr int32_t kTypeNetworkReceiver = 2;
    static constexpr int32_t kTypeRandom = 3;

    virtual ~CharacterInput() = default;

    virtual int32_t getPlayerIndex() const { return -1; }
    // Samples the keys of the frame set last.
    virtual void update() = 0;
    virtual uint32_t getKeyLevel() const = 0;
    virtual uint32_t getKeyTrigger() const = 0;
    virtual uint32_t getKeyOffTrigger() const = 0;
    // Stateful in some sources: a press may be reported only once.
    virtual bool isAnyKeyTriggered() { return getKeyTrigger() != 0; }
    virtual float getDirection() const { return 0.0f; }
    // Fraction of a turn.
    virtual float getDirectionAmount() const { return 0.0f; }
    // Camera yaw in turns.
    virtual void setViewAngle(const float& /*turns*/) {}
    virtual void setCommandValue(const int32_t& /*value*/) {}
    virtual int32_t getCommandValue() const { return 0; }
    virtual void setFrame(uint32_t /*frame*/) {}
    virtual uint32_t getFrame() const { return 0; }
    virtual void setDelay(int32_t /*frames*/) {}
    virtual uint32_t getDelay() const { return 0; }
    // False only for versus sources whose keys for the frame have not arrived.
    virtual bool isFrameAvailable() const { return true; }
    virtual void flush() {}
    virtual void reset(int32_t /*startFrame*/) {}
    virtual int32_t getStartFrame() const { return 0; }
    virtual int32_t getInputType() const = 0;
    virtual void enableSending() {}
    virtual void disableSending() {}
    virtual void setFlushEnabled(bool /*enabled*/) {}
};

}  // namespace BattleCore
