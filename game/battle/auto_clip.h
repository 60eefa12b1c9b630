#pragma once
// A run of held inputs: the recording of a battle, or one stored clip that starts in a known
// situation and is replayed in place of the CPU when the live situation resembles it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/auto_sample.h"
#include "game/battle/auto_situation.h"
#include "platform/core/object.h"

class OwnedCardModel;

class AutoClip {
public:
    AutoClip() = default;

    // One recorded step: extends the latest sample while the same input is held without a gap.
    void Record(int32_t input, const AutoSituation& situation, float deltaSeconds);
    // One replayed step: the word of the sample whose time window holds the clip's time, else 0.
    int32_t Replay(float deltaSeconds);
    bool HasSamples() const { return !Samples.empty(); }
    // Rebuilds the cards from the samples' card ids; valid when the clip has a situation.
    bool Validate();
    // Progress to zero, not finished, weight updated; then Validate.
    bool ResetState();
    void UpdateWeight();
    // Lower is closer. Each pair of flag arrays is compared over its own shorter length.
    float Score(const AutoSituation& live) const;
    void Begin(const std::shared_ptr<AutoSituation>& live);

    float Duration() const { return Samples.empty() ? 0.0f : Samples.back().EndTime(); }
    int64_t LastFrame() const { return Samples.empty() ? -1 : Samples.back().LastFrame(); }

    std::vector<AutoSample> Samples;
    std::shared_ptr<AutoSituation> Situation;
    std::vector<platform::Ref<OwnedCardModel>> Cards;
    std::shared_ptr<AutoSituation> Live;
    int32_t StepCount = 0;
    float Time = 0.0f;
    float Weight = 1.0f;
    bool Finished = false;
};
