/*
 * Runs one press-this-control step as a chain of callbacks. Starting requests the popup; updates
 * then repeat the search until both target and popup exist, hook the target's controls and show
 * the popup beside it. A press on a hooked control starts the fade, and the fade's completion
 * destroys the popup object and ends the step. Derived steps replace single links of this chain,
 * so the flags for shown, hiding and delay are what keep repeated calls harmless.
 */
#include "game/screens/tutorial/tutorial_action_base.h"

#include <algorithm>

#include "game/framework/game_object_util.h"
#include "game/framework/life_guard.h"
#include "game/ui/canvas_sorting_helper.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

void TutorialActionBase::OnExecute() {
    LoadPopup();
}

void TutorialActionBase::LoadPopup() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    // The popup arrives through a callback, so the rest of the step must cope with popup_ still
    // being empty.
    stack->InstantiateView(PopupPrefabName, WhileAlive(life_, [this](platform::GameObject* created) {
                               OnPopupCreated(created);
                           }));
}

void TutorialActionBase::OnPopupCreated(platform::GameObject* created) {
    if (!created) return;
    created->SetActive(true);
    popup_ = created->GetComponent<TutorialPointerPopup>();
    if (!popup_) return;
    // Box and arrow stay hidden until ShowPopup has filled in the texts and can place them at a
    // target.
    popup_->SetBoxVisible(false);
    popup_->SetArrowVisible(false);
}

void TutorialActionBase::OnUpdate() {
    // Target and popup can turn up in either order, so the search goes on until both are there.
    if (!Target || !popupShown_) FindAndShow();
    if (!delayRunning_) return;
    delayLeft_ -= platform::Time::deltaTime();
    // Only a value below zero ends the delay: with Delay 0.75 and updates of 0.25 s, the third
    // leaves exactly 0 and the fourth releases the controls.
    if (delayLeft_ >= 0.0f) return;
    if (targetButton_) targetButton_->setInteractable(true);
    if (targetToggle_) targetToggle_->setInteractable(true);
    if (popupButtonHolder_ && popupButtonHolder_->Button) popupButtonHolder_->Button->setInteractable(true);
    OnDelayElapsed();
    delayRunning_ = false;
}

void TutorialActionBase::FindTarget() {
    // A target that is already set is neither hooked again nor given a new delay, which lets
    // FindAndShow call this on every update. The delay therefore counts from the moment the target
    // is found, not from when the popup appears.
    if (Target) return;
    Target = platform::GameObject::Find(TargetName);
    if (!Target) return;
    HookTarget();
    delayLeft_ = Delay;
    delayRunning_ = true;
}

void TutorialActionBase::FindAndShow() {
    FindTarget();
    // A step that ended while hooking its target shows nothing.
    if (!Target || !isRunning()) return;
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    ShowPopup(stack ? stack->RootCamera() : nullptr);
}

void TutorialActionBase::HookTarget() {
    // Dropping the earlier listeners first keeps a second hooking from answering one press twice.
    Unhook();
    platform::Selectable* blocked = nullptr;
    targetButton_ = Target->GetComponent<platform::Button>();
    if (targetButton_) {
        buttonListener_ = targetButton_->AddListener(WhileAlive(life_, [this] { OnTargetClicked(); }));
        blocked = targetButton_.get();
    }
    targetToggle_ = Target->GetComponent<platform::Toggle>();
    if (targetToggle_) {
        toggleListener_ =
            targetToggle_->AddListener(WhileAlive(life_, [this](bool isOn) { OnTargetToggled(isOn); }));
        blocked = targetToggle_.get();
    }
    if (popup_) {
        popupButtonHolder_ = popup_->gameObject().GetComponent<TutorialPopupButton>();
        if (popupButtonHolder_ && popupButtonHolder_->Button) {
            // The popup's own button stands in for the target: other listeners are cleared from
            // it, and a press on it runs the same handler as a press on the target's button.
            popupButtonHolder_->Button->RemoveAllListeners();
            holderListener_ =
                popupButtonHolder_->Button->AddListener(WhileAlive(life_, [this] { OnTargetClicked(); }));
            blocked = popupButtonHolder_->Button.get();
        }
    }
    if (blocked) blocked->setInteractable(false);
}

void TutorialActionBase::HookPicked(platform::GameObject& target) {
    Unhook();
    // Setting Target here makes later FindTarget calls return early, so this hooking is not
    // replaced by a search by name.
    Target = &target;
    targetToggle_ = nullptr;
    targetButton_ = target.GetComponent<platform::Button>();
    if (targetButton_) {
        buttonListener_ = targetButton_->AddListener(WhileAlive(life_, [this] { OnTargetClicked(); }));
        return;
    }
    targetToggle_ = target.GetComponent<platform::Toggle>();
    if (targetToggle_)
        toggleListener_ = targetToggle_->AddListener(WhileAlive(life_, [this](bool isOn) { OnTargetToggled(isOn); }));
}

void TutorialActionBase::ShowPopup(platform::Camera*) {
    // Without a popup the shown flag stays false, so OnUpdate tries again; once it is set, further
    // calls change nothing.
    if (popupShown_ || !popup_) return;
    popupShown_ = true;
    popupObject_ = &popup_->gameObject();
    popupObject_->SetActive(true);
    popup_->SetBoxVisible(true);
    popup_->SetArrowVisible(ShowArrow);
    if (popup_->PrimaryText) popup_->PrimaryText->setText(PrimaryText);
    if (popup_->SecondaryText) popup_->SecondaryText->setText(SecondaryText);
    if (Target) {
        CanvasSortingHelper::SetSorting(*Target, true, true, kRaisedSortingOrder);
        popup_->Attach(Target->transform(), false);
        popup_->Place(ArrowAngle, ArrowOffsetX, ArrowOffsetY, BoxOffsetX, BoxOffsetY);
    }
    // FadeStep fades through this group's alpha, so it is added when the prefab has none.
    popupCanvasGroup_ = GameObjectUtil::GetOrAddComponent<platform::CanvasGroup>(popupObject_.get());
    OnPopupShown();
}

void TutorialActionBase::OnTargetClicked() {
    HidePopup(true);
}

void TutorialActionBase::OnTargetToggled(bool) {
    HidePopup(true);
}

void TutorialActionBase::HidePopup(bool resetSorting) {
    if (resetSorting && Target) CanvasSortingHelper::SetSorting(*Target, false, false, kRaisedSortingOrder);
    // A second press while the popup fades would end the step twice.
    if (!popupObject_ || hiding_) return;
    // The flag stays set for the whole fade and is cleared in OnHidden.
    hiding_ = true;
    if (popup_) popup_->Attach(popup_->transform(), true);
    platform::Tween::Value(*popupObject_, 0.0f, 1.0f, kHideSeconds)
        .setEase(kHideEase)
        .setOnUpdate(WhileAlive(life_, [this](float t) { FadeStep(t); }))
        .setOnComplete(WhileAlive(life_, [this] { OnHidden(); }));
}

void TutorialActionBase::FadeStep(float t) {
    // With no canvas group there is nothing to fade, so the popup goes and the step ends at once.
    if (!popupCanvasGroup_) {
        if (popupObject_) platform::Object::Destroy(popupObject_.get());
        if (isRunning()) EndAction(true);
        return;
    }
    // Progress is held to 0..1 so that alpha and scale stay in range. At t = 0.5 with the default
    // HideScale of 2, alpha is 0.5 and the scale 1.5: the popup grows while it vanishes.
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    popupCanvasGroup_->alpha = 1.0f - clamped;
    if (popupObject_) {
        const platform::Vector3 one{1.0f, 1.0f, 1.0f};
        popupObject_->transform().setLocalScale(one + (HideScale - one) * clamped);
    }
}

void TutorialActionBase::OnHidden() {
    if (popupObject_) platform::Object::Destroy(popupObject_.get());
    hiding_ = false;
    // The step may have been stopped during the fade, and a stopped step must not be ended again.
    if (isRunning()) EndAction(true);
}

void TutorialActionBase::OnStop() {
    GameActionTaskBase::OnStop();
    if (Target) Unhook();
    popupShown_ = false;
}

// Every control the step hooked lets go of it: a stopped step must not react to a later press.
void TutorialActionBase::Unhook() {
    if (targetButton_ && buttonListener_) targetButton_->RemoveListener(buttonListener_);
    if (targetToggle_ && toggleListener_) targetToggle_->RemoveListener(toggleListener_);
    if (popupButtonHolder_ && popupButtonHolder_->Button && holderListener_)
        popupButtonHolder_->Button->RemoveListener(holderListener_);
    // Zero means no listener, so a repeated Unhook removes nothing.
    buttonListener_ = toggleListener_ = holderListener_ = 0;
}
