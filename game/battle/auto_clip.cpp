/*
 * Records held inputs as samples and plays them back by time. Record and Replay both advance
 * StepCount and Time before using them, so recorded and replayed steps count alike from 1.
 * ResetState or Begin has to rewind that shared progress before a replay from the start. Score
 * ranks a clip against a live situation, using the weight that UpdateWeight last stored.
 */
#include "game/battle/auto_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/owned_card_model.h"

void AutoClip::Record(int32_t input, const AutoSituation& situation, float deltaSeconds) {
    ++StepCount;
    Time += deltaSeconds;
    if (input == 0) return;
    if (!Samples.empty()) {
        AutoSample& last = Samples.back();
        // A sample begun at step 5 with 3 frames covers steps 5 to 7, so the same input at step 8
        // extends it; after an idle step 8, step 9 starts a new sample.
        if (last.Input == input && static_cast<int64_t>(last.StartFrame) + last.Frames == StepCount) {
            ++last.Frames;
            last.Duration += deltaSeconds;
            return;
        }
    }
    AutoSample sample;
    sample.Input = input;
    sample.StartFrame = StepCount;
    sample.StartTime = Time;
    sample.Situation = situation;
    sample.Frames = 1;
    sample.Duration = deltaSeconds;
    Samples.push_back(std::move(sample));
}

int32_t AutoClip::Replay(float deltaSeconds) {
    ++StepCount;
    Time += deltaSeconds;
    // The time window decides the word, the step count decides the end.
    if (Samples.empty() || StepCount > Samples.back().LastFrame()) Finished = true;
    // Both ends of a window count, so where two windows share an edge the earlier sample wins.
    // Finished does not stop this search.
    for (const AutoSample& sample : Samples) {
        if (sample.StartTime <= Time && Time <= sample.EndTime()) return sample.Input;
    }
    return 0;
}

bool AutoClip::Validate() {
    Cards.clear();
    for (const AutoSample& sample : Samples) {
        // Samples without a card (-1) or whose card cannot be created are skipped, so positions in
        // Cards need not match those in Samples.
        if (sample.CardId == -1) continue;
        if (platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(sample.CardId)) Cards.push_back(card);
    }
    return Situation != nullptr;
}

bool AutoClip::ResetState() {
    StepCount = 0;
    Time = 0.0f;
    Finished = false;
    UpdateWeight();
    return Validate();
}

// Four own flags give 0.25, so all four differing add 1 to the score; without flags the weight is
// 1.
void AutoClip::UpdateWeight() {
    Weight = Situation && !Situation->OwnFlags.empty() ? 1.0f / static_cast<float>(Situation->OwnFlags.size())
                                                       : 1.0f;
}

namespace {

int differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    int count = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) ++count;
    return count;
}

}  // namespace

// With weight 0.25, a motion gap of 0.5, two own flags and one opponent flag differing, the score
// is 1.5 + (1.5 + 0.5) = 3.5. A clip without a situation gets the largest float and ranks last.
float AutoClip::Score(const AutoSituation& live) const {
    if (!Situation) return std::numeric_limits<float>::max();
    const float motion = std::abs(Situation->MotionValue - live.MotionValue);
    const float own = Weight * static_cast<float>(differing(Situation->OwnFlags, live.OwnFlags));
    const float opponent =
        Weight * static_cast<float>(differing(Situation->OpponentFlags, live.OpponentFlags));
    return 6.0f * opponent + (3.0f * motion + own);
}

// Unlike ResetState, this keeps the weight and the cards as they are.
void AutoClip::Begin(const std::shared_ptr<AutoSituation>& live) {
    StepCount = 0;
    Time = 0.0f;
    Live = live;
    Finished = false;
}
