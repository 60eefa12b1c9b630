/*
 * Two toggles that derive their on state from a service. Both add a value listener in Awake and
 * remove it in OnDestroy, with listening_ making sure that only an added listener is removed. The
 * feature toggle merely notes an unlock when the profile changes and acts on it at the next
 * activation, while the busy toggle refreshes as soon as its flag changes.
 */
#include "game/screens/menu/feature_lock_toggle.h"

#include "game/backend/services/live_event_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/framework/service_locator.h"
#include "game/ui/delayed_callback.h"
#include "game/ui/system_dialog.h"
#include "platform/core/type_registry.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

bool FeatureLockToggle::IsLocked() const { return !MainDataService::Instance().IsUnlocked(featureId); }

void FeatureLockToggle::OnClick() {
    SystemDialog::Show(kLockedTitle, kLockedMessage + std::to_string(requiredLevel_), SystemDialog::kOkLabel);
}

void FeatureLockToggle::Awake() {
    ToggleStateView::Awake();
    MainDataService& data = MainDataService::Instance();
    // Read once here and reused by the locked message; it is -1 until Awake has run.
    requiredLevel_ = data.GetRequiredLevel(featureId);
    SetActive(highlightObject, false);
    data.get_Profile().AddValueListener({this, &FeatureLockToggle::OnProfileChanged});
    listening_ = true;
}

void FeatureLockToggle::OnProfileChanged(const std::string& profile) {
    (void)profile;
    if (MainDataService::Instance().IsUnlocked(featureId)) unlockPending_ = true;
}

void FeatureLockToggle::OnActivated() {
    ToggleStateView::OnActivated();
    if (unlockPending_) {
        const platform::Ref<FeatureLockToggle> self(this);
        // The timer sits on an object of its own, so it does not depend on the toggle's object
        // staying alive.
        const platform::Ref<DelayedCallback> delay =
            platform::GameObject::Create(kHighlightObjectName)->AddComponent<DelayedCallback>();
        delay->Duration = highlightDelay;
        // The toggle may be gone before the delay ends.
        delay->set_Callback([self] {
            if (self) self->ShowUnlock();
        });
        delay->Run();
    }
    // Cleared once the highlight is scheduled, so later activations do not repeat it unless
    // another profile change sets the flag again.
    unlockPending_ = false;
}

void FeatureLockToggle::ShowUnlock() {
    SetActive(highlightObject, true);
    ShowMarker();
}

void FeatureLockToggle::OnDeactivated() {
    ToggleStateView::OnDeactivated();
    SetActive(highlightObject, false);
}

void FeatureLockToggle::OnDestroy() {
    ToggleStateView::OnDestroy();
    if (!listening_) return;
    listening_ = false;
    // Looked up with a null test because the service may already be gone during teardown.
    if (MainDataService* data = ServiceLocator::Find<MainDataService>())
        data->get_Profile().RemoveValueListener({this, &FeatureLockToggle::OnProfileChanged});
}

void FeatureLockToggle::RegisterType(platform::TypeRegistry& registry) {
    // Marker and Button are declared in ToggleStateView, but the base registered here is
    // BaseBehaviour, so they are listed by hand. The casts turn the base class's member pointers
    // into pointers to members of this class.
    registry.add<FeatureLockToggle>("FeatureLockToggle")
        .base<BaseBehaviour>()
        .field("Marker", static_cast<platform::Ref<platform::GameObject> FeatureLockToggle::*>(&ToggleStateView::Marker))
        .field("Button", static_cast<platform::Ref<platform::Button> FeatureLockToggle::*>(&ToggleStateView::Button))
        .field("featureId", &FeatureLockToggle::featureId)
        .field("highlightObject", &FeatureLockToggle::highlightObject)
        .field("highlightDelay", &FeatureLockToggle::highlightDelay);
}

// The blocker takes priority without altering flag_: with the flag true and the blocker on the
// result is false, and once the blocker is off the flag counts again.
bool LiveEventBusyToggle::IsActive() const {
    if (blocker && blocker->IsOn()) return false;
    return flag_;
}

void LiveEventBusyToggle::ShowButton() {
    ToggleStateView::ShowButton();
    SetActive(extraObject, true);
}

void LiveEventBusyToggle::ShowMarker() {
    // The extra object accompanies the button, so it goes off whenever the marker is shown.
    ToggleStateView::ShowMarker();
    SetActive(extraObject, false);
}

void LiveEventBusyToggle::SetFlag(const bool& value) {
    if (value == flag_) return;
    // Stored before the refresh, so that IsActive already answers with the new value.
    flag_ = value;
    Refresh();
}

void LiveEventBusyToggle::Awake() {
    ToggleStateView::Awake();
    LiveEventService::Get().get_Busy().AddValueListener({this, &LiveEventBusyToggle::SetFlag});
    listening_ = true;
    if (!IsActive()) ShowButton();
}

void LiveEventBusyToggle::OnDestroy() {
    ToggleStateView::OnDestroy();
    if (!listening_) return;
    listening_ = false;
    if (LiveEventService* service = ServiceLocator::Find<LiveEventService>())
        service->get_Busy().RemoveValueListener({this, &LiveEventBusyToggle::SetFlag});
}

void LiveEventBusyToggle::RegisterType(platform::TypeRegistry& registry) {
    registry.add<LiveEventBusyToggle>("LiveEventBusyToggle")
        .base<BaseBehaviour>()
        .field("Marker", static_cast<platform::Ref<platform::GameObject> LiveEventBusyToggle::*>(&ToggleStateView::Marker))
        .field("Button", static_cast<platform::Ref<platform::Button> LiveEventBusyToggle::*>(&ToggleStateView::Button))
        .field("blocker", &LiveEventBusyToggle::blocker)
        .field("extraObject", &LiveEventBusyToggle::extraObject);
}
