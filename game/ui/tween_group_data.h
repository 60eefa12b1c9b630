#pragma once

// A named group of tween steps sharing a start delay, optionally repeated, as the tween script player
// plays it.

#include <string>
#include <vector>

#include "game/ui/tween_track_data.h"

class TweenGroupData {
public:
    static constexpr const char* kDefaultName = "Group";

    TweenGroupData() = default;
    explicit TweenGroupData(float delay) : Delay(delay) {}
    // The authoring copy: the name, delay and enabled flag, and the authoring copy of every track;
    // the rest keeps its defaults. (Plain copies stay whole.)
    static TweenGroupData CopyOf(const TweenGroupData& source);

    // The smallest start time + delay over the tracks; 0 without tracks.
    float EarliestStart() const;
    // The largest start time + duration + delay over the tracks; 0 without tracks.
    float LatestEnd() const;
    void Mark() { marked_ = true; }
    bool IsMarked() const { return marked_; }

    std::string Name = kDefaultName;
    bool Repeat = false;
    float Delay = 0.0f;
    // Runs in all when repeating; negative for ever.
    int RepeatCount = -1;
    int RepeatIndex = 0;
    bool Enabled = true;
    std::vector<TweenTrackData> Tracks;

private:
    bool marked_ = false;
};
