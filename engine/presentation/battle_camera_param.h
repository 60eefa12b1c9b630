#pragma once
// The tuning table of the battle camera: one 2640-byte little-endian block that says how far, how
// high and at which angles to frame the fighters, as curves of the horizontal distance x between
// them. It starts from built-in defaults and takes the "camera_param" file's image over them. A
// distance curve is c0 at x = 0 and k1..k3 at the shared key distances d1..d3, linear between them
// and k3 past d3.
#include <array>
#include <cstddef>
#include <cstdint>

class BattleCameraParam {
public:
    static constexpr size_t kSize = 2640;
    static constexpr uint32_t kFormatTag = 0x7FFF0018u;
    static constexpr uint32_t kEndMarker = 0xCCAACCAAu;
    // Height-response curves R1..R6, slot curves S1..S6 and pattern tables T1..T6.
    static constexpr int kCurveCount = 6;
    static constexpr int kPatternCount = 10;

    // The process's block (one battle at a time).
    static BattleCameraParam& instance();

    // Every default of the table; the reserved range 0x16C-0x177 keeps what it holds.
    void setDefaults();
    // The image's first kSize bytes over the block; a shorter image is refused (false) and changes
    // nothing, so the block never takes bytes from past the data given.
    bool load(const uint8_t* bytes, size_t size);

    // Where x lies among the key distances: the segment (3 past d3) and the weight in it. Every curve
    // of one x shares it, so a caller reading many curves at one x works it out once.
    struct Point {
        int segment = 0;
        float t = 0.0f;
    };
    Point pointAt(float x) const;

    float sideDistance(float x) const;
    float sidePitch(float x) const;
    float sideYaw(float x) const;
    float sideDistance(Point at) const;
    float sidePitch(Point at) const;
    float sideYaw(Point at) const;
    // The look-target offset along axis 0, 1 or 2 (0 for another axis).
    float lookOffset(float x, int axis) const;
    float lookOffset(Point at, int axis) const;
    // Smoothing windows in frames.
    int32_t positionWindow(float x) const;
    int32_t heightWindow(float x) const;
    // The largest word of both window curves: no window is ever larger.
    int32_t largestWindow() const;
    // Rn(x) for a fighter at height h, ramped in between the band-bottom and band-top curves; n is
    // 1 to 6 (0 for another).
    float heightResponse(float x, float h, int n) const;
    float heightResponse(Point at, float h, int n) const;
    // Sn(x) of the slot the character key picks (201, 202, 203: slots 0, 1, 2; any other: slot 0).
    float slotCurve(int n, float x, int32_t characterKey) const;
    float slotCurve(int n, Point at, int32_t characterKey) const;
    // Tn(x) of pattern 0-9 (0 for another pattern or n).
    float patternCurve(int n, float x, int pattern) const;
    float patternCurve(int n, Point at, int pattern) const;

    float sideFieldOfView() const { return f32(0x0FC); }
    float airborneThreshold() const { return f32(0x014); }
    float yawStep() const { return f32(0x0A4); }
    float targetStep() const { return f32(0x0A8); }
    float pitchStep() const { return f32(0x0AC); }
    float followNearest() const { return f32(0x17C); }
    float followFarthest() const { return f32(0x180); }
    float focusRadius(int32_t characterKey) const;

    const std::array<uint8_t, kSize>& bytes() const { return block_; }
    static int slotOf(int32_t characterKey);

private:
    float f32(size_t offset) const;
    int32_t i32(size_t offset) const;
    void putF32(size_t offset, float value);
    void putU32(size_t offset, uint32_t value);
    // The curve whose c0 is at c0Offset and whose keys follow keyStride bytes apart from keyOffset.
    float curve(size_t c0Offset, size_t keyOffset, size_t keyStride, Point at) const;
    // The integer curve of four words at offset (c0, k1, k2, k3).
    int32_t integerCurve(size_t offset, float x) const;

    std::array<uint8_t, kSize> block_{};
};
