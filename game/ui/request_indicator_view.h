#pragma once
// The request indicator: a busy sign with the name of the backend request that started last, up while
// any request runs. Requests of the names added here count in its background group. The view stays
// active while idle (only its sign hides): the backend reaches it through the controller registry,
// which lists active controllers only.
#include <set>
#include <string>

#include "game/ui/view_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

// The sign itself: a text and an object shown and hidden with it.
class RequestIndicator : public BaseBehaviour {
public:
    // Set by the prefab; either may be missing.
    platform::Ref<platform::Text> Label;
    platform::Ref<platform::GameObject> Sign;

    void SetText(const std::string& text);
    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

private:
    bool shown_ = false;
};

class RequestIndicatorView : public ViewController {
public:
    struct Counters {
        std::set<std::string> BackgroundRequests;
        int ForegroundCount = 0;
        int BackgroundCount = 0;
    };

    // Nothing when the name is listed already.
    void AddBackgroundRequest(const std::string& name) { model_.BackgroundRequests.insert(name); }
    bool IsBackgroundRequest(const std::string& name) const;

    void OnRequestStarted(const std::string& name);
    void OnRequestFinished(const std::string& name);

    const Counters& get_Model() const { return model_; }
    RequestIndicator* get_Indicator() const { return indicator_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Counters model_;
    platform::Ref<RequestIndicator> indicator_;
    bool listening_ = false;
};
