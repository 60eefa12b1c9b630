#pragma once
// What the battle HUD shows, printed by the scene demo as it changes: the HUD panel once the scene has
// found it, each part switched on or off, each side's panel as it is bound (name, level, portrait);
// during the fight both HP gauges, the skill gauge and the local hand's card charges, each value at
// most once in 30 battle frames, and each card played from the local hand; and when a result part
// comes up every one of those values with the timer. The HUD is polled once a frame; it is never
// driven from here.
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_card_slot_view.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_status_panel.h"
#include "platform/core/game_object.h"

class SceneHudReport {
public:
    // A value's lines are this many battle frames apart at least.
    static constexpr int64_t kValueInterval = 30;

    // `frame` counts battle frames; it only orders the value lines.
    void observe(const BattleSceneController& scene, int64_t frame) {
        BattleHudController* const hud = scene.get_Hud().get();
        switches_.clear();
        if (!hud) return;
        if (hud != seen_.get()) {
            seen_ = platform::Ref<BattleHudController>(hud);
            parts_.fill(-1);
            sides_.fill(std::string());
            values_.clear();
            slots_.clear();
            resultShown_ = false;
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
            switches_.push_back("part" + std::to_string(i) + "-" + name + (active ? "-shown" : "-hidden"));
            const bool result = i >= kFirstResultPart && i <= kLastResultPart;
            if (result && active) {
                resultShown_ = true;
                printAtResult(*hud);
            } else if (i == kRoundBannerPart && active) {
                // A new round: the values are news again.
                resultShown_ = false;
            }
        }
        if (!hud->View) return;
        for (std::size_t side = 0; side < sides_.size(); ++side) {
            const std::string bound = describe(hud->View->Sides[side].get());
            if (bound.empty() || bound == sides_[side]) continue;
            sides_[side] = bound;
            std::printf("hud: side %zu bound: %s\n", side, bound.c_str());
        }
        if (!resultShown_) observeValues(*hud, frame);
    }

    // The parts switched on the last observed frame, as "part<N>-<name>-shown" or "-hidden".
    const std::vector<std::string>& switches() const { return switches_; }

private:
    static constexpr std::size_t kRoundBannerPart = 7;
    static constexpr std::size_t kFirstResultPart = 13;
    static constexpr std::size_t kLastResultPart = 15;

    // One reported value: the text last printed and the frame it was printed on.
    struct Value {
        std::string name;
        std::string shown;
        int64_t frame = std::numeric_limits<int64_t>::min() / 2;
    };
    // A hand slot as last seen: its view and card.
    struct Slot {
        platform::Ref<BattleCardSlotView> view;
        int cardId = -1;
    };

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
    static std::string fixed(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
        return text;
    }
    static float hpTarget(const BattleHudController& hud, std::size_t side) {
        const BattleStatusPanel* const panel = hud.View->Sides[side].get();
        return panel && panel->Gauge ? panel->Gauge->GetTarget() : -1.0f;
    }

    // The values shown now, by name.
    static std::vector<std::pair<std::string, std::string>> currentValues(const BattleHudController& hud) {
        std::vector<std::pair<std::string, std::string>> values;
        for (std::size_t side = 0; side < 2; ++side)
            values.emplace_back("side " + std::to_string(side) + " HP", fixed(hpTarget(hud, side)));
        if (hud.View->SkillButton)
            values.emplace_back("skill gauge", fixed(hud.View->SkillButton->GetFill()));
        if (hud.CardList) {
            for (int k = 0; k < hud.CardList->get_Capacity(); ++k) {
                const platform::Ref<BattleCardSlotView> slot = hud.CardList->GetSlot(k);
                if (slot && slot->get_CardId() >= 0)
                    values.emplace_back("card " + std::to_string(k) + " charge", fixed(slot->get_Charge()));
            }
        }
        return values;
    }

    Value& value(const std::string& name) {
        for (Value& known : values_)
            if (known.name == name) return known;
        values_.push_back(Value{name, std::string(), std::numeric_limits<int64_t>::min() / 2});
        return values_.back();
    }

    void observeValues(const BattleHudController& hud, int64_t frame) {
        for (const auto& [name, text] : currentValues(hud)) {
            Value& known = value(name);
            if (text == known.shown || frame - known.frame < kValueInterval) continue;
            known.shown = text;
            known.frame = frame;
            std::printf("hud: frame %" PRId64 " %s %s\n", frame, name.c_str(), text.c_str());
        }
        if (!hud.CardList) return;
        // A played card's slot flies off: the list lets go of it while the view lives on, marked used.
        slots_.resize(static_cast<std::size_t>(hud.CardList->get_Capacity()));
        for (std::size_t k = 0; k < slots_.size(); ++k) {
            Slot& seen = slots_[k];
            const platform::Ref<BattleCardSlotView> now = hud.CardList->GetSlot(static_cast<int>(k));
            if (seen.view && seen.view != now && seen.view->get_Used())
                std::printf("hud: frame %" PRId64 " card %zu played from the local hand: id %d\n", frame, k,
                            seen.cardId);
            seen.view = now;
            seen.cardId = now ? now->get_CardId() : -1;
        }
    }

    void printAtResult(const BattleHudController& hud) {
        if (!hud.View) return;
        std::printf("hud: HP gauges %.2f and %.2f, timer %.0f s\n", hpTarget(hud, 0), hpTarget(hud, 1),
                    hud.View->Timer ? hud.View->Timer->GetTime() : -1.0f);
        std::string line = "hud: at the result";
        for (const auto& [name, text] : currentValues(hud)) line += ", " + name + " " + text;
        std::printf("%s\n", line.c_str());
    }

    platform::Ref<BattleHudController> seen_;
    std::array<int, BattleHudController::kPartCount> parts_{};
    std::array<std::string, 2> sides_{};
    std::vector<Value> values_;
    std::vector<Slot> slots_;
    std::vector<std::string> switches_;
    bool resultShown_ = false;
};
