#pragma once
// What the battle HUD shows, printed by the scene demo as it changes: the HUD panel once the scene has
// found it, each part switched on or off, each side's panel as it is bound (name, level, portrait),
// and the gauges and timer when a result part comes up. The HUD is polled once a frame; it is never
// driven from here.
#include <array>
#include <cstdio>
#include <string>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_status_panel.h"
#include "platform/core/game_object.h"

class SceneHudReport {
public:
    void observe(const BattleSceneController& scene) {
        BattleHudController* const hud = scene.get_Hud().get();
        if (!hud) return;
        if (hud != seen_.get()) {
            seen_ = platform::Ref<BattleHudController>(hud);
            parts_.fill(-1);
            sides_.fill(std::string());
            std::printf("hud: %s with %zu parts\n", hud->gameObject().name().c_str(), countParts(*hud));
        }
        for (std::size_t i = 0; i < BattleHudController::kPartCount; ++i) {
            const int active = hud->IsPartActive(static_cast<int>(i)) ? 1 : 0;
            if (active == parts_[i]) continue;
            // Parts that start hidden are not news.
            const bool first = parts_[i] < 0;
            parts_[i] = active;
            if (first && !active) continue;
            const std::string name = hud->Parts[i] ? hud->Parts[i]->name() : std::string("(gone)");
            std::printf("hud: part %zu %s %s\n", i, name.c_str(), active ? "shown" : "hidden");
            if (active && i >= kFirstResultPart && i <= kLastResultPart) printGauges(*hud);
        }
        if (!hud->View) return;
        for (std::size_t side = 0; side < sides_.size(); ++side) {
            const std::string bound = describe(hud->View->Sides[side].get());
            if (bound.empty() || bound == sides_[side]) continue;
            sides_[side] = bound;
            std::printf("hud: side %zu bound: %s\n", side, bound.c_str());
        }
    }

private:
    static constexpr std::size_t kFirstResultPart = 13;
    static constexpr std::size_t kLastResultPart = 15;

    static std::size_t countParts(const BattleHudController& hud) {
        std::size_t count = 0;
        for (const auto& part : hud.Parts)
            if (part) ++count;
        return count;
    }
    // Name, level and portrait; empty until the level is drawn.
    static std::string describe(const BattleStatusPanel* panel) {
        if (!panel || !panel->LevelLabel || panel->LevelLabel->text().empty()) return std::string();
        std::string text = "name \"" + (panel->NameLabel ? panel->NameLabel->text() : std::string()) + "\", ";
        text += panel->LevelLabel->text();
        if (panel->Portrait) text += ", portrait \"" + panel->Portrait->sprite() + "\"";
        return text;
    }
    static void printGauges(const BattleHudController& hud) {
        if (!hud.View) return;
        const auto target = [&](std::size_t side) {
            const BattleStatusPanel* const panel = hud.View->Sides[side].get();
            return panel && panel->Gauge ? panel->Gauge->GetTarget() : -1.0f;
        };
        std::printf("hud: HP gauges %.2f and %.2f, timer %.0f s\n", target(0), target(1),
                    hud.View->Timer ? hud.View->Timer->GetTime() : -1.0f);
    }

    platform::Ref<BattleHudController> seen_;
    std::array<int, BattleHudController::kPartCount> parts_{};
    std::array<std::string, 2> sides_{};
};
