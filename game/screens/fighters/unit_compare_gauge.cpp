/*
 * Folds two fighters into one score and animates the result. Awake reads the weights and the class
 * range, and has to run before Compare because the score is scaled by them. Compare then moves the
 * gauge and its marks to the new score and, as a separate step, decides which side shows a class
 * bonus. Both steps rely on ClassPercent, and the marks change through FadeMark.
 */
#include "game/screens/fighters/unit_compare_gauge.h"

#include <string>

#include "game/data/fighter_class_definition.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/math_util.h"
#include "game/screens/fighters/fighter_names.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

float ReadParameter(const char* key) {
    const auto parameter = MasterDataStore::Instance().GameParameters.TryGet(key);
    // A missing or empty parameter is logged and read as 0; a weight of 0 takes its factor out of
    // the score.
    if (!parameter || parameter->get_Values().empty()) {
        DebugLog::LogError(std::string(FighterNames::kMissingParameter) + key);
        return 0.0f;
    }
    return parameter->GetFirst();
}

int ClassOf(const OwnedUnitModel& fighter) {
    const auto& definition = fighter.get_Definition();
    return definition ? static_cast<int>(definition->FighterClass) : 0;
}

// p1 - p2 placed between -(p1 + p2) and p1 + p2.
float Share(float a, float b) {
    // For positive values this equals a / (a + b): 300 against 100 puts 200 between -400 and 400,
    // which is 0.75, and equal values give 0.5.
    return MathUtil::InverseLerpClamped(a - b, -(a + b), a + b);
}

}  // namespace

void UnitCompareGauge::Awake() {
    BaseBehaviour::Awake();
    PowerWeight = ReadParameter(FighterNames::kPowerWeightParameter);
    HpWeight = ReadParameter(FighterNames::kHpWeightParameter);
    ClassRange = ReadParameter(FighterNames::kClassRangeParameter);
    ClassWeight = ReadParameter(FighterNames::kClassWeightParameter);
}

float UnitCompareGauge::ClassPercent(const OwnedUnitModel& first, const OwnedUnitModel& second) {
    const int firstClass = ClassOf(first);
    const int secondClass = ClassOf(second);
    const auto row = MasterDataStore::Instance().FighterClasses.TryGet(firstClass);
    // The first fighter's class picks the row and the second's is an index into that row's stats,
    // so it is checked against their number. The log names the class that failed.
    if (!row || secondClass < 0 || secondClass >= static_cast<int>(row->Stats.size())) {
        DebugLog::LogError(std::string(FighterNames::kNoClassRow) + std::to_string(row ? secondClass : firstClass));
        return 0.0f;
    }
    return row->GetStatPercent(secondClass);
}

void UnitCompareGauge::Compare(const std::shared_ptr<OwnedUnitModel>& first,
                               const std::shared_ptr<OwnedUnitModel>& second) {
    if (!first || !second) {
        HideClassLabels();
        return;
    }
    UpdateScore(*first, *second);
    ShowClassAdvantage(*first, *second);
}

void UnitCompareGauge::UpdateScore(OwnedUnitModel& first, OwnedUnitModel& second) {
    const float power = Share(static_cast<float>(first.GetPower()), static_cast<float>(second.GetPower()));
    const float hp = Share(static_cast<float>(first.get_Hp()), static_cast<float>(second.get_Hp()));
    // A neutral 0 becomes 0.5; with a class range of 50, a percentage of 25 becomes 0.75.
    const float matchUp = MathUtil::InverseLerpClamped(ClassPercent(first, second), -ClassRange, ClassRange);
    // Scaling by the sum of the weights brings the score back to 0 to 1: weights 2, 1 and 1 with
    // parts 0.75, 0.5 and 0.5 add up to 2.5 of 4, so 0.625.
    const float score = MathUtil::InverseLerpClamped(power * PowerWeight + hp * HpWeight + matchUp * ClassWeight,
                                                     0.0f, ClassWeight + PowerWeight + HpWeight);
    // At exactly 0.5 both tests fail and both marks fade out.
    FadeMark(score > 0.5f, FavouredMark.get());
    FadeMark(score < 0.5f, UnfavouredMark.get());
    if (!Gauge) return;
    platform::Ref<platform::Slider> gauge = Gauge;
    // Starts from the gauge's present value, so a new comparison moves on from where it stands.
    // The tween runs on after this call, hence the callback's own checked reference.
    platform::Tween::Value(Gauge->gameObject(), Gauge->value(), score, TweenTime).setOnUpdate([gauge](float value) {
        if (gauge) gauge->setValue(value);
    });
}

void UnitCompareGauge::ShowClassAdvantage(OwnedUnitModel& first, OwnedUnitModel& second) {
    // Settled before the class table is read, so two fighters of one class show no bonus whatever
    // their row says.
    if (ClassOf(first) == ClassOf(second)) {
        HideClassLabels();
        return;
    }
    const float percent = ClassPercent(first, second);
    if (percent == 0.0f) {
        HideClassLabels();
        return;
    }
    // A negative percentage is the second fighter's advantage, so the right label shows, with that
    // fighter's own bonus.
    const bool firstStronger = percent > 0.0f;
    if (LeftClassBonus) GameObjectUtil::SetActiveIfChanged(LeftClassBonus->gameObject(), firstStronger);
    if (RightClassBonus) GameObjectUtil::SetActiveIfChanged(RightClassBonus->gameObject(), !firstStronger);
    if (firstStronger) {
        SetBonusText(first, LeftClassBonus.get());
    } else {
        SetBonusText(second, RightClassBonus.get());
    }
}

void UnitCompareGauge::HideClassLabels() {
    if (LeftClassBonus) GameObjectUtil::SetActiveIfChanged(LeftClassBonus->gameObject(), false);
    if (RightClassBonus) GameObjectUtil::SetActiveIfChanged(RightClassBonus->gameObject(), false);
}

// Sets the marks by the same threshold as UpdateScore, without moving the gauge.
void UnitCompareGauge::SetMarks(float value) {
    FadeMark(value > 0.5f, FavouredMark.get());
    FadeMark(value < 0.5f, UnfavouredMark.get());
}

void UnitCompareGauge::FadeMark(bool show, platform::Graphic* graphic) {
    if (!graphic) return;
    platform::GameObject& object = graphic->gameObject();
    // A mark has to be active for its fade-in to be seen; one fading out stays active until the
    // fade completes.
    if (show) GameObjectUtil::SetActiveIfChanged(object, true);
    // Ends a fade still running on this object, so that its completion does not later put back the
    // older state.
    platform::Tween::Cancel(object);
    platform::Ref<platform::GameObject> owner(&object);
    graphic->TweenAlpha(show ? 1.0f : 0.0f, kMarkFadeSeconds).setOnComplete([owner, show] {
        if (owner) GameObjectUtil::SetActiveIfChanged(*owner, show);
    });
}

void UnitCompareGauge::SetBonusText(OwnedUnitModel& fighter, platform::Text* text) {
    if (!text) return;
    float sum = 0.0f;
    for (const std::shared_ptr<OwnedMastery>& mastery : fighter.GetMasteriesForStat(kBonusStat)) {
        // Values are multipliers around 1 and only the part beyond 1 is summed: 1.10 and 1.05 give
        // 0.15, shown as 15.
        if (mastery && mastery->Definition) sum += mastery->Definition->Value - 1.0f;
    }
    text->setText(platform::Format(FighterNames::kClassBonusFormat, {platform::FormatArg(sum * 100.0f)}));
}
