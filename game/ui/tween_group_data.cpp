/*
 * Makes reduced copies of tween tracks and groups, and works out when a group starts and ends.
 */
#include "game/ui/tween_group_data.h"

#include <algorithm>

TweenTrackData TweenTrackData::CopyOf(const TweenTrackData& source) {
    // Starts from defaults, so a field added to the class is left out of this copy until it is
    // listed here.
    TweenTrackData copy;
    copy.Name = source.Name;
    copy.Kind = source.Kind;
    copy.RangeMode = source.RangeMode;
    copy.Ease = source.Ease;
    copy.From = source.From;
    copy.To = source.To;
    copy.Axis = source.Axis;
    copy.Duration = source.Duration;
    copy.StartTime = source.StartTime;
    copy.EditorShown = source.EditorShown;
    return copy;
}

TweenGroupData TweenGroupData::CopyOf(const TweenGroupData& source) {
    TweenGroupData copy;
    copy.Name = source.Name;
    copy.Delay = source.Delay;
    copy.Enabled = source.Enabled;
    for (const TweenTrackData& track : source.Tracks) copy.Tracks.push_back(TweenTrackData::CopyOf(track));
    return copy;
}

float TweenGroupData::EarliestStart() const {
    if (Tracks.empty()) return 0.0f;
    float earliest = Tracks.front().StartTime + Delay;
    // With delay 0.5 and starts 1.0 and 0.25 the sums are 1.5 and 0.75, so the result is 0.75.
    for (const TweenTrackData& track : Tracks) earliest = std::min(earliest, track.StartTime + Delay);
    return earliest;
}

float TweenGroupData::LatestEnd() const {
    float latest = 0.0f;
    bool any = false;
    for (const TweenTrackData& track : Tracks) {
        const float end = track.StartTime + track.Duration + Delay;
        // The first track sets the value instead of competing with 0: a single end of -2 gives -2.
        latest = any ? std::max(latest, end) : end;
        any = true;
    }
    return latest;
}
