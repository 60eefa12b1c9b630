#pragma once
// A tutorial step that makes the player press one control: it finds the object by name, lifts it above
// the tutorial overlay, points at it with a pointer popup, keeps it blocked for Delay seconds and ends
// with success once it is pressed and the popup has faded out. It never fails; a target that never
// appears keeps the step running.
#include <string>

#include "game/framework/life_guard.h"
#include "game/screens/tutorial/tutorial_pointer_popup.h"
#include "game/ui/tasks/game_action_task_base.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/toggle.h"

namespace platform {
class Camera;
}

class TutorialActionBase : public GameActionTaskBase {
public:
    static constexpr const char* kDefaultPrimaryText = "Tap here";
    static constexpr const char* kDefaultSecondaryText = "";
    static constexpr const char* kDefaultPopupPrefab = "TutorialPointerPopup";
    // Above the tutorial overlay, which must sort below it.
    static constexpr int kRaisedSortingOrder = 20;
    static constexpr float kHideSeconds = 0.75f;
    static constexpr int kHideEase = 2;

    TutorialActionBase() = default;
    // Listeners and the popup's callbacks hold the step through its token; a copy would share it.
    TutorialActionBase(const TutorialActionBase&) = delete;
    TutorialActionBase& operator=(const TutorialActionBase&) = delete;

    std::string TargetName;
    std::string PrimaryText = kDefaultPrimaryText;
    std::string SecondaryText = kDefaultSecondaryText;
    platform::Ref<platform::GameObject> Target;
    std::string PopupPrefabName = kDefaultPopupPrefab;
    float ArrowAngle = 0.0f;
    float ArrowOffsetX = 0.0f;
    float ArrowOffsetY = 0.0f;
    float BoxOffsetX = 0.0f;
    float BoxOffsetY = 0.0f;
    float Delay = 0.75f;
    bool ShowArrow = true;
    platform::Vector3 HideScale{2.0f, 2.0f, 2.0f};

    // The view stack's answer to the popup's instantiation; public for hosts that make it themselves.
    void OnPopupCreated(platform::GameObject* created);
    void OnTargetClicked();
    void OnTargetToggled(bool isOn);
    void HidePopup(bool resetSorting);
    void FadeStep(float t);
    void OnHidden();

    bool get_PopupShown() const { return popupShown_; }
    bool get_DelayRunning() const { return delayRunning_; }
    TutorialPointerPopup* get_Popup() const { return popup_.get(); }
    platform::GameObject* get_PopupObject() const { return popupObject_.get(); }

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

    virtual void ShowPopup(platform::Camera* camera);
    virtual void FindAndShow();
    virtual void HookTarget();
    virtual void OnPopupShown() {}
    virtual void OnDelayElapsed() {}

    void LoadPopup();
    void FindTarget();
    // A target picked by a derived step: its button (else its toggle) ends the step; nothing is
    // blocked and no delay starts.
    void HookPicked(platform::GameObject& target);
    const LifeToken& life() const { return life_; }

private:
    void Unhook();

    float delayLeft_ = 0.0f;
    bool delayRunning_ = false;
    platform::Ref<TutorialPointerPopup> popup_;
    bool popupShown_ = false;
    bool hiding_ = false;
    platform::Ref<platform::GameObject> popupObject_;
    platform::Ref<platform::Button> targetButton_;
    platform::Ref<platform::Toggle> targetToggle_;
    platform::Ref<TutorialPopupButton> popupButtonHolder_;
    platform::Ref<platform::CanvasGroup> popupCanvasGroup_;
    platform::Button::ListenerId buttonListener_ = 0;
    platform::Toggle::ListenerId toggleListener_ = 0;
    platform::Button::ListenerId holderListener_ = 0;
    LifeToken life_;
};
