/*
 * Flattens a deck into one record: three texts identify the fighter and the deck, one holds the
 * cards, and five pairs of numbers give the count and weight for types 0 to 4. The sender fills in
 * the pairs, as nothing here derives them from CardIds.
 */
#pragma once
// One deck of a fighter: its cards and the count and weight per card type.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class MemberListEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "member_list";

    MemberListEvent() : AnalyticsEvent(5) {}
    std::string get_EventName() const override { return kEventName; }

    std::string FighterId;
    std::string FighterSubtitle;
    std::string DeckGuid;
    std::string CardIds;
    // The pairs stand in the order 1, 3, 0, 4, 2, here and in WriteFields, so match them by name
    // and not by position. A pair left unset is written as -1, unlike a type with 0 cards.
    std::int32_t Type1Count = -1;
    std::int32_t Type1Weight = -1;
    std::int32_t Type3Count = -1;
    std::int32_t Type3Weight = -1;
    std::int32_t Type0Count = -1;
    std::int32_t Type0Weight = -1;
    std::int32_t Type4Count = -1;
    std::int32_t Type4Weight = -1;
    std::int32_t Type2Count = -1;
    std::int32_t Type2Weight = -1;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["FighterId"] = FighterId;
        json["FighterSubtitle"] = FighterSubtitle;
        json["DeckGuid"] = DeckGuid;
        json["CardIds"] = CardIds;
        json["Type1Count"] = Type1Count;
        json["Type1Weight"] = Type1Weight;
        json["Type3Count"] = Type3Count;
        json["Type3Weight"] = Type3Weight;
        json["Type0Count"] = Type0Count;
        json["Type0Weight"] = Type0Weight;
        json["Type4Count"] = Type4Count;
        json["Type4Weight"] = Type4Weight;
        json["Type2Count"] = Type2Count;
        json["Type2Weight"] = Type2Weight;
    }
};
