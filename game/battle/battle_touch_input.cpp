/*
 * Turns up to two touches into player 0's word. Update carries the whole flow: it refreshes the
 * region table for the screen size, files touches into slots by finger id, lets UpdateSlot mark
 * begins and releases, then gathers region and swipe bits and passes them through Derive. Slots
 * carry their start point, bits and flags from one call to the next, so a skipped or doubled call
 * changes what counts as a new touch. Word 1 is left as it was.
 */
#include "game/battle/battle_touch_input.h"

#include <cmath>

#include "platform/core/screen.h"
#include "platform/input/input.h"

namespace {

// Swipe bits by the side a touch began on: left, right, up, down.
constexpr uint32_t kLeftSideSwipe[4] = {0x4, 0x8, 0x1, 0x2};
constexpr uint32_t kRightSideSwipe[4] = {0x100, 0x200, 0x40, 0x80};

// Both left-half band bits; either one makes Derive add the 0x2010 bits, so 0x4000 becomes 0x6010.
constexpr uint32_t kLeftBands = 0xC000;
constexpr uint32_t kLeftBandsAdd = 0x2010;
constexpr uint32_t kRightBands = 0x1C00;
constexpr uint32_t kRightBandsAdd = 0x20;
constexpr uint32_t kButtons = 0x3F0000;

}  // namespace

// The table is rebuilt when the screen size changes. At 1920x1080 top is 120, each band is 480
// high, the right-hand buttons are 178x214 starting at x 1386, 1564 and 1742, and the middle one
// is a 256 square at (832, 824). Buttons lie over the bands, so one touch can collect both kinds
// of bits.
void BattleTouchInput::EnsureRegions(float width, float height) {
    if (regionsBuilt_ && regionWidth_ == width && regionHeight_ == height) return;
    const float w = width;
    const float h = height;
    const float top = static_cast<float>(static_cast<int64_t>(w) * 80) / 1280.0f;
    const float band = (h - top) / 2.0f;
    const float s = w / 1920.0f;
    const float b = 178.0f * s;
    const float bh = 214.0f * s;
    const float c = 256.0f * s;
    regions_ = {{
        {w / 2, top, w / 2, band, 0x800, 0x1400},
        {w / 2, top + band, w / 2, band, 0x1000, 0x1400},
        {0, top, w / 2, band, 0x4000, 0xC000},
        {0, top + band, w / 2, band, 0x8000, 0xC000},
        {w - 3 * b, h - bh, b, bh, 0x10000, 0},
        {w - 2 * b, h - bh, b, bh, 0x20000, 0},
        {w - b, h - bh, b, bh, 0x40000, 0},
        {w / 2 - c / 2, h - c, c, c, 0x200000, 0},
    }};
    regionsBuilt_ = true;
    regionWidth_ = width;
    regionHeight_ = height;
}

void BattleTouchInput::UpdateSlot(int index, float width, float height) {
    const size_t i = static_cast<size_t>(index);
    TouchSlot& slot = slots_[i];
    const platform::Touch& touch = touches_[i];
    const float x = touch.position.x;
    // Touch positions count y from the bottom; the flip matches the regions, so 1000 on a 1080
    // high screen becomes 80.
    const float y = height - touch.position.y;
    const bool down = seen_[i] && (touch.phase == platform::TouchPhase::Began ||
                                   touch.phase == platform::TouchPhase::Moved ||
                                   touch.phase == platform::TouchPhase::Stationary);
    if (down) {
        if (!slot.Active) {
            // Clears the last touch's bits and swipe flag. A fresh slot is blocked by default,
            // hence the explicit unblocking below.
            slot = TouchSlot{};
            slot.Active = true;
            slot.StartX = x;
            slot.StartY = y;
            slot.Blocked = false;
            slot.LeftSide = x < width / 2;
            changed_[i] = true;
        } else {
            changed_[i] = false;
        }
        slot.CurX = x;
        slot.CurY = y;
    } else if (slot.Active) {
        slot.Active = false;
        changed_[i] = true;
    } else {
        changed_[i] = false;
    }
}

uint32_t BattleTouchInput::SwipeBit(const TouchSlot& slot, float dx, float dy) {
    const uint32_t* bits = slot.LeftSide ? kLeftSideSwipe : kRightSideSwipe;
    // Horizontal movement wins: dx -45 with dy 60 on the left side gives 0x4. Exactly 40 pixels
    // already counts, and a negative dy is upwards.
    if (std::fabs(dx) >= kSwipeDistance) return dx < 0 ? bits[0] : bits[1];
    if (std::fabs(dy) >= kSwipeDistance) return dy < 0 ? bits[2] : bits[3];
    return 0;
}

uint32_t BattleTouchInput::Derive(uint32_t bits) {
    if (bits & kLeftBands) bits |= kLeftBandsAdd;
    if (bits & kRightBands) bits |= kRightBandsAdd;
    // Must come last: a button drops band, added and swipe bits alike, so 0x11000 grows to 0x11020
    // and ends as 0x10000.
    if (bits & kButtons) bits &= kButtons;
    return bits;
}

void BattleTouchInput::Update() {
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    EnsureRegions(width, height);
    changed_ = {};
    // Old touch copies stay in touches_, so this flag alone tells whether a finger is still
    // reported.
    seen_ = {};

    const int count = platform::Input::touchCount();
    for (int t = 0; t < count; ++t) {
        const platform::Touch touch = platform::Input::GetTouch(t);
        if (touch.fingerId < 0 || touch.fingerId >= kSlotCount) continue;
        touches_[static_cast<size_t>(touch.fingerId)] = touch;
        seen_[static_cast<size_t>(touch.fingerId)] = true;
    }
    for (int i = 0; i < kSlotCount; ++i) UpdateSlot(i, width, height);

    uint32_t bits = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        TouchSlot& slot = slots_[static_cast<size_t>(i)];
        if (slot.Blocked) continue;
        if (slot.Active && changed_[static_cast<size_t>(i)]) {
            for (const TouchRegion& region : regions_) {
                if (!region.Contains(slot.CurX, slot.CurY)) continue;
                // Slot 0 goes first: while it holds 0x4000, a touch beginning in the lower left
                // band meets mask 0xC000 and is blocked.
                if (static_cast<uint32_t>(region.ConflictMask) & bits) {
                    slot.Blocked = true;
                } else {
                    bits |= static_cast<uint32_t>(region.Bits);
                    slot.Bits |= region.Bits;
                }
            }
        } else if (slot.Active) {
            bits |= static_cast<uint32_t>(slot.Bits);
        }
        if (!slot.Swiped) {
            const uint32_t swipe = SwipeBit(slot, slot.CurX - slot.StartX, slot.CurY - slot.StartY);
            if (swipe) {
                bits |= swipe;
                slot.Swiped = true;
            }
        }
    }
    // The pending bits join after the derived ones, so a button bit among them strips nothing.
    words_[0] = Derive(bits) | pending_;
    pending_ = 0;
}
