#pragma once
// A time-limited offer of the live events: its texts, times, the store item it sells and how its
// price is laid out (1: several currencies, 2: the primary currency only, 0: anything else).
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "game/backend/playfab/store_item.h"
#include "platform/core/scriptable_object.h"

class OwnedUnitModel;

class EventOffer : public platform::ScriptableObject {
public:
    using Clock = std::chrono::system_clock;

    static constexpr int kNoLabel = -1;

    // The layout for a price table, as the live-event service builds it.
    static int LayoutFor(const PriceTable& prices);

    std::string FirstText;
    std::string SecondText;
    Clock::time_point StartTime;
    Clock::time_point EndTime;
    int Quantity = 0;
    bool NoCountdown = false;
    int LabelCode = kNoLabel;
    std::optional<StoreItem> Item;
    int PriceLayout = 0;
    std::shared_ptr<OwnedUnitModel> Fighter;
    std::string IconName;
};
