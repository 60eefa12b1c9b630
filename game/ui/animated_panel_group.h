#pragma once

// Several animated panels played together; the group callback runs once per play, when every member
// has finished.

#include <functional>
#include <vector>

#include "game/framework/base_behaviour.h"

class AnimatedPanel;
class PanelAnimationSettings;

class AnimatedPanelGroup : public BaseBehaviour {
public:
    std::vector<PanelAnimationSettings*> Members;

    // Maps every member that names its panel.
    void Build();
    void PlayAll(bool out, std::function<void()> callback);
    // Null, with a log line, when the panel is a member already.
    PanelAnimationSettings* Add(AnimatedPanel& panel);
    void RemovePanel(AnimatedPanel& panel);

    const std::function<void()>& get_Callback() const { return callback_; }
    void set_Callback(std::function<void()> callback) { callback_ = std::move(callback); }

protected:
    void Start() override { Build(); }

private:
    void OnMemberFinished(AnimatedPanel& panel);

    struct Member {
        PanelAnimationSettings* settings = nullptr;
        bool finished = false;
    };
    // In the order the members were added.
    std::vector<std::pair<AnimatedPanel*, Member>> map_;
    Member* find(const AnimatedPanel& panel);
    std::function<void()> callback_;
};
