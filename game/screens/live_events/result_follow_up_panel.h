#pragma once
// After a result: opens the one pending reward dialog and reports completion when it closes, or when
// the panel's own control is used.
#include <functional>
#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class RewardSummary;
class ServiceScreen;

class ResultFollowUpPanel : public BaseBehaviour {
public:
    // The panel's own control: Complete.
    platform::Ref<platform::Button> CloseButton;

    const std::shared_ptr<RewardSummary>& get_PendingData() const { return pendingData_; }
    void set_PendingData(std::shared_ptr<RewardSummary> data) { pendingData_ = std::move(data); }
    const std::function<void()>& get_OnDone() const { return onDone_; }
    void set_OnDone(std::function<void()> onDone) { onDone_ = std::move(onDone); }
    const platform::Ref<ServiceScreen>& get_ServiceScreen() const { return serviceScreen_; }

    void Run(std::function<void()> callback);
    void Complete();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Button::ListenerId closeListener_{};
    std::shared_ptr<RewardSummary> pendingData_;
    std::function<void()> onDone_;
    platform::Ref<ServiceScreen> serviceScreen_;
};
