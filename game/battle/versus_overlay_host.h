#pragma once
// The versus lobby's overlays that outlive the scenes: one host per application, kept across scene
// loads, that shows the link's notice, the waiting overlay (at most once) and the rematch overlay.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class VersusOverlayHost : public platform::Behaviour {
public:
    // The status the link reports when the other side left.
    static constexpr int32_t kNotifyStatus = 99;
    static constexpr const char* kNotifyLog = "VersusOverlayHost: the other side left";

    platform::Ref<platform::GameObject> NotifyPrefab;
    platform::Ref<platform::GameObject> WaitingPrefab;
    platform::Ref<platform::GameObject> RematchPrefab;
    platform::Ref<platform::GameObject> RematchOverlay;
    platform::Ref<platform::GameObject> WaitingOverlay;

    // Its fields, so that copies of a host prefab keep them.
    static void RegisterType(platform::TypeRegistry& registry);

    // The host, or null.
    static platform::Ref<VersusOverlayHost> get_Instance();

    void OnStatus(int32_t status);
    void ShowWaitingOnce();
    static void ShowWaitingOnceOnInstance();
    void ShowRematchOverlay();
    void HideRematchOverlay();

protected:
    // A second host destroys itself; the first is kept across scene loads.
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::GameObject> Show(const platform::Ref<platform::GameObject>& prefab);
};
