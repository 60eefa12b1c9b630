#pragma once

// Plays a designer-authored script of tweens on its own object: groups of steps, each step one tween
// operation chosen by its action number, all started at once and staggered by their delays. Groups
// may repeat, and the whole script may repeat once its longest group has ended. The listing mode
// writes the equivalent chain of tween calls as text instead of starting anything.

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/tween_group_data.h"
#include "platform/core/behaviour.h"

namespace platform {
class Tween;
class TypeRegistry;
}  // namespace platform

class TweenScriptPlayer : public platform::Behaviour {
public:
    static constexpr std::size_t kListingCapacity = 1024;

    std::vector<TweenGroupData> groups;
    bool repeat = false;
    float restartDelay = 0.0f;
    int repeatCounter = 0;
    int editorSetting = 0;
    bool restartOnEnable = false;
    // 0: saved before the catalog; the catalog's refresh sets the current version.
    int dataVersion = 0;

    // Cancels and starts the whole script; with listing returns the listing text instead.
    std::string Build(bool listing);
    // Builds one group (also the target of a group's repeat).
    void BuildGroup(TweenGroupData& group);
    // Starts, or lists, one step `delayOffset` seconds later than its own delay.
    void BuildStep(const TweenTrackData& step, bool listing, float delayOffset);
    void Rebuild() { Build(false); }
    void RebuildAfterDelay();
    // Every tween and pending call of the object.
    void CancelAll();
    void CopySettingsTo(TweenScriptPlayer& other) const;

    // The id of the tween the last played step started (0 when it started none).
    std::uint64_t CurrentTweenId() const { return currentTween_; }
    // Full builds so far (each repeat of the script is one).
    int BuildCount() const { return buildCount_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Tween* StartStep(const TweenTrackData& step);
    void ListStep(const TweenTrackData& step, float delay);
    void LogNotPlayed(const TweenTrackData& step);

    std::string listing_;
    std::string linePrefix_;
    std::uint64_t currentTween_ = 0;
    int buildCount_ = 0;
};
