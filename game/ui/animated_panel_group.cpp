#include "game/ui/animated_panel_group.h"

#include <algorithm>

#include "game/framework/debug_log.h"
#include "game/ui/animated_panel.h"
#include "game/ui/panel_animation_settings.h"
#include "platform/core/transform.h"

AnimatedPanelGroup::Member* AnimatedPanelGroup::find(const AnimatedPanel& panel) {
    const auto found =
        std::find_if(map_.begin(), map_.end(), [&](const auto& entry) { return entry.first == &panel; });
    return found == map_.end() ? nullptr : &found->second;
}

void AnimatedPanelGroup::Build() {
    map_.clear();
    for (PanelAnimationSettings* settings : Members) {
        if (!settings || !settings->Panel) continue;
        if (Member* member = find(*settings->Panel)) {
            member->settings = settings;
        } else {
            map_.emplace_back(settings->Panel, Member{settings, false});
        }
    }
}

void AnimatedPanelGroup::PlayAll(bool out, std::function<void()> callback) {
    callback_ = std::move(callback);
    for (auto& [panel, member] : map_) member.finished = false;
    for (auto& [panel, member] : map_) {
        panel->set_Settings(member.settings);
        panel->Play(out, [this](AnimatedPanel& finished) { OnMemberFinished(finished); });
    }
}

void AnimatedPanelGroup::OnMemberFinished(AnimatedPanel& panel) {
    if (!callback_) return;
    if (Member* member = find(panel)) member->finished = true;
    if (!std::all_of(map_.begin(), map_.end(), [](const auto& entry) { return entry.second.finished; }))
        return;
    // Cleared first: a callback that plays again keeps its own new callback until that play ends.
    const auto callback = std::move(callback_);
    callback_ = nullptr;
    callback();
}

PanelAnimationSettings* AnimatedPanelGroup::Add(AnimatedPanel& panel) {
    if (find(panel)) {
        DebugLog::Log("AnimatedPanelGroup: '{0}' is a member already", panel.gameObject().name());
        return nullptr;
    }
    PanelAnimationSettings* settings = panel.gameObject().GetComponent<PanelAnimationSettings>().get();
    if (!settings) settings = panel.get_Settings();
    if (!settings) {
        settings = panel.gameObject().AddComponent<PanelAnimationSettings>().get();
        panel.transform().SetParent(&transform(), true);
    }
    settings->Panel = &panel;
    panel.set_Settings(settings);
    Members.push_back(settings);
    map_.emplace_back(&panel, Member{settings, false});
    return settings;
}

void AnimatedPanelGroup::RemovePanel(AnimatedPanel& panel) {
    const auto found =
        std::find_if(map_.begin(), map_.end(), [&](const auto& entry) { return entry.first == &panel; });
    if (found == map_.end()) return;
    std::erase(Members, found->second.settings);
    map_.erase(found);
}
