#pragma once
// The effect lists of a player's set-up: JSON arrays of effects, each adding to the slot of its
// effect category in a fixed record. The player record keeps the whole record of the first list
// as its record stats, and three slots of the second.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fighter/player_setup_layout.h"

// One slot per known effect category, {flat value, percentage}, at a fixed place.
using EffectRecord = std::array<PlayerSetupLayout::StatPair, PlayerSetupLayout::kRecordStatPairCount>;
static_assert(sizeof(EffectRecord) == 232);

// The slots of effect categories 0, 4 and 46, in this order.
using EffectSlots = std::array<PlayerSetupLayout::StatPair, PlayerSetupLayout::kSecondEffectPairCount>;

// The slot index of an effect category (its byte offset in the record over 8); -1 for a category
// without a slot.
int effectSlotOfCategory(int64_t category);

// Sums the effects of the text into a zeroed record. An effect counts when it is an object whose
// "EffectCategory", "EffectMath" and "EffectValue" are numbers and whose category, truncated toward
// zero, has a slot: math 0 adds the value to the flat value, 1 subtracts it, 2 adds (value - 1) x 100
// to the percentage; other maths, numbers outside the int range and sums that would not be finite
// are skipped. A null text, a text that does not parse and a root that is not an array give zeros.
EffectRecord parseEffectList(const char* text, size_t length);

EffectSlots pickEffectSlots(const EffectRecord& record);
