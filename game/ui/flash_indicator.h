#pragma once
// Flashes a notice panel when told to: at most two flashes wait at a time, and a cancel takes one back.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"

class FlashIndicator : public BaseBehaviour {
public:
    static constexpr const char* kShowEvent = "FlashIndicator.Show";
    static constexpr const char* kCancelEvent = "FlashIndicator.Cancel";
    static constexpr const char* kPanelName = "FlashIndicatorPanel";
    static constexpr int kMaxPending = 2;
    static constexpr float kFlashSeconds = 1.0f;
    static constexpr int kFlashEase = 2;

    int get_Count() const { return count_; }
    void OnShow();
    void OnCancel();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Flash();

    int count_ = 0;
    platform::Ref<platform::GameObject> panel_;
    platform::Ref<platform::Graphic> graphic_;
};
