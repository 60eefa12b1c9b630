#pragma once
// The dojo's defending team picker: the reward of the team's power band, the defence progress towards
// the next reward in three gauges with markers, and the claim of that reward. Replacing a defending
// team that has progress asks first.
#include <functional>
#include <string>

#include "game/screens/dojo/dojo_defence_records.h"
#include "game/ui/unit_picker_panel.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class AnimatedNumberText;
class CutsceneSequence;
class GaugeBar;
namespace platform {
class Image;
class RectTransform;
class TypeRegistry;
}  // namespace platform

class DojoDefenceTeamPicker : public UnitPickerPanel {
public:
    using ErrorCallback = std::function<void(const std::string& message)>;
    using UnitPickerPanel::Open;

    // Progress from this fraction of the maximum on is lost by a replacement, which asks first.
    static constexpr double kReplaceWarningFraction = 0.001;

    platform::Ref<GaugeBar> CurrentGauge;
    platform::Ref<GaugeBar> PendingGauge;
    platform::Ref<GaugeBar> TotalGauge;
    platform::Ref<platform::Image> RewardIcon;
    platform::Ref<platform::Image> RewardIconCopy;
    platform::Ref<platform::Component> SelectionHint;
    platform::Ref<platform::RectTransform> PendingMarker;
    platform::Ref<platform::RectTransform> CurrentMarker;
    platform::Ref<platform::Button> ClaimButton;
    platform::Ref<platform::GameObject> ClaimHint;
    platform::Ref<AnimatedNumberText> LevelText;
    platform::Ref<AnimatedNumberText> PendingText;
    platform::Ref<AnimatedNumberText> CurrentText;
    // Played after a successful claim.
    platform::Ref<CutsceneSequence> ClaimSequence;
    // The progress last loaded.
    DojoDefenceProgress Progress;

    void Open(const Members& units, int count, bool borrowDisabled);
    void OnItemClicked(UnitListView::Entry& entry) override;
    void SetClaimable(bool flag);
    void SetSelectionHint(bool flag);
    // The band reward of the team list's power, then the progress.
    void ShowPowerReward();
    void OnProgress(const DojoDefenceProgress& progress);
    // The panel's confirm action: submits the team list's units, asking first when the saved team's
    // progress would be lost.
    void ConfirmTeam();
    void SubmitTeam(ErrorCallback onError);
    void Claim();
    void OnClaimSequenceFinished(CutsceneSequence& sequence);

    // The gauge at value of max; the marker, when given, at the value along the gauge.
    static void SetGauge(GaugeBar* gauge, float value, float max, platform::RectTransform* marker);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The claim sequence's finish, alone among its listeners.
    void ListenForClaimSequence();

    platform::Button::ListenerId claimListener_{};
    bool claimWired_ = false;
    bool opened_ = false;
};
