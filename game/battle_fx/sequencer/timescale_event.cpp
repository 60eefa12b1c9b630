/*
 * Writes the global time scale from a curve while the event runs and puts it back to 1 afterwards.
 * The curve is refitted when the event's length changes.
 */
#include "game/battle_fx/sequencer/timescale_event.h"

#include <algorithm>
#include <vector>

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequencer_clip_utility.h"
#include "platform/core/time.h"

void TimescaleEvent::SetDefaultValues() {
    // The single key sits at time 0, so RescaleCurve adds keys of value 1 instead of scaling it.
    curve = platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}});
}

void TimescaleEvent::OnUpdateEvent(float timeSinceStart) {
    // A curve value of -0.5 becomes 0 and 150 becomes 100.
    platform::Time::setTimeScale(std::clamp(curve.Evaluate(timeSinceStart), 0.0f, kMaxTimeScale));
}

void TimescaleEvent::OnFinish() {
    if (resetAtEnd) platform::Time::setTimeScale(1.0f);
}

void TimescaleEvent::OnStop() {
    // Ignores resetAtEnd, and sets 1 rather than the scale from before the event.
    platform::Time::setTimeScale(1.0f);
}

void TimescaleEvent::OnFrameRangeChanged(const FrameRange& oldRange) {
    // Moving the event without resizing it leaves the curve's keys alone.
    if (oldRange.Length() == Length()) return;
    SequencerClipUtility::RescaleCurve(curve, static_cast<float>(Length()) * FrameDuration());
}

void TimescaleEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<TimescaleEvent>("TimescaleEvent").base<SequenceEventBase>();
    builder
        .property<std::vector<platform::Keyframe>>(
            "curve", [](const TimescaleEvent& e) { return e.curve.keys(); },
            [](TimescaleEvent& e, const std::vector<platform::Keyframe>& keys) {
                e.curve = platform::AnimationCurve(keys);
            })
        .field("resetAtEnd", &TimescaleEvent::resetAtEnd);
    SequenceEventAttribute::Mark(builder, "Time/Timescale");
}
