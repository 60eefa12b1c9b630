#pragma once
// Menu buttons on the two-state view. FeatureLockToggle shows its button while its feature is locked
// (a tap tells the level it unlocks at) and its marker once unlocked; an unlock reached while the view
// is away plays a highlight after a delay when the view comes back. LiveEventBusyToggle follows the
// live-event service's busy flag and gives way to a linked toggle whose own state is on.
#include <cstdint>
#include <string>

#include "game/ui/toggle_state_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class FeatureLockToggle : public ToggleStateView {
public:
    static constexpr const char* kLockedTitle = "Locked";
    static constexpr const char* kLockedMessage = "Unlocks at player level ";
    static constexpr const char* kHighlightObjectName = "FeatureUnlockDelay";

    std::int32_t featureId = 0;
    platform::Ref<platform::GameObject> highlightObject;
    float highlightDelay = 0.0f;

    std::int32_t get_RequiredLevel() const { return requiredLevel_; }
    bool get_UnlockPending() const { return unlockPending_; }

    bool IsLocked() const;
    bool IsOn() const override { return IsLocked(); }
    void OnClick() override;
    void OnProfileChanged(const std::string& profile);
    void ShowUnlock();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroy() override;

private:
    std::int32_t requiredLevel_ = -1;
    bool unlockPending_ = false;
    bool listening_ = false;
};

class LiveEventBusyToggle : public ToggleStateView {
public:
    platform::Ref<ToggleStateView> blocker;
    platform::Ref<platform::GameObject> extraObject;

    bool get_Flag() const { return flag_; }
    bool IsActive() const;
    bool IsOn() const override { return IsActive(); }
    void OnClick() override {}
    void ShowButton() override;
    void ShowMarker() override;
    // Refreshes only when the value changes.
    void SetFlag(const bool& value);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool flag_ = false;
    bool listening_ = false;
};
