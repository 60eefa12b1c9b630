#pragma once

// The match-up gauge before a fight: power, HP and class match-up of two fighters folded into one score
// between 0 (the second is favoured) and 1 (the first), the favoured side's mark and the class bonus.

#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class OwnedUnitModel;

namespace platform {
class Graphic;
class Slider;
class Text;
}  // namespace platform

class UnitCompareGauge : public BaseBehaviour {
public:
    static constexpr float kMarkFadeSeconds = 0.3f;
    static constexpr int kBonusStat = 1;

    platform::Ref<platform::Slider> Gauge;
    float TweenTime = 1.0f;
    platform::Ref<platform::Graphic> FavouredMark;
    platform::Ref<platform::Graphic> UnfavouredMark;
    platform::Ref<platform::Text> LeftClassBonus;
    platform::Ref<platform::Text> RightClassBonus;
    // From the game parameters when the gauge wakes.
    float PowerWeight = 0.0f;
    float HpWeight = 0.0f;
    float ClassRange = 0.0f;
    float ClassWeight = 0.0f;

    // Without both fighters the gauge keeps its score and hides both class labels.
    void Compare(const std::shared_ptr<OwnedUnitModel>& first, const std::shared_ptr<OwnedUnitModel>& second);
    void UpdateScore(OwnedUnitModel& first, OwnedUnitModel& second);
    void ShowClassAdvantage(OwnedUnitModel& first, OwnedUnitModel& second);
    void SetMarks(float value);
    static void FadeMark(bool show, platform::Graphic* graphic);
    static void SetBonusText(OwnedUnitModel& fighter, platform::Text* text);

    // The first fighter's class percentage against the second's; 0 after a logged error when the
    // class table lacks the class.
    static float ClassPercent(const OwnedUnitModel& first, const OwnedUnitModel& second);

protected:
    void Awake() override;

private:
    void HideClassLabels();
};
