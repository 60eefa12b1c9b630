/*
 * Gathers six texts and a health ratio before the fight and writes them in declaration order.
 * Unlike the battle result, its team and battle ids are plain strings, so an absent one is sent
 * empty and not as a placeholder.
 */
#pragma once
// The start of a battle: its id, the team, the opponent and the player's health.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class BattleStartEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "battle_start";

    BattleStartEvent() : AnalyticsEvent(6) {}
    std::string get_EventName() const override { return kEventName; }

    std::string BattleId;
    std::string TeamId;
    std::string DeckGuid;
    std::string OpponentRef;
    std::string OpponentName;
    std::string ModeDetail;
    // Sent as -1 when nobody sets it.
    float HpRatio = -1.0f;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["BattleId"] = BattleId;
        json["TeamId"] = TeamId;
        json["DeckGuid"] = DeckGuid;
        json["OpponentRef"] = OpponentRef;
        json["OpponentName"] = OpponentName;
        json["ModeDetail"] = ModeDetail;
        json["HpRatio"] = HpRatio;
    }
};
