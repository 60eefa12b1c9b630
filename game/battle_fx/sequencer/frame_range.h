#pragma once

// A span of frames [start, end] of a sequencer event.

#include <string>

struct FrameRange {
    int start = 0;
    int end = 0;

    constexpr FrameRange() = default;
    constexpr FrameRange(int s, int e) : start(s), end(e) {}

    constexpr int Length() const { return end - start; }
    constexpr void SetLength(int length) { end = start + length; }
    constexpr int Cull(int frame) const { return frame < start ? start : (frame > end ? end : frame); }
    constexpr bool Contains(int frame) const { return start <= frame && frame <= end; }
    constexpr bool ContainsExclusive(int frame) const { return start < frame && frame < end; }
    // Ranges that only touch do not collide, but they overlap.
    constexpr bool Collides(const FrameRange& other) const { return start < other.end && other.start < end; }
    constexpr bool Overlaps(const FrameRange& other) const {
        return other.end >= start && end >= other.start;
    }
    // Where `other` lies against this range: -2 wholly before, 3 over the start, 0 around it, 1 inside,
    // 2 over the end, -1 wholly after.
    constexpr int GetCollisionType(const FrameRange& other) const {
        if (other.end < start) return -2;
        if (other.start < start) return other.end <= end ? 3 : 0;
        if (other.start <= end) return other.end <= end ? 1 : 2;
        return -1;
    }

    constexpr bool operator==(const FrameRange&) const = default;
    int GetHashCode() const { return start + end; }
    std::string ToString() const;
};
