#pragma once
// Player 0's 32-bit input word from the touches on the screen, once per engine step; both players'
// words, which the player entries may replace between the touch update and the step. The screen is
// cut into four bands and four buttons; a touch that begins in a region gives that region's bits
// while it is held, a touch that moves 40 pixels gives one swipe bit. Coordinates here are pixels
// from the top left. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/input/touch.h"

class BattleTouchInput {
public:
    struct TouchSlot {
        bool Active = false;
        bool LeftSide = false;
        bool Blocked = true;  // a blocked touch contributes nothing after its first step
        bool Swiped = false;
        float StartX = 0.0f, StartY = 0.0f;
        float CurX = 0.0f, CurY = 0.0f;
        int32_t Bits = 0;
    };

    struct TouchRegion {
        float X = 0.0f, Y = 0.0f, Width = 0.0f, Height = 0.0f;
        int32_t Bits = 0;
        int32_t ConflictMask = 0;

        bool Contains(float x, float y) const { return x >= X && y >= Y && x < X + Width && y < Y + Height; }
    };

    static constexpr float kSwipeDistance = 40.0f;
    static constexpr int kSlotCount = 2;
    static constexpr int kRegionCount = 8;

    BattleTouchInput() = default;

    // Reads this frame's touches and rebuilds word 0; the pending bits join it for this step only.
    void Update();
    uint32_t GetInput(int player) const { return player == 0 ? words_[0] : words_[1]; }
    void SetInput(uint32_t word, int player) { words_[player == 0 ? 0 : 1] = word; }
    // Bits that join word 0 at the next Update.
    void AddInputBits(uint32_t bits) { pending_ |= bits; }

    bool IsTouching() const { return slots_[0].Active; }
    // Slot 0's position, in pixels from the top left.
    std::array<float, 2> TouchPosition() const { return {slots_[0].CurX, slots_[0].CurY}; }

    const std::array<TouchRegion, kRegionCount>& Regions() const { return regions_; }
    const TouchSlot& Slot(int index) const { return slots_[static_cast<size_t>(index)]; }

private:
    void EnsureRegions(float width, float height);
    void UpdateSlot(int index, float width, float height);
    static uint32_t SwipeBit(const TouchSlot& slot, float dx, float dy);
    static uint32_t Derive(uint32_t bits);

    std::array<TouchSlot, kSlotCount> slots_{};
    std::array<uint32_t, 2> words_{};
    uint32_t pending_ = 0;
    std::array<TouchRegion, kRegionCount> regions_{};
    bool regionsBuilt_ = false;
    float regionWidth_ = 0.0f, regionHeight_ = 0.0f;
    std::array<bool, kSlotCount> changed_{};
    std::array<platform::Touch, kSlotCount> touches_{};
    std::array<bool, kSlotCount> seen_{};
};
