#pragma once
// The fighter page's level-up panel: the fighter's current level against the next one (power, the
// mastery bonuses and the rarity multiplier of the level rows), the class resource held against what
// the level-up costs, and the level-up request.
#include <cstdint>
#include <functional>
#include <string>
#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class GaugeBar;
class LevelDefinition;
class OwnedUnitModel;

namespace platform {
class Image;
class Text;
}  // namespace platform

class UnitLevelPanel : public BaseBehaviour {
public:
    using DoneCallback = std::function<void()>;

    std::shared_ptr<OwnedUnitModel> Unit;
    int HeldAmount = 0;
    std::shared_ptr<const LevelDefinition> NextRow;
    std::shared_ptr<const LevelDefinition> CurrentRow;
    DoneCallback Done;
    platform::Ref<platform::GameObject> AlternateGroup;
    platform::Ref<GaugeBar> NextLevelGauge;
    platform::Ref<platform::Text> NextLevelText;
    platform::Ref<platform::Text> PowerText;
    platform::Ref<platform::Text> PowerGainText;
    platform::Ref<platform::Text> Mastery1Text;
    platform::Ref<platform::Text> Mastery1Delta;
    platform::Ref<platform::Text> Mastery2Text;
    platform::Ref<platform::Text> Mastery2Delta;
    platform::Ref<platform::Text> MultiplierText;
    platform::Ref<platform::Text> MultiplierDelta;
    platform::Ref<platform::GameObject> RarityObject;
    platform::Ref<platform::Text> Mastery3Text;
    platform::Ref<platform::Text> Mastery3Delta;
    platform::Ref<platform::Text> RequiredAmountText;
    platform::Ref<platform::Text> HeldAmountText;
    platform::Ref<platform::Image> ResourceIcon1;
    platform::Ref<platform::Image> ResourceIcon2;
    platform::Ref<platform::GameObject> MainGroup;
    platform::Ref<GaugeBar> CurrentLevelGauge;
    platform::Ref<platform::Text> CurrentLevelText;
    platform::Ref<platform::GameObject> SkillPointObject;
    platform::Ref<platform::Text> SkillPointText;
    platform::Ref<platform::Button> LevelUpButton;

    // A level row missing from the table is logged and leaves the panel as it was.
    void SetUnit(std::shared_ptr<OwnedUnitModel> unit, DoneCallback done);
    // At the maximum level or short of the class resource a dialog opens and nothing is sent.
    void LevelUp();
    void OnLevelUpDone();
    void ShowAlternate(bool value);

    // The name of the fighter's class row, as the dialogs show it; empty without one.
    static std::string ClassNameOf(const OwnedUnitModel& unit);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Button::ListenerId levelUpListener_{};
};
