/*
 * Keeps the battle camera's tuning in one shared little-endian byte block and evaluates it as
 * piecewise linear curves over a distance. setDefaults or load fills the bytes, pointAt turns a
 * distance into a segment and a fraction, and curve blends the two stored values around that
 * point. Overloads that take a distance do the lookup themselves, while those that take a Point
 * let a caller reuse one lookup for many curves. Curve numbers, axes and patterns out of range
 * give 0 and never reach the block.
 */
#include "presentation/battle_camera_param.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// Offsets of the block.
constexpr size_t kHeightResponseC0 = 0x018;
constexpr size_t kBandBottomC0 = 0x030;
constexpr size_t kBandTopC0 = 0x034;
constexpr size_t kHeightResponseKeys = 0x038;
constexpr size_t kBandBottomKeys = 0x080;
constexpr size_t kBandTopKeys = 0x08C;
constexpr size_t kPositionWindow = 0x0D0;
constexpr size_t kHeightWindow = 0x0EC;
constexpr size_t kKeyDistances = 0x100;
constexpr size_t kSideDistance = 0x10C;
constexpr size_t kSidePitch = 0x11C;
constexpr size_t kSideYaw = 0x12C;
constexpr size_t kLookOffsetC0 = 0x13C;
constexpr size_t kLookOffsetKeys = 0x148;
constexpr size_t kReservedFirst = 0x16C;
constexpr size_t kReservedEnd = 0x178;
constexpr size_t kFocusRadius = 0x19C;
// S1..S3: c0[3 slots], k1[3], k2[3], k3[3], 48 bytes a curve.
constexpr size_t kSlotCurves = 0x1A8;
// S4..S6: c0[3 slots] of each at 0x238, then their key groups of 36 bytes from 0x25C.
constexpr size_t kSlotOffsetC0 = 0x238;
constexpr size_t kSlotOffsetKeys = 0x25C;
constexpr size_t kPatternC0 = 0x2C8;
// A pattern's three key values lie side by side here, whereas the slot curves group theirs by key,
// so the two need different strides.
constexpr size_t kPatternKeys = 0x4A8;
constexpr size_t kPatternC0Table = 20 * 4;
constexpr size_t kPatternKeyTable = 20 * 12;
constexpr size_t kEnd = 0xA4C;

}  // namespace

BattleCameraParam& BattleCameraParam::instance() {
    static BattleCameraParam block;
    return block;
}

float BattleCameraParam::f32(size_t offset) const {
    uint32_t bits;
    if constexpr (std::endian::native == std::endian::little) {
        // One load: the block is little-endian, like the host. The camera reads some thirty a step.
        std::memcpy(&bits, &block_[offset], sizeof bits);
    } else {
        bits = static_cast<uint32_t>(block_[offset]) | static_cast<uint32_t>(block_[offset + 1]) << 8 |
               static_cast<uint32_t>(block_[offset + 2]) << 16 | static_cast<uint32_t>(block_[offset + 3]) << 24;
    }
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Reinterprets the four bytes as an integer; it does not convert a float's value.
int32_t BattleCameraParam::i32(size_t offset) const {
    const float as = f32(offset);
    int32_t value;
    std::memcpy(&value, &as, sizeof value);
    return value;
}

// Writes the low byte first on any host, which is the order f32 reads back.
void BattleCameraParam::putU32(size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) block_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void BattleCameraParam::putF32(size_t offset, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putU32(offset, bits);
}

void BattleCameraParam::setDefaults() {
    // Everything but the reserved range the defaults leave alone is written: zeros first.
    for (size_t i = 0; i < kSize; ++i) {
        if (i < kReservedFirst || i >= kReservedEnd) block_[i] = 0;
    }
    const auto floats = [this](size_t offset, std::initializer_list<float> values) {
        for (const float v : values) {
            putF32(offset, v);
            offset += 4;
        }
    };
    const auto words = [this](size_t offset, std::initializer_list<int32_t> values) {
        for (const int32_t v : values) {
            putU32(offset, static_cast<uint32_t>(v));
            offset += 4;
        }
    };
    putU32(0x000, kFormatTag);
    floats(0x010, {7.0f, 3.0f});
    // A list runs on through neighbouring fields: the last two values here, 1 and 5, are the
    // band's bottom and top at distance 0.
    floats(kHeightResponseC0, {0, 0, 3, 0, 0, 3, 1, 5});
    floats(kHeightResponseKeys, {0, 0, 0, 0, 0, 0, 5, 7, 9, 0, 0, 0, 0, 0, 0, 5, 7, 9});
    floats(kBandBottomKeys, {1, 1, 1, 5, 5, 5, 0.05f, 0.01f, 0.05f, 0.01f, 0.05f, 0.01f, 1, 1, 5});
    words(0x0BC, {3, 180});
    floats(0x0C4, {5.0f});
    // The position window begins at the third word (10, 10, 10, 10) and the height window at the
    // tenth (0, 10, 10, 10). Adding or removing a word shifts everything after it.
    words(0x0C8, {60, 0, 10, 10, 10, 10, 0, 0, 0, 0, 10, 10, 10});
    // The key distances 3, 6 and 12 begin at the second value. Side distance 3, 8, 13, 18 follows,
    // then pitch at 0 and yaw at 15 throughout.
    floats(0x0FC, {36.0f, 3, 6, 12, 3, 8, 13, 18, 0, 0, 0, 0, 15, 15, 15, 15});
    words(0x178, {1});
    floats(0x17C, {0.0f, 999.0f, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    putU32(kEnd, kEndMarker);
}

// A null or short buffer leaves the block untouched. Otherwise kSize bytes replace all of it,
// including the range setDefaults preserves, and any further bytes are ignored.
bool BattleCameraParam::load(const uint8_t* bytes, size_t size) {
    if (!bytes || size < kSize) return false;
    std::memcpy(block_.data(), bytes, kSize);
    return true;
}

// With the default keys 3, 6 and 12, x = 4.5 gives segment 1 and t = 0.5, and x = 3 still belongs
// to segment 0 with t = 1. Past the last key the segment is 3 and the curves stay flat.
BattleCameraParam::Point BattleCameraParam::pointAt(float x) const {
    const float d[3] = {f32(kKeyDistances), f32(kKeyDistances + 4), f32(kKeyDistances + 8)};
    // Two equal keys would otherwise divide by zero.
    const auto ratio = [](float part, float span) { return span > 0.0f ? part / span : 0.0f; };
    if (x <= d[0]) return {0, ratio(x, d[0])};
    if (x <= d[1]) return {1, ratio(x - d[0], d[1] - d[0])};
    if (x <= d[2]) return {2, ratio(x - d[1], d[2] - d[1])};
    return {3, 0.0f};
}

float BattleCameraParam::curve(size_t c0Offset, size_t keyOffset, size_t keyStride, Point at) const {
    // Only the two values around x are read: c0, k1, k2, k3 for segments 0 to 3.
    const auto s = static_cast<size_t>(at.segment);
    if (s == 3) return f32(keyOffset + 2 * keyStride);
    // Segment 0 starts from c0, which is stored apart from the keys. For the default side distance
    // at x = 4.5, a is 8 and b is 13, giving 10.5.
    const float a = s == 0 ? f32(c0Offset) : f32(keyOffset + (s - 1) * keyStride);
    const float b = f32(keyOffset + s * keyStride);
    return a + (b - a) * at.t;
}

float BattleCameraParam::sideDistance(Point at) const {
    return curve(kSideDistance, kSideDistance + 4, 4, at);
}

float BattleCameraParam::sidePitch(Point at) const {
    return curve(kSidePitch, kSidePitch + 4, 4, at);
}

float BattleCameraParam::sideYaw(Point at) const {
    return curve(kSideYaw, kSideYaw + 4, 4, at);
}

float BattleCameraParam::lookOffset(Point at, int axis) const {
    if (axis < 0 || axis > 2) return 0.0f;
    const auto a = static_cast<size_t>(axis);
    return curve(kLookOffsetC0 + 4 * a, kLookOffsetKeys + 12 * a, 4, at);
}

float BattleCameraParam::sideDistance(float x) const {
    return sideDistance(pointAt(x));
}

float BattleCameraParam::sidePitch(float x) const {
    return sidePitch(pointAt(x));
}

float BattleCameraParam::sideYaw(float x) const {
    return sideYaw(pointAt(x));
}

float BattleCameraParam::lookOffset(float x, int axis) const {
    return lookOffset(pointAt(x), axis);
}

namespace {

// a + (b - a) · t with the difference taken as integers and the result truncated toward zero; a
// result past the range of the words (from the float's rounding) is the nearest end.
int32_t integerStep(int32_t a, int32_t b, float t) {
    // The difference is taken in 64 bits because b - a can overflow 32. From 10 to 5 at t = 0.5
    // the value is 7.5, which becomes 7.
    const float value =
        static_cast<float>(a) + static_cast<float>(static_cast<int64_t>(b) - static_cast<int64_t>(a)) * t;
    // Written as negated tests so that a NaN is caught too and never reaches the cast; it returns
    // the maximum here.
    if (!(value < 2147483648.0f)) return std::numeric_limits<int32_t>::max();
    if (!(value >= -2147483648.0f)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(value));
}

}  // namespace

int32_t BattleCameraParam::integerCurve(size_t offset, float x) const {
    const Point at = pointAt(x);
    const int32_t values[4] = {i32(offset), i32(offset + 4), i32(offset + 8), i32(offset + 12)};
    return at.segment == 3 ? values[3] : integerStep(values[at.segment], values[at.segment + 1], at.t);
}

int32_t BattleCameraParam::positionWindow(float x) const {
    return integerCurve(kPositionWindow, x);
}

int32_t BattleCameraParam::heightWindow(float x) const {
    return integerCurve(kHeightWindow, x);
}

// Interpolation stays between neighbouring values, so the largest of the stored ones bounds the
// window at any distance. The camera manager sizes its histories from this.
int32_t BattleCameraParam::largestWindow() const {
    int32_t largest = std::numeric_limits<int32_t>::min();
    for (const size_t curveOffset : {kPositionWindow, kHeightWindow}) {
        for (size_t i = 0; i < 4; ++i) largest = std::max(largest, i32(curveOffset + 4 * i));
    }
    return largest;
}

// Scales response n by how far h has risen through a height band. With the defaults, response 3 at
// x = 4.5 is 6 and the band runs from 1 to 5, so h = 3 gives 3, h = 0.5 gives 0 and h = 6 gives
// the full 6.
float BattleCameraParam::heightResponse(Point at, float h, int n) const {
    if (n < 1 || n > kCurveCount) return 0.0f;
    const auto k = static_cast<size_t>(n - 1);
    const float bottom = curve(kBandBottomC0, kBandBottomKeys, 4, at);
    if (bottom > h) return 0.0f;
    const float top = curve(kBandTopC0, kBandTopKeys, 4, at);
    const float r = curve(kHeightResponseC0 + 4 * k, kHeightResponseKeys + 12 * k, 4, at);
    if (top < h) return r;
    // Reached with an empty band only when h equals both ends; returning 0 avoids dividing 0 by 0.
    if (top - bottom <= 0.0f) return 0.0f;
    return r * (h - bottom) / (top - bottom);
}

float BattleCameraParam::heightResponse(float x, float h, int n) const {
    return heightResponse(pointAt(x), h, n);
}

// Any key other than 202 and 203 shares slot 0, so the result is always a valid index into the
// three-slot tables.
int BattleCameraParam::slotOf(int32_t characterKey) {
    return characterKey == 202 ? 1 : characterKey == 203 ? 2 : 0;
}

float BattleCameraParam::slotCurve(int n, Point at, int32_t characterKey) const {
    if (n < 1 || n > kCurveCount) return 0.0f;
    const auto slot = static_cast<size_t>(slotOf(characterKey));
    if (n <= 3) {
        const size_t base = kSlotCurves + 48 * static_cast<size_t>(n - 1);
        // The stride of 12 steps over the other slots' values. Curve 2 for slot 1 has c0 at 0x1DC
        // and its keys at 0x1E8, 0x1F4 and 0x200.
        return curve(base + 4 * slot, base + 12 + 4 * slot, 12, at);
    }
    const auto k = static_cast<size_t>(n - 4);
    return curve(kSlotOffsetC0 + 12 * k + 4 * slot, kSlotOffsetKeys + 36 * k + 4 * slot, 12, at);
}

float BattleCameraParam::slotCurve(int n, float x, int32_t characterKey) const {
    return slotCurve(n, pointAt(x), characterKey);
}

float BattleCameraParam::patternCurve(int n, Point at, int pattern) const {
    if (n < 1 || n > kCurveCount || pattern < 0 || pattern >= kPatternCount) return 0.0f;
    const auto k = static_cast<size_t>(n - 1);
    const auto p = static_cast<size_t>(pattern);
    // Curve 2 of pattern 3 has c0 at 0x324 and its three keys from 0x5BC, 4 bytes apart.
    return curve(kPatternC0 + kPatternC0Table * k + 4 * p, kPatternKeys + kPatternKeyTable * k + 12 * p, 4,
                 at);
}

float BattleCameraParam::patternCurve(int n, float x, int pattern) const {
    return patternCurve(n, pointAt(x), pattern);
}

float BattleCameraParam::focusRadius(int32_t characterKey) const {
    return f32(kFocusRadius + 4 * static_cast<size_t>(slotOf(characterKey)));
}
