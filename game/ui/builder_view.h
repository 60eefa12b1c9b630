#pragma once
// What a page of the builder screen shows: a component behind this interface, bound once, activated
// each time its page is shown, with one confirmed action on the items it reports. The battle-mode
// screen also reaches its pages through it (binding, back, rewards and page events).
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OwnedUnitModel;
class RewardSummary;
class UserDataStore;

class BuilderView {
public:
    using ActionItems = std::vector<std::shared_ptr<OwnedUnitModel>>;
    using VisibilityCallback = std::function<void(bool hidden)>;
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    virtual ~BuilderView() = default;

    virtual void SetVisibilityCallback(VisibilityCallback callback) = 0;
    // Once, after the page is bound.
    virtual void Prepare() = 0;
    // Every time the page is shown.
    virtual void Activate() = 0;
    virtual ActionItems GetActionItems() = 0;
    virtual void RunPageAction(DoneCallback onSuccess, ErrorCallback onError) = 0;

    // Once, with the player's data, when the battle-mode screen first enters.
    virtual void Bind(UserDataStore* userData) { (void)userData; }
    // Whether the page handled the back action itself.
    virtual bool Back() { return false; }
    // Where the page's own back leads: 0 the home view, 1 the mode choice.
    virtual int get_ReturnTarget() const { return 1; }
    virtual void set_ReturnTarget(int target) { (void)target; }
    virtual void OnRewardsGranted(const std::shared_ptr<RewardSummary>& summary) { (void)summary; }
    virtual void OnPageEvent(int value) { (void)value; }
    virtual void RefreshPage() {}
};
