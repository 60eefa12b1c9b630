#pragma once

// A panel that animates in and out. Assigning its settings applies them to the panel again, also when
// they are unchanged.

#include "game/framework/base_behaviour.h"

struct AnimatedPanelSettings {
    float duration = 0.25f;
    float delay = 0.0f;
    bool operator==(const AnimatedPanelSettings&) const = default;
};

class AnimatedPanel : public BaseBehaviour {
public:
    const AnimatedPanelSettings& get_Settings() const { return settings_; }
    void set_Settings(const AnimatedPanelSettings& settings) {
        settings_ = settings;
        ++applications_;
    }
    // How often settings were applied.
    int applications() const { return applications_; }

private:
    AnimatedPanelSettings settings_;
    int applications_ = 0;
};
