/*
 * Keeps one live host in a function-local static that Awake fills and OnDestroy clears, so callers
 * must expect null outside that span. Overlays are instantiated under the host's own transform and
 * therefore survive scene loads with it.
 */
#include "game/battle/versus_overlay_host.h"

#include "game/framework/debug_log.h"

namespace {

platform::Ref<VersusOverlayHost>& instance() {
    static platform::Ref<VersusOverlayHost> host;
    return host;
}

}  // namespace

void VersusOverlayHost::RegisterType(platform::TypeRegistry& registry) {
    // A repeated call leaves the existing registration as it is.
    if (registry.find<VersusOverlayHost>()) return;
    registry.add<VersusOverlayHost>("VersusOverlayHost")
        .base<platform::Behaviour>()
        .field("NotifyPrefab", &VersusOverlayHost::NotifyPrefab)
        .field("WaitingPrefab", &VersusOverlayHost::WaitingPrefab)
        .field("RematchPrefab", &VersusOverlayHost::RematchPrefab);
}

platform::Ref<VersusOverlayHost> VersusOverlayHost::get_Instance() {
    return instance();
}

void VersusOverlayHost::Awake() {
    // A duplicate leaves the slot untouched and removes its whole object, not just this component.
    if (instance() && instance().get() != this) {
        Destroy(&gameObject());
        return;
    }
    instance() = platform::Ref<VersusOverlayHost>(this);
    DontDestroyOnLoad(&gameObject());
}

void VersusOverlayHost::OnDestroy() {
    // A duplicate is destroyed after the first host registered, and its end must not clear the
    // first one's slot.
    if (instance().get() == this) instance() = nullptr;
}

platform::Ref<platform::GameObject> VersusOverlayHost::Show(
    const platform::Ref<platform::GameObject>& prefab) {
    if (!prefab) return nullptr;
    return Instantiate(prefab, &transform());
}

void VersusOverlayHost::OnStatus(int32_t status) {
    if (status != kNotifyStatus) return;
    DebugLog::Log(kNotifyLog);
    Show(NotifyPrefab);
}

void VersusOverlayHost::ShowWaitingOnce() {
    // With no WaitingPrefab, Show returns null, so the field stays empty and a later call tries
    // again.
    if (WaitingOverlay) return;
    WaitingOverlay = Show(WaitingPrefab);
}

void VersusOverlayHost::ShowWaitingOnceOnInstance() {
    if (const platform::Ref<VersusOverlayHost> host = instance()) host->ShowWaitingOnce();
}

void VersusOverlayHost::ShowRematchOverlay() {
    RematchOverlay = Show(RematchPrefab);
}

void VersusOverlayHost::HideRematchOverlay() {
    if (RematchOverlay) Destroy(RematchOverlay);
    RematchOverlay = nullptr;
}
